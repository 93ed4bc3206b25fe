#include "patterns.h"
#include "pictures.h"

#include "platform/catalog/catalog.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <map>
#include <stdexcept>

namespace orl::seed {

namespace {

const QSize kThemePictureSize(1200, 900);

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

QColor colour(const QVariantMap& theme, const char* r, const char* g, const char* b)
{
    return QColor(theme.value(r).toInt(), theme.value(g).toInt(), theme.value(b).toInt());
}

}  // namespace

QStringList drawMissingThemePictures(const paths::Paths& tree)
{
    QStringList drawn;
    for (const QVariantMap& theme : catalog::initialRows("csettings")) {
        const QString stored = theme.value("imagem").toString();
        if (stored.isEmpty())
            continue;
        const auto path = tree.resolveInside("images", stored);
        if (!path)
            throw std::runtime_error("the theme picture " + stored.toStdString() + " lies outside images");
        if (QFileInfo::exists(*path))
            continue;
        const Palette palette{colour(theme, "bordercolr", "bordercolg", "bordercolb"),
                              colour(theme, "ahdfillr", "ahdfillg", "ahdfillb"),
                              colour(theme, "datesbackr", "datesbackg", "datesbackb")};
        const QString fileName = QFileInfo(*path).fileName();
        QDir().mkpath(QFileInfo(*path).absolutePath());
        saveJpeg(drawPattern(patternFor(fileName), palette, kThemePictureSize, quint32(qHash(fileName, 0))), *path);
        drawn << stored;
    }
    return drawn;
}

}  // namespace orl::seed
