#include "support/pdfcheck.h"

#include "platform/report/finishedpdfs.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace orl::test {
namespace {

// qpdf with `option` on `file` (into `written`, when given), the password
// on standard input, never on a command line; false with the tool's words
// in `output` when it finds fault.
bool runQpdf(const QString& option, const QString& file, const QString& written, const QString& userPassword,
             QString* output)
{
    QProcess qpdf;
    QStringList arguments{option};
    if (!userPassword.isEmpty())
        arguments << QStringLiteral("--password-file=-");
    arguments << file;
    if (!written.isEmpty())
        arguments << written;
    qpdf.start(QStringLiteral("qpdf"), arguments);
    if (!qpdf.waitForStarted()) {
        *output = QStringLiteral("qpdf cannot be run (scripts/install-deps installs it)");
        return false;
    }
    if (!userPassword.isEmpty())
        qpdf.write(userPassword.toUtf8() + '\n');
    qpdf.closeWriteChannel();
    qpdf.waitForFinished(60'000);
    *output = QString::fromLocal8Bit(qpdf.readAllStandardOutput() + qpdf.readAllStandardError());
    // 0: sound; 2: errors; 3: warnings, which a print service may refuse too.
    return qpdf.exitStatus() == QProcess::NormalExit && qpdf.exitCode() == 0;
}

// pdffonts' embedded fonts whose names lack the subset tag a subset's name
// carries ("ABCDEF+Name"), one per line.
QString untaggedFonts(const QString& file)
{
    QProcess pdffonts;
    pdffonts.start(QStringLiteral("pdffonts"), {file});
    pdffonts.waitForFinished(60'000);
    const QStringList lines = QString::fromLocal8Bit(pdffonts.readAllStandardOutput()).split(u'\n');
    if (lines.size() < 2)
        return QStringLiteral("pdffonts cannot read the file");
    // The second line underlines each column.
    QList<std::pair<int, int>> columns;
    static const QRegularExpression dashes(QStringLiteral("-+"));
    for (auto it = dashes.globalMatch(lines[1]); it.hasNext();) {
        const auto m = it.next();
        columns.append({int(m.capturedStart()), int(m.capturedLength())});
    }
    if (columns.size() < 5)
        return QStringLiteral("pdffonts' list has no columns");
    static const QRegularExpression tagged(QStringLiteral("^[A-Z]{6}\\+\\S"));
    QString untagged;
    for (const QString& line : lines.mid(2)) {
        if (line.trimmed().isEmpty())
            continue;
        const QString name = line.mid(columns[0].first, columns[0].second).trimmed();
        const QString embedded = line.mid(columns[3].first, columns[3].second).trimmed();
        if (embedded == QLatin1String("yes") && !tagged.match(name).hasMatch())
            untagged += line + u'\n';
    }
    return untagged;
}

void checkWithQpdf(const QString& file, const QString& userPassword)
{
    const QString shown = QDir::toNativeSeparators(file);
    QString output;
    if (!runQpdf(QStringLiteral("--check"), file, {}, userPassword, &output)) {
        ADD_FAILURE() << "qpdf --check finds fault with " << shown.toStdString() << ":\n" << output.toStdString();
        return;
    }
    // pdffonts takes a password only on its command line: a protected file
    // is read from an open copy.
    QTemporaryDir open;
    QString readable = file;
    if (!userPassword.isEmpty()) {
        readable = open.filePath(QStringLiteral("open.pdf"));
        if (!runQpdf(QStringLiteral("--decrypt"), file, readable, userPassword, &output)) {
            ADD_FAILURE() << "qpdf cannot open " << shown.toStdString() << ":\n" << output.toStdString();
            return;
        }
    }
    const QString untagged = untaggedFonts(readable);
    if (!untagged.isEmpty())
        ADD_FAILURE() << shown.toStdString() << " embeds fonts without a subset tag:\n" << untagged.toStdString();
}

}  // namespace

void checkEveryFinishedPdf() { report::observeFinishedPdfs(checkWithQpdf); }

}  // namespace orl::test
