// The launcher: saved-project list, Create New, Open, Delete, links, version.

#include "launcherfixture.h"
#include "platform/tables/compare.h"
#include "platform/ui/clickablelabel.h"
#include "platform/ui/colour.h"
#include "shell/installscreens.h"
#include "shell/picalendar2.h"
#include "shell/requiredopeners.h"
#include "shell/screenlinks.h"

#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTreeView>

namespace orl::shell::test {
namespace {

class LauncherTest : public LauncherFixture {
protected:
    // list(), pick() and click() all come through here, so whichever runs first opens the screen
    // and later calls reuse it. It is sized and shown because the mouse clicks below need real row
    // and tab rectangles.
    picalendar2& launcher()
    {
        if (!launcher_) {
            launcher_ = std::make_unique<picalendar2>(context, screens);
            launcher_->resize(1200, 800);
            launcher_->show();
        }
        return *launcher_;
    }

    QTreeView* list() { return launcher().findChild<QTreeView*>("projectList"); }

    // Reads column 0 (name) and column 1 (kind text) in the model's row order, so comparing the
    // result checks the sorting as well as the contents.
    std::vector<std::pair<QString, QString>> listed()
    {
        std::vector<std::pair<QString, QString>> rows;
        const QAbstractItemModel* model = list()->model();
        for (int i = 0; i < model->rowCount(); ++i)
            rows.emplace_back(model->index(i, 0).data().toString(), model->index(i, 1).data().toString());
        return rows;
    }

    // Gives the name in the first selected row. With no selection the result is a null QString,
    // which compares equal to "", so tests can expect "" for nothing selected.
    QString selected()
    {
        const auto rows = list()->selectionModel()->selectedRows(0);
        return rows.isEmpty() ? QString() : rows.first().data().toString();
    }

    // The list rows showing `name` as the project's name.
    QModelIndexList rowsNamed(const QString& name)
    {
        const QAbstractItemModel* model = list()->model();
        // The -1 asks for every hit instead of the first, so callers can assert that the name
        // occurs once. The exact match keeps "Ann" from finding "Anna".
        return model->match(model->index(0, 0), Qt::DisplayRole, name, -1, Qt::MatchExactly);
    }

    // Clicks the list row of `name`, as the user picks a project.
    void pick(const QString& name)
    {
        const auto items = rowsNamed(name);
        ASSERT_EQ(items.size(), 1) << name.toStdString();
        // visualRect() answers in viewport coordinates, which is why the click goes to the
        // viewport and not to the tree view itself.
        const QRect r = list()->visualRect(items.first());
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, r.center());
        // Confirms that the click reached the launcher's own idea of the current project, so a
        // later failure is not just a missed click.
        ASSERT_EQ(launcher().whichproject(), name);
    }

    void click(const QString& button)
    {
        // A misspelled object name gives a null pointer here, and the assertion stops before it is
        // used. Such assertions need a function returning void, so this helper hands nothing back.
        auto* b = launcher().findChild<QPushButton*>(button);
        ASSERT_NE(b, nullptr) << button.toStdString();
        b->click();
    }

    // Appends to the registry table in the order given, without sorting or replacing. A test in a
    // fixture that already seeded projects therefore adds to them.
    void registry(const std::vector<std::pair<QString, QString>>& rows)
    {
        std::vector<QVariantMap> maps;
        for (const auto& [name, kind] : rows)
            maps.push_back({{"scalname", name}, {"sformname", kind}});
        addRows("lastpick", maps);
    }

    // Lists the recorded web pages in the order they were requested, as text, so they compare
    // directly with a string list. clearShown() empties this record too.
    QStringList urlsOpened()
    {
        QStringList urls;
        for (const QUrl& u : services.webPages())
            urls << u.toString();
        return urls;
    }

    // Declared in the derived class, so it is destroyed before the base fixture's context and
    // screens, from which the launcher was built.
    std::unique_ptr<picalendar2> launcher_;
};

TEST_F(LauncherTest, OpeningListsTheSavedProjectsByCharacterCodeAndWritesTheVersion)
{
    // The rows are deliberately out of order. By character code capitals come before small
    // letters, so M (77), Z (90), a (97) gives Mid, Zoo, apple; an order ignoring case would put
    // apple first.
    registry({{"apple", "Photo Card"}, {"Zoo", "Wall Calendar"}, {"Mid", ""}, {"Gone", "Poster"}});
    {
        // The session lives in this block only, so its tables are closed before the launcher opens
        // them.
        tables::Session s(paths.searchPath());
        tables::Table& t = s.open("lastpick");
        for (t.first(); !t.eof(); t.next())
            if (t.trimmed("scalname") == "Gone")
                t.markDeleted();
        tables::Table& p = s.open("packrat");
        p.first();
        // A different value is stored first, so finding 907 afterwards proves that opening the
        // launcher wrote it.
        p.replace("misc", "800");
    }
    // Any colour but white would do: the check below then shows that opening the launcher resets
    // the shared colour.
    shared.qvbackcolor = ui::kCyan;

    launcher();
    using Row = std::pair<QString, QString>;
    EXPECT_EQ(listed(), (std::vector<Row>{{"Mid", ""}, {"Zoo", "Wall Calendar"}, {"apple", "Photo Card"}}));
    EXPECT_EQ(selected(), "");
    EXPECT_EQ(launcher().whichproject(), "");
    EXPECT_EQ(packratMisc(), "907");
    EXPECT_EQ(shared.qvbackcolor, ui::kWhite);
}

TEST_F(LauncherTest, ATableThatCannotBeOpenedIsReportedAndTheListStillWorks)
{
    // The file still exists but is too short for even a table header, so opening it fails instead
    // of finding it absent.
    QFile(paths.dataDir() + "/pposter.dbf").resize(10);  // a torn file
    registry({{"Ann", "Wall Calendar"}});
    launcher();
    // Told once the launcher is painted, when its tables beyond the list open.
    QTRY_COMPARE(services.shown(ui::Shown::Kind::Message).size(), qsizetype(1));
    const auto messages = services.shown(ui::Shown::Kind::Message);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0].icon, ui::Icon::Stop);
    EXPECT_TRUE(messages[0].text.contains("pposter")) << messages[0].text.toStdString();
    using Row = std::pair<QString, QString>;
    EXPECT_EQ(listed(), (std::vector<Row>{{"Ann", "Wall Calendar"}}));
    // The version is still written, so the one bad table does not cut the rest of the opening
    // short.
    EXPECT_EQ(packratMisc(), "907");
}

TEST_F(LauncherTest, SettingsWithADamagedTableIsToldAndTheLauncherStays)
{
    // Fills in the program's own openers, so the settings button leads to a screen that really
    // opens tables and meets the damaged one.
    installShellScreens(screens);
    registry({{"Ann", "Wall Calendar"}});
    QFile(paths.dataDir() + "/days.dbf").resize(10);  // a torn file
    launcher();
    // Drops anything reported during opening, so the single message counted below belongs to the
    // settings button.
    services.clearShown();

    click("settingsButton");

    const auto messages = services.shown(ui::Shown::Kind::Message);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0].title, "Orlenda");
    EXPECT_EQ(messages[0].icon, ui::Icon::Stop);
    EXPECT_TRUE(messages[0].text.contains("days")) << messages[0].text.toStdString();
    EXPECT_TRUE(launcher().isVisible());
    // Picking a project asserts by itself that the selection arrives, which shows that the
    // launcher still responds after the failed opening.
    pick("Ann");
}

TEST_F(LauncherTest, CreateNewCancelledMakesNoRowAndOpensNoDesigner)
{
    // Three blanks instead of an empty string: a name made only of spaces must count as Cancel as
    // well.
    screens.kinds.setCreationDialog(ProjectKind::Wall, creationGiving("   "));
    // The designer is installed although it must not open. If it did, it would be recorded as a
    // second entry in `opened`.
    screens.kinds.setDesigner(ProjectKind::Wall, designerWriting("Wall Calendar"));
    registry({{"Ann", "Wall Calendar"}});
    // A project is selected beforehand so that the checks at the end can see Create New clear the
    // selection, even though it was cancelled.
    pick("Ann");

    click("createWall");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].screen, "create");
    EXPECT_TRUE(opened[0].values.isEmpty());
    EXPECT_EQ(visibleRows("lastpick"), 1);
    EXPECT_EQ(launcher().whichproject(), "");
    EXPECT_EQ(selected(), "");
}

TEST_F(LauncherTest, CreateNewRegistersTheNameOpensTheDesignerAndSelectsTheNewProject)
{
    screens.kinds.setCreationDialog(ProjectKind::CdCase, creationGiving("Trip"));
    screens.kinds.setDesigner(ProjectKind::CdCase, designerWriting("CD Case Calendar"));
    registry({{"Ann", "Wall Calendar"}});

    click("createCdCase");
    // The dialog is entry 0 and the designer entry 1, so the size and the index together check
    // that the name was asked for first.
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[1].screen, "designer CD Case Calendar");
    EXPECT_EQ(opened[1].values, QVariantList{"Trip"});
    using Row = std::pair<QString, QString>;
    EXPECT_EQ(listed(), (std::vector<Row>{{"Ann", "Wall Calendar"}, {"Trip", "CD Case Calendar"}}));
    EXPECT_EQ(selected(), "Trip");
    EXPECT_EQ(launcher().whichproject(), "Trip");
}

// The program's tables of openers are checked as they are made: every blank
// opener is named, so no button of the launcher or a designer leads nowhere.
TEST_F(LauncherTest, ABlankOpenerIsNamedByTheCheck)
{
    installShellScreens(screens);
    // Gives every kind but Poster a designer, which leaves one designer blank on purpose.
    for (const KindEntry& e : screens.kinds.entries())
        if (e.kind != ProjectKind::Poster)
            screens.kinds.setDesigner(e.kind, standIn(e.designerName));
    // An empty factory takes the installed dialog away again, so a blank opener of a second sort
    // has to be found as well.
    screens.kinds.setCreationDialog(ProjectKind::Book, {});
    ScreenLinks links;
    links.approval = standIn("approval");

    // Turns the check into a list of names: what the exception carries, or an empty list when
    // nothing is thrown. On the way it checks that the message text holds the same names, joined
    // by commas.
    const auto missingOf = [](const QList<NamedOpener>& openers) {
        try {
            requireOpeners("Orlenda", openers);
        } catch (const MissingOpener& e) {
            EXPECT_TRUE(QString(e.what()).contains(e.missing().join(", "))) << e.what();
            return e.missing();
        }
        return QStringList();
    };
    // The lists are compared with their order, so the blank dialog has to be named before the
    // blank designer.
    EXPECT_EQ(missingOf(openersOf(screens)), (QStringList{"new Photo Book dialog", "Poster designer"}));
    // Only the approval link was filled in, so it is absent here and the seven others are named.
    EXPECT_EQ(missingOf(openersOf(links)),
              (QStringList{"date editor", "date picture editor", "Back Cover Directory", "Back Cover - Text screen",
                           "Back Cover - 3 Columns of Text screen", "Wall Bottom Templates screen",
                           "company information screen"}));

    // Filling the two blanks must leave nothing to report, which also shows that the installation
    // supplied all the other openers in the list.
    screens.kinds.setCreationDialog(ProjectKind::Book, creationGiving("Ann"));
    screens.kinds.setDesigner(ProjectKind::Poster, standIn("poster"));
    EXPECT_EQ(missingOf(openersOf(screens)), QStringList());
}

// One row of the table below: the kind text stored for a project, and the name of the designer
// that Open must reach with it.
struct OpenCase {
    const char* kindText;
    const char* designer;  // "" when nothing opens
};

// googletest finds this by the argument's type and uses it to describe the case in its output.
// Without it the struct would be printed as raw bytes.
void PrintTo(const OpenCase& c, std::ostream* os) { *os << '"' << c.kindText << '"'; }

class LauncherOpen : public LauncherTest, public ::testing::WithParamInterface<OpenCase> {};

TEST_P(LauncherOpen, TheKindTextPicksTheDesignerByItsBeginning)
{
    const OpenCase c = GetParam();
    for (const KindEntry& e : screens.kinds.entries())
        screens.kinds.setDesigner(e.kind, standIn(e.designerName));
    registry({{"Ann", c.kindText}});
    pick("Ann");
    click("openButton");
    if (QString(c.designer).isEmpty()) {
        EXPECT_TRUE(opened.empty());
    } else {
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_EQ(opened[0].screen, c.designer);
        EXPECT_EQ(opened[0].values, QVariantList{"Ann"});
    }
    // Holds for both branches: a kind text that fits no designer is passed over without a message.
    EXPECT_TRUE(services.shown().isEmpty());
}

// The stored text must begin with the full kind name. "Posterbook" begins with "Poster" and opens
// it; "Wall" is shorter than "Wall Calendar" and opens nothing; "wall calendar" fails because
// letter case counts.
INSTANTIATE_TEST_SUITE_P(Kinds, LauncherOpen,
                         ::testing::Values(OpenCase{"Wall Calendar", "picalendarwall"},
                                           OpenCase{"Annual Calendar", "picalendarannual"},
                                           OpenCase{"CD Case Calendar", "cdcase"},
                                           OpenCase{"Photo Card", "card"},
                                           OpenCase{"Photo Book", "book"},
                                           OpenCase{"Poster", "poster"},
                                           OpenCase{"Posterbook", "poster"},
                                           OpenCase{"", ""},
                                           OpenCase{"wall calendar", ""},
                                           OpenCase{"Wall", ""}));

TEST_F(LauncherTest, DoubleClickOpensTheProject)
{
    screens.kinds.setDesigner(ProjectKind::Card, standIn("card"));
    registry({{"Ann", "Photo Card"}});
    const auto items = rowsNamed("Ann");
    ASSERT_EQ(items.size(), 1);
    // Measured once in viewport coordinates, so the selecting click and the double click land on
    // the same spot.
    const QPoint at = list()->visualRect(items.first()).center();
    QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list()->viewport(), Qt::LeftButton, {}, at);
    ASSERT_GE(opened.size(), 1u);
    EXPECT_EQ(opened[0].screen, "card");
}

TEST_F(LauncherTest, NothingSelectedOpenDeleteAndDelDoNothing)
{
    // With every designer available, an unwanted opening would show up in `opened` instead of
    // passing unseen for want of a screen.
    for (const KindEntry& e : screens.kinds.entries())
        screens.kinds.setDesigner(e.kind, standIn(e.designerName));
    registry({{"Ann", "Wall Calendar"}});
    launcher();
    click("openButton");
    click("deleteButton");
    QTest::keyClick(list(), Qt::Key_Delete);
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(services.shown().isEmpty());  // no question was asked
    EXPECT_EQ(visibleRows("lastpick"), 1);
}

// Seeds two projects of which one name begins the other. A deletion that matched by beginning
// would take Anna along with Ann, and the tests would see it.
class LauncherDelete : public LauncherTest {
protected:
    void SetUp() override
    {
        registry({{"Ann", "Wall Calendar"}, {"Anna", "Wall Calendar"}});
        addRows("cwallimages", {{{"wl_calname", "Ann"}, {"wl_month", 0}},
                                {{"wl_calname", "Anna"}, {"wl_month", 0}}});
        addRows("cdata", {{{"calname", "Ann"}, {"mo", 1}}, {{"calname", "Anna"}, {"mo", 1}}});
        // Ann's files carry the name in the middle, in capitals, and at the start. "acover.pdf"
        // belongs to no project, and the last two are Anna's.
        for (const char* f : {"acover.Ann.pdf", "bjanimage.ANN.pdf", "Ann.card.pdf", "acover.pdf",
                              "Anna.card.pdf", "acover.Anna.pdf"})
            touch(paths.pdfDir() + "/" + f);
        // "Ann.jpg" lacks the underscore and number that follow the name in a project image, so
        // deleting Ann must leave it alone.
        for (const char* f : {"Ann_01Image01.jpg", "Anna_01Image01.jpg", "Ann.jpg"})
            touch(paths.projectImagesDir() + "/" + f);
    }

    // Counts rows whose key field holds the project's name. Names are compared with the tables'
    // own rule, under which Ann and Anna stay different.
    int rowsOf(const QString& table, const QString& key, const QString& name)
    {
        return visibleRows(table, [&](const tables::Table& t) { return tables::sameName(t.text(key), name); });
    }

    QStringList files(const QString& folder)
    {
        // The sorting respects letter case, so a capital A comes before a small a. The expected
        // lists are written in that order.
        return QDir(folder).entryList(QDir::Files, QDir::Name);
    }
};

TEST_F(LauncherDelete, YesDeletesAnnWithItsFilesAndLeavesAnna)
{
    pick("Ann");
    // The question is asked and answered inside the click, so the answer has to be waiting before
    // the button is pressed.
    services.answer(ui::Answer::Yes);
    click("deleteButton");

    const auto questions = services.shown(ui::Shown::Kind::Question);
    ASSERT_EQ(questions.size(), 1);
    EXPECT_EQ(questions[0].title, "Delete Project?");
    EXPECT_EQ(questions[0].text, "Are you sure you want to delete this project?");
    EXPECT_EQ(questions[0].icon, ui::Icon::Exclamation);
    EXPECT_EQ(questions[0].buttons, ui::Buttons::YesNo);
    // The second button is No, so pressing Enter without thinking keeps the project.
    EXPECT_EQ(questions[0].preset, ui::DefaultButton::Second);

    // Both projects began with one row in each of these tables, so 0 and 1 show that exactly Ann's
    // went.
    for (const auto& [table, key] : std::vector<std::pair<QString, QString>>{
             {"lastpick", "scalname"}, {"cwallimages", "wl_calname"}, {"cdata", "calname"}}) {
        EXPECT_EQ(rowsOf(table, key, "Ann"), 0) << table.toStdString();
        EXPECT_EQ(rowsOf(table, key, "Anna"), 1) << table.toStdString();
    }
    // "bjanimage.ANN.pdf" is gone too, so file names are matched without regard to letter case,
    // while Anna's files and the unnamed cover remain.
    EXPECT_EQ(files(paths.pdfDir()), (QStringList{"Anna.card.pdf", "acover.Anna.pdf", "acover.pdf"}));
    EXPECT_EQ(files(paths.projectImagesDir()), (QStringList{"Ann.jpg", "Anna_01Image01.jpg"}));

    using Row = std::pair<QString, QString>;
    EXPECT_EQ(listed(), (std::vector<Row>{{"Anna", "Wall Calendar"}}));
    EXPECT_EQ(selected(), "");
    EXPECT_EQ(launcher().whichproject(), "");
    // The "No Delete" notice belongs to the refusal and must not appear after Yes.
    EXPECT_TRUE(services.notices().isEmpty());
}

TEST_F(LauncherDelete, DelKeyAnsweredNoShowsTheNoticeAndKeepsEverything)
{
    pick("Ann");
    services.answer(ui::Answer::No);
    // The key goes to the list, not the window, and must lead to the same question as the Delete
    // button.
    QTest::keyClick(list(), Qt::Key_Delete);

    EXPECT_EQ(services.shown(ui::Shown::Kind::Question).size(), 1);
    EXPECT_EQ(services.notices(), QStringList{"No Delete"});
    EXPECT_EQ(rowsOf("lastpick", "scalname", "Ann"), 1);
    EXPECT_EQ(rowsOf("cwallimages", "wl_calname", "Ann"), 1);
    EXPECT_TRUE(QFileInfo::exists(paths.pdfDir() + "/acover.Ann.pdf"));
    // A refused deletion leaves the selection as it was, so the user can go straight on with the
    // same project.
    EXPECT_EQ(selected(), "Ann");
    EXPECT_EQ(launcher().whichproject(), "Ann");
}

TEST_F(LauncherDelete, ACtrlClickDeselectsAndOpenDeleteThenDoNothing)
{
    for (const KindEntry& e : screens.kinds.entries())
        screens.kinds.setDesigner(e.kind, standIn(e.designerName));
    pick("Ann");
    const auto items = rowsNamed("Ann");
    // With Control held, a click on a selected row toggles it off, which leaves the list with no
    // selection at all.
    QTest::mouseClick(list()->viewport(), Qt::LeftButton, Qt::ControlModifier,
                      list()->visualRect(items.first()).center());
    // This must hold before going on: with Ann still selected, the steps below would open a
    // designer or ask the question.
    ASSERT_EQ(selected(), "");
    EXPECT_EQ(launcher().whichproject(), "");

    click("openButton");
    click("deleteButton");
    QTest::keyClick(list(), Qt::Key_Delete);
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(services.shown().isEmpty());  // no question was asked
    EXPECT_EQ(rowsOf("lastpick", "scalname", "Ann"), 1);
    EXPECT_TRUE(QFileInfo::exists(paths.pdfDir() + "/acover.Ann.pdf"));
}

TEST_F(LauncherDelete, AProjectWithABlankKindIsListedAndDeleted)
{
    // Adds a third project to the two from SetUp(). Its kind is blank, as for a project that no
    // designer has written to yet.
    registry({{"Draft", ""}});
    pick("Draft");
    // Nothing opens for a blank kind, and the row has to stay selected, because the deletion below
    // works on it.
    click("openButton");
    EXPECT_TRUE(services.shown().isEmpty());
    services.answer(ui::Answer::Yes);
    click("deleteButton");
    EXPECT_EQ(rowsOf("lastpick", "scalname", "Draft"), 0);
}

TEST_F(LauncherTest, LinksOpenTheirSitesPages)
{
    launcher();
    auto* status = launcher().findChild<QPushButton*>("orderStatusButton");
    auto* friendButton = launcher().findChild<QPushButton*>("tellFriendButton");
    auto* proof = launcher().findChild<QPushButton*>("proofStatusButton");
    auto* bookSamples = launcher().findChild<QPushButton*>("bookSamples");
    auto* cardSamples = launcher().findChild<QPushButton*>("cardSamples");
    // The buttons are pressed in the order of the expected addresses, since the record keeps the
    // order of the requests.
    for (QPushButton* b : {status, friendButton, proof, bookSamples, cardSamples}) {
        ASSERT_NE(b, nullptr);
        b->click();
    }
    auto* bookLogo = launcher().findChild<ui::ClickableLabel*>("booklogo");
    ASSERT_NE(bookLogo, nullptr);
    // Raises the label's signal directly, so the test does not depend on where the logo lies or on
    // which tab is showing.
    emit bookLogo->clicked();
    EXPECT_EQ(urlsOpened(), (QStringList{"https://calendars.example/orderlookup.htm",
                                         "https://calendars.example/tellafriend.htm",
                                         "https://calendars.example/proof",
                                         "https://books.example/booksamples.htm",
                                         "https://cards.example/cardsamples.htm",
                                         "https://books.example"}));

    // Without this the six addresses from the first half would be counted again below.
    services.clearShown();
    const auto pricing = launcher().findChildren<ui::ClickableLabel*>("pricing");
    ASSERT_EQ(pricing.size(), 6);  // three calendars, book, card, poster
    for (ui::ClickableLabel* link : pricing)
        emit link->clicked();
    QStringList urls = urlsOpened();
    // Sorting makes the comparison independent of the order in which findChildren() returns the
    // links. The calendar pricing page appears three times because three links lead to it.
    urls.sort();
    EXPECT_EQ(urls, (QStringList{"https://books.example/pricing.htm",
                                 "https://calendars.example/orderposter.htm",
                                 "https://calendars.example/pricing.htm",
                                 "https://calendars.example/pricing.htm",
                                 "https://calendars.example/pricing.htm",
                                 "https://cards.example/pricing.htm"}));
}

// A link whose site has no address says which setting to fill in.
TEST_F(LauncherTest, ALinkWhoseSiteIsUnsetNamesTheMissingSetting)
{
    // Takes back the addresses the fixture's constructor put in for the three sites that these
    // links use.
    for (const paths::Site site : {paths::Site::Calendar, paths::Site::Book, paths::Site::Card})
        settings.setSiteBase(site, "");
    launcher();
    const std::pair<const char*, const char*> buttons[] = {
        {"orderStatusButton", "site.calendar"}, {"tellFriendButton", "site.calendar"},
        {"proofStatusButton", "site.calendar"}, {"bookSamples", "site.book"},
        {"cardSamples", "site.card"},
    };
    for (const auto& [name, setting] : buttons) {
        // The checks in this loop are the same for each button, so the trace adds the button's
        // name to a failure.
        SCOPED_TRACE(name);
        // Empties the record for each button, so that one message means this button's message.
        services.clearShown();
        auto* b = launcher().findChild<QPushButton*>(name);
        ASSERT_NE(b, nullptr);
        b->click();
        ASSERT_EQ(services.messageTexts().size(), 1);
        EXPECT_TRUE(services.messageTexts()[0].contains(QString("the setting \"%1\" in ").arg(setting)))
            << services.messageTexts()[0].toStdString();
        // The user is also told which file to edit, with the path written in the platform's own
        // separators.
        EXPECT_TRUE(services.messageTexts()[0].contains(QDir::toNativeSeparators(settings.file())));
        EXPECT_TRUE(urlsOpened().isEmpty());
    }
    services.clearShown();
    for (ui::ClickableLabel* link : launcher().findChildren<ui::ClickableLabel*>("pricing"))
        emit link->clicked();
    emit launcher().findChild<ui::ClickableLabel*>("cardlogo")->clicked();
    // Six pricing links and the card logo make seven messages: each click reports for itself, even
    // when the same setting was named before.
    EXPECT_EQ(services.messageTexts().size(), 7);
    EXPECT_TRUE(urlsOpened().isEmpty());
}

TEST_F(LauncherTest, CreateNewButtonsCarryTheirTooltips)
{
    launcher();
    const std::pair<const char*, const char*> cases[] = {
        {"createWall", "Create a Wall Calendar"}, {"createAnnual", "Create an Annual Calendar"},
        {"createCdCase", "Create a CD Display Calendar"}, {"createBook", "Create a Photo Book"},
        {"createCard", "Create Photo Card"}, {"createPoster", "Create a Photo Poster"}};
    for (const auto& [name, tooltip] : cases) {
        auto* b = launcher().findChild<QPushButton*>(name);
        ASSERT_NE(b, nullptr) << name;
        // The caption begins with a blank, which is part of the expected text, and is the same for
        // all six, so the tooltip is what tells the buttons apart.
        EXPECT_EQ(b->text(), " Create New");
        EXPECT_EQ(b->toolTip(), tooltip);
    }
}

TEST_F(LauncherTest, TheFirstThreeTabsColourTheBandAndPostersLeaveIt)
{
    auto* tabs = launcher().findChild<QTabWidget*>("Pageframe1");
    auto* band = launcher().findChild<QFrame*>("band");
    ASSERT_TRUE(tabs && band);
    // Clicks the middle of a tab as a user would, then returns the band's background colour, so
    // each line below checks one step.
    auto clickTab = [&](int i) {
        QTabBar* bar = tabs->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(i).center());
        return ui::fromQColor(band->palette().color(QPalette::Window));
    };
    EXPECT_EQ(clickTab(1), ui::colorNumber(143, 166, 224));
    EXPECT_EQ(clickTab(2), ui::colorNumber(152, 219, 145));
    // Tab 3 is clicked straight after tab 2 and must still show that tab's colour, so the order of
    // these four lines matters.
    EXPECT_EQ(clickTab(3), ui::colorNumber(152, 219, 145));
    EXPECT_EQ(clickTab(0), ui::colorNumber(243, 182, 37));
}

TEST_F(LauncherTest, EscapeDoesNotCloseTheLauncher)
{
    launcher().show();
    int closed = 0;
    // Counts the signal instead of asking whether the window is visible, so closing would be
    // noticed however it came about.
    QObject::connect(&launcher(), &ui::Screen::closed, [&] { ++closed; });
    // A Qt dialog is rejected on Escape unless it handles the key itself, so staying open is
    // something the launcher has to see to.
    QTest::keyClick(&launcher(), Qt::Key_Escape);
    EXPECT_EQ(closed, 0);
    // The registry table must still be open, so the screen has not begun to let go of its tables
    // either.
    EXPECT_TRUE(launcher().tables().isOpen("lastpick"));
}

}  // namespace
}  // namespace orl::shell::test
