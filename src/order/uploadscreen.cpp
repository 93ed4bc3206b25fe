/*
 * Takes an order's upload from a modal screen's opening to its closing. The constructor opens
 * packrat and builds the controls; being shown or activated queues startUpload, which has plan
 * name the files, gives them to a blocking UploadRun and ends in showFinishState or stopScreen.
 * While the run lasts, its callbacks colour the markers and show the reason for a stop. Two flags
 * steer all this: started_ lets one upload through per screen, and sending_ refuses attempts to
 * close the window until the upload has ended. onClosing gives back the connection and the table.
 */
#include "order/uploadscreen.h"

#include "platform/ftp/remotename.h"
#include "platform/paths/pdfnames.h"
#include "order/progressstrip.h"
#include "order/uploadmarker.h"
#include "platform/paths/paths.h"
#include "platform/tables/englishmonths.h"
#include "platform/tables/session.h"
#include "platform/ui/services.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace orl::order {

namespace {

const QString kTitle = QStringLiteral("Orlenda");
const QString kLongWait = QStringLiteral(
    "Please wait and do not run any other programs (including going on the internet) until this "
    "process is completed.  This may take several minutes.");
const QString kShortWait = QStringLiteral("Please Wait.  May Take Several Minutes.");
const QString kConfirmation = QStringLiteral(
    "We will send you a confirmation email stating we have received your calendar project and "
    "also state the approximate date it should be completed.");
const QString kStatus = QStringLiteral("Statuses are updated usually twice a day.");
const QString kFailure = QStringLiteral(
    "Upload transmission problems - please try step 2 again in about 10 minutes and if you have "
    "a firewall,\nbe sure this program is allowed internet access.");
// Pale grey stands for a step not sent yet; markStep later replaces it with the step's own colour.
const QColor kMarkerStart{235, 235, 235};
const QColor kFinishColor{0, 160, 0};

// End texts keep their room while hidden, so the window does not change size
// when they appear.
void hideKeepingRoom(QWidget* w)
{
    QSizePolicy policy = w->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    w->setSizePolicy(policy);
    w->hide();
}

// The parent owns the returned label. Word wrap lets the long notices fold instead of widening the
// window.
QLabel* label(const QString& name, const QString& text, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setWordWrap(true);
    return l;
}

ftp::Account accountOf(const paths::FtpAccount& settings)
{
    // The values are matched by position, so this order has to follow that of ftp::Account.
    return {settings.host, settings.port, settings.user, settings.password};
}

// A setting of 0 or less keeps the default of ftp::Timeouts: with connect 30 and transfer 0,
// connecting gets 30 seconds and the transfer timeout stays as it was.
ftp::Timeouts timeoutsOf(const paths::FtpAccount& settings)
{
    ftp::Timeouts t;
    if (settings.connectTimeoutSeconds > 0)
        t.connect = std::chrono::seconds(settings.connectTimeoutSeconds);
    if (settings.transferTimeoutSeconds > 0)
        t.transfer = std::chrono::seconds(settings.transferTimeoutSeconds);
    return t;
}

}  // namespace

// The record is opened before the controls are built, because the email box takes its text from
// packrat. The file list has to wait for startUpload: files() is pure virtual here, and the
// derived screen does not exist yet while this constructor runs.
UploadScreen::UploadScreen(const ui::Context& context, QVariantList values,
                           tables::Session& callerTables, UploadLook look, OrderValues where,
                           QWidget* parent)
    : Screen(context, std::move(values), callerTables, parent), look_(std::move(look)), where_(where)
{
    setWindowTitle(look_.caption);
    setModal(true);
    openProgramRecord();
    buildControls();
}

UploadScreen::~UploadScreen() = default;

QString UploadScreen::textValue(int index) const { return openingValue(index).toString().trimmed(); }

// With where_.startMonth at -1 the month check is skipped and files() receives 0. Otherwise the
// opening value must be an English month name, so "March" passes 3 on, while an unknown name
// returns a Plan that holds only a refusal. The order prefix is formed without the version, so it
// also fits temporary names left by another program version.
UploadScreen::Plan UploadScreen::plan(const QString& version) const
{
    int startMonth = 0;
    if (where_.startMonth >= 0) {
        const QString startName = textValue(where_.startMonth);
        startMonth = tables::monthNumberOfEnglishName(startName);
        if (startMonth == 0)
            return {{}, unknownStartMonthText(startName)};
    }
    const OrderNames names{textValue(where_.orderNumber), textValue(where_.project), version};
    return {files(names, startMonth), {}, ftp::orderRemotePrefix(names.orderNumber, names.project)};
}

void UploadScreen::openProgramRecord()
{
    try {
        // Opening makes packrat the current table of the order screen's set;
        // the order screen talks through its own, so that one is put back.
        const tables::Table* current = tables().current();
        // The alias is noted before open changes the current table. It stays empty when no table
        // was current, and then nothing is selected again afterwards.
        const QString currentAlias = current ? current->alias() : QString();
        // Has to be asked before open, after which the answer would always be that it is open.
        // onClosing relies on it to leave a table alone that was already open when this screen
        // came.
        openedProgramRecord_ = !tables().isOpen("packrat");
        tables::Table& packrat = tables().open("packrat");
        if (packrat.eof())
            packrat.first();
        if (!currentAlias.isEmpty())
            tables().select(currentAlias);
    } catch (const tables::TableError& e) {
        openedProgramRecord_ = false;
        // Kept instead of shown, since the screen is not on view during construction; startUpload
        // reports it and stops.
        programRecordError_ = QString::fromUtf8(e.what());
    }
}

// The look decides which controls exist. Those left out keep a null pointer, which is why
// showFinishState tests finishLabel_ and statusNotice_ before using them.
void UploadScreen::buildControls()
{
    auto* layout = new QVBoxLayout(this);

    titleLabel_ = label("Label1", look_.title, this);
    QFont titleFont = titleLabel_->font();
    titleFont.setBold(true);
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.4);
    titleLabel_->setFont(titleFont);
    layout->addWidget(titleLabel_);

    auto* top = new QHBoxLayout;
    auto* picture = new QLabel(this);
    picture->setObjectName("Image2");
    // A picture that does not resolve leaves the label empty, and the upload goes on without it.
    if (const auto path = paths().resolve(look_.picture))
        picture->setPixmap(QPixmap(*path));
    top->addWidget(picture, 0, Qt::AlignTop);
    auto* notices = new QVBoxLayout;
    waitNotice_ = label("Label2", look_.wait == UploadLook::Wait::Long ? kLongWait : kShortWait, this);
    notices->addWidget(waitNotice_);
    if (look_.confirmationNotice)
        notices->addWidget(label("Label102", kConfirmation, this));
    top->addLayout(notices, 1);
    layout->addLayout(top);

    const bool severalFiles = !look_.markers.isEmpty();
    if (severalFiles) {
        layout->addWidget(new ProgressStrip(look_.progressStrip, look_.markers, kMarkerStart, this), 0,
                          Qt::AlignHCenter);
        finishLabel_ = label("Label3", QStringLiteral("Upload Finished"), this);
        hideKeepingRoom(finishLabel_);
        layout->addWidget(finishLabel_);
    }

    thankYou_ = label("Label21", thankYouText(), this);
    hideKeepingRoom(thankYou_);
    layout->addWidget(thankYou_);
    if (!severalFiles) {
        statusNotice_ = label("Label4", kStatus, this);
        hideKeepingRoom(statusNotice_);
        layout->addWidget(statusNotice_);
    }
    finishMarker_ = new UploadMarker(look_.finishMarker, kFinishColor, this);
    finishMarker_->setFixedSize(40, 12);
    hideKeepingRoom(finishMarker_);
    layout->addWidget(finishMarker_);

    if (look_.orderNumberBox) {
        auto* row = new QHBoxLayout;
        row->addWidget(label("Label81", QStringLiteral("Your Email:"), this));
        orderNumberBox_ = new QLineEdit(this);
        orderNumberBox_->setObjectName("Text3");
        if (tables::Table* packrat = tables().find("packrat"))
            orderNumberBox_->setText(packrat->trimmed("email"));
        // editingFinished comes on Enter or when the box loses focus. The table is looked up again
        // each time instead of capturing the pointer, which would dangle once packrat is closed;
        // with no table the edit is not stored.
        connect(orderNumberBox_, &QLineEdit::editingFinished, this, [this] {
            if (tables::Table* packrat = tables().find("packrat"))
                packrat->replace("email", orderNumberBox_->text());
        });
        row->addWidget(orderNumberBox_, 1);
        layout->addLayout(row);
    }

    closeButton_ = new QPushButton(QStringLiteral("Close"), this);
    closeButton_->setObjectName("Command21");
    closeButton_->setToolTip(QStringLiteral("Close"));
    // Close stays disabled, and is no default button, until showFinishState changes both. After a
    // stopped upload stopScreen closes the screen itself, so the button is not needed there.
    closeButton_->setEnabled(false);
    closeButton_->setAutoDefault(false);
    connect(closeButton_, &QPushButton::clicked, this, [this] { done(QDialog::Accepted); });
    layout->addStretch(1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(closeButton_);
    layout->addLayout(buttons);
    setMinimumWidth(560);
}

QString UploadScreen::siteAddress(paths::Site site) const { return context().settings.siteBase(site); }

QString UploadScreen::thankYouText() const
{
    return look_.thankYouFirstSentence + "  To check on the status of your order, please visit "
           + siteAddress(look_.site)
           + " and click the \"Check on Order\" link.  Also if we are missing any files, you will "
             "be notified via email within 24 hours.";
}

QString UploadScreen::failureMessage() const
{
    if (!look_.failureNamesUploadPage)
        return kFailure;
    return kFailure + " If you keep getting this error message, please visit "
           + context().settings.siteUrl(look_.site, QStringLiteral("upload"));
}

void UploadScreen::wehaveerrors() { services().message(kTitle, failureMessage(), ui::Icon::Stop); }

void UploadScreen::showEvent(QShowEvent* e)
{
    Screen::showEvent(e);
    // Queued, so the screen is on view before the first file goes.
    if (!started_)
        QTimer::singleShot(0, this, &UploadScreen::startUpload);
}

// An activation before the screen is visible is left to showEvent. Both may queue a start while
// started_ is still false; the test at the top of startUpload then drops the second one.
void UploadScreen::onActivated()
{
    if (!started_ && isVisible())
        QTimer::singleShot(0, this, &UploadScreen::startUpload);
}

// One upload per screen: a later activation does not send the order again.
void UploadScreen::startUpload()
{
    if (started_)
        return;
    // Both flags are set before any work, because the default call runner keeps handling timers
    // during a transfer: a second queued start could otherwise arrive in the middle of the first.
    started_ = true;
    sending_ = true;
    if (!look_.sendingCaption.isEmpty())
        setWindowTitle(look_.sendingCaption);
    // Paints at once; update() would wait for the event loop, and the work below comes first.
    repaint();

    // Tested before plan, which would otherwise form the names with an empty version.
    if (!programRecordError_.isEmpty()) {
        stopScreen(QStringLiteral("The program record cannot be read, so the order's file names "
                                  "cannot be formed. Nothing was uploaded.\n")
                   + programRecordError_);
        return;
    }
    const tables::Table* packrat = tables().find("packrat");
    const Plan planned = plan(packrat ? packrat->trimmed("misc") : QString());
    if (!planned.refusal.isEmpty()) {
        stopScreen(planned.refusal);
        return;
    }

    const paths::FtpAccount settings = context().settings.ftp();
    client_.setTimeouts(timeoutsOf(settings));
    // UploadRun keeps its own copy of the entries but only a reference to client_. run.run returns
    // when the upload is over, so the callbacks may safely refer to the local planned, whose
    // entries serve to look up the index in the outcome.
    UploadRun run(client_, paths().pdfDir(), planned.entries);
    run.setOrderPrefix(planned.orderPrefix);
    run.setOnSent([this](int, const UploadEntry& entry) { markStep(entry.step); });
    run.setOnStopped([&](const UploadOutcome& outcome) { showStopMessage(outcome, planned.entries); });
    const UploadOutcome outcome = run.run(accountOf(settings));
    if (outcome.end != UploadEnd::Finished) {
        // The stop callback has already shown its message, so the empty text only ends the screen.
        stopScreen({});
        return;
    }
    showFinishState();
}

// Steps outside the list are ignored, which covers the -1 of entries without progress. On the wall
// calendar the March photo carries -1 and changes nothing, while its dates page carries 3 and
// colours the marker named in steps[3].
void UploadScreen::markStep(int step)
{
    if (step < 0 || step >= int(look_.steps.size()))
        return;
    const ProgressStep& s = look_.steps[size_t(step)];
    // The search goes by object name and reaches nested children too; a name without a marker is
    // passed over.
    if (auto* marker = findChild<UploadMarker*>(s.marker))
        marker->setFillColor(s.color);
}

void UploadScreen::showFinishState()
{
    // From here on closeEvent and reject let the user leave.
    sending_ = false;
    if (!look_.markerAtEnd.isEmpty())
        if (auto* marker = findChild<UploadMarker*>(look_.markerAtEnd))
            marker->setFillColor(kProgressOrange);
    if (!look_.finishedCaption.isEmpty())
        setWindowTitle(look_.finishedCaption);
    // Only screens with several files have finishLabel_. The others hide the wait notice instead,
    // keeping its room so the window does not shrink.
    if (finishLabel_)
        finishLabel_->show();
    else
        hideKeepingRoom(waitNotice_);
    thankYou_->show();
    if (statusNotice_)
        statusNotice_->show();
    finishMarker_->show();
    closeButton_->setEnabled(true);
    closeButton_->setDefault(true);
    closeButton_->setFocus();
    emit uploadEnded(true);
}

void UploadScreen::showStopMessage(const UploadOutcome& outcome, const std::vector<UploadEntry>& entries)
{
    // An outcome without an entry has index -1, which must not reach the vector; the file name is
    // then empty.
    const QString file = outcome.entry >= 0 ? entries[size_t(outcome.entry)].localFile : QString();
    switch (outcome.end) {
    case UploadEnd::Failed:
        wehaveerrors();
        break;
    case UploadEnd::MissingFile:
        services().message(kTitle,
                           QStringLiteral("The order file \"%1\" is missing, so nothing was uploaded.\n"
                                          "Please send the order again.")
                               .arg(file),
                           ui::Icon::Stop);
        break;
    case UploadEnd::UnsafeName:
        services().message(kTitle,
                           QStringLiteral("The order file \"%1\" cannot be uploaded: its name on the "
                                          "server would hold a line break, a control character or a "
                                          "path separator. Nothing was uploaded.")
                               .arg(file),
                           ui::Icon::Stop);
        break;
    // Listed so the switch covers the whole enum; a finished upload has nothing to report here.
    case UploadEnd::Finished:
        break;
    }
}

// Ends a screen whose upload stopped short: the message (if not shown
// already), then the screen closes.
void UploadScreen::stopScreen(const QString& message)
{
    if (!message.isEmpty())
        services().message(kTitle, message, ui::Icon::Stop);
    // Cleared after the message, so the screen cannot be closed while it is being shown, and
    // before done, so nothing refuses the closing.
    sending_ = false;
    emit uploadEnded(false);
    done(QDialog::Rejected);
}

void UploadScreen::closeEvent(QCloseEvent* e)
{
    // The window's own close box waits, like Close, until the upload has ended.
    if (sending_) {
        e->ignore();
        return;
    }
    Screen::closeEvent(e);
}

// Escape reaches a dialog through reject and not through closeEvent, so it needs the same test.
void UploadScreen::reject()
{
    if (!sending_)
        Screen::reject();
}

void UploadScreen::onClosing()
{
    client_.close();
    // A packrat that was open beforehand stays open for its other users. isOpen is asked again
    // because the table may have been closed since.
    if (openedProgramRecord_ && tables().isOpen("packrat"))
        tables().close("packrat");
}

}  // namespace orl::order
