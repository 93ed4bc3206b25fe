// A screen that opens a damaged table tells the user once, in a message box.
#include "platform/paths/paths.h"
#include "platform/paths/settings.h"
#include "platform/tables/session.h"
#include "platform/ui/scriptedservices.h"
#include "platform/ui/screen.h"
#include "support/tempdir.h"

#include <QFile>
#include <gtest/gtest.h>

namespace orl::ui {
namespace {

// Builds a table with two sound rows for the tests to damage or leave alone. Member order matters:
// paths needs root, and context holds services and settings, so these are declared first.
class ScreenDamage : public ::testing::Test {
protected:
    ScreenDamage() : root(dir.makeProgramTree()), paths(root), settings(paths.settingsFile())
    {
        tables::Session::create(table, {"lastpick", {{"scalname", tables::FieldType::Text, 30, 0}}, {}});
        // A local session, so the table is closed again when the constructor ends and a test can
        // cut the file.
        tables::Session session({paths.dataDir()});
        tables::Table& t = session.open(table);
        t.appendValues({{"scalname", "Ann"}});
        t.appendValues({{"scalname", "Bob"}});
    }

    test::TempDir dir;
    QString root;
    paths::Paths paths;
    paths::Settings settings;
    ScriptedServices services;
    SharedValues shared;
    Context context{paths, services, settings, shared};
    QString table = paths.dataDir() + "/lastpick.dbf";
};

TEST_F(ScreenDamage, ADamagedTableIsToldOnceWithAStopIcon)
{
    QFile file(table);
    ASSERT_TRUE(file.resize(file.size() - 20));  // two rows counted, one and a half on disk
    Screen screen(context, {});
    // Opening, closing and opening under a second name would give two reports if the screen didn't
    // remember the first one.
    screen.tables().open("lastpick");
    screen.tables().close("lastpick");
    screen.tables().open("lastpick", "again");
    const QList<Shown> shown = services.shown(Shown::Kind::Message);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].title, "Orlenda");
    EXPECT_EQ(shown[0].icon, Icon::Stop);
    EXPECT_TRUE(shown[0].text.contains(table) && shown[0].text.contains("damaged")) << shown[0].text.toStdString();
    // A row is 31 bytes with its flag. Two rows and the end mark make 63, and 43 remain after the
    // cut: one whole row and 12 bytes that don't count.
    EXPECT_EQ(screen.tables().table("again").count(), 1);  // the readable row is still there
}

// No kind is given to shown, so this rules out questions and notices as well as messages.
TEST_F(ScreenDamage, ASoundTableShowsNothing)
{
    Screen screen(context, {});
    screen.tables().open("lastpick");
    EXPECT_TRUE(services.shown().isEmpty());
}

}  // namespace
}  // namespace orl::ui
