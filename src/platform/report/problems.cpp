#include "platform/report/problems.h"

namespace orl::report {

void ProblemLog::report(const QString& layout, int object, const QString& what)
{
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

void ProblemLog::clear()
{
    seen_.clear();
    messages_.clear();
}

}  // namespace orl::report
