#pragma once
// "Add Your Company, Team, School, Club, or Family Information": the imprint
// of a wall calendar project's month pages, month by month for January to
// December: four lines and one picture (a small logo or a wide banner, one
// field for both). The program-wide choice "None" / "As Defined Below"
// hides or shows the month tabs.
//
// Opened with the project name; a month and a start year may follow and are
// not used. Without a project name, or for a month without a row, nothing
// can be edited. Gives nothing back.

#include "platform/ui/screen.h"

#include <QSize>

class QLabel;
class QPushButton;
class QRadioButton;

namespace orl::shell {
class MonthTabStrip;
}

namespace orl::dates {

class FieldBoxes;

class walldatestemplates : public ui::Screen {
    Q_OBJECT
public:
    walldatestemplates(const ui::Context& context, QVariantList values, QWidget* parent = nullptr);
    ~walldatestemplates() override;

    QString calname() const { return calname_; }
    int shownMonth() const { return shownMonth_; }
    // The record number of the shown row of `cwallimages`; 0 for none.
    int shownRow() const { return shownRow_; }
    QString picturelocation() const { return picturelocation_; }

    // What the controls do, public so that tests run them as the user does.
    void showMonth(int month);
    void chooseNone();
    void chooseAsDefinedBelow();
    void browseLogo();
    void browseWide();

protected:
    void onClosing() override;

private:
    void buildControls();
    QWidget* buildLines();
    QWidget* buildWidePicture();
    void browse(QLabel* box, const QSize& size);
    void setChoice(bool none);
    void refreshChoice();
    void showPicture(QLabel* box, const QSize& size);
    void guarded(const std::function<void()>& work);

    QString calname_;
    QString picturelocation_;
    int shownMonth_ = 0;
    int shownRow_ = 0;

    FieldBoxes* boxes_ = nullptr;
    shell::MonthTabStrip* tabs_ = nullptr;
    QRadioButton* none_ = nullptr;
    QRadioButton* asDefined_ = nullptr;
    QLabel* logo_ = nullptr;
    QLabel* wide_ = nullptr;
    QPushButton* browseLogo_ = nullptr;
    QPushButton* browseWide_ = nullptr;
};

}  // namespace orl::dates
