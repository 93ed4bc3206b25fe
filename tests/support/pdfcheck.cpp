#include "support/pdfcheck.h"

#include "platform/report/finishedpdfs.h"

#include <QDir>
#include <QProcess>
#include <gtest/gtest.h>

namespace orl::test {
namespace {

void checkWithQpdf(const QString& file, const QString& userPassword)
{
    QProcess qpdf;
    QStringList arguments{QStringLiteral("--check")};
    // The password goes in on standard input, never on a command line.
    if (!userPassword.isEmpty())
        arguments << QStringLiteral("--password-file=-");
    arguments << file;
    qpdf.start(QStringLiteral("qpdf"), arguments);
    if (!qpdf.waitForStarted()) {
        ADD_FAILURE() << "qpdf cannot be run to check " << file.toStdString()
                      << " (scripts/install-deps installs it)";
        return;
    }
    if (!userPassword.isEmpty())
        qpdf.write(userPassword.toUtf8() + '\n');
    qpdf.closeWriteChannel();
    qpdf.waitForFinished(60'000);
    // 0: sound; 2: errors; 3: warnings, which a print service may refuse too.
    if (qpdf.exitStatus() != QProcess::NormalExit || qpdf.exitCode() != 0)
        ADD_FAILURE() << "qpdf --check finds fault with " << QDir::toNativeSeparators(file).toStdString()
                      << ":\n" << qpdf.readAllStandardOutput().toStdString()
                      << qpdf.readAllStandardError().toStdString();
}

}  // namespace

void checkEveryFinishedPdf() { report::observeFinishedPdfs(checkWithQpdf); }

}  // namespace orl::test
