/*
 * Works the settings screen as a user would and compares it with the tables on disk. Boxes are
 * found by object name, which is also the name of the table field they show. The screen is opened,
 * typed into and closed; stored and fileOf then read past it, through a new session or as raw
 * bytes, so they see what was written and not what the screen holds.
 */
#include "shell/calendarsettings.h"
#include "storefixture.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace orl::shell::test {
namespace {

class CalendarSettingsTest : public StoreTest {
protected:
    std::unique_ptr<orl::shell::settings> open()
    {
        // The returned pointer owns the screen and deletes it at the end of its scope, so the
        // screen must not delete itself when closed.
        auto screen = std::make_unique<orl::shell::settings>(context);
        screen->show();
        return screen;
    }
    static QLineEdit* box(orl::shell::settings& s, const char* field)
    {
        QLineEdit* b = s.findChild<QLineEdit*>(field);
        // ASSERT works only in functions that return nothing; EXPECT at least names the field
        // before the caller uses the pointer.
        EXPECT_NE(b, nullptr) << field;
        return b;
    }
    static void retype(QLineEdit* b, const QString& text)
    {
        b->setFocus();
        b->selectAll();
        // Delete clears the selected text, so an empty new text leaves the box empty.
        QTest::keyClick(b, Qt::Key_Delete);
        // One key event per character, as a keyboard with accents sends them.
        for (const QChar c : text) {
            // The line edit takes the character from the event's text, so no key code is needed
            // for accented letters.
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(b, &press);
        }
    }
    QString stored(const QString& table, const QString& field)
    {
        // A new session for each call keeps rows read earlier from being taken for the stored
        // ones.
        tables::Session reader(paths.searchPath());
        tables::Table& t = reader.open(table);
        t.first();
        return t.trimmed(field);
    }
    QByteArray fileOf(const QString& table)
    {
        QFile f(paths.dataDir() + '/' + table + ".dbf");
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

TEST_F(CalendarSettingsTest, EveryBoxShowsItsStoredName)
{
    auto screen = open();
    for (const char* field : {"monday", "sunday", "mon", "sun", "m", "th", "su"})
        EXPECT_EQ(box(*screen, field)->text(), stored("days", field)) << field;
    for (int m = 1; m <= 12; ++m) {
        const QString field = QString("mo_name%1").arg(m);
        EXPECT_EQ(box(*screen, field.toUtf8().constData())->text(), stored("months", field));
    }
    // The comparisons above would also hold if box and table were both blank; a fixed name rules
    // that out for March.
    EXPECT_EQ(stored("months", "mo_name3"), "March");
}

TEST_F(CalendarSettingsTest, EditsAreStoredOnCloseEitherWay)
{
    // The second pass builds on the first: the button stores "Lunes", which the next screen must
    // leave in place until closing its window stores "Lundi".
    for (bool closeBox : {false, true}) {
        const QString monday = closeBox ? "Lundi" : "Lunes";
        auto screen = open();
        retype(box(*screen, "monday"), monday);
        retype(box(*screen, "mo_name1"), closeBox ? "Janvier" : "Enero");
        // Nothing is written while the screen is open.
        EXPECT_EQ(stored("days", "monday"), closeBox ? "Lunes" : "Monday");
        if (closeBox)
            screen->close();
        else
            screen->findChild<QPushButton*>("closeButton")->click();
        EXPECT_EQ(stored("days", "monday"), monday);
        EXPECT_EQ(stored("months", "mo_name1"), closeBox ? "Janvier" : "Enero");
        // Each length of Monday's name is a field of its own.
        EXPECT_EQ(stored("days", "mon"), "MON");
        EXPECT_EQ(stored("days", "m"), "M");
    }
    auto again = open();
    EXPECT_EQ(box(*again, "monday")->text(), "Lundi");
}

TEST_F(CalendarSettingsTest, ABoxTakesNoMoreThanItsFieldAndMayBeEmptied)
{
    tables::Session reader(paths.searchPath());
    const int width = reader.open("days").schema().field("mon")->width;
    auto screen = open();
    retype(box(*screen, "mon"), QString(width + 4, 'X'));
    EXPECT_EQ(box(*screen, "mon")->text(), QString(width, 'X'));
    // An accented name holds fewer characters than the field's bytes.
    retype(box(*screen, "tue"), QString(width, QChar(0xE9)));
    // The accented letter takes two bytes in UTF-8. A field of 5 bytes would hold two of them, 4
    // bytes, and never half a letter.
    EXPECT_EQ(box(*screen, "tue")->text().toUtf8().size(), (width / 2) * 2);
    retype(box(*screen, "sunday"), "");
    screen->close();
    EXPECT_EQ(stored("days", "mon"), QString(width, 'X'));
    EXPECT_EQ(stored("days", "sunday"), "");
}

TEST_F(CalendarSettingsTest, OpeningAndClosingWithoutTypingChangesNothing)
{
    // Read before the screen opens, so a write made by opening it, by the focus or by closing
    // would show in the bytes.
    const QByteArray days = fileOf("days");
    const QByteArray months = fileOf("months");
    auto screen = open();
    box(*screen, "friday")->setFocus();
    screen->close();
    EXPECT_EQ(fileOf("days"), days);
    EXPECT_EQ(fileOf("months"), months);
}

}  // namespace
}  // namespace orl::shell::test
