/*
 * Turns faults into messages, keeps them and hands new ones to the sink; a set of keys for each
 * kind of fault holds back repeats, and a message is stored before the sink runs, so the sink
 * already finds it in messages().
 */
#include "platform/report/problems.h"

#include <QDir>

namespace orl::report {

void ProblemLog::report(const QString& layout, int object, const QString& what)
{
    // The key leaves out `what`, so a second, different fault of the same object is dropped.
    // "Month" and "month" with object 3 both give "month#3".
    const QString key = layout.toLower() + QLatin1Char('#') + QString::number(object);
    if (seen_.contains(key))
        return;
    seen_.insert(key);
    const QString message = object > 0
        ? QStringLiteral("Layout \"%1\", object %2: %3").arg(layout).arg(object).arg(what)
        : QStringLiteral("Layout \"%1\": %2").arg(layout, what);
    messages_.append(message);
    if (sink_)
        sink_(message);
}

void ProblemLog::reportDamagedPicture(const QString& file, const QString& why)
{
    if (damagedPictures_.contains(file))
        return;
    damagedPictures_.insert(file);
    const QString message = QStringLiteral("The picture \"%1\" is damaged (%2); its place is left empty.")
                                .arg(QDir::toNativeSeparators(file), why);
    messages_.append(message);
    if (sink_)
        sink_(message);
}

void ProblemLog::clear()
{
    seen_.clear();
    damagedPictures_.clear();
    messages_.clear();
}

}  // namespace orl::report
