/*
 * Fills the product tables with sample rows, then opens theme editors over the designer's tables
 * and drives them through their widgets. The constructor does the filling, so the rows are there
 * before a test calls open(). The caller owns the editor it gets and should let it go before the
 * fixture, whose context and tables it was built on. The static helpers find each control by name
 * and record a test failure when it is missing.
 */
#pragma once
// The four theme editors opened on a designer's tables, with one project's
// product rows for their previews, and the helpers that drive their controls
// by objectName.

#include "themefixture.h"

#include "themes/previewparts.h"
#include "themes/producteditors.h"
#include "themes/templateselector.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <functional>

namespace orl::themes::test {

enum class EditorKind { Calendar, Card, Book, Poster };

class EditorFixture : public ThemeFixture {
protected:
    using Kind = EditorKind;

    EditorFixture()
    {
        // The row of another project stands first, and first() moves there, so a preview that took
        // the current row instead of looking up kProject would show "Other caption" and month 3
        // rather than month 5. The blanks around the project's caption make trimmed and untrimmed
        // text differ.
        productRows("cwallimages", "wl_calname",
                    {{{"wl_calname", "Other"}, {"wl_month", 3}, {"wl_caption", "Other caption"},
                      {"wl_co1txt", "Other Inc."}},
                     {{"wl_calname", kProject}, {"wl_month", 5}, {"wl_styear", 2027},
                      {"wl_caption", "  Tulips in May  "}, {"wl_co1txt", "Garden Club"},
                      {"wl_co2txt", "1 Main Street"}, {"wl_co3txt", "Springfield"}, {"wl_co4txt", "We grow"}}})
            .first();
        productRows("ccard", "it_calname",
                    {{{"it_calname", kProject}, {"headertext", " Happy Birthday "},
                      {"messagetex", "Many happy returns\nof the day"}, {"it_img1", writePicture("Garden_card1.jpg")}}})
            .first();
        productRows("cbook", "it_calname",
                    {{{"it_calname", kProject}, {"xpage", 1}, {"caption1", "Our summer"}},
                     {{"it_calname", kProject}, {"xpage", 2}, {"caption1", ""}}})
            .first();
        productRows("pposter", "it_calname", {{{"it_calname", kProject}, {"headertext", "Type Caption Here"}}})
            .first();
        // Comes after the product rows, so the theme table is the selected one when a test starts.
        designerTables().select(kThemeTable);
    }

    // `photo` matters to the calendar and book editors alone, and `project` to the calendar
    // editor; the other kinds ignore them. A new Kind needs its own case, since show() is called
    // on whatever the switch made.
    std::unique_ptr<ThemeEditor> open(Kind kind, int recno, const QString& photo = {},
                                      const QString& project = kProject)
    {
        std::unique_ptr<ThemeEditor> editor;
        switch (kind) {
        case Kind::Calendar:
            editor = std::make_unique<templateselector>(context, QVariantList{recno, photo}, designerTables(),
                                                        designer.get(), project, links);
            break;
        case Kind::Card:
            editor = std::make_unique<editcardtheme>(context, QVariantList{recno}, designerTables(), designer.get());
            break;
        case Kind::Book:
            editor = std::make_unique<editbooktheme>(context, QVariantList{recno, photo}, designerTables(),
                                                     designer.get());
            break;
        case Kind::Poster:
            editor =
                std::make_unique<editpostertheme>(context, QVariantList{recno}, designerTables(), designer.get());
            break;
        }
        editor->show();
        return editor;
    }

    template <typename W>
    static W* control(QWidget& screen, const QString& name)
    {
        // Searches nested children too and matches both type and name, so a control of another
        // class counts as missing.
        W* w = screen.findChild<W*>(name);
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }
    static void click(QWidget& screen, const QString& name)
    {
        if (QWidget* w = control<QWidget>(screen, name)) {
            if (auto* b = qobject_cast<QAbstractButton*>(w))
                b->click();
            else
                QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
        }
    }
    static void type(QWidget& screen, const QString& name, const QString& text)
    {
        QLineEdit* box = control<QLineEdit>(screen, name);
        box->setFocus();
        box->selectAll();
        // Deleting the selection first means an empty `text` leaves the box empty, as keyClicks
        // then sends nothing. The closing Return makes the line edit report that editing is
        // finished.
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Return);
    }
    static void choose(QWidget& screen, const QString& combo, const QString& word)
    {
        QComboBox* box = control<QComboBox>(screen, combo);
        // Matches the whole entry, case included; -1 means there is none, and the assertion then
        // leaves before the index is used.
        const int i = box->findText(word);
        ASSERT_GE(i, 0) << word.toStdString();
        box->setCurrentIndex(i);
        // setCurrentIndex does not emit activated, which Qt keeps for a user's choice, so it is
        // sent by hand, even when the entry was already current.
        emit box->activated(i);
    }
    static bool shown(QWidget& screen, const QString& name)
    {
        QWidget* w = control<QWidget>(screen, name);
        // isHidden looks at the control's own state, not its parents', so a control on a tab page
        // that is not in front still counts as shown.
        return w && !w->isHidden();
    }

    ThemeLinks links;
};

}  // namespace orl::themes::test
