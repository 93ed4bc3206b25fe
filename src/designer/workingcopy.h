#pragma once
// The working copy of the shown page: its layout code, caption, picture
// paths and imprint picture, and the theme and layout code of every page.
// It is loaded from the current page row and stored back into it by rules
// that say which fields a page kind takes, so each designer describes its
// `loadpics` / `savepics` pair instead of writing it.

#include "designer/pagerows.h"

#include <QString>
#include <array>
#include <functional>
#include <map>

namespace orl::designer {

inline constexpr int kMaxSlots = 9;

// The page row's field names.
struct PageFieldNames {
    QString image = QStringLiteral("wl_img");     // + slot number 1..9
    QString imprint = QStringLiteral("wl_coimg"); // "" when the product has none
    QString style = QStringLiteral("wl_style");
    QString theme = QStringLiteral("wl_theme");
    QString caption = QStringLiteral("wl_caption");
};

// Which fields one load or store moves.
struct FieldSet {
    int images = kMaxSlots;   // slots 1..images
    bool imprint = true;
    bool style = true;
    bool caption = true;
    bool theme = true;
    // A blank picture path leaves the row's field as it is (a slot the user
    // has not filled while the designer is open).
    bool blankImagesKeepRow = false;
};

class WorkingCopy {
public:
    explicit WorkingCopy(PageFieldNames names = {}) : names_(std::move(names)) {}

    QString stylepick;
    QString mycaption;
    QString imprintPicture;               // xcoimagelocation
    std::array<QString, kMaxSlots> images; // ximage1location .. ximage9location

    QString image(int slot) const { return slot >= 1 && slot <= kMaxSlots ? images[slot - 1] : QString(); }
    void setImage(int slot, const QString& path);

    // The per-page values (`covtheme`, `jantheme`.., `coverstyle`, `janstyle`..).
    QString pageTheme(int page) const;
    void setPageTheme(int page, const QString& name);
    QString pageStyle(int page) const;
    void setPageStyle(int page, const QString& code);

    // `loadpics`: every row's theme (and layout code where `withStyle` says)
    // into the per-page values; leaves no row current.
    void loadPageValues(PageRows& rows, const std::function<bool(int page)>& withStyle);

    // From the current page row. A path for which `keepPath` says no loads
    // blank (a file that no longer exists); a null test keeps every path.
    void load(PageRows& rows, const FieldSet& fields, const std::function<bool(const QString&)>& keepPath = {});
    // Into the current page row, as the row's page number chooses; nothing
    // when no row is current. Empty values are written as they are.
    void store(PageRows& rows, const std::function<FieldSet(int page)>& fieldsOf) const;

private:
    PageFieldNames names_;
    std::map<int, QString> themes_;
    std::map<int, QString> styles_;
};

}  // namespace orl::designer
