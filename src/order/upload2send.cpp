// Send: the order's files written with their progress, a calendar's
// pictures checked, and the files handed to the product's upload screen.

#include "order/upload2.h"

#include "calendar/hosttables.h"
#include "order/calendarorder.h"
#include "order/orderdamage.h"
#include "order/orderfiles.h"
#include "order/orderrun.h"
#include "order/picturecheck.h"
#include "order/productorder.h"
#include "order/uploadannual.h"
#include "order/uploadbook.h"
#include "order/uploadcard.h"
#include "order/uploadcdcase.h"
#include "order/uploadposter.h"
#include "order/uploadwall.h"
#include "platform/paths/paths.h"
#include "platform/paths/settings.h"
#include "platform/tables/session.h"
#include "platform/tables/table.h"
#include "platform/ui/services.h"

#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

namespace orl::order {

namespace {
// Title of the messages about the order itself; the picture check has its own title.
const QString kTitle = QStringLiteral("Orlenda");
}  // namespace

// Called by the run with k counted from 1. The bar shows the files already finished while the
// label names the one in hand: for k = 3 and n = 12 the bar reads "2 of 12" and the label "Writing
// file 3 of 12".
void upload2::showProgress(int k, int n, const QString& fileName)
{
    progress_->setRange(0, n);
    progress_->setValue(k - 1);
    progress_->setFormat(QStringLiteral("%v of %m"));
    // The file name is filled in last, so a "%1" inside a name is shown as it is and not taken for
    // a place to fill.
    progressLabel_->setText(QStringLiteral("Writing file %1 of %2: %3").arg(k).arg(n).arg(fileName));
    progress_->show();
    progressLabel_->show();
    // The window keeps painting while the files are written; the user's
    // input waits until Send has ended.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// Each call replaces run_ with a new run over the current month and values, so nothing carries
// over from an earlier Send. The progress callback is set before the generator starts, and an
// exception from the generator passes through to writeOrderFiles().
void upload2::runGenerator(void (*generator)(OrderRun&))
{
    run_ = std::make_unique<OrderRun>(context(), tables(), month_, values_);
    run_->setProgress([this](int k, int n, const QString& name) { showProgress(k, n, name); });
    generator(*run_);
}

// Each member has the same name as the free generator it starts. The order:: in front is needed,
// because the bare name would find the member itself.
void upload2::generatewallcalendar() { runGenerator(&order::generatewallcalendar); }
void upload2::generatecdcalendar() { runGenerator(&order::generatecdcalendar); }
void upload2::generateannualcalendar() { runGenerator(&order::generateannualcalendar); }
void upload2::generatecard() { runGenerator(&order::generatecard); }
void upload2::generateposter() { runGenerator(&order::generateposter); }
void upload2::generatebook() { runGenerator(&order::generatebook); }

// Checks the pictures named in one table and leaves the result in imagesareok_. The table's
// position is marked and put back, so the check does not move the row that other code stands on.
// On a bad picture the screen is closed with done(), but that does not end the calling send();
// send() has to read imagesareok_ and return.
void upload2::checkImages(const QString& table, const QString& prefix, int count)
{
    tables::Table& pages = calendar::hostTable(tables(), table);
    const tables::Table::Mark where = pages.mark();
    const PictureCheck check = checkPictures(pages, prefix, count, paths());
    pages.restore(where);
    imagesareok_ = check.imagesareok;
    if (!imagesareok_) {
        services().message(kPictureCheckTitle, check.message(), ui::Icon::Exclamation);
        done(QDialog::Rejected);
    }
}

// Each check names its table, the prefix of the picture fields and how many pictures to check; the
// CD case has 9, the other two have 12.
void upload2::checkwallimages() { checkImages("cwallimages", "wl_img", 12); }
void upload2::checkcdimages() { checkImages("ccdcaseimages", "it_img", 9); }
void upload2::checkannualimages() { checkImages("cannualimages", "it_img", 12); }

// Returns true only when the generator has run to its end. Where it returns false it has already
// told the user why, so send() adds no message of its own.
bool upload2::writeOrderFiles()
{
    // Damage stops the order before any file goes, the earlier order's too.
    if (const QString damage = damageOfOrderTables(tables()); !damage.isEmpty()) {
        services().message(kTitle, damagedOrderMessage(damage), ui::Icon::Stop);
        return false;
    }
    // The same list of names serves twice: to clear an earlier order before writing, and to clear
    // this one if the writing stops halfway.
    const QStringList set = orderFileSet(*kind_, month_.calname);
    // A file that cannot be removed stops the order here; otherwise an old file could be left
    // among the new ones and be uploaded with them.
    const QString stuck = removeOrderFiles(paths().pdfDir(), set);
    if (!stuck.isEmpty()) {
        services().message(kTitle,
                           QStringLiteral("The file \"%1\" of an earlier order cannot be removed from the PDF "
                                          "folder, so a new order cannot be written. Nothing was uploaded.\n"
                                          "Please close the program that has it open and press Send again.")
                               .arg(stuck),
                           ui::Icon::Stop);
        return false;
    }
    try {
        // The ticks as the designer holds them now, not as they were at opening.
        refillTickList();
        // The book and the poster book share one generator, as they share one upload screen in
        // openUpload().
        switch (*kind_) {
        case OrderKind::Wall: generatewallcalendar(); break;
        case OrderKind::Cd: generatecdcalendar(); break;
        case OrderKind::Annual: generateannualcalendar(); break;
        case OrderKind::Book:
        case OrderKind::PosterBook: generatebook(); break;
        case OrderKind::Card: generatecard(); break;
        case OrderKind::Poster: generateposter(); break;
        }
        tables().close(QStringLiteral("tcaldata"));
        return true;
    } catch (const OrderError& e) {
        tables().close(QStringLiteral("tcaldata"));
        // No part of a stopped order stays to be sent later.
        removeOrderFiles(paths().pdfDir(), set);
        services().message(kTitle, e.text(), ui::Icon::Stop);
    } catch (const std::exception& e) {
        // Exceptions other than OrderError end here, and the table may not be open at that moment,
        // so it is asked first. The files are then removed just as for an OrderError.
        if (tables().isOpen(QStringLiteral("tcaldata")))
            tables().close(QStringLiteral("tcaldata"));
        removeOrderFiles(paths().pdfDir(), set);
        services().message(kTitle,
                           QStringLiteral("The order's files could not be written, so nothing was uploaded.\n%1")
                               .arg(QString::fromLocal8Bit(e.what())),
                           ui::Icon::Stop);
    }
    return false;
}

// Goes through the order in stages, each of which can end it: the order number, the passwords, the
// writing of the files, the picture check, and last the upload screen. Nothing is written until
// the number and the passwords have passed.
void upload2::send()
{
    // showProgress() lets events run while files are written, so sending_ keeps a second Send from
    // starting inside the first. Without a kind the page's boxes do not exist, so the code below
    // must not be reached.
    if (sending_ || !ready_ || !kind_)
        return;
    // Runs before the number is judged, so it also happens for a number that is then refused.
    writeOrderNumber();
    const QString number = orderNumber_->text().trimmed();
    if (const QString refusal = orderNumberRefusal(number); !refusal.isEmpty()) {
        services().message(kTitle, refusal, ui::Icon::Exclamation);
        return;
    }
    // Both passwords are needed. They are checked before writeOrderFiles(), so a missing one
    // leaves the files of an earlier order in place.
    const paths::PdfPasswords passwords = context().settings.orderPdfPasswords();
    if (passwords.owner.isEmpty() || passwords.user.isEmpty()) {
        services().message(kTitle,
                           QStringLiteral("The order files' password is not set in the settings file %1, so "
                                          "print-ready files cannot be written. Nothing was uploaded.")
                               .arg(QDir::toNativeSeparators(context().settings.file())),
                           ui::Icon::Stop);
        return;
    }

    // The flag and the two buttons cover the writing only. They are reset before the result is
    // looked at, so the user can press Send again after a failure.
    sending_ = true;
    send_->setEnabled(false);
    close_->setEnabled(false);
    const bool written = writeOrderFiles();
    progress_->hide();
    progressLabel_->hide();
    sending_ = false;
    send_->setEnabled(true);
    close_->setEnabled(true);
    if (!written)
        return;

    // Books, cards and posters have no picture check at this point, so the flag is set to true for
    // them; as a member it would otherwise keep whatever value it had.
    const OrderKind kind = *kind_;
    if (kind == OrderKind::Wall)
        checkwallimages();
    else if (kind == OrderKind::Cd)
        checkcdimages();
    else if (kind == OrderKind::Annual)
        checkannualimages();
    else
        imagesareok_ = true;
    if (!imagesareok_)
        return;

    // Only the wall and CD-case calendars read their start month from their picture table. It
    // stays empty for the rest, and the annual calendar takes month_.pickedmonth in openUpload()
    // instead.
    QString startMonth;
    if (kind == OrderKind::Wall)
        startMonth = calendar::hostTable(tables(), "cwallimages").text("wl_stmonth");
    else if (kind == OrderKind::Cd)
        startMonth = calendar::hostTable(tables(), "ccdcaseimages").text("it_stmonth");
    openUpload(startMonth);
}

// Makes the upload screen for the kind, shows it modally and then settles what becomes of the
// order screen. The list of values is read by position and must match the OrderValues of the
// screen it goes to: calendars and books have the project at 2 and the order number at 3, cards
// and posters at 0 and 1.
void upload2::openUpload(const QString& startMonth)
{
    const QString number = orderNumber_->text().trimmed();
    const OrderKind kind = *kind_;
    std::unique_ptr<UploadScreen> upload;
    switch (kind) {
    case OrderKind::Wall:
        upload = std::make_unique<uploadwall>(context(), QVariantList{startMonth, includeall_, month_.calname, number},
                                              tables(), this);
        break;
    case OrderKind::Cd:
        upload = std::make_unique<uploadcdcase>(context(), QVariantList{startMonth, includeall_, month_.calname, number},
                                                tables(), this);
        break;
    case OrderKind::Annual:
        upload = std::make_unique<uploadannual>(
            context(), QVariantList{month_.pickedmonth, includeall_, month_.calname, number}, tables(), this);
        break;
    case OrderKind::Book:
    case OrderKind::PosterBook:
        // The blank fills the start month's place, so that the project and the order number keep
        // positions 2 and 3.
        upload = std::make_unique<uploadbook>(context(), QVariantList{QStringLiteral(" "), includeall_, month_.calname, number},
                                              tables(), this);
        break;
    case OrderKind::Card:
        upload = std::make_unique<uploadcard>(context(), QVariantList{month_.calname, number}, tables(), this);
        break;
    case OrderKind::Poster:
        upload = std::make_unique<uploadposter>(context(), QVariantList{month_.calname, number}, tables(), this);
        break;
    }
    // After a card or poster the order screen comes back to the front for further use. For the
    // other kinds it is hidden during the upload and then closed as accepted, whatever the
    // upload's outcome.
    const bool staysOpen = kind == OrderKind::Card || kind == OrderKind::Poster;
    // The order screen gives way to the upload; its tables stay open under it.
    if (!staysOpen)
        hide();
    upload->showModal();
    // The upload is a child of this screen and was given its tables, so it is destroyed before the
    // screen is closed.
    upload.reset();
    if (staysOpen)
        activate();
    else
        done(QDialog::Accepted);
}

}  // namespace orl::order
