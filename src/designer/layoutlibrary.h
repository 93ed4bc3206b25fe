#pragma once
// The page descriptions of data/layouts, as the build puts them beside the
// program (<root>/program/layouts): the designers build their on-screen pages
// from the same description the printed layout is written from.

#include "platform/report/layoutsource.h"

#include <QString>
#include <memory>

namespace orl::paths {
class Paths;
}

namespace orl::designer {

// <root>/program/layouts.
QString layoutDescriptionsDir(const paths::Paths& paths);

// The description `name` (without extension), read once per program run;
// throws report::LayoutSourceError when it is missing or cannot be read.
std::shared_ptr<const report::LayoutDescription> layoutDescription(const paths::Paths& paths, const QString& name);

}  // namespace orl::designer
