#include "support/pdfread.h"

#include <QProcess>
#include <QStringList>

namespace orl::test {

namespace {

QString run(const QString& tool, const QStringList& arguments)
{
    QProcess process;
    process.start(tool, arguments);
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

}  // namespace

QString pdfPageSize(const QString& pdf)
{
    for (const QString& line : run("pdfinfo", {pdf}).split('\n'))
        if (line.startsWith("Page size:"))
            return line.mid(10).trimmed();
    return {};
}

QString pdfText(const QString& pdf) { return run("pdftotext", {pdf, "-"}).simplified(); }

std::multiset<std::pair<int, int>> pdfImageSizes(const QString& pdf)
{
    std::multiset<std::pair<int, int>> sizes;
    const QStringList lines = run("pdfimages", {"-list", pdf}).split('\n');
    for (const QString& line : lines.mid(2)) {
        const QStringList cols = line.simplified().split(' ');
        if (cols.size() > 4)
            sizes.insert({cols[3].toInt(), cols[4].toInt()});
    }
    return sizes;
}

}  // namespace orl::test
