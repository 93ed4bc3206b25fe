/*
 * Runs the poppler command-line tools on a PDF and turns their printed lists into values a test
 * can compare. The readers all go through one process call that returns the tool's standard
 * output, then pick fields by pattern or by column position, so they depend on the layout those
 * tools print. No state is kept, and each call starts a new process.
 */
#include "support/pdfread.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStringList>

namespace orl::test {

// Blocks for up to 30 seconds. A tool that cannot start or prints nothing gives an empty string,
// from which the readers below get empty results.
QString toolOutput(const QString& tool, const QStringList& arguments)
{
    QProcess process;
    process.start(tool, arguments);
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString pdfInfo(const QString& pdf, const QString& key)
{
    // The key must start a line and be followed at once by a colon, so "Page" does not match the
    // line "Pages: 2".
    const QRegularExpression line("^" + QRegularExpression::escape(key) + ":\\s*(.*)$",
                                  QRegularExpression::MultilineOption);
    return line.match(toolOutput("pdfinfo", {pdf})).captured(1).trimmed();
}

QString pdfLayoutText(const QString& pdf) { return toolOutput("pdftotext", {"-layout", pdf, "-"}); }

QString pdfPageSize(const QString& pdf) { return pdfInfo(pdf, "Page size"); }

QString pdfText(const QString& pdf) { return toolOutput("pdftotext", {pdf, "-"}).simplified(); }

std::multiset<std::pair<int, int>> pdfImageSizes(const QString& pdf)
{
    std::multiset<std::pair<int, int>> sizes;
    const QStringList lines = toolOutput("pdfimages", {"-list", pdf}).split('\n');
    // The first two lines are the headings and the dashes under them.
    for (const QString& line : lines.mid(2)) {
        const QStringList cols = line.simplified().split(' ');
        if (cols.size() > 4)
            sizes.insert({cols[3].toInt(), cols[4].toInt()});
    }
    return sizes;
}

QRectF pdfPageBox(const QString& pdf, const QString& box)
{
    for (const QString& line : toolOutput("pdfinfo", {"-box", pdf}).split('\n')) {
        if (!line.startsWith(box + ':'))
            continue;
        // A line such as "MediaBox: 0.00 0.00 612.00 792.00" leaves four numbers, two opposite
        // corners, which make a box 612 wide and 792 high.
        const QStringList v = line.mid(box.size() + 1).simplified().split(' ');
        if (v.size() == 4)
            return QRectF(QPointF(v[0].toDouble(), v[1].toDouble()), QPointF(v[2].toDouble(), v[3].toDouble()));
    }
    return {};
}

std::vector<PdfWord> pdfWords(const QString& pdf)
{
    static const QRegularExpression word(
        QStringLiteral(R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    std::vector<PdfWord> words;
    const QString page = toolOutput("pdftotext", {"-bbox", "-f", "1", "-l", "1", pdf, "-"});
    for (auto m = word.globalMatch(page); m.hasNext();) {
        const auto w = m.next();
        QString text = w.captured(5);
        // The ampersand comes last: "&amp;lt;" must end as the text "&lt;", and undoing it first
        // would turn it into "<".
        text.replace("&lt;", "<").replace("&gt;", ">").replace("&quot;", "\"").replace("&apos;", "'").replace("&amp;", "&");
        words.push_back({text, QRectF(QPointF(w.captured(1).toDouble(), w.captured(2).toDouble()),
                                               QPointF(w.captured(3).toDouble(), w.captured(4).toDouble()))});
    }
    return words;
}

std::vector<PdfPicture> pdfPictures(const QString& pdf)
{
    std::vector<PdfPicture> pictures;
    const QStringList lines = toolOutput("pdfimages", {"-list", pdf}).split('\n');
    for (const QString& line : lines.mid(2)) {
        const QStringList cols = line.simplified().split(' ');
        // Columns 3 and 4 are width and height, 12 and 13 the horizontal and vertical ppi, counted
        // from 0; shorter lines are passed over.
        if (cols.size() > 13)
            pictures.push_back({cols[3].toInt(), cols[4].toInt(), cols[12].toInt(), cols[13].toInt()});
    }
    return pictures;
}

QStringList pdfFontNames(const QString& pdf)
{
    QStringList names;
    const QStringList lines = toolOutput("pdffonts", {pdf}).split('\n');
    for (const QString& line : lines.mid(2))
        if (!line.trimmed().isEmpty())
            names << line.simplified().section(' ', 0, 0);
    return names;
}

}  // namespace orl::test
