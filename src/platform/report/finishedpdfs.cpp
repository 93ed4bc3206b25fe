/*
 * Keeps one program-wide callback: setting it replaces the earlier one, and telling calls it
 * directly or, while it is empty, does nothing.
 */
#include "platform/report/finishedpdfs.h"

namespace orl::report {
namespace {
FinishedPdfObserver& observer()
{
    static FinishedPdfObserver instance;
    return instance;
}
}  // namespace

void observeFinishedPdfs(FinishedPdfObserver observer_) { observer() = std::move(observer_); }

void tellFinishedPdf(const QString& file, const QString& userPassword)
{
    if (observer())
        observer()(file, userPassword);
}

}  // namespace orl::report
