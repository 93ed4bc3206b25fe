#pragma once
// The machinery every upload screen shares: its controls (title, notices,
// picture, progress markers, finish texts, Close), the upload that starts as
// soon as the screen is shown, the naming of the order's files from the
// opening values, and the failure message. A product's screen only describes
// itself (UploadLook, OrderValues) and lists its files (files()).

#include "order/uploadentries.h"
#include "order/uploadrun.h"
#include "platform/paths/settings.h"
#include "platform/ui/screen.h"

#include <QColor>
#include <QStringList>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;

namespace orl::order {

class UploadMarker;

inline const QColor kProgressOrange{255, 128, 0};
inline const QColor kProgressGreen{0, 255, 0};

// What a marker shows once the entries of its step are sent.
struct ProgressStep {
    QString marker;
    QColor color;
};

struct UploadLook {
    enum class Wait { Long, Short };

    QString caption;
    QString title;                        // Label1
    Wait wait = Wait::Long;               // Label2
    bool confirmationNotice = true;       // Label102
    QString picture;                      // Image2, a stored path under the working folder
    QString thankYouFirstSentence;        // opens Label21
    paths::Site site = paths::Site::Calendar;  // named in Label21
    QString finishMarker;                 // shown at the end
    bool orderNumberBox = false;          // Label81 / Text3 on packrat.email
    QString sendingCaption;               // caption while sending, if it changes
    QString finishedCaption;              // caption at the end, if it changes
    bool failureNamesUploadPage = false;  // the failure message points to <site>/upload

    // Screens that send several files: the strip Label14 over the markers
    // (left to right), the steps entries mark, and a marker coloured at the
    // very end. They show "Upload Finished" (Label3) and keep the wait notice;
    // the others hide it and show the status notice (Label4).
    QString progressStrip;
    QStringList markers;
    std::vector<ProgressStep> steps;
    QString markerAtEnd;
};

// Where a screen's opening values stand.
struct OrderValues {
    int project = 0;
    int orderNumber = 1;
    int startMonth = -1;  // the value a calendar's file letters follow; -1 for none
};

class UploadScreen : public ui::Screen {
    Q_OBJECT
public:
    ~UploadScreen() override;

    // The failure message of an upload that could not send a file.
    void wehaveerrors();
    QString failureMessage() const;
    QString thankYouText() const;

    bool isSending() const { return sending_; }
    const UploadLook& look() const { return look_; }

signals:
    // Once, when the upload has ended: finished (true) or stopped short (false,
    // after the message and just before the screen closes).
    void uploadEnded(bool finished);

protected:
    UploadScreen(const ui::Context& context, QVariantList values, tables::Session& callerTables,
                 UploadLook look, OrderValues where, QWidget* parent);

    // The files in sending order. `startMonth` is 1..12 for a screen whose
    // values name one (it has been checked), else 0.
    virtual std::vector<UploadEntry> files(const OrderNames& names, int startMonth) const = 0;

    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void onActivated() override;
    void onClosing() override;

public slots:
    void reject() override;

private:
    // The files named for `version` (packrat.misc, trimmed), or the refusal
    // when the values cannot name them.
    struct Plan {
        std::vector<UploadEntry> entries;
        QString refusal;
        QString orderPrefix;
    };
    Plan plan(const QString& version) const;
    // The opening value at `index`, as text, trimmed.
    QString textValue(int index) const;

    void buildControls();
    void openProgramRecord();
    void startUpload();
    void markStep(int step);
    void showFinishState();
    void showStopMessage(const UploadOutcome& outcome, const std::vector<UploadEntry>& entries);
    void stopScreen(const QString& message);
    // The site's address as configured: a site with a path has its own pages there.
    QString siteAddress(paths::Site site) const;

    UploadLook look_;
    OrderValues where_;
    ftp::FtpClient client_;
    bool started_ = false;
    bool sending_ = false;
    bool openedProgramRecord_ = false;
    QString programRecordError_;

    QLabel* titleLabel_ = nullptr;
    QLabel* waitNotice_ = nullptr;
    QLabel* thankYou_ = nullptr;
    QLabel* finishLabel_ = nullptr;
    QLabel* statusNotice_ = nullptr;
    UploadMarker* finishMarker_ = nullptr;
    QLineEdit* orderNumberBox_ = nullptr;
    QPushButton* closeButton_ = nullptr;
};

}  // namespace orl::order
