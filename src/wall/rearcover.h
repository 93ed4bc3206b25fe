#pragma once
// The rear-cover panel `pageframe3`: "Back Cover (Optional)", the five kinds
// under "  Choose Back Cover  ", binder rings, and one inner page per kind:
// none; the photo slot on the theme background with its sample and "Back
// Cover Year"; and the directory, text and three-column samples with their
// "Edit" buttons.
//
// Names: backKind1..backKind5, backpages, backImage1 / backLabel1 (the
// slot and its hint), backCoverYear, editPhoneNumbers, editBackCoverText,
// editBackCover3Column; the background pair backBackground /
// backBackgroundPicture.

#include "designer/pictureslot.h"
#include "designer/samplepage.h"

#include <QWidget>
#include <array>

class QButtonGroup;
class QSpinBox;
class QStackedWidget;

namespace orl::paths {
class Paths;
}

namespace orl::wall {

// A kind by the first character of `backtemp`: its option 1..5 and letter.
struct RearCoverKind {
    int option;
    QChar letter;
    int panelPage;  // 1..5; not in option order
    QString caption;
};
const std::array<RearCoverKind, 5>& rearCoverKinds();
// "A" or blank (or anything unknown): option 1.
const RearCoverKind& rearCoverKindOf(const QString& backtemp);

class RearCover : public QWidget {
    Q_OBJECT
public:
    RearCover(const paths::Paths& paths, QWidget* parent = nullptr);

    // Shows the kind's option chosen and its panel page.
    void showKind(const RearCoverKind& kind);
    int chosenOption() const;
    int panelPage() const;  // 1..5

    designer::PictureSlot& slot() const { return *slot_; }
    designer::ThemeBackground& background() const { return *background_; }
    void setYear(int year);
    int year() const;

signals:
    void kindChosen(int option);
    void slotClicked();
    void yearEdited(int year);
    void editDirectory();
    void editText();
    void editThreeColumns();

private:
    QWidget* photoPage(const paths::Paths& paths);
    QWidget* samplePage(const paths::Paths& paths, const QString& picture, const QString& buttonName);

    QButtonGroup* kinds_ = nullptr;
    QStackedWidget* pages_ = nullptr;
    designer::PictureSlot* slot_ = nullptr;
    designer::ThemeBackground* background_ = nullptr;
    QSpinBox* year_ = nullptr;
    bool showing_ = false;
};

}  // namespace orl::wall
