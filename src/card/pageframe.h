#pragma once
// The preview pages of one orientation: the theme's background (a colour
// area and a picture area) behind a frame of pages without tabs, one page
// per layout of that orientation, each built from its layout's description
// with its picture slots, its text boxes of several lines and, on a card,
// the rectangle behind the message.

#include "card/productlayouts.h"

#include <QColor>
#include <QString>
#include <QWidget>
#include <vector>

class QFrame;
class QPlainTextEdit;
class QStackedWidget;

namespace orl::paths {
class Paths;
}
namespace orl::designer {
class LayoutPage;
class ThemeBackground;
}  // namespace orl::designer

namespace orl::card {

// A text box of the pages: the description's object and the box's name.
struct PageText {
    QString layoutName;  // name= in the description: title, message, caption
    QString objectName;  // Edit2, Edit1
    QString hint;        // greyed in the empty box
};

class PageFrame : public QWidget {
    Q_OBJECT
public:
    struct Setup {
        QString frameName;                  // Pageframe2 landscape, Pageframe1 portrait
        QString backgroundPrefix;           // names the background's colour and picture areas
        std::vector<const ProductLayout*> layouts;  // page n shows layouts[n - 1]
        std::vector<PageText> texts;
        QString messageBox;                 // the description's name of the message rectangle; "" none
        double pixelsPerInch = 80;
    };

    PageFrame(const paths::Paths& paths, const Setup& setup, QWidget* parent = nullptr);

    int pageCount() const { return int(pages_.size()); }
    designer::LayoutPage& page(int number) const { return *pages_[number - 1]; }
    void showPage(int number);
    int shownPage() const;
    designer::ThemeBackground& background() const { return *background_; }

    // The page's box of a text, nullptr when the page has none.
    QPlainTextEdit* box(int page, const QString& layoutName) const;
    // The page's message rectangle, nullptr when it has none. It closes
    // about the message's lines as the print's does.
    QFrame* messageRect(int page) const;
    const std::vector<QFrame*>& messageRects() const { return messageRects_; }
    // Its fill and corners (0 square .. 99 round ends), kept as it closes.
    void setMessageRectLook(int page, const QColor& fill, int curvature);

signals:
    void slotClicked(int page, int slot);

private:
    struct RectLook {
        QColor fill;
        int curvature = 0;
    };
    void placeMessageRect(int page);

    std::vector<designer::LayoutPage*> pages_;
    std::vector<QFrame*> messageRects_;  // by page; null where a page has none
    std::vector<RectLook> rectLooks_;    // by page
    std::vector<PageText> texts_;
    QString messageBox_;
    designer::ThemeBackground* background_ = nullptr;
    QStackedWidget* stack_ = nullptr;
};

}  // namespace orl::card
