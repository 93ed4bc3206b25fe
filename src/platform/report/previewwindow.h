#pragma once
// The preview window: the run pages page by page, zoomed, with a Print
// button that asks for the printer first. Esc or Close closes it.

#include "platform/report/page.h"
#include "platform/report/printer.h"

#include <QDialog>
#include <QImage>
#include <vector>

class QComboBox;
class QLabel;
class QPushButton;
class QScrollArea;

namespace orl::report {

class PageView;

class PreviewWindow : public QDialog {
    Q_OBJECT
public:
    // The zoom choices; Whole Page fits the page into the window.
    static constexpr int kWholePage = 0;
    static const std::vector<int>& zoomPercents();  // after Whole Page, in order

    PreviewWindow(std::vector<Page> pages, PrinterChooser choosePrinter, QWidget* parent = nullptr);
    ~PreviewWindow() override;

    int pageCount() const { return int(pages_.size()); }
    int currentPage() const { return current_; }  // 1-based
    void showPage(int number);
    // Percent of the page's real size; kWholePage fits it.
    void setZoom(int percent);
    int zoom() const { return zoom_; }
    // The scale of the page as drawn now, in percent of its real size.
    double shownPercent() const;

    // Prints every page; false when cancelled or it failed.
    bool print();
    // The page as shown now.
    QImage shownImage() const;

protected:
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void refresh();
    void drawShownPage() const;

    std::vector<Page> pages_;
    PrinterChooser choosePrinter_;
    int current_ = 1;
    int zoom_ = kWholePage;
    mutable bool drawPending_ = false;
    PageView* view_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    QComboBox* zoomBox_ = nullptr;
    QLabel* pageLabel_ = nullptr;
    QPushButton* first_ = nullptr;
    QPushButton* previous_ = nullptr;
    QPushButton* next_ = nullptr;
    QPushButton* last_ = nullptr;
};

}  // namespace orl::report
