// A teacher's question bank comes through the question boxes and the full-screen window as it was written:
// H₂O, x², an equation, an old equation picture, highlighting.
#include "FormatSummary.h"
#include "FullScreenFixture.h"
#include "MetafileFixture.h"
#include "OfficeFixture.h"

#include "modes/Form抽题时全屏.h"
#include "modes/QuestionPanel.h"
#include "platform/office/ZipArchive.h"

#include <QFrame>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>

namespace {

// Wraps the given paragraph XML in a WordprocessingML table cell.
QString Cell(const QString& paragraphs) {
    return "<w:tc>" + paragraphs + "</w:tc>";
}

// One run: the properties go into rPr, which stays empty by default, and xml:space="preserve"
// keeps leading and trailing spaces in the text.
QString Run(const QString& text, const QString& properties = {}) {
    return "<w:r><w:rPr>" + properties + "</w:rPr><w:t xml:space=\"preserve\">" + text + "</w:t></w:r>";
}

// Counts image fragments across every block of the document.
int Images(const QTextDocument& doc) {
    int n = 0;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it)
            n += it.fragment().charFormat().isImageFormat();
    }
    return n;
}

// Writes a .docx with a header row and question 1. The question has a subscript 2 and a 2 raised
// by position with a smaller size. The answer is in Office Math. The analysis is centred, with
// highlighted text and a VML object that points through rId1 to a WMF picture.
void SaveBank(Fixture& f) {
    const QString header = Cell("<w:p>" + Run("题号") + "</w:p>") + Cell("<w:p>" + Run("题目") + "</w:p>") +
                           Cell("<w:p>" + Run("答案") + "</w:p>") + Cell("<w:p>" + Run("解析") + "</w:p>");
    const QString question =
        Cell("<w:p>" + Run("1") + "</w:p>") +
        Cell("<w:p>" + Run("H") + Run("2", "<w:vertAlign w:val=\"subscript\"/>") + Run("O和x") +
             Run("2", "<w:position w:val=\"6\"/><w:sz w:val=\"16\"/>") + "</w:p>") +
        Cell("<w:p><m:oMath><m:sSup><m:e><m:r><m:t>x</m:t></m:r></m:e><m:sup><m:r><m:t>2</m:t></m:r></m:sup></m:sSup>"
             "<m:r><m:t>+</m:t></m:r><m:f><m:num><m:r><m:t>1</m:t></m:r></m:num><m:den><m:r><m:t>3</m:t></m:r>"
             "</m:den></m:f></m:oMath></w:p>") +
        Cell("<w:p><w:pPr><w:jc w:val=\"center\"/></w:pPr>" + Run("见图", "<w:highlight w:val=\"yellow\"/>") +
             "<w:r><w:object><v:shape style=\"width:60pt;height:30pt\"><v:imagedata r:id=\"rId1\"/></v:shape>"
             "</w:object></w:r></w:p>");
    const QString rels = "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                         "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
                         "relationships/image\" Target=\"media/image1.wmf\"/></Relationships>";
    // The bank is saved under the 题目文件 folder, where the question mode lists its files.
    QVERIFY(platform::ZipArchive::write(
        f.folder.file(QStringLiteral("题目文件/化学.docx")),
        {{"word/document.xml", WordXml("<w:tbl><w:tr>" + header + "</w:tr><w:tr>" + question + "</w:tr></w:tbl>")},
         {"word/_rels/document.xml.rels", rels.toUtf8()},
         {"word/media/image1.wmf", WmfRectangle(80, 40, Qt::red)}}));
}

} // namespace

class TestQuestionFormats : public QObject {
    Q_OBJECT
private slots:
    void boxesAndFullScreenKeepTheFormatting() {
        FullScreenFixture f;
        SaveBank(f);
        // Mode index 2 is question mode, after which the bank file is picked from the name-file
        // combo box.
        f.form->Option抽取方式_Click(2);
        QVERIFY(ui::SelectListItem(f.form->Combo选择姓名文件, QStringLiteral("化学.docx"), true));
        QCOMPARE(f.draw(), QStringLiteral("1"));
        modes::QuestionPanel& panel = *f.questions();
        // Publishing the answer fills the answer box as well as the question box.
        panel.Command公布答案_Click();

        modes::Form抽题时全屏 w(*f.form, f.state);
        // One refresh tick copies the panel's boxes into the full-screen window's boxes.
        w.Timer刷新_Timer();
        // The same checks run on the panel's boxes and the window's boxes. Index 2 holds the
        // question, 0 the answer and 1 the analysis.
        for (const auto& boxes : {panel.RichTextBox题目信息, w.RichTextBox题目信息}) {
            const QTextDocument& question = *boxes[2]->document();
            QCOMPARE(question.toPlainText(), QStringLiteral("H2O和x2"));
            // The marks line up one per character: in H2O和x2, the first 2 is subscript and the
            // raised, smaller 2 reads as superscript.
            QCOMPARE(Scripts(question), QStringLiteral("._...^"));
            const QTextDocument& answer = *boxes[0]->document();
            // The equation's fraction comes through as plain text 1/3, and x² keeps its
            // superscript 2.
            QCOMPARE(answer.toPlainText(), QStringLiteral("x2+1/3"));
            QCOMPARE(Scripts(answer), QStringLiteral(".^...."));
            const QTextDocument& analysis = *boxes[1]->document();
            QCOMPARE(Images(analysis), 1);
            QCOMPARE(analysis.begin().blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
            QCOMPARE(analysis.begin().begin().fragment().charFormat().background().color(), QColor(Qt::yellow));
        }
    }
};

// QTEST_MAIN provides main for this test class, and the moc include is needed for its Q_OBJECT.
QTEST_MAIN(TestQuestionFormats)
#include "tst_questionformats.moc"
