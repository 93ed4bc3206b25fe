#pragma once
// A designer page built from a page description: the page drawn as it
// prints (frames, mats, the grounds of empty slots, fixed and stored texts),
// with the description's picture slots as PictureSlot widgets and its named
// text objects as edit boxes, each at its printed place and size. The
// screen page and the printed page are one description, so they cannot
// drift apart.

#include "designer/pictureslot.h"
#include "platform/report/layoutsource.h"
#include "platform/report/screenvalues.h"

#include <QColor>
#include <QFont>
#include <QHash>
#include <QImage>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

class QLineEdit;
class QPlainTextEdit;

namespace orl::tables {
class Session;
}
namespace orl::paths {
class Paths;
}

namespace orl::designer {

class LayoutPage : public QWidget {
    Q_OBJECT
public:
    struct Options {
        double pixelsPerInch = 60;
        // Text objects (by name=) shown as edit boxes instead of being drawn.
        QStringList editableTexts;
        // The edit boxes take several lines (a caption box of a photo book).
        bool multiLineTexts = false;
        // The designer lays its own ground beneath the page (a theme's
        // background colour or picture): rectangles that cover the whole
        // page are left out and the rest is drawn on a clear ground.
        bool ownGround = false;
        // Objects (by name=) left out of the drawn page, for the designer
        // shows them with widgets of its own.
        QStringList leftOut;
        // The grey hint of an edit box while nothing is typed, by name=.
        QHash<QString, QString> hints;
    };

    LayoutPage(std::shared_ptr<const report::LayoutDescription> description, const Options& options,
               QWidget* parent = nullptr);

    const report::LayoutDescription& description() const { return *description_; }

    // In slot order; the slot's orientation is the description's, and it
    // cuts, fits or stretches its picture as the description's scaling says.
    const std::vector<PictureSlot*>& pictureSlots() const { return slots_; }
    PictureSlot* slot(int number) const;
    report::Orientation orientation(int number) const;
    // The edit box of a named text object; nullptr when the page has none
    // (or its boxes take several lines: textArea()).
    QLineEdit* textBox(const QString& name) const;
    QPlainTextEdit* textArea(const QString& name) const;
    // Where a named object lies on the widget; empty when the page has none.
    // A rectangle that closes about its texts in print (and that the
    // designer shows itself) lies where it prints about what the boxes show.
    QRect placeOf(const QString& name) const;

    // The fields the drawn page prints are read from these tables at their
    // current rows (null: the page is drawn without them). Redraws when shown.
    void setSource(tables::Session* tables, const paths::Paths* paths);
    // The running screen's values the drawn page prints (SCREEN.name); null:
    // none, so such fields are not drawn.
    void setScreenValues(const report::ScreenValues* values);
    // Changes the layout before each drawing: a designer draws its page in
    // the theme it prints in, or leaves out what the theme hides. Redraws.
    // The edit boxes take the styled texts' typeface, weight and size (and
    // the boxes of one line their colour), and shrink a text that does not
    // fit as the print does.
    using Styling = std::function<void(report::Layout& layout)>;
    void setStyling(Styling styling);
    void redraw();

    // A named text as the page prints it now: its font at this page's scale
    // (unfitted) and its colour; a default look when the page has none.
    struct TextLook {
        QFont font;
        QColor colour;
    };
    TextLook textLook(const QString& name) const;

    // The page as it shows now, slots and boxes included.
    QImage snapshot();

signals:
    void slotClicked(int number);
    // A place that placeOf() gives has moved with the texts.
    void placesChanged();

protected:
    void paintEvent(QPaintEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    struct Box {
        QString name;
        QWidget* widget;
        report::LayoutObject look;  // the text object as styled now
    };
    QRect toPixels(const QRect& units) const;
    report::Layout laidOut() const;
    void render();
    void takeLooks(const report::Layout& styled);
    void fitText(const Box& box);
    void placeBoxes();

    std::shared_ptr<const report::LayoutDescription> description_;
    Options options_;
    std::vector<PictureSlot*> slots_;
    std::vector<Box> boxes_;
    tables::Session* tables_ = nullptr;
    const paths::Paths* paths_ = nullptr;
    const report::ScreenValues* screenValues_ = nullptr;
    Styling styling_;
    QImage drawn_;
    QWidget* overlay_ = nullptr;  // what prints over the photos
    bool stale_ = true;
    // The boxes stand where their printed lines stand (rectangles that
    // close about them, lines set lower in their box), not only where their
    // objects are described.
    bool placedAsPrinted_ = false;
    bool placesStale_ = false;
    QHash<QString, QRect> closedPlaces_;  // by lower-case name
};

}  // namespace orl::designer
