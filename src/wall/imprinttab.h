#pragma once
// The "Imprint Info" side tab: four imprint lines of the shown month, a
// 1 by 1 inch logo box beside them, "OR" a 4 by 1 inch picture alone, and
// "Remove Image". Both boxes show the page's one imprint picture, fitted
// with its proportions kept; line 1 decides which box shows it. While a
// cover is shown a blank cover lies over the tab.
//
// Names: Line1..Line4, logoBox, wideBox, RemoveImage, imprintBlankCover.

#include "designer/pictureslot.h"

#include <QWidget>
#include <array>

class QLineEdit;

namespace orl::wall {

class ImprintTab : public QWidget {
    Q_OBJECT
public:
    explicit ImprintTab(QWidget* parent = nullptr);

    void showLines(const std::array<QString, 4>& lines);
    QString line(int index) const;  // 1..4
    // The picture in the logo box when `asLogo`, else in the wide box; the
    // other box emptied.
    void showPicture(const QString& file, bool asLogo);
    designer::PictureSlot& logo() const { return *logo_; }
    designer::PictureSlot& wide() const { return *wide_; }
    void setBlankCover(bool on);
    bool blankCoverShown() const;

signals:
    void lineLeft(int index, const QString& text);  // 1..4, as the box is left
    void logoClicked();
    void wideClicked();
    void removeClicked();

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    std::array<QLineEdit*, 4> lines_{};
    designer::PictureSlot* logo_ = nullptr;
    designer::PictureSlot* wide_ = nullptr;
    QWidget* blankCover_ = nullptr;
};

}  // namespace orl::wall
