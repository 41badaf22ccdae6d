#include "platform/office/DocxPlaceholders.h"

#include "platform/office/DocxContent.h"
#include "platform/office/OoxmlNames.h"
#include "platform/office/PlaceholderTableXml.h"

#include <QStringDecoder>
#include <QXmlStreamReader>

#include <algorithm>
#include <map>
#include <set>
#include <vector>

namespace platform {

namespace {

using namespace Qt::StringLiterals;

// Stands in a paragraph's text for a tab, a break or a picture, which no placeholder spans.
constexpr QChar kSeparator = QChar::ObjectReplacementCharacter;

// What a paragraph must not lose when the table takes its place.
constexpr QStringView kKept[] = {u":sectPr", u":drawing", u":pict", u":object", u":fldChar", u":fldSimple"};

// The content of a w:t element and where it stands in the part.
struct Piece {
    qsizetype contentStart; // just after the start tag
    qsizetype contentEnd;   // where the end tag begins
    bool preserved;         // the start tag keeps blanks (xml:space)
    int run;
};

struct Paragraph {
    qsizetype start;
    QString prefix;
    QString text;           // the text of its own runs
    std::vector<int> owner; // the piece each character of text comes from; -1 for a separator
    bool nested = false;    // holds another paragraph (a text box)
};

// Text in place of [start, end) of the part, or the table, written at the end when the page's width is known.
struct Edit {
    qsizetype start;
    qsizetype end;
    QString text;
    int tableRun; // the run whose look the table takes; -1: no table
    QString prefix;

    static Edit Text(qsizetype start, qsizetype end, const QString& text) { return {start, end, text, -1, {}}; }
    static Edit Table(qsizetype start, qsizetype end, int run, const QString& prefix) {
        return {start, end, {}, run, prefix};
    }
};

class Filler {
public:
    Filler(const QString& source, const QHash<QString, QString>& values, const PlaceholderTable& table)
        : src_(source), xml_(source), values_(values), table_(table) {
        keys_ = values.keys();
        if (!table.placeholder.isEmpty()) keys_ << table.placeholder;
    }

    // The filled part; the source itself when nothing was replaced.
    std::optional<QString> fill(const QString& root, QString* error) {
        if (xml_.readNextStartElement() && TagOf(xml_).is(Ns::W, QLatin1StringView(root.toLatin1())))
            readChildren();
        else if (!xml_.hasError())
            xml_.raiseError(u"the root element is not w:"_s + root);
        if (xml_.hasError()) {
            if (error) *error = XmlErrorText(xml_);
            return std::nullopt;
        }
        return applied();
    }

private:
    void readChildren() {
        while (xml_.readNextStartElement())
            readElement();
    }

    void readElement() {
        const Tag tag = TagOf(xml_);
        if (tag.is(Ns::W, "p"_L1))
            readParagraph();
        else if (tag.is(Ns::W, "r"_L1))
            readRun();
        else if (tag.is(Ns::W, "sectPr"_L1))
            readSection();
        else
            readChildren();
    }

    // Where the start tag just read begins.
    qsizetype tagStart() const { return src_.lastIndexOf(u'<', xml_.characterOffset() - 1); }

    void separate() {
        if (open_.empty()) return;
        open_.back().text += kSeparator;
        open_.back().owner.push_back(-1);
    }

    void readParagraph() {
        if (!open_.empty()) {
            open_.back().nested = true;
            separate();
        }
        open_.push_back(Paragraph{.start = tagStart(), .prefix = xml_.prefix().toString(), .text = {}, .owner = {}});
        readChildren();
        const Paragraph p = std::move(open_.back());
        open_.pop_back();
        finish(p, xml_.characterOffset());
    }

    void readRun() {
        runs_.emplace_back();
        const int run = int(runs_.size()) - 1;
        while (xml_.readNextStartElement()) {
            const Tag tag = TagOf(xml_);
            if (tag.is(Ns::W, "rPr"_L1)) {
                const qsizetype start = tagStart();
                xml_.skipCurrentElement();
                runs_[size_t(run)] = src_.sliced(start, xml_.characterOffset() - start);
            } else if (tag.is(Ns::W, "t"_L1)) {
                readText(run);
            } else if (tag.ns == Ns::W && (tag.name == "lastRenderedPageBreak"_L1 || tag.name == "fldChar"_L1 ||
                                           tag.name == "instrText"_L1 || tag.name == "delText"_L1)) {
                xml_.skipCurrentElement(); // no text of the page between two parts of a placeholder
            } else {
                separate();
                readElement(); // a picture or a text box with paragraphs of its own
                separate();
            }
        }
    }

    void readText(int run) {
        const qsizetype contentStart = xml_.characterOffset();
        const qsizetype start = tagStart();
        const bool empty = src_.at(contentStart - 2) == u'/';
        const bool preserved = QStringView(src_).sliced(start, contentStart - start).contains(u"xml:space"_s);
        const QString text = xml_.readElementText();
        if (xml_.hasError() || empty || open_.empty()) return;
        const qsizetype contentEnd = src_.lastIndexOf(u"</"_s, xml_.characterOffset() - 1);
        pieces_.push_back({contentStart, contentEnd, preserved, run});
        Paragraph& p = open_.back();
        p.text += text;
        p.owner.insert(p.owner.end(), size_t(text.size()), int(pieces_.size()) - 1);
    }

    // The text width of the page, for the table's columns.
    void readSection() {
        int pageWidth = 0, left = 0, right = 0;
        while (xml_.readNextStartElement()) {
            const Tag tag = TagOf(xml_);
            const QXmlStreamAttributes attributes = xml_.attributes();
            if (tag.is(Ns::W, "pgSz"_L1)) pageWidth = Attribute(attributes, Ns::W, "w"_L1).toInt();
            if (tag.is(Ns::W, "pgMar"_L1)) {
                left = Attribute(attributes, Ns::W, "left"_L1).toInt();
                right = Attribute(attributes, Ns::W, "right"_L1).toInt();
            }
            xml_.skipCurrentElement();
        }
        if (pageWidth - left - right > 0) textWidth_ = pageWidth - left - right;
    }

    const QString* placeholderAt(const Paragraph& p, qsizetype i) const {
        for (const QString& key : keys_)
            if (QStringView(p.text).sliced(i).startsWith(key)) return &key;
        return nullptr;
    }

    void finish(const Paragraph& p, qsizetype end) {
        std::map<int, QString> texts; // the new text of each piece
        std::set<int> changed;        // the pieces a placeholder touched
        QString remaining;            // the paragraph's text without the table's placeholder
        int tableRun = -1;
        for (qsizetype i = 0; i < p.text.size();) {
            const int owner = p.owner[size_t(i)];
            const QString* key = owner >= 0 ? placeholderAt(p, i) : nullptr;
            if (!key) {
                if (owner >= 0) texts[owner] += p.text[i];
                if (owner >= 0) remaining += p.text[i];
                ++i;
                continue;
            }
            for (qsizetype k = i; k < i + key->size(); ++k)
                changed.insert(p.owner[size_t(k)]);
            if (*key == table_.placeholder) {
                tableRun = pieces_[size_t(owner)].run;
            } else {
                texts[owner] += values_.value(*key);
                remaining += values_.value(*key);
            }
            i += key->size();
        }
        if (changed.empty()) return;
        if (tableRun >= 0 && placeTable(p, end, remaining.trimmed().isEmpty(), tableRun)) return;
        for (const int index : changed) {
            const Piece& piece = pieces_[size_t(index)];
            const QString& text = texts[index];
            edits_.push_back(Edit::Text(piece.contentStart, piece.contentEnd, EscapedXmlText(text)));
            const bool blanks = !text.isEmpty() && (text.front().isSpace() || text.back().isSpace());
            if (blanks && !piece.preserved)
                edits_.push_back(
                    Edit::Text(piece.contentStart - 1, piece.contentStart - 1, u" xml:space=\"preserve\""_s));
        }
    }

    // Puts the table where the paragraph stands when the paragraph holds nothing else, else beside it.
    // Word merges two tables that touch and wants a paragraph after a table, so a paragraph stays between.
    // True when the table replaced the whole paragraph.
    bool placeTable(const Paragraph& p, qsizetype end, bool blank, int run) {
        const QStringView raw = QStringView(src_).sliced(p.start, end - p.start);
        const bool plain = !p.nested && std::none_of(std::begin(kKept), std::end(kKept),
                                                     [&](QStringView s) { return raw.contains(s); });
        const QString w = p.prefix.isEmpty() ? QString() : p.prefix + u':';
        const bool paragraphFollows = followedBy(end, w + u"p"_s);
        const bool tableBefore = precededBy(p.start, u"</"_s + w + u"tbl>"_s);
        if (blank && plain && paragraphFollows && !tableBefore) {
            edits_.push_back(Edit::Table(p.start, end, run, p.prefix));
            return true;
        }
        if (blank && !tableBefore) {
            edits_.push_back(Edit::Table(p.start, p.start, run, p.prefix));
        } else {
            edits_.push_back(Edit::Table(end, end, run, p.prefix));
            if (!paragraphFollows) edits_.push_back(Edit::Text(end, end, u'<' + w + u"p/>"_s));
        }
        return false;
    }

    bool followedBy(qsizetype at, const QString& tag) const {
        while (at < src_.size() && src_[at].isSpace())
            ++at;
        const QStringView rest = QStringView(src_).sliced(at);
        return rest.startsWith(u'<' + tag) && rest.size() > tag.size() + 1 &&
               QStringView(u" />").contains(rest[tag.size() + 1]);
    }

    bool precededBy(qsizetype at, const QString& endTag) const {
        while (at > 0 && src_[at - 1].isSpace())
            --at;
        return QStringView(src_).first(at).endsWith(endTag);
    }

    QString applied() {
        if (edits_.empty()) return src_;
        std::stable_sort(edits_.begin(), edits_.end(), [](const Edit& a, const Edit& b) { return a.start < b.start; });
        QString out;
        qsizetype at = 0;
        for (const Edit& e : edits_) {
            out += QStringView(src_).sliced(at, e.start - at);
            out +=
                e.tableRun >= 0 ? PlaceholderTableXml(table_, e.prefix, runs_[size_t(e.tableRun)], textWidth_) : e.text;
            at = e.end;
        }
        return out + src_.sliced(at);
    }

    const QString& src_;
    QXmlStreamReader xml_;
    const QHash<QString, QString>& values_;
    const PlaceholderTable& table_;
    QStringList keys_;
    std::vector<Paragraph> open_; // the paragraphs being read, innermost last
    std::vector<QString> runs_;   // each run's properties as they stand, empty when it has none
    std::vector<Piece> pieces_;
    std::vector<Edit> edits_;
    int textWidth_ = DocxPage::textWidth;
};

} // namespace

std::optional<QByteArray> FillPlaceholders(const QByteArray& part, const QString& root,
                                           const QHash<QString, QString>& values, const PlaceholderTable& table,
                                           QString* error) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString source = utf8(part);
    if (utf8.hasError()) {
        if (error) *error = u"the part is not UTF-8"_s;
        return std::nullopt;
    }
    const auto filled = Filler(source, values, table).fill(root, error);
    if (!filled) return std::nullopt;
    return *filled == source ? part : filled->toUtf8();
}

} // namespace platform
