#include "patterns.h"
#include "pictures.h"

#include "platform/catalog/catalog.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <future>
#include <map>
#include <vector>
#include <stdexcept>

namespace orl::seed {

namespace {

// The largest use of a theme picture is a poster's ground, 17.9 by 11.9 in
// either way up, filled by the 4:3 picture: the pattern laid out on 1200 by
// 900 points and drawn at three pixels a point prints at 150 ppi or more
// there (the upright poster's height takes all 2,700 rows).
const QSize kThemePatternSize(1200, 900);
constexpr int kThemePictureResolution = 3;

// Which painter draws which theme's picture, by its file name.
Pattern patternFor(const QString& fileName)
{
    static const std::map<QString, Pattern> patterns = {
        {"black-speckle", Pattern::Speckle},     {"tuxedo", Pattern::Satin},
        {"soft-cream", Pattern::Satin},          {"stripe-black", Pattern::Stripes},
        {"birthday-balloons", Pattern::Balloons}, {"blue-sky-2", Pattern::Sky},
        {"boy-plaid", Pattern::Plaid},           {"brick", Pattern::Bricks},
        {"brick-2", Pattern::Bricks},            {"candy-cane", Pattern::CandyStripes},
        {"checkers-blue-1", Pattern::Checkers},  {"church-cross", Pattern::Crosses},
        {"circles-gold", Pattern::Circles},      {"circles-pink", Pattern::Circles},
        {"cook-book", Pattern::WoodGrain},       {"easter-1", Pattern::Eggs},
        {"girl-plaid", Pattern::Plaid},          {"golf", Pattern::Dimples},
        {"grass", Pattern::Grass},               {"halloween-2", Pattern::Bats},
        {"paw-print", Pattern::PawPrints},       {"plaid-lavendar", Pattern::Plaid},
        {"pool", Pattern::Water},                {"snowflake", Pattern::Snowflakes},
        {"soft-finish-tan", Pattern::Plaster},   {"star-of-david", Pattern::Stars},
        {"stripe-gray", Pattern::Stripes},       {"thanksgiving", Pattern::Leaves},
    };
    const auto it = patterns.find(QFileInfo(fileName).completeBaseName());
    if (it == patterns.end())
        throw std::runtime_error("no painter for the theme picture " + fileName.toStdString());
    return it->second;
}

// Earlier builds drew the theme pictures at one pixel a point.
bool drawnSmaller(const QString& path)
{
    return QImageReader(path).size() == kThemePatternSize;
}

QColor colour(const QVariantMap& theme, const char* r, const char* g, const char* b)
{
    return QColor(theme.value(r).toInt(), theme.value(g).toInt(), theme.value(b).toInt());
}

}  // namespace

QStringList drawMissingThemePictures(const paths::Paths& tree)
{
    QStringList drawn;
    // The pictures are large: a few at a time are drawn and written, each on
    // a thread of its own, so the build neither waits long nor holds them all.
    constexpr std::size_t kAtOnce = 4;
    std::vector<std::future<void>> work;
    for (const QVariantMap& theme : catalog::initialRows("csettings")) {
        const QString stored = theme.value("imagem").toString();
        if (stored.isEmpty())
            continue;
        const auto path = tree.resolveInside("images", stored);
        if (!path)
            throw std::runtime_error("the theme picture " + stored.toStdString() + " lies outside images");
        // A picture an earlier build drew smaller is drawn again; any other stays.
        if (QFileInfo::exists(*path) && !drawnSmaller(*path))
            continue;
        const Palette palette{colour(theme, "bordercolr", "bordercolg", "bordercolb"),
                              colour(theme, "ahdfillr", "ahdfillg", "ahdfillb"),
                              colour(theme, "datesbackr", "datesbackg", "datesbackb")};
        const QString fileName = QFileInfo(*path).fileName();
        QDir().mkpath(QFileInfo(*path).absolutePath());
        const Pattern pattern = patternFor(fileName);
        if (work.size() == kAtOnce) {
            work.front().get();  // passes on what failed
            work.erase(work.begin());
        }
        work.push_back(std::async(std::launch::async, [pattern, palette, fileName, file = *path] {
            saveJpeg(drawPattern(pattern, palette, kThemePatternSize, quint32(qHash(fileName, 0)), kThemePictureResolution),
                     file);
        }));
        drawn << stored;
    }
    for (auto& picture : work)
        picture.get();  // passes on what failed
    return drawn;
}

}  // namespace orl::seed
