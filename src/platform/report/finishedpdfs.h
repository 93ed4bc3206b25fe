#pragma once
// Who is told of each PDF file the program finishes. Nothing in the
// program listens; the test suite does, to check every file it writes with
// an independent PDF checker as the file is made.

#include <QString>
#include <functional>

namespace orl::report {

// The finished file, in place, and the password that opens it ("" when it
// opens without one).
using FinishedPdfObserver = std::function<void(const QString& file, const QString& userPassword)>;

void observeFinishedPdfs(FinishedPdfObserver observer);
void tellFinishedPdf(const QString& file, const QString& userPassword);

}  // namespace orl::report
