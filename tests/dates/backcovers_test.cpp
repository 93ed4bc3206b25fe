// The back-cover text screens: their boxes write the shared row of `days`,
// and Preview / Print prints what they hold.

#include "datesfixture.h"

#include "dates/backcovers.h"
#include "platform/report/previewwindow.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QTabWidget>

namespace orl::dates::test {
namespace {

// Shows the page in the preview window and prints it from there into a PDF
// file, as a user printing to a PDF printer would.
class PrintingViewer : public preview::PageViewer {
public:
    explicit PrintingViewer(QString file) : file_(std::move(file)) {}
    // The page can only be moved, so it is pushed into the vector rather than listed in an
    // initializer, which would copy it. The callback takes the place of a printer dialog: it
    // points the printer at the PDF file and returns true to let the printing go ahead.
    void show(report::Page page, QWidget* parent) override
    {
        std::vector<report::Page> pages;
        pages.push_back(std::move(page));
        // A local copy lets the callback hold the file name itself instead of a pointer to this
        // viewer.
        const QString file = file_;
        report::PreviewWindow window(std::move(pages),
                                     [file](QPrinter& printer) {
                                         printer.setOutputFormat(QPrinter::PdfFormat);
                                         printer.setOutputFileName(file);
                                         return true;
                                     },
                                     parent);
        EXPECT_TRUE(window.print());
    }

private:
    QString file_;
};

class BackCovers : public DatesFixture {
protected:
    // The layouts are put in place before any screen is opened. The check is an EXPECT because the
    // ASSERT macros return from the function they stand in, which a constructor does not allow.
    BackCovers()
    {
        for (const char* layout : {"phonedirectory", "backcovertext", "backcover3column"})
            EXPECT_TRUE(useShippedLayout(layout)) << layout;
    }

    // Each screen gets a viewer of its own, but all of them print to the same file, so a test must
    // read the PDF before it prints again.
    template <typename Screen>
    std::unique_ptr<Screen> open()
    {
        auto screen = std::make_unique<Screen>(context());
        screen->setPageViewer(std::make_unique<PrintingViewer>(pdfFile));
        return screen;
    }
    // The boxes carry the name of the `days` field they edit as their object name, so one string
    // finds the box here and its stored value through daysField.
    template <typename Box>
    static Box* box(QWidget& screen, const QString& field)
    {
        auto* found = screen.findChild<Box*>(field);
        EXPECT_NE(found, nullptr) << field.toStdString();
        return found;
    }
    static void typeLine(QWidget& screen, const QString& field, const QString& text)
    {
        QLineEdit* line = box<QLineEdit>(screen, field);
        line->setText(text);
        // Setting the text from code clears the modified mark that real typing would leave, so the
        // mark is set afterwards; in the other order it would be lost.
        line->setModified(true);
    }
    static void typeText(QWidget& screen, const QString& field, const QString& text)
    {
        QPlainTextEdit* edit = box<QPlainTextEdit>(screen, field);
        edit->setPlainText(text);
        // As with the line edit, setPlainText resets the document's modified mark, so this has to
        // come second.
        edit->document()->setModified(true);
    }
    // The memo file is joined to the table file because long texts are kept outside the rows; a
    // change to either one alters the result.
    QByteArray daysFile()
    {
        QFile file(paths.dataDir() + "/days.dbf");
        file.open(QIODevice::ReadOnly);
        QFile memo(paths.dataDir() + "/days.dbt");
        memo.open(QIODevice::ReadOnly);
        return file.readAll() + memo.readAll();
    }

    // The base class is built first, so `dir` is ready when this initializer runs.
    QString pdfFile = dir.file("printed.pdf");
};

TEST_F(BackCovers, EachScreenHasItsTitleAndLayout)
{
    const std::tuple<std::unique_ptr<BackCoverScreen>, const char*, const char*, const char*> cases[] = {
        {open<phonenumbers>(), " Back Cover Directory", "phonedirectory", "Preview/Print"},
        {open<backcovertext>(), "Back Cover - Text", "backcovertext", "Print Calendar"},
        {open<backcover3column>(), "Back Cover - 3 Columns of Text", "backcover3column", "Preview / Print"},
    };
    // The tuples own their screens through unique_ptr and cannot be copied, hence the reference.
    // Titles are compared to the letter, including the leading blank of the directory's.
    for (const auto& [screen, title, layout, tip] : cases) {
        EXPECT_EQ(screen->windowTitle(), title);
        EXPECT_EQ(screen->layoutName(), layout);
        auto* preview = screen->findChild<QPushButton*>("previewButton");
        ASSERT_NE(preview, nullptr);
        EXPECT_EQ(preview->text(), "  Preview / Print");
        EXPECT_EQ(preview->toolTip(), tip);
    }
}

TEST_F(BackCovers, OpeningAndClosingWithoutTypingLeavesTheRowAlone)
{
    // Comparing raw bytes also catches a change to a field that the screens do not show.
    const QByteArray before = daysFile();
    open<phonenumbers>()->close();
    open<backcovertext>()->close();
    open<backcover3column>()->close();
    EXPECT_EQ(daysFile(), before);
}

TEST_F(BackCovers, TheDirectoryWritesItsBoxesAndPrintsTheTextJustTyped)
{
    auto screen = open<phonenumbers>();
    EXPECT_EQ(screen->findChild<QTabWidget*>("pages")->currentIndex(), 0);
    EXPECT_EQ(box<QLineEdit>(*screen, "emergency")->text(), "911");
    typeLine(*screen, "momcell", "Mom 555-0101");
    // Leaving the box is what stores it here: the row is read on the next line, before any preview
    // or close.
    leave(box<QLineEdit>(*screen, "momcell"));
    EXPECT_EQ(daysField("momcell").toString().trimmed(), "Mom 555-0101");
    // Neither this box nor the address is left before the preview, so their texts reach the page
    // only if the button stores pending typing first.
    typeLine(*screen, "babysitte2", "Grandma Jo");
    typeText(*screen, "address8", "12 Elm Street\nSpringfield");
    // Previewed at once, without another box visited.
    click(*screen, "previewButton");
    const QString printed = pdfLayoutText(pdfFile);
    EXPECT_TRUE(printed.contains("Mom 555-0101")) << printed.toStdString();
    EXPECT_TRUE(printed.contains("Grandma Jo"));
    EXPECT_TRUE(printed.contains("Springfield"));
    // The printed text alone would not prove that the row was written, so the stored field is read
    // as well.
    EXPECT_EQ(daysField("babysitte2").toString().trimmed(), "Grandma Jo");
    EXPECT_TRUE(services.messageTexts().isEmpty());
}

// Each block destroys its screen before the next one opens, so the texts can pass from one to the
// other only through the stored row. The second screen is closed without a preview and without
// leaving a box, which makes closing the step that must store its three columns.
TEST_F(BackCovers, TheTextPagesPrintTheirFieldsAndKeepThemForTheNextOpening)
{
    {
        auto screen = open<backcovertext>();
        typeLine(*screen, "header1", "Our Family Year");
        typeText(*screen, "column0", "Thank you all\nfor a wonderful year");
        click(*screen, "previewButton");
        const QString printed = pdfLayoutText(pdfFile);
        EXPECT_TRUE(printed.contains("Our Family Year")) << printed.toStdString();
        EXPECT_TRUE(printed.contains("wonderful year"));
    }
    {
        auto screen = open<backcover3column>();
        typeText(*screen, "column1", "Left words");
        typeText(*screen, "column2", "Middle words");
        typeText(*screen, "column3", "Right words");
        screen->close();
    }
    auto again = open<backcover3column>();
    EXPECT_EQ(box<QPlainTextEdit>(*again, "column2")->toPlainText(), "Middle words");
    click(*again, "previewButton");
    const QString printed = pdfLayoutText(pdfFile);
    for (const char* text : {"Left words", "Middle words", "Right words"})
        EXPECT_TRUE(printed.contains(text)) << text << printed.toStdString();
    // The heading typed in the first screen must survive the second one's writing, since both
    // share one row.
    EXPECT_EQ(daysField("header1").toString().trimmed(), "Our Family Year");
}

TEST_F(BackCovers, AMissingLayoutIsTold)
{
    // Every file of the layout goes, whatever its extension, before the screen is opened. The
    // constructor put them there for this test's own tree, so other tests keep theirs.
    for (const QString& name : QDir(paths.sourcesDir()).entryList({"backcovertext.*"}))
        QFile::remove(paths.sourcesDir() + "/" + name);
    auto screen = open<backcovertext>();
    click(*screen, "previewButton");
    ASSERT_EQ(services.messageTexts().size(), 1);
    EXPECT_TRUE(services.messageTexts()[0].startsWith("The page could not be made"));
}

}  // namespace
}  // namespace orl::dates::test
