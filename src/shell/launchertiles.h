#pragma once
// The launcher's look, kept apart from what it does: its headings, the
// product tiles of the Create New tabs, picture buttons, links and logos.
// The launcher builds each tile from its parts and wires the buttons; the
// builder only lays them out.

#include <QSize>
#include <QString>
#include <vector>

class QLabel;
class QPushButton;
class QVBoxLayout;
class QWidget;

namespace orl::paths {
class Paths;
}
namespace orl::ui {
class ClickableLabel;
}

namespace orl::shell {

// A section heading ("Create New Project", "My Saved Projects").
QLabel* launcherHeading(const QString& text, QWidget* parent);
// A button with a small picture of the working folder before its caption.
QPushButton* launcherButton(const paths::Paths& paths, const QString& caption, const QString& picture,
                            const QString& objectName);
// An underlined text that acts on a click ("Pricing").
ui::ClickableLabel* launcherLink(const QString& text, const QString& objectName);
// A maker's logo, named after its picture file ("booklogo").
ui::ClickableLabel* launcherLogo(const paths::Paths& paths, const QString& picture);

// One product: its picture, and beside it (a wide tile) or under it (a tall
// one, several side by side) the caption and the parts added, in order.
class ProductTile {
public:
    enum class Shape { Tall, Wide };

    ProductTile(const paths::Paths& paths, Shape shape, const QString& picture, QSize pictureSize);

    ProductTile& caption(const QString& text);
    // "Dimensions" and the size.
    ProductTile& dimensions(const QString& text);
    ProductTile& line(const QString& text);
    // Widgets side by side on one line (Create New and Pricing).
    ProductTile& actions(std::vector<QWidget*> widgets);
    // A widget on its own line (Get Ideas and See Samples).
    ProductTile& widget(QWidget* widget);

    QWidget* build();

private:
    void addRow(const std::vector<QWidget*>& widgets, int spacing);

    QWidget* tile_;
    QWidget* picture_;
    QVBoxLayout* details_;
    Shape shape_;
};

}  // namespace orl::shell
