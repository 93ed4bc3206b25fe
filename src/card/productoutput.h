#pragma once
// A card's or a poster's page, made from its project row: the theme the row
// names made current, the layout of the code restyled from it, then run to
// the preview window or into a PDF file of the product's paper that the
// viewer opens. What cannot be written is told, and no viewer opens then.

#include "card/productlayouts.h"

#include <QString>

class QWidget;

namespace orl::paths {
class Paths;
}
namespace orl::preview {
class PageViewer;
}
namespace orl::report {
class ReportEngine;
}
namespace orl::tables {
class Session;
}
namespace orl::ui {
class Services;
}

namespace orl::card {

struct OutputContext {
    tables::Session& tables;   // the designer's: the product table on the project row, csettings, days
    const paths::Paths& paths;
    ui::Services& services;
    report::ReportEngine& engine;
    preview::PageViewer& viewer;   // the preview window
};

// Clears any filter on `csettings` and makes current its first row, in its
// order, whose trimmed name equals the trimmed `theme`; false (the table
// past its end) when none does.
bool makeThemeCurrent(tables::Session& tables, const QString& theme);

// Sets the product's report level, makes the project row's theme current
// and restyles the layout from it (a theme not found leaves the layout's
// stored styling); false, with a message, when the layout is missing or
// cannot be rewritten.
bool prepareRun(const OutputContext& context, const Product& product, const ProductLayout& layout);

// The page in the preview window, from which the user prints; waits until
// the window closes.
void previewPage(const OutputContext& context, const Product& product, const ProductLayout& layout,
                 QWidget* parent);

// Writes `..\pdf\<fileName>` on the product's paper and opens the viewer on
// it. False, with a message naming the file, when it cannot be written;
// a file of that name written before stays as it was then.
bool writePdf(const OutputContext& context, const Product& product, const ProductLayout& layout,
              const QString& fileName);

}  // namespace orl::card
