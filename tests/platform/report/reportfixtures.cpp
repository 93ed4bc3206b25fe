/*
 * Builds in-memory layouts and picture files for report tests, and reads finished PDFs back
 * through command-line tools. The object builders start from one common base and set only what
 * their kind needs; layoutOf then numbers the objects and wraps them in a page. On the checking
 * side, the PDF helpers go through runTool, which blocks until the tool ends, and near compares
 * colours with some slack.
 */
#include "reportfixtures.h"

#include <QDir>
#include <QFileInfo>
#include <QImageWriter>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cstdlib>

namespace orl::report::test {

namespace {
LayoutObject base(ObjectKind kind, QRect geometry)
{
    LayoutObject o;
    o.kind = int(kind);
    o.geometry = geometry;
    o.fontFace = QStringLiteral("Arial");
    return o;
}
}  // namespace

LayoutObject rectangle(QRect geometry, QColor fill, double penSize, QColor pen)
{
    LayoutObject o = base(ObjectKind::Rectangle, geometry);
    // An invalid QColor means no fill; white is then stored only as a placeholder colour.
    o.filled = fill.isValid();
    o.fill = fill.isValid() ? fill : QColor(Qt::white);
    o.penSize = penSize;
    o.pen = pen;
    return o;
}

LayoutObject line(QRect geometry, double penSize, QColor pen)
{
    LayoutObject o = base(ObjectKind::Line, geometry);
    o.penSize = penSize;
    o.pen = pen;
    return o;
}

LayoutObject field(QRect geometry, const QString& expr, double points)
{
    LayoutObject o = base(ObjectKind::Field, geometry);
    o.expr = expr;
    o.fontSize = points;
    return o;
}

LayoutObject label(QRect geometry, const QString& text, double points)
{
    LayoutObject o = base(ObjectKind::Label, geometry);
    o.expr = text;
    o.fontSize = points;
    return o;
}

LayoutObject picture(QRect geometry, const QString& expr, PictureScaling scaling)
{
    LayoutObject o = base(ObjectKind::Picture, geometry);
    o.expr = expr;
    o.scaling = scaling;
    return o;
}

Layout layoutOf(QSize pageUnits, std::vector<LayoutObject> objects, const QString& name)
{
    Layout layout;
    layout.name = name;
    layout.pageSize = pageUnits;
    // Rows follow vector order from 2, so three objects get rows 2, 3 and 4, replacing any row set
    // earlier.
    int row = 2;
    for (auto& o : objects)
        o.row = row++;
    layout.objects = std::move(objects);
    return layout;
}

QString writePicture(const QString& path, QSize size, QColor left, QColor right)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(left);
    if (right.isValid()) {
        QPainter p(&image);
        // The right half takes the odd pixel: at width 5 it starts at x = 2 and is 3 wide.
        p.fillRect(QRect(size.width() / 2, 0, size.width() - size.width() / 2, size.height()), right);
    }
    QImageWriter writer(path);
    writer.setQuality(95);
    if (!writer.write(image))
        return {};
    return path;
}

QByteArray withExifOrientation(const QByteArray& jpeg, int orientation)
{
    // Little-endian TIFF header, one IFD entry: tag 0x0112 SHORT 1 = orientation.
    QByteArray exif("Exif\0\0", 6);
    // Explicit lengths keep the embedded zero bytes, which would otherwise end the string. The 8
    // is the IFD's offset, counted from "II".
    exif += QByteArray("II*\0\x08\0\0\0", 8);
    exif += QByteArray("\x01\0", 2);
    exif += QByteArray("\x12\x01\x03\0\x01\0\0\0", 8);
    // The low byte comes first, and the zeros after it fill the entry's four-byte value field.
    exif += char(orientation);
    exif += QByteArray(3, '\0');
    exif += QByteArray(4, '\0');  // no next IFD
    QByteArray segment("\xFF\xE1", 2);
    // The length counts its own two bytes but not the marker: 32 + 2 = 34, stored high byte first
    // as 00 22.
    const int length = int(exif.size()) + 2;
    segment += char(length >> 8);
    segment += char(length & 0xFF);
    segment += exif;
    // The segment goes straight after the two-byte start-of-image marker, which must stay first.
    return jpeg.left(2) + segment + jpeg.mid(2);
}

ProcessResult runTool(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    // Also false when the program cannot start, so that case and a 60-second timeout both give
    // exit code -1 and no output.
    if (!process.waitForFinished(60000))
        return {};
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromLocal8Bit(process.readAll())};
}

QString pdfInfoLine(const QString& pdf, const QString& key, const QStringList& extra)
{
    const ProcessResult r = runTool(QStringLiteral("pdfinfo"), extra + QStringList{pdf});
    if (r.exitCode != 0)
        return QStringLiteral("<pdfinfo failed: %1>").arg(r.output.trimmed());
    for (const QString& line : r.output.split(u'\n')) {
        // The colon stops a key such as "Page" from matching "Pages:" or "Page size:". A key that
        // is not found gives a null string, unlike the failure text above.
        if (line.startsWith(key + u':'))
            return line.mid(key.size() + 1).trimmed();
    }
    return {};
}

QString pdfText(const QString& pdf)
{
    // The "-" sends the text to standard output, where runTool collects it.
    return runTool(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}).output;
}

QImage renderPdfPage(const QString& pdf, int dpi, int page)
{
    QTemporaryDir dir;
    const QString prefix = dir.filePath(QStringLiteral("page"));
    const ProcessResult r = runTool(QStringLiteral("pdftoppm"),
                                    {QStringLiteral("-png"), QStringLiteral("-r"), QString::number(dpi),
                                     QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                                     QString::number(page), QStringLiteral("-singlefile"), pdf, prefix});
    if (r.exitCode != 0)
        return {};
    // With -singlefile the name is the prefix plus ".png", without a page number. QImage loads the
    // pixels here, before the temporary directory is deleted on return.
    return QImage(prefix + QStringLiteral(".png"));
}

// The limit is inclusive and alpha is ignored: with tolerance 40, red 255 matches 215 but not 214.
bool near(QColor a, QColor b, int tolerance)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance
        && std::abs(a.blue() - b.blue()) <= tolerance;
}

}  // namespace orl::report::test
