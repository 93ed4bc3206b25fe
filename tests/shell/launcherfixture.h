#pragma once
// A program tree with the shipped tables, scripted services and stand-in
// screens for the creation dialogs, designers, settings and maintenance.

#include "platform/tables/table.h"
#include "platform/ui/screen.h"
#include "shell/projectkinds.h"
#include "shell/projectstore.h"
#include "support/seededtree.h"

#include <QFile>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>

// Readable QString values in failure messages.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace orl::shell::test {

// A screen that "runs" without an event loop: exec() calls the script, then
// closes the screen the way the user would.
class StandInScreen : public ui::Screen {
public:
    using Script = std::function<void(StandInScreen&)>;
    StandInScreen(const ui::Context& context, const QVariantList& values, QWidget* parent, Script script)
        : ui::Screen(context, values, parent), script_(std::move(script))
    {
    }
    int exec() override
    {
        if (script_)
            script_(*this);
        done(Accepted);
        return result();
    }

private:
    Script script_;
};

struct Opened {
    QString screen;
    QVariantList values;
};

class LauncherFixture : public orl::test::SeededTree {
protected:
    LauncherFixture()
    {
        settings.setSiteBase(paths::Site::Calendar, "https://calendars.example");
        settings.setSiteBase(paths::Site::Book, "https://books.example");
        settings.setSiteBase(paths::Site::Card, "https://cards.example");
        settings.setSiteBase(paths::Site::Company, "https://company.example");
    }

    // A factory whose screen records its opening and then runs `script`.
    ScreenFactory standIn(const QString& name, StandInScreen::Script script = {})
    {
        return [this, name, script](const ui::Context& c, const QVariantList& values, QWidget* parent) {
            opened.push_back({name, values});
            return std::make_unique<StandInScreen>(c, values, parent, script);
        };
    }

    // A creation dialog that gives back `name` (blank: Cancel).
    ScreenFactory creationGiving(const QString& name)
    {
        return standIn("create", [name](StandInScreen& s) { s.setResultValue(name); });
    }

    // A designer that writes its kind text into the registry as it opens.
    ScreenFactory designerWriting(const QString& kindText)
    {
        return standIn("designer " + kindText, [this, kindText](StandInScreen& s) {
            ProjectStore(s.tables(), paths).writeKind(s.openingValue(0).toString(), kindText);
        });
    }

    // Rows written straight into a table, as an earlier run would have left them.
    void addRows(const QString& table, const std::vector<QVariantMap>& rows)
    {
        tables::Session session(paths.searchPath());
        tables::Table& t = session.open(table);
        for (const QVariantMap& row : rows)
            t.appendValues(row);
    }

    int visibleRows(const QString& table, const std::function<bool(const tables::Table&)>& where = {})
    {
        tables::Session session(paths.searchPath());
        tables::Table& t = session.open(table);
        int n = 0;
        for (t.first(); !t.eof(); t.next())
            if (!where || where(t))
                ++n;
        return n;
    }

    QString packratMisc()
    {
        tables::Session session(paths.searchPath());
        tables::Table& t = session.open("packrat");
        t.first();
        return t.text("misc").trimmed();
    }

    void touch(const QString& file)
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << file.toStdString();
        f.write("x");
    }

    ui::Context context{SeededTree::context()};
    ShellScreens screens;
    std::vector<Opened> opened;
};

}  // namespace orl::shell::test
