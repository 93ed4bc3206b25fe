#pragma once
// One page area of the spread: the book's 32 layout pages, each built from
// its layout description, of which one is shown. The left and the right page
// area are two instances of this class; they differ only in their side.
//
// Every layout page holds the same nine pictures and nine captions, each on
// its slot or box of that number, so a change of layout costs no drawing.

#include "book/bookvalues.h"

#include <QColor>
#include <QStackedWidget>
#include <functional>
#include <vector>

class QPlainTextEdit;

namespace orl::paths {
class Paths;
}
namespace orl::tables {
class Session;
class Table;
}  // namespace orl::tables
namespace orl::designer {
class LayoutPage;
}

namespace orl::book {

class BookPageArea : public QStackedWidget {
    Q_OBJECT
public:
    // `widthPixels` is the page's width on screen; its height follows the
    // layouts' page shape. `changeitback` is the screen's one flag of the
    // caption colour swap.
    BookPageArea(Side side, const paths::Paths& paths, int widthPixels, bool& changeitback,
                 QWidget* parent = nullptr);
    ~BookPageArea() override;

    Side side() const { return side_; }

    void showLayoutPage(int number);  // 1..32
    int shownLayoutPage() const { return currentIndex() + 1; }
    designer::LayoutPage& layoutPage(int number) const;
    // The caption boxes of box number `box` on every layout page that has one.
    std::vector<QPlainTextEdit*> captionBoxes(int box) const;

    // The hint of slot K shows on every layout page that has slot K while
    // `filled[K-1]` is false.
    void setHints(const std::array<bool, kSlotsPerPage>& filled);
    // Stored paths (relative to the working folder); blank for none. The
    // caller has the photos read beforehand, all of a spread at once.
    void setPictures(const std::array<QString, kSlotsPerPage>& stored);
    void setCaptions(const Captions& captions);
    // The pages read the page row as the print does (which caption look a
    // page shows, the cover's or an inner page's), at the row current when
    // the side is drawn.
    void readFrom(tables::Session& tables);
    // The pages drawn from the theme's current row as the print styles them.
    void drawInTheme(const tables::Table& theme);
    // The caption boxes' text colour (the print's, but while edited).
    void setCaptionColour(const QColor& colour);
    // The caption box that holds the focus gives what was typed into it to
    // its caption value now (a store must not miss it).
    void commitCaptionEdit();

signals:
    // A click on the area or on the free part of a layout page.
    void surfaceClicked();
    void slotClicked(int slot);
    // A caption box takes the focus, by a click or from the keyboard.
    void captionFocused(int box);
    // A caption box's typed text, as the page row stores it.
    void captionEdited(int box, const QString& stored);

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    struct Box {
        QPlainTextEdit* edit;
        int layout;
        int number;
    };
    const Box* boxOf(QObject* widget) const;
    void commit(const Box& box);
    void styleBox(QPlainTextEdit* edit, const QColor& colour);

    Side side_;
    const paths::Paths& paths_;
    bool& changeitback_;
    std::vector<designer::LayoutPage*> pages_;
    std::vector<Box> boxes_;
    QColor captionColour_ = Qt::white;
    bool filling_ = false;
};

}  // namespace orl::book
