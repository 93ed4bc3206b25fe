/*
 * Gives the screens their shared help button, print picture and handling of table errors. Pictures
 * are looked up in the images folder regardless of letter case, and a missing one leaves a control
 * that still works.
 */
#include "dates/screenparts.h"

#include "platform/paths/paths.h"
#include "platform/tables/table.h"
#include "platform/ui/services.h"
#include "preview/screenpicture.h"

#include <QIcon>
#include <QPixmap>
#include <QPushButton>
#include <QToolButton>

namespace orl::dates {

QString screenPictureFile(const paths::Paths& paths, const QString& name)
{
    // The name as stored in the folder is used for the path, so the file also opens where file
    // names are case-sensitive.
    const QString entry = paths::findEntryIgnoringCase(paths.imagesDir(), name);
    return entry.isEmpty() ? QString() : paths.imagesDir() + u'/' + entry;
}

QAbstractButton* helpIcon(const paths::Paths& paths, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setAutoRaise(true);
    button->setToolTip("Help");
    const QPixmap picture(screenPictureFile(paths, "help.jpg"));
    // A missing file and one that cannot be decoded both give a null pixmap, so either leads to
    // the question mark.
    if (picture.isNull()) {
        button->setText("?");
    } else {
        button->setIcon(QIcon(picture));
        button->setIconSize(QSize(22, 22));
    }
    return button;
}

void tellingTableErrors(ui::Services& services, const std::function<void()>& work)
{
    try {
        // Only table errors are caught; any other exception passes through to the caller.
        work();
    } catch (const tables::TableError& e) {
        services.message(QStringLiteral("Orlenda"), QString::fromUtf8(e.what()), ui::Icon::Exclamation);
    }
}

void showPrintPicture(QPushButton* button, const paths::Paths& paths)
{
    const QString file = screenPictureFile(paths, "print.jpg");
    if (!file.isEmpty())
        preview::showButtonPicture(button, file);
}

}  // namespace orl::dates
