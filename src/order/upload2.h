#pragma once
// "Order Photo Product": the order screen of one project. It shows the
// product's prices in the embedded browser; Step 1 opens the print service's
// order page, Step 2 takes the order number, and Send writes the order's
// print-ready PDF files (with their progress), checks a calendar's pictures
// and hands the files to the product's upload screen.
//
// Opened by the approval screen, modeless, with ten values: project name,
// cover style, back-cover style, layout code, month, start year, order kind,
// theme name, back style, page code. It has its own tables, in which the
// product's rows are limited to the project. Gives nothing back.
//
// upload2.cpp opens the screen and does its buttons' work but Send's;
// upload2controls.cpp lays out its controls; upload2send.cpp is Send.

#include "calendar/monthcontext.h"
#include "order/orderkinds.h"
#include "platform/ui/screen.h"
#include "preview/previewvalues.h"
#include "shell/projectkinds.h"

#include <QDate>
#include <memory>

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace orl::ui {
class WebView;
}

namespace orl::order {

class OrderRun;

// The screens the order screen opens in other folders.
struct OrderLinks {
    shell::ScreenFactory walldatetypes;  // View Layouts
};

class upload2 : public ui::Screen {
    Q_OBJECT
public:
    upload2(const ui::Context& context, QVariantList values, OrderLinks links = {}, QWidget* parent = nullptr,
            QDate today = QDate::currentDate());
    ~upload2() override;

    // The order screen open for the project (names compared whole, trimmed), or null.
    static upload2* openFor(const QString& project);

    // False when the screen could not open its tables (it has said why).
    bool isReady() const { return ready_; }
    std::optional<OrderKind> kind() const { return kind_; }
    calendar::MonthContext& month() { return month_; }
    preview::PreviewValues& values() { return values_; }
    bool imagesareok() const { return imagesareok_; }
    bool includeall() const { return includeall_; }
    QString ssemail() const { return ssemail_; }

    // The buttons' work.
    void orderOnline();
    void send();
    void checkOrderStatus();
    void support();
    void moreInfo();
    void productionSpeed();
    void viewLayouts();

    // The generators and the picture checks, on this screen's tables and values.
    void generatewallcalendar();
    void generatecdcalendar();
    void generateannualcalendar();
    void generatecard();
    void generateposter();
    void generatebook();
    void checkwallimages();
    void checkcdimages();
    void checkannualimages();

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

public slots:
    void reject() override;

private:
    void open(QDate today);
    // The kind's pricing page in the browser, or which setting it lacks.
    void showPricing();
    void buildControls();
    QWidget* buildPage(const OrderPage& page);
    void refillTickList();
    void writeOrderNumber();
    void openSite(paths::Site site, const QString& page);
    void showProgress(int k, int n, const QString& fileName);
    // Writes the kind's files; false (after its message) when the order stopped.
    bool writeOrderFiles();
    void runGenerator(void (*generator)(OrderRun&));
    void checkImages(const QString& table, const QString& prefix, int count);
    void openUpload(const QString& startMonth);

    OrderLinks links_;
    std::optional<OrderKind> kind_;
    bool ready_ = false;
    calendar::MonthContext month_;
    preview::PreviewValues values_;
    std::unique_ptr<OrderRun> run_;
    bool imagesareok_ = false;
    bool includeall_ = false;
    bool sending_ = false;
    QString ssemail_;

    ui::WebView* browser_ = nullptr;
    QLabel* noPricing_ = nullptr;
    QLineEdit* projectBox_ = nullptr;
    QLineEdit* orderNumber_ = nullptr;
    QPushButton* send_ = nullptr;
    QPushButton* close_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QLabel* progressLabel_ = nullptr;
};

}  // namespace orl::order
