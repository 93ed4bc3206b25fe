#pragma once
// The layout thumbnails of a designer's "Layouts" page, each with the frame
// that marks the layout shown: on tabs (the card's "Landscape 1",
// "Landscape 2", "Potrait") or under headings on one page (the poster's).

#include "card/productlayouts.h"

#include <QString>
#include <QWidget>
#include <map>
#include <vector>

class QFrame;
class QTabWidget;

namespace orl::paths {
class Paths;
}
namespace orl::ui {
class ClickableLabel;
}

namespace orl::card {

struct GallerySection {
    QString caption;   // a tab's caption, or a heading
    std::vector<const ProductLayout*> layouts;
};

class LayoutGallery : public QWidget {
    Q_OBJECT
public:
    enum class Form { Tabs, Headings };

    LayoutGallery(const paths::Paths& paths, Form form, const std::vector<GallerySection>& sections,
                  QWidget* parent = nullptr);

    // Turns to the layout's tab, shows its frame and hides every other.
    void mark(const ProductLayout& layout);
    QFrame* frame(const ProductLayout& layout) const;
    ui::ClickableLabel* thumbnail(const ProductLayout& layout) const;
    // The tab in front, from 1 (1 without tabs).
    int currentTab() const;
    QTabWidget* tabs() const { return tabs_; }

signals:
    void chosen(const QString& code);

private:
    QWidget* sectionPage(const paths::Paths& paths, const GallerySection& section, bool withHeading);

    QTabWidget* tabs_ = nullptr;
    std::map<QString, QFrame*> frames_;
    std::map<QString, ui::ClickableLabel*> thumbnails_;
};

}  // namespace orl::card
