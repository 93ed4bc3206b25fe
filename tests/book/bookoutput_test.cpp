// What the book designer makes of its pages: the preview of the current
// page, its PDF file read back, the themes it is styled with, and the
// approval screen the order buttons open.

#include "bookfixture.h"

#include "book/pagearea.h"
#include "support/pdfread.h"
#include "support/realinput.h"
#include "platform/report/hinttexts.h"
#include "platform/report/items.h"
#include "platform/report/layoutfile.h"
#include "themes/themepanel.h"
#include "themes/themetable.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTabBar>

namespace orl::book::test {
namespace {

// Drives the designer through the commands that leave its window: Create PDF, the preview, Apply
// and Apply To All, and the two order buttons. A test prepares page rows, opens the project, turns
// to a page, acts, and then judges the result from outside the screen: the PDF read back with
// tools, the row read from the file again, the layout file, or the previews and approval values
// caught by the links. Rows are set before the project is opened. Text is often typed and left
// unstored on purpose, so a command that skips its own store fails the test.
class BookOutputTest : public BookFixture {
protected:
    void SetUp() override
    {
        makeBook("Trip", "Tuxedo");
        makeBook("Trip Two", "Tuxedo");
        // Records the values and hands back no screen, so an order ends where the designer passes
        // it on and the tests can compare what was passed.
        links.approval = [this](const ui::Context&, const QVariantList& values, QWidget*) {
            approvals.push_back(values);
            return std::unique_ptr<ui::Screen>();
        };
    }
    // A real click on a tab sends tabBarClicked even when that tab is already current, while
    // setCurrentIndex reports only a change, so both are needed to act like one. Tabs count from
    // 0: page 20 is index 19.
    void clickTab(int page)
    {
        auto& tabs = *screen->findChild<QTabBar*>("Pageframe4");
        emit tabs.tabBarClicked(page - 1);
        tabs.setCurrentIndex(page - 1);
    }
    // The page number is padded to two digits: page 4 gives Trip.pg04.Pdf and page 20 gives
    // Trip.pg20.Pdf. The project name is fixed, so this helper serves only "Trip".
    QString pdf(int page) const { return paths.pdfDir() + QString("/Trip.pg%1.Pdf").arg(page, 2, 10, QChar('0')); }
    QString pdfText(int page) { return orl::test::pdfText(pdf(page)); }
    // The listing starts with two heading lines and then has one line for each image, hence the 2
    // taken off. A page without photos gives 0, while a tool that printed nothing gives -2 and
    // cannot pass for such a page.
    int pdfImages(int page)
    {
        return orl::test::toolOutput("pdfimages", {"-list", pdf(page)}).split('\n', Qt::SkipEmptyParts).size() - 2;
    }
    QString pageSize(int page) { return orl::test::pdfPageSize(pdf(page)); }
    std::vector<QVariantList> approvals;
};

TEST_F(BookOutputTest, CreatePdfWritesTheCurrentPageAsTheScreenShowsIt)
{
    struct Case {
        int page;
        const char* layout;
        int photos;
    };
    // The cover, a left page and the last page, with one, three and no photos, so the image count
    // has to follow the page and cannot be a constant.
    const Case cases[] = {{1, "A1", 1}, {2, "B6", 3}, {20, "E4", 0}};
    for (const Case& c : cases) {
        QVariantMap row{{"layout", c.layout}, {"caption1", QString("Caption of page %1").arg(c.page)}};
        for (int k = 1; k <= c.photos; ++k)
            row.insert(QString("it_img%1").arg(k),
                       writePicture(QString("Trip_%1.BkImage0%2.jpg").arg(c.page).arg(k), {800, 600}, Qt::darkCyan));
        setPage("Trip", c.page, row);
    }
    open("Trip");
    for (const Case& c : cases) {
        SCOPED_TRACE("page " + std::to_string(c.page));
        clickTab(c.page);
        const Side side = sideOf(c.page);
        // Typed and not yet stored: Create PDF stores it first.
        type(side, 1, QString("Typed on page %1").arg(c.page));
        // Cleared after the typing, so a message found below comes from createPdf alone.
        services.clearShown();
        screen->createPdf();
        EXPECT_TRUE(services.messageTexts().isEmpty()) << services.messageTexts().join('\n').toStdString();
        ASSERT_TRUE(QFileInfo::exists(pdf(c.page)));
        // 792 by 612 points at 72 to the inch is 11 by 8.5 inches: letter paper lying on its side.
        EXPECT_EQ(pageSize(c.page), "792 x 612 pts (letter)");
        EXPECT_TRUE(pdfText(c.page).contains(QString("Typed on page %1").arg(c.page))) << pdfText(c.page).toStdString();
        EXPECT_EQ(pdfImages(c.page), c.photos);
        // The row held "Caption of page N" before the typing, so this text can only have come
        // through the store that Create PDF makes.
        EXPECT_EQ(pageField("Trip", c.page, "caption1"), QString("Typed on page %1").arg(c.page));
        // The spread of the last tab is drawn again, on its side.
        EXPECT_EQ(screen->values().xpage, c.page);
        EXPECT_EQ(screen->area(Side::Left).isHidden(), c.page == 1);
    }
    EXPECT_FALSE(QFileInfo::exists(pdf(0)));
    // One file for each case: the partner page of a spread is not written along with the current
    // one.
    EXPECT_EQ(QDir(paths.pdfDir()).entryList(QDir::Files).size(), 3);
}

// A new book's captions hold "Type Caption Here": the boxes show it as their
// grey hint, typing (real keys through the window) replaces it, the rows
// keep it while nothing is typed, and no page prints it.
TEST_F(BookOutputTest, ANewBooksCaptionHintIsReplacedByTypingKeptInTheRowAndNeverPrinted)
{
    // Only the layout is set, so the three captions still hold the text a new book starts with.
    setPage("Trip", 4, {{"layout", "B4"}});
    open("Trip");
    clickTab(4);
    const Side side = sideOf(4);
    for (int k = 1; k <= 3; ++k) {
        QPlainTextEdit* box = captionBox(side, k);
        ASSERT_NE(box, nullptr) << k;
        EXPECT_EQ(box->toPlainText(), "") << k;
        EXPECT_EQ(box->placeholderText(), report::hint::caption) << k;
    }
    screen->createPdf();
    EXPECT_FALSE(pdfText(4).contains("Type")) << pdfText(4).toStdString();

    QPlainTextEdit* first = captionBox(side, 1);
    orl::test::real::showForInput(first);
    orl::test::real::click(first);
    orl::test::real::typeKeys(first, "SUMMER 2027");
    EXPECT_EQ(first->toPlainText(), "SUMMER 2027");
    // Entering and leaving an untouched box must not store its empty text over the hint in the
    // row; caption2 is checked for this at the end.
    orl::test::real::click(captionBox(side, 2));  // in and out of the second, typing nothing
    orl::test::real::click(first);
    screen->createPdf();
    EXPECT_TRUE(pdfText(4).contains("SUMMER 2027")) << pdfText(4).toStdString();
    // The typed text is in capitals, so a "Type" found here could only come from the hints of
    // captions 2 and 3.
    EXPECT_FALSE(pdfText(4).contains("Type")) << pdfText(4).toStdString();
    screen->close();
    EXPECT_EQ(pageField("Trip", 4, "caption1"), "SUMMER 2027");
    EXPECT_EQ(pageField("Trip", 4, "caption2"), report::hint::caption);
    EXPECT_EQ(pageField("Trip", 4, "caption3"), report::hint::caption);
}

TEST_F(BookOutputTest, CreatePdfStylesThePageWithItsStoredThemeAndLeavesTheListUnfiltered)
{
    setPage("Trip", 3, {{"it_theme", "Pool"}, {"layout", "A1"}});
    open("Trip");
    clickTab(3);
    themes::ThemePanel& panel = screen->themePanel();
    // Choosing a colour narrows the theme list so that the page's own theme is out of it. Styling
    // must still find Pool, and the narrowed list must not change the page's theme.
    panel.chooseColour(0);  // Purple: Pool is not listed
    screen->createPdf();
    ASSERT_TRUE(QFileInfo::exists(pdf(3)));
    // The layout file keeps the styling of its last run: Pool's caption font.
    tables::Table& themes = session->isOpen("csettings") ? session->table("csettings") : session->open("csettings");
    QString poolFont;
    for (themes.first(); !themes.eof(); themes.next())
        if (themes.trimmed("themename") == "Pool")
            poolFont = themes.trimmed("booktextt");
    ASSERT_FALSE(poolFont.isEmpty());
    // A1 is layout number 1, so its styling is read from book1.lay; the last object in that file
    // carries the caption font.
    EXPECT_EQ(report::readLayout(paths.sourcesDir() + "/book1.lay").objects.back().fontFace, poolFont);
    EXPECT_FALSE(session->table("csettings").hasFilter());
    EXPECT_EQ(screen->xtheme(), "Pool");
}

TEST_F(BookOutputTest, APageWithoutAKnownLayoutOrAWritableFileIsToldAndLeavesNoFile)
{
    // The letter E ends at E4, so E5 has the form of a code but names no layout.
    setPage("Trip", 2, {{"layout", "E5"}});
    open("Trip");
    clickTab(2);
    services.clearShown();
    screen->createPdf();
    EXPECT_FALSE(QFileInfo::exists(pdf(2)));
    ASSERT_EQ(services.messageTexts().size(), 1);
    EXPECT_TRUE(services.messageTexts()[0].contains("not one of the book's layouts"));

    clickTab(4);
    // A folder where the file should be: the writer cannot open it.
    QDir().mkpath(pdf(4));
    services.clearShown();
    screen->createPdf();
    ASSERT_EQ(services.messageTexts().size(), 1);
    EXPECT_TRUE(services.messageTexts()[0].contains("Trip.pg04.Pdf could not be written"));
    EXPECT_EQ(screen->values().xpage, 4);
}

TEST_F(BookOutputTest, AThemeThatIsGoneLeavesTheLayoutsStoredStyling)
{
    setPage("Trip", 5, {{"it_theme", "No Such Theme"}, {"caption1", "Still printed"}});
    open("Trip");
    clickTab(5);
    const QString layoutFile = paths.sourcesDir() + "/book1.lay";
    // The whole file is kept and compared byte for byte after the PDF, as any restyling would
    // rewrite it.
    QFile before(layoutFile);
    ASSERT_TRUE(before.open(QIODevice::ReadOnly));
    const QByteArray stored = before.readAll();
    before.close();
    screen->createPdf();
    ASSERT_TRUE(QFileInfo::exists(pdf(5)));
    EXPECT_TRUE(pdfText(5).contains("Still printed"));
    QFile after(layoutFile);
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_EQ(after.readAll(), stored);
    // The page keeps the name it had: no blank theme is written.
    EXPECT_EQ(pageField("Trip", 5, "it_theme"), "No Such Theme");
}

TEST_F(BookOutputTest, PreviewStoresFirstAndShowsTheHighlightedTheme)
{
    open("Trip");
    clickTab(6);
    type(Side::Left, 1, "In the preview");
    // A theme highlighted in the list, not applied: the preview shows it.
    tables::Table& themes = *screen->tables().find("csettings");
    // Finding the theme also moves the screen's own table to its row, which is what makes it the
    // highlighted one. The size and colour below are read from that row.
    ASSERT_TRUE(themes::findTheme(themes, "Cook Book"));
    // Compared as text, so that 12 and 12.0 count as the same size.
    const QString highlightedSize = QString::number(themes.number("booktexts"));
    const QColor highlightedColour(themes.integer("booktextr"), themes.integer("booktextg"), themes.integer("booktextb"));
    screen->previewPage();
    ASSERT_EQ(previews.size(), 1u);
    EXPECT_EQ(pageField("Trip", 6, "caption1"), "In the preview");
    // Previewing a highlighted theme does not apply it: the row keeps the theme it had.
    EXPECT_EQ(pageField("Trip", 6, "it_theme"), "Tuxedo");
    const report::TextItem* caption = nullptr;
    // The caption is found by its typed text among the page's text items, whatever its place in
    // the list.
    for (const auto& item : previews[0].items)
        if (const auto* text = dynamic_cast<const report::TextItem*>(item.get()); text && text->text() == "In the preview")
            caption = text;
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(QString::number(caption->object().fontSize), highlightedSize);
    EXPECT_EQ(caption->object().pen, highlightedColour);
}

TEST_F(BookOutputTest, ApplyToAllWritesEveryPageOfThisBookOnly)
{
    open("Trip");
    clickTab(7);
    type(Side::Right, 1, "Kept through Apply To All");
    themes::ThemePanel& panel = screen->themePanel();
    screen->setThemeName("Pool");
    panel.applyAll();
    // Page 0 has a row too and takes the theme. "Trip Two" begins with "Trip", so a match on the
    // start of the name would change the wrong book and fail here.
    for (int page = 0; page <= 20; ++page) {
        EXPECT_EQ(pageField("Trip", page, "it_theme"), "Pool") << page;
        EXPECT_EQ(pageField("Trip Two", page, "it_theme"), "Tuxedo") << page;
    }
    // Leaving page 7 stores it once more; that store must keep both the typed caption and the new
    // theme.
    clickTab(8);
    EXPECT_EQ(pageField("Trip", 7, "caption1"), "Kept through Apply To All");
    EXPECT_EQ(pageField("Trip", 7, "it_theme"), "Pool");

    // Apply: only the current page.
    screen->setThemeName("Golf");
    panel.apply();
    EXPECT_EQ(pageField("Trip", 8, "it_theme"), "Golf");
    EXPECT_EQ(pageField("Trip", 9, "it_theme"), "Pool");
}

TEST_F(BookOutputTest, TheOrderButtonsStoreAndPassTheirTenValues)
{
    open("Trip");
    clickTab(3);
    type(Side::Right, 1, "Ordered as shown");
    screen->orderBook();
    screen->orderPosterBook();
    ASSERT_EQ(approvals.size(), 2u);
    const QVariantList book{"Trip", "A1", "", "", 1, 2007, "BOOK", "Tuxedo", "", "1"};
    // The poster order differs from the book order in the seventh value alone.
    QVariantList poster = book;
    poster[6] = "POSTERBOOK";
    // Compared as texts, so a number and its digits held as a string are equal, such as 1 and "1".
    auto texts = [](const QVariantList& values) {
        QStringList out;
        for (const QVariant& v : values)
            out << v.toString();
        return out;
    };
    EXPECT_EQ(texts(approvals[0]), texts(book));
    EXPECT_EQ(texts(approvals[1]), texts(poster));
    EXPECT_EQ(pageField("Trip", 3, "caption1"), "Ordered as shown");
}

}  // namespace
}  // namespace orl::book::test
