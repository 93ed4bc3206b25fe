/*
 * Keeps one entry per product kind and finds it by enum value or by the text stored for a project.
 * The constructor fills in the fixed texts; the setters add the screen factories, which the
 * launcher calls without testing them, so they must be set before a kind is used.
 */
#include "shell/projectkinds.h"

#include "platform/tables/compare.h"

namespace orl::shell {

// Rows must stand in the order of the enum, since entry() uses the kind's value as the index
// without a check.
ProjectKinds::ProjectKinds()
    : entries_{{
          {ProjectKind::Wall, "Wall Calendar", "Wall Calendar", "snewcalendar", "picalendarwall", {}, {}},
          {ProjectKind::Annual, "Annual Calendar", "Annual Calendar", "snewcalendarannual",
           "picalendarannual", {}, {}},
          {ProjectKind::CdCase, "CD Case Calendar", "CD Case", "snewcdcasecal", "cdcase", {}, {}},
          {ProjectKind::Book, "Photo Book", "Photo Book", "newbook", "book", {}, {}},
          {ProjectKind::Card, "Photo Card", "Photo Card", "newcard", "card", {}, {}},
          {ProjectKind::Poster, "Poster", "Poster", "newposter", "poster", {}, {}},
      }}
{
}

KindEntry& ProjectKinds::entry(ProjectKind kind) { return entries_[static_cast<size_t>(kind)]; }

const KindEntry& ProjectKinds::entry(ProjectKind kind) const
{
    return entries_[static_cast<size_t>(kind)];
}

const KindEntry* ProjectKinds::forRegistryText(const QString& sformname) const
{
    // Open tries the kinds in this order.
    static constexpr ProjectKind order[] = {ProjectKind::CdCase, ProjectKind::Poster,
                                            ProjectKind::Annual, ProjectKind::Wall,
                                            ProjectKind::Card,   ProjectKind::Book};
    // A blank text would pass the prefix test against nothing; it opens nothing.
    if (sformname.trimmed().isEmpty())
        return nullptr;
    // The first match wins, so the order decides if a text fits two kinds.
    for (ProjectKind kind : order) {
        const KindEntry& e = entry(kind);
        if (tables::plainEquals(sformname, e.openPrefix))
            return &e;
    }
    // For an unknown text the launcher opens nothing.
    return nullptr;
}

void ProjectKinds::setCreationDialog(ProjectKind kind, ScreenFactory factory)
{
    entry(kind).creationDialog = std::move(factory);
}

void ProjectKinds::setDesigner(ProjectKind kind, ScreenFactory factory)
{
    entry(kind).designer = std::move(factory);
}

}  // namespace orl::shell
