#pragma once
// A designer's picker of layout thumbnails: pages of thumbnails on tabs (a
// single page shows no tab bar) or under headings on one sheet, each
// thumbnail in its cell with a marker frame that shows the chosen one. A
// click on a thumbnail picks its code; the designer says which code to mark.
// The designer gives the look, the pages and the thumbnails.

#include <QColor>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <map>
#include <vector>

class QFrame;
class QTabWidget;

namespace orl::ui {
class ClickableLabel;
}

namespace orl::designer {

struct PickerLook {
    enum class Form { Tabs, Headings };
    // How a thumbnail and its marker sit in the page's grid.
    enum class Cells {
        // Centred in its column; a shown marker widens the cell by the gap
        // on each side, a hidden one takes no room.
        Centred,
        // Cells of `cell` size, the thumbnail in the middle and the marker
        // at the gap around it.
        Fixed,
        // The marker fills the cell, which widens with the page; the
        // thumbnail sits at the gap inside its top left corner.
        Widened,
    };

    Form form = Form::Tabs;
    QString name;       // the tab widget's objectName
    int columns = 2;
    Cells cells = Cells::Centred;
    QSize cell;         // the size of Fixed cells
    int markerGap = 0;  // from a thumbnail's edge to its marker's outer edge
    int markerPen = 3;
    QColor markerColour;
};

struct PickerPage {
    QString caption;  // the tab's caption, or the heading
    QString name;     // the page's objectName, "" for none
};

struct PickerThumbnail {
    QString code;        // what a click on it picks
    int page = 1;        // from 1; a page's thumbnails are placed row by row in the order given
    QSize size;          // the thumbnail's, centred in its cell
    QPixmap picture;     // shown when it has one
    QString text;        // shown instead when it has none
    QString tip;
    QString name;        // the thumbnail's objectName
    QString markerName;  // its marker's
};

class ThumbnailPicker : public QWidget {
    Q_OBJECT
public:
    ThumbnailPicker(const PickerLook& look, const std::vector<PickerPage>& pages,
                    const std::vector<PickerThumbnail>& thumbnails, QWidget* parent = nullptr);

    // Turns to the page of `code` and shows its marker alone; a code not
    // listed changes nothing.
    void mark(const QString& code);
    // The codes whose markers show.
    QStringList marked() const;
    // The page in front, from 1 (1 without tabs).
    int currentPage() const;
    QTabWidget* tabs() const { return tabs_; }
    ui::ClickableLabel* thumbnail(const QString& code) const;
    QFrame* marker(const QString& code) const;

signals:
    void picked(const QString& code);

private:
    class Cell;
    struct Entry {
        int page;
        Cell* cell;
    };
    QWidget* page(const PickerLook& look, const PickerPage& page, int number,
                  const std::vector<PickerThumbnail>& thumbnails, bool withHeading);

    QTabWidget* tabs_ = nullptr;
    std::vector<QString> codes_;  // in the order given
    std::map<QString, Entry> entries_;
};

}  // namespace orl::designer
