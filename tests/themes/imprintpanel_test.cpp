#include "themefixture.h"

#include "shell/requiredopeners.h"
#include "themes/annuallayoutpick.h"
#include "themes/imprintpanel.h"
#include "themes/previewparts.h"
#include "themes/sponsorpictures.h"

#include <QApplication>

#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace orl::themes::test {
namespace {

class AnnualHost : public ImprintPanelHost, public AnnualLayoutHost {
public:
    explicit AnnualHost(ui::Screen& designer) : designer_(designer) {}
    ui::Screen& designer() override { return designer_; }
    // The spaces around the name let a test see that the panel trims it before it builds the
    // picture path.
    QString projectName() const override { return QStringLiteral(" Garden "); }
    void setImprintPicturePath(const QString& path) override { xcoimagelocation = path; }
    // Calls back into the panel so that its picture is shown afresh. The pointer is null in a test
    // that builds its panel directly, so it is checked first.
    void loadpics() override
    {
        calls << "loadpics";
        if (panel)
            panel->showImprintPicture();
    }
    void setStylepick(const QString& code) override { calls << "stylepick " + code; }
    void saveit() override { calls << "saveit"; }
    void displayappropriatemonth() override { calls << "displayappropriatemonth"; }
    void designitpage1() override { calls << "designitpage1"; }
    void selectphototext() override { calls << "selectphototext"; }

    // Neither empty nor a real path, so a path the panel cleared can be told from one it never
    // set.
    QString xcoimagelocation = QStringLiteral("unchanged");
    QStringList calls;
    ImprintPanel* panel = nullptr;

private:
    ui::Screen& designer_;
};

class ImprintPanelTest : public ThemeFixture {
protected:
    // The other project's row comes first and so has record number 1, which a later test reads to
    // see that it was left alone. first() has to land on the project's own row, because its number
    // is kept for the stored reads.
    ImprintPanelTest()
    {
        productRows("cannualimages", "it_calname",
                    {{{"it_calname", "Other"}, {"it_co1txt", "Other Inc."}},
                     {{"it_calname", kProject}, {"it_co1txt", "Garden Club"}, {"it_co2txt", "1 Main Street"},
                      {"it_co3txt", "Springfield"}, {"it_co4txt", "We grow"}}})
            .first();
        row = designerTables().table("cannualimages").recno();
    }

    std::unique_ptr<ImprintPanel> openPanel()
    {
        // Picture dialogs are noted in order instead of being opened. host.panel owns nothing and
        // is good only as long as the returned panel lives.
        auto panel = std::make_unique<ImprintPanel>(
            host, [this](SponsorDialog d, ui::Screen&, const QString& target) { dialogs.push_back({d, target}); });
        host.panel = panel.get();
        panel->show();
        return panel;
    }
    QString storedLine(int n) { return stored("cannualimages", row, QString("it_co%1txt").arg(n)).toString(); }
    void setStored(const QString& field, const QString& value)
    {
        designerTables().table("cannualimages").replace(field, value);
    }
    // The old text is removed with Delete first, so that an empty text clears the line: keyClicks
    // with an empty string would type nothing. Return then ends the entry.
    static void typeLine(ImprintPanel& panel, int n, const QString& text)
    {
        auto* box = panel.findChild<QLineEdit*>(QString("line%1").arg(n));
        box->setFocus();
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Return);
    }

    AnnualHost host{*designer};
    int row = 0;
    std::vector<std::pair<SponsorDialog, QString>> dialogs;
    const QString target = QStringLiteral("ProjectImages\\Garden_sponsorimage.jpg");
};

TEST_F(ImprintPanelTest, TheLinesShowAndWriteTheProjectsRow)
{
    auto panel = openPanel();
    EXPECT_EQ(panel->findChild<QLineEdit*>("line1")->text(), "Garden Club");
    EXPECT_EQ(panel->findChild<QLineEdit*>("line4")->text(), "We grow");
    typeLine(*panel, 3, "Shelbyville");
    EXPECT_EQ(storedLine(3), "Shelbyville");
    EXPECT_EQ(stored("cannualimages", 1, "it_co1txt").toString(), "Other Inc.") << "another project's row";
}

TEST_F(ImprintPanelTest, TheLogoOpensTheSquareDialogOnTheSharedFile)
{
    auto panel = openPanel();
    QTest::mouseClick(&panel->logo(), Qt::LeftButton);
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0].first, SponsorDialog::OneByOne);
    EXPECT_EQ(dialogs[0].second, target) << "the project name trimmed";
    EXPECT_EQ(host.xcoimagelocation, target);
    EXPECT_EQ(stored("cannualimages", row, "it_coimg").toString(), "") << "the designer's saveit stores it";
    EXPECT_TRUE(services.shown().isEmpty());
}

TEST_F(ImprintPanelTest, TheWidePictureAsksBeforeItReplacesTheText)
{
    struct Case {
        bool lineOne;
        std::optional<ui::Answer> answer;
        bool opened;
        QString line2After;
    };
    const Case cases[] = {
        {true, ui::Answer::No, false, "1 Main Street"},
        {true, ui::Answer::Yes, true, ""},
        {false, std::nullopt, true, "1 Main Street"},
    };
    for (const Case& c : cases) {
        dialogs.clear();
        host.xcoimagelocation = "unchanged";
        setStored("it_co1txt", c.lineOne ? "Garden Club" : "");
        setStored("it_co2txt", "1 Main Street");
        auto panel = openPanel();
        if (c.answer)
            services.answer(*c.answer);
        QTest::mouseClick(&panel->widePicture(), Qt::LeftButton);
        EXPECT_EQ(services.pendingAnswers(), 0);
        EXPECT_EQ(dialogs.size(), c.opened ? 1u : 0u);
        if (c.opened)
            EXPECT_EQ(dialogs[0], std::make_pair(SponsorDialog::FourByOne, target));
        EXPECT_EQ(host.xcoimagelocation, c.opened ? target : "unchanged");
        EXPECT_EQ(storedLine(2), c.line2After);
        EXPECT_EQ(panel->findChild<QLineEdit*>("line2")->text(), c.line2After);
        if (c.lineOne && c.answer == ui::Answer::Yes)
            for (int n = 1; n <= 4; ++n)
                EXPECT_EQ(storedLine(n), "") << n;
    }
    const QList<ui::Shown> asked = services.shown(ui::Shown::Kind::Question);
    ASSERT_EQ(asked.size(), 2);
    EXPECT_EQ(asked[0].title, "Orlenda");
    EXPECT_EQ(asked[0].text, "You have imprint text above. Using this larger image will delete that text and is "
                             "image only. Are you sure?");
    EXPECT_EQ(asked[0].preset, ui::DefaultButton::Second);
}

TEST_F(ImprintPanelTest, LineOneDecidesWhichBoxShowsThePicture)
{
    auto panel = openPanel();
    // A stored path is not enough: both boxes stay empty until the file exists and
    // showImprintPicture runs again.
    setStored("it_coimg", target);
    panel->showImprintPicture();
    EXPECT_FALSE(panel->logo().showsPicture()) << "no file yet";
    EXPECT_FALSE(panel->widePicture().showsPicture());

    writePicture("Garden_sponsorimage.jpg", Qt::blue, {400, 100});
    panel->showImprintPicture();
    EXPECT_TRUE(panel->logo().showsPicture());
    EXPECT_FALSE(panel->widePicture().showsPicture());
    typeLine(*panel, 1, "");
    EXPECT_FALSE(panel->logo().showsPicture());
    EXPECT_TRUE(panel->widePicture().showsPicture()) << "clearing line 1 moves it to the wide box";
    typeLine(*panel, 1, "Garden Club");
    EXPECT_TRUE(panel->logo().showsPicture());
}

TEST_F(ImprintPanelTest, RemoveImageForgetsThePathButKeepsTheFile)
{
    writePicture("Garden_sponsorimage.jpg");
    setStored("it_coimg", target);
    auto panel = openPanel();
    ASSERT_TRUE(panel->logo().showsPicture());
    // The field and the host's path must both go blank: if the host kept its copy, saveit could
    // store the old path again.
    panel->findChild<QPushButton*>("removeImage")->click();
    EXPECT_EQ(stored("cannualimages", row, "it_coimg").toString(), "");
    EXPECT_EQ(host.xcoimagelocation, "");
    EXPECT_FALSE(panel->logo().showsPicture());
    EXPECT_FALSE(panel->widePicture().showsPicture());
    EXPECT_EQ(host.calls, QStringList({"loadpics"}));
    EXPECT_TRUE(QFileInfo::exists(paths.projectImagesDir() + "/Garden_sponsorimage.jpg"));
}

TEST_F(ImprintPanelTest, APanelWithoutAPictureDialogIsRefusedByName)
{
    try {
        // A missing callback is turned away in the constructor, before the host's path is touched,
        // so a wrongly wired panel fails when it is made and not at the first click.
        ImprintPanel panel(host, nullptr);
        FAIL() << "a panel was made without its picture dialog";
    } catch (const shell::MissingOpener& e) {
        EXPECT_EQ(e.missing(), QStringList{"picture dialog"});
    }
    EXPECT_EQ(host.xcoimagelocation, "unchanged");
}

TEST_F(ImprintPanelTest, TheLogoOpensTheRealSquarePictureDialog)
{
    ImprintPanel panel(host, sponsorPictureDialogs());
    panel.show();
    QImage photo(400, 400, QImage::Format_RGB32);
    photo.fill(Qt::darkCyan);
    const QString picked = dir.file("logo.jpg");
    ASSERT_TRUE(photo.save(picked, "JPG"));
    services.answerPictureFile(picked);

    QTest::mouseClick(&panel.logo(), Qt::LeftButton);

    QWidget* dialog = nullptr;
    // The click returns while the dialog is still open, so it has to be looked for among the
    // top-level windows.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowTitle() == "Edit Image")
            dialog = w;
    ASSERT_NE(dialog, nullptr) << "editimagesponsor1by1 is shown beside the designer";
    EXPECT_EQ(host.xcoimagelocation, target);
    dialog->close();
}

// The steps are compared as one list, so their order counts: the new code is set, then saved, and
// the drawing follows.
TEST_F(ImprintPanelTest, ALayoutThumbnailRunsTheDesignersStepsInOrder)
{
    const auto& thumbnails = imprintPageThumbnails();
    EXPECT_EQ(QString(thumbnails[0].picture), "walllayout10");
    EXPECT_EQ(QString(thumbnails[0].code), "B4");
    EXPECT_EQ(thumbnails[0].previewPage, 10);
    EXPECT_EQ(QString(thumbnails[1].code), "B1");
    EXPECT_EQ(QString(thumbnails[2].code), "B2");
    pickAnnualLayout(host, "B2");
    EXPECT_EQ(host.calls,
              QStringList({"stylepick B2", "saveit", "displayappropriatemonth", "designitpage1", "selectphototext"}));
}

}  // namespace
}  // namespace orl::themes::test
