/*
 * Keeps the fixed settings of the picture dialogs in one table, a row per kind. settingsFor finds
 * a dialog's row by its kind, and qualityFactorFor then picks one of that row's two factors by the
 * size of the source file.
 */
#include "pictures/dialogsettings.h"

#include <algorithm>
#include <stdexcept>

namespace orl::pictures {

const std::vector<PictureDialogSettings>& allPictureDialogs()
{
    using K = PictureDialogKind;
    using T = EffectTooltips;
    // Built on the first call and kept until the program ends, so references to the rows stay
    // valid. Values are matched to the fields by position: a field added in the middle of the
    // struct shifts the rest in every row.
    static const std::vector<PictureDialogSettings> rows = {
        {K::editimagelookup, "editimagelookup", "Edit Image", {397, 297}, {397, 298}, {397, 298},
         20, 2, true, "Exact image size to fit without zoom is 9.33\"x6.98\"", false, true, T::Standard},
        {K::editimagelookupcdcase, "editimagelookupcdcase", "Edit Image", {331, 229}, {331, 229},
         {331, 229}, 20, 2, true, {}, false, true, T::Standard},
        {K::editimagebigcdcase, "editimagebigcdcase", "Edit Image", {350, 406}, {350, 406},
         {350, 406}, 20, 2, true, {}, false, true, T::Standard},
        {K::editimageportrait, "editimageportrait", "Edit Image", {298, 397}, {298, 397}, {298, 397},
         20, 2, true, "Exact image size to fit without zoom is 4.5\"x6.0\"", true, false, T::Standard},
        {K::editimagelookupposter, "editimagelookupposter", "Edit Image", {397, 264}, {397, 264},
         {397, 264}, 15, 2, true, {}, false, true, T::Standard},
        {K::editimageportraitposter, "editimageportraitposter", "Edit Image", {264, 397},
         {264, 397}, {264, 397}, 15, 2, true, {}, true, false, T::Standard},
        {K::editimagesponsor1by1, "editimagesponsor1by1", "Edit Image", {70, 70}, {70, 70}, {69, 70},
         100, 2, true, "Exact image size to fit without zoom is 1\"x1\"", true, false, T::None},
        {K::editimagesponsor4by1, "editimagesponsor4by1", "Edit Sponsorship Image", {392, 98},
         {384, 96}, {384, 96}, 100, 2, true, "Exact image size to fit without zoom is 4\"x1\"", true,
         false, T::None},
        {K::editimagedaypics, "editimagedaypics", "Edit Image", {75, 52}, {75, 52}, {75, 52}, 20, 2,
         false, {}, true, false, T::WithReset},
    };
    return rows;
}

const PictureDialogSettings& settingsFor(PictureDialogKind kind)
{
    const auto& rows = allPictureDialogs();
    const auto it = std::find_if(rows.begin(), rows.end(),
                                 [kind](const PictureDialogSettings& s) { return s.kind == kind; });
    // A kind added to the enum without a row here ends in this exception instead of opening a
    // dialog with wrong sizes.
    if (it == rows.end())
        throw std::logic_error("no settings for a picture dialog kind");
    return *it;
}

int qualityFactorFor(const PictureDialogSettings& settings, qint64 sourceBytes)
{
    // The limit itself still counts as small: only a source of at least one byte more than
    // kLargeSourceBytes gets factorLargeSource.
    return sourceBytes > kLargeSourceBytes ? settings.factorLargeSource : settings.factorSmallSource;
}

}  // namespace orl::pictures
