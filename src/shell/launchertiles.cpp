/*
 * Makes the launcher's headings, buttons, links and logos, and assembles product tiles through
 * chained calls. A tile's constructor creates the frame, the picture label and a column that has
 * no parent yet; the part calls append to that column and return the tile, so call order is screen
 * order. build() comes last and once: it installs the frame's layout, which then takes over the
 * picture and the column. The finished frame has no parent until the caller places it.
 */
#include "shell/launchertiles.h"

#include "platform/ui/clickablelabel.h"
#include "shell/launcherpictures.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace orl::shell {

namespace {

const QSize kButtonPicture(20, 20);
const QSize kLogo(230, 48);

// Takes a font sized in points, since pointSizeF() is -1 for one sized in pixels. Fractions are
// kept: 10 points by 1.35 gives 13.5.
QFont scaledBold(QFont font, double factor)
{
    font.setPointSizeF(font.pointSizeF() * factor);
    font.setBold(true);
    return font;
}

// The text of `widget` in `colour`, as a style sheet's colour would give
// it; a palette costs the launcher no style sheet style to build and paint.
void colourText(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(role, colour);
    widget->setPalette(palette);
}

}  // namespace

QLabel* launcherHeading(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setFont(scaledBold(label->font(), 1.35));
    colourText(label, QColor(0x30, 0x30, 0x3a));
    return label;
}

QPushButton* launcherButton(const paths::Paths& paths, const QString& caption, const QString& picture,
                            const QString& objectName)
{
    auto* button = new QPushButton(caption);
    button->setObjectName(objectName);
    if (!picture.isEmpty()) {
        button->setIcon(QIcon(launcherPicture(paths, picture, kButtonPicture)));
        button->setIconSize(kButtonPicture);
    }
    button->setMinimumHeight(30);
    return button;
}

ui::ClickableLabel* launcherLink(const QString& text, const QString& objectName)
{
    // The text is escaped because the underline tags make it rich text, where an ampersand or
    // angle bracket of the caption would count as markup.
    auto* link = new ui::ClickableLabel("<u>" + text.toHtmlEscaped() + "</u>");
    link->setObjectName(objectName);
    colourText(link, QColor(0x1a, 0x55, 0xb0));
    return link;
}

ui::ClickableLabel* launcherLogo(const paths::Paths& paths, const QString& picture)
{
    auto* logo = new ui::ClickableLabel;
    // Takes what follows the last backslash, then what precedes the first dot:
    // "images\\booklogo.jpg" gives "booklogo.jpg", then "booklogo".
    logo->setObjectName(QString(picture).section('\\', -1).section('.', 0, 0));
    logo->setPixmap(launcherPicture(paths, picture, kLogo));
    return logo;
}

ProductTile::ProductTile(const paths::Paths& paths, Shape shape, const QString& picture, QSize pictureSize)
    : tile_(new QFrame), details_(new QVBoxLayout), shape_(shape)
{
    tile_->setObjectName("productTile");
    // The rule names the object because QLabel is itself a QFrame; a bare QFrame rule would draw a
    // border round the labels inside too.
    tile_->setStyleSheet("QFrame#productTile { border: 1px solid #d8d8de; border-radius: 6px;"
                         " background: #fbfbfd; }");
    auto* image = new QLabel;
    image->setAlignment(Qt::AlignCenter);
    // A picture smaller than asked for still holds the full space, centred in it.
    image->setMinimumSize(pictureSize);
    image->setPixmap(launcherPicture(paths, picture, pictureSize));
    picture_ = image;
    details_->setSpacing(8);
}

ProductTile& ProductTile::caption(const QString& text)
{
    auto* label = new QLabel(text.trimmed());  // padding blanks would push it off its column
    label->setFont(scaledBold(label->font(), 1.2));
    details_->addWidget(label, 0, shape_ == Shape::Tall ? Qt::AlignHCenter : Qt::AlignLeft);
    return *this;
}

ProductTile& ProductTile::dimensions(const QString& text)
{
    addRow({new QLabel("Dimensions"), new QLabel(text)}, 8);
    return *this;
}

ProductTile& ProductTile::line(const QString& text)
{
    details_->addWidget(new QLabel(text));
    return *this;
}

ProductTile& ProductTile::actions(std::vector<QWidget*> widgets)
{
    addRow(widgets, 12);
    return *this;
}

void ProductTile::addRow(const std::vector<QWidget*>& widgets, int spacing)
{
    // A tall tile centres its rows under the picture.
    auto* row = new QHBoxLayout;
    row->setSpacing(spacing);
    // Stretches on both sides centre the row; with the trailing one alone, a wide tile's row stays
    // at the left.
    if (shape_ == Shape::Tall)
        row->addStretch();
    for (QWidget* w : widgets)
        row->addWidget(w);
    row->addStretch();
    details_->addLayout(row);
}

ProductTile& ProductTile::widget(QWidget* widget)
{
    details_->addWidget(widget, 0, Qt::AlignLeft);
    return *this;
}

QWidget* ProductTile::build()
{
    const bool tall = shape_ == Shape::Tall;
    QBoxLayout* layout = tall ? static_cast<QBoxLayout*>(new QVBoxLayout(tile_)) : new QHBoxLayout(tile_);
    layout->setContentsMargins(14, 14, 14, 14);
    layout->setSpacing(tall ? 10 : 24);
    layout->addWidget(picture_, 0, tall ? Qt::AlignHCenter : Qt::AlignTop);
    // The stretch takes the spare height, so a wide tile's parts stay together at the top beside
    // the picture.
    if (!tall)
        details_->addStretch();
    layout->addLayout(details_, tall ? 0 : 1);
    return tile_;
}

}  // namespace orl::shell
