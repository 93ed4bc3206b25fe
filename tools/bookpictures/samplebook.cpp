#include "samplebook.h"

#include "samplepictures/drawnphoto.h"

#include <QFileInfo>

namespace orl::bookpictures {

namespace {

const char* const kCaptions[9] = {
    "Our first morning at the lake",   "Grandma's garden",  "The long walk home",
    "Picnic by the water",             "Evening light",     "Making pancakes",
    "Up the hill",                     "The old bridge",    "Last day of summer",
};

}  // namespace

SampleBook::SampleBook()
{
    // Upright slots show the middle of the photo, as a crop would.
    for (int slot = 1; slot <= 9; ++slot)
        samplepictures::drawnPhoto(QSize(800, 600), slot + 2)
            .save(pictures_.filePath(QStringLiteral("sample%1.jpg").arg(slot)), "JPG", 90);
}

report::TableValues::Result SampleBook::tableValue(const QString& alias, const QString& field) const
{
    const QString name = field.toLower();
    // The page's theme ground reads the settings row; the sample has no ground picture.
    if (alias.compare(QLatin1String("csettings"), Qt::CaseInsensitive) == 0)
        return {Status::Found, name == QLatin1String("imagem") ? QVariant(QString()) : QVariant(0.0)};
    if (alias.compare(QLatin1String("cbook"), Qt::CaseInsensitive) != 0)
        return {Status::NoTable, {}};
    bool ok = false;
    if (name.startsWith(QLatin1String("caption"))) {
        const int n = name.mid(7).toInt(&ok);
        if (ok && n >= 1 && n <= 9)
            return {Status::Found, QString::fromUtf8(kCaptions[n - 1])};
    }
    if (name == QLatin1String("xpage"))
        return {Status::Found, 2};  // an inner page: its captions, not the cover's title
    if (name.startsWith(QLatin1String("it_img"))) {
        const int n = name.mid(6).toInt(&ok);
        if (ok && n >= 1 && n <= 9)
            return {Status::Found, QStringLiteral("sample%1.jpg").arg(n)};
    }
    return {Status::NoField, {}};
}

QString SampleBook::pictureFile(const QString& stored) const
{
    const QFileInfo file(pictures_.filePath(stored));
    return file.exists() ? file.filePath() : QString();
}

}  // namespace orl::bookpictures
