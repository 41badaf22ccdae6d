/*
 * Splits a result document's body into pages and draws them, measuring on a 1440-dot-per-inch
 * image so that a layout unit is a twip. The constructor measures every body paragraph in one
 * document and fills pages greedily against kBodyTwips. draw lays out the header, that page's
 * paragraphs and the footer as three documents, each with the page number and count, at the page's
 * fixed distances.
 */
#include "print/ResultPages.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>

namespace print {

namespace {

using Paragraphs = std::vector<ResultDocument::Paragraph>;
using platform::DocxPage;

// What a page's body may fill: a little less than Word's text height.
constexpr int kBodyTwips = DocxPage::textHeight * 97 / 100;

void LayOut(QTextDocument& doc, QPaintDevice* device, const Paragraphs& paragraphs, int page, int pageCount) {
    ResultDocument::fill(&doc, paragraphs, page, pageCount);
    doc.documentLayout()->setPaintDevice(device);
    doc.setDocumentMargin(0);
    doc.setTextWidth(DocxPage::textWidth);
}

} // namespace

ResultPages::ResultPages(const ResultDocument& document) : document_(document), device_(1, 1, QImage::Format_RGB32) {
    // Dots per inch to dots per meter: 1440 / 0.0254 rounds to 56693.
    const int dotsPerMeter = qRound(kDotsPerInch / 0.0254);
    device_.setDotsPerMeterX(dotsPerMeter);
    device_.setDotsPerMeterY(dotsPerMeter);
    const Paragraphs& body = document.body();
    const std::vector<int> heights = this->heights(body);

    pages_.emplace_back();
    int used = 0;
    for (size_t i = 0; i < body.size(); ++i) {
        const int h = heights[i];
        // The used > 0 test puts a paragraph taller than a page alone on a page, with no empty
        // page before it.
        if (used > 0 && used + h > kBodyTwips) {
            pages_.emplace_back();
            used = 0;
        }
        pages_.back().push_back(body[i]);
        used += h;
    }
}

std::vector<int> ResultPages::heights(const Paragraphs& paragraphs) const {
    QTextDocument doc;
    LayOut(doc, &device_, paragraphs, 1, 1);
    std::vector<int> out;
    const auto top = [&](const QTextBlock& b) { return doc.documentLayout()->blockBoundingRect(b).top(); };
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        // A block's height runs to the next block's top, so the space between blocks is counted;
        // the last block runs to the document's bottom.
        const double bottom = b.next().isValid() ? top(b.next()) : doc.size().height();
        out.push_back(int(std::ceil(bottom - top(b))));
    }
    return out;
}

void ResultPages::draw(QPainter& painter, int index) const {
    QPaintDevice* device = &device_;
    const auto drawAt = [&](QTextDocument& doc, int top) {
        painter.save();
        painter.translate(DocxPage::margin, top);
        doc.drawContents(&painter);
        painter.restore();
    };
    QTextDocument header;
    LayOut(header, device, {document_.header()}, index + 1, count());
    drawAt(header, DocxPage::headerDistance);
    QTextDocument body;
    LayOut(body, device, page(index), index + 1, count());
    drawAt(body, DocxPage::margin);
    QTextDocument footer;
    LayOut(footer, device, {document_.footer()}, index + 1, count());
    drawAt(footer, DocxPage::height - DocxPage::footerDistance - int(footer.size().height()));
}

} // namespace print
