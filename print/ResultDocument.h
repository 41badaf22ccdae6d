#pragma once
#include "platform/office/DocxContent.h"

#include <QString>
#include <vector>

class QTextDocument;

namespace print {

// A document of formatted paragraphs with a page header and a page footer of one paragraph
// each. It is laid out into pages once (ResultPages); the saved .docx carries those page breaks and
// line heights, and the printer draws the same pages. Runs marked with a DocxField stand for the page
// number and the page count.
class ResultDocument {
public:
    struct Paragraph {
        platform::DocxParagraph runs;
        platform::DocxAlignment alignment = platform::DocxAlignment::Default;
        double pointSize = 0; // of the paragraph mark; an empty paragraph is as high as a line of it

        // Every line of the paragraph is this high, in twips: 1.5 times its largest type.
        int lineTwips() const;
    };
    void addParagraph(platform::DocxParagraph runs, platform::DocxAlignment alignment, double pointSize = 0) {
        body_.emplace_back(Paragraph{std::move(runs), alignment, pointSize});
    }
    void setHeader(Paragraph header) { header_ = std::move(header); }
    void setFooter(Paragraph footer) { footer_ = std::move(footer); }

    const std::vector<Paragraph>& body() const { return body_; }
    const Paragraph& header() const { return header_; }
    const Paragraph& footer() const { return footer_; }

    // Saves the document page by page as it prints.
    bool saveDocx(const QString& path, QString* error = nullptr) const;

    // Replaces the document's content with the paragraphs; fields show the given page number and count.
    // Lengths are in twips: lay the document out on a device of 1440 dots per inch.
    static void fill(QTextDocument* doc, const std::vector<Paragraph>& paragraphs, int page, int pageCount);

private:
    std::vector<Paragraph> body_;
    Paragraph header_;
    Paragraph footer_;
};

} // namespace print
