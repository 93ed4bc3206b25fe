#pragma once
// "Preview / Print Wall Calendar": previews, prints and writes as local PDF
// files the pages of one wall calendar project, the front cover, each
// month's photo page and dates page, and hands the rear cover to the back
// cover screen. It shows a sample month in the theme of the page shown.
//
// Opened with seven values: project name, cover style, back-cover style,
// layout code, month (0 the cover, 1 to 12, 13 the rear cover; below 1 the
// current month), start year (0 the current year), back style. Only the
// name, the month and the year decide anything. Gives nothing back.

#include "preview/previewscreen.h"
#include "reports/loaddayimages.h"
#include "shell/projectkinds.h"

#include <QDate>

class QButtonGroup;
class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;

namespace orl::preview {

class SampleMonth;

class printwallcalendar : public PreviewScreen {
    Q_OBJECT
public:
    enum class Mode { AllMonths, OneMonth, Cover, BackCover };

    printwallcalendar(const ui::Context& context, QVariantList values, QWidget* parent = nullptr,
                      QDate today = QDate::currentDate());
    ~printwallcalendar() override;

    Mode mode() const { return mode_; }
    void setMode(Mode mode);

    // The company information dialog the sample's company lines open, with
    // the project name, the picked month and the start year.
    void setCompanyDialog(shell::ScreenFactory factory) { companyDialog_ = std::move(factory); }

    // The buttons' work.
    void previewDatesPage();
    void previewPhotoPage();
    void previewCover();
    void createDatesPdf();
    void createPhotoPdf();
    void createCoverPdf();
    void previewBackCover();

    // The month list: a pick of row 1 to 12, and the list losing the focus.
    void pickMonth(int row);
    void monthListLeft();

    // Applies the current theme row to the sample month.
    void repaintpage();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    QWidget* buildModes();
    QFrame* buildPanel(const QString& name, const QString& caption, const QString& picture,
                       std::initializer_list<QPushButton*> buttons);
    QPushButton* button(const QString& name, const QString& caption, void (printwallcalendar::*work)());
    void open(QDate today);

    // The project's page row of page `page` (0 cover, 1..12), made current.
    bool makePageRowCurrent(int page);
    // The year of calendar month `m` by the current page row's start.
    int yearOfMonth(int m);
    void showPageOnSample(int page);

    // The shared steps of the runs.
    void guardPickedMonth();                 // S1
    void prepareMonth(int m);                // S2
    void prepareShortMonth();                // S3
    // S4: the layout restyled from the current page row's theme, then run to
    // the preview window, or into `pdf` when one is given.
    void runForPage(const QString& layout, report::PdfWriter* pdf, bool repaintForStandardDates);
    void runDatesPages(report::PdfWriter* pdf, bool repaintForStandardDates);
    void runPhotoPage(int page, report::PdfWriter* pdf);
    QStringList chosenDatesLayouts();
    void loadDayPictures();

    void pickColour(const char* red, const char* green, const char* blue);
    void openCompanyDialog();

    reports::DayPictures dayPictures_;
    Mode mode_ = Mode::OneMonth;
    shell::ScreenFactory companyDialog_;

    QButtonGroup* modes_ = nullptr;
    QRadioButton* modeButtons_[4] = {};
    QComboBox* monthList_ = nullptr;
    SampleMonth* sample_ = nullptr;
    QFrame* photoPanel_ = nullptr;
    QFrame* datesPanel_ = nullptr;
    QFrame* coverPanel_ = nullptr;
    QPushButton* photoPdf_ = nullptr;
    QPushButton* datesPdf_ = nullptr;
    QPushButton* coverPreview_ = nullptr;
    QPushButton* coverPdf_ = nullptr;
    QPushButton* backCoverPreview_ = nullptr;
};

}  // namespace orl::preview
