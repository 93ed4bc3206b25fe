// The theme panel's controls, built top to bottom as they show; what each
// one does is in themepanel.cpp.

#include "themes/themepanel.h"

#include "platform/ui/clickablelabel.h"
#include "shell/basecontrols.h"
#include "themes/panelicons.h"
#include "themes/previewparts.h"
#include "themes/vocabulary.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QRadioButton>
#include <QVBoxLayout>

namespace orl::themes {

namespace {

// The squares beside the colour options, one per colour family.
QColor squareColour(const QString& word)
{
    // Built once, on the first call. The names are compared letter for letter with the words of
    // colourChoices, case included.
    static const std::pair<const char*, QColor> colours[] = {
        {"Purple", QColor(112, 48, 160)}, {"Blue", QColor(0, 84, 166)},    {"Red", QColor(200, 16, 46)},
        {"Tan", QColor(210, 180, 140)},   {"Orange", QColor(242, 130, 24)}, {"Pink", QColor(240, 128, 170)},
        {"Yellow", QColor(250, 216, 40)}, {"Black", QColor(0, 0, 0)},       {"Teal", QColor(0, 128, 128)},
        {"Gray", QColor(128, 128, 128)},  {"Green", QColor(46, 139, 60)},   {"Brown", QColor(120, 72, 32)},
        {"Copper", QColor(184, 115, 51)}, {"White", QColor(255, 255, 255)}, {"Burgundy", QColor(128, 0, 32)},
    };
    for (const auto& [name, colour] : colours)
        if (word == QLatin1String(name))
            return colour;
    // A family word missing from the table still gets a visible square rather than an invalid
    // colour.
    return Qt::lightGray;
}

// The three squares that stand for "All".
const QColor kAllSquares[] = {QColor(200, 16, 46), QColor(46, 139, 60), QColor(0, 84, 166)};

// The parent given here owns the button, so no caller deletes it. Auto-default is off because in a
// dialog Enter would otherwise press whichever of these buttons is the default, and one of them
// deletes a theme.
shell::scommand* panelButton(const QString& objectName, const QString& caption, const QString& tip,
                             QWidget* parent)
{
    auto* b = new shell::scommand(caption, parent);
    b->setObjectName(objectName);
    b->setToolTip(tip);
    b->setAutoDefault(false);
    return b;
}

}  // namespace

// The traits must be bound before any builder runs, since captions, colour choices and the Apply
// All button are read from them. The builders also create the widgets that the handlers use, so
// nothing may call a handler until the constructor has finished.
ThemePanel::ThemePanel(Designer designer, ThemePanelHost& host, ThemeLinks links, QWidget* parent)
    : QWidget(parent), traits_(traitsOf(designer)), host_(host), links_(std::move(links))
{
    setObjectName("themePanel");
    useRealEditors();

    // Built top to bottom, so the keyboard visits the controls in the order
    // they show, and the list does not take the focus before the user does.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(colourFilter());
    layout->addWidget(categoryFilter());
    // The list alone has a stretch factor, so it takes the spare height when the panel grows.
    layout->addWidget(themeList(), 1);
    layout->addWidget(buttons());
    layout->addWidget(moreThemesLink());

    // Comes last because it fills and highlights list_, which is null until themeList() has run.
    reread();
}

// The event filter reports the list's loss of focus to eventFilter(), which passes the highlighted
// name to the host. That is how a theme picked here becomes the name that apply() and applyAll()
// read.
QWidget* ThemePanel::themeList()
{
    list_ = new QListWidget(this);
    list_->setObjectName("List1");
    list_->installEventFilter(this);
    // A click runs every time, on the highlighted theme too; the keys move the
    // highlight without a mouse button down.
    connect(list_, &QListWidget::itemClicked, this, &ThemePanel::listClick);
    // reread() and highlightCurrent() change the row themselves, and without the rereading_ test
    // each refill would move the theme table and repaint the designer. The button test keeps a
    // mouse press from running listClick() here and then again through itemClicked.
    connect(list_, &QListWidget::currentRowChanged, this, [this] {
        if (!rereading_ && QApplication::mouseButtons() == Qt::NoButton)
            listClick();
    });
    return list_;
}

QWidget* ThemePanel::moreThemesLink()
{
    auto* link = new ui::ClickableLabel("More Themes Available Online", this);
    link->setObjectName("Label40");
    QFont f = link->font();
    f.setUnderline(true);
    link->setFont(f);
    link->setStyleSheet("color: #0645ad;");
    connect(link, &ui::ClickableLabel::clicked, this, &ThemePanel::openMoreThemes);
    return link;
}

// The option's index in colourChoices serves as button id, grid position and argument of
// chooseColour(), so the three stay in step only while they come from the same loop. This member
// hides the free colourFilter() of the theme table, which class code must therefore call with its
// namespace.
QWidget* ThemePanel::colourFilter()
{
    auto* frame = new QGroupBox("  Filter By Color ", this);
    frame->setObjectName("Optiongroup2");
    auto* grid = new QGridLayout(frame);
    grid->setContentsMargins(6, 4, 6, 4);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(2);
    colourOptions_ = new QButtonGroup(frame);
    const std::vector<ColourChoice>& choices = colourChoices(traits_.bookColours);
    constexpr int kColumns = 4;
    for (int i = 0; i < int(choices.size()); ++i) {
        auto* option = new QRadioButton(choices[size_t(i)].caption, frame);
        option->setObjectName(QString("Option%1").arg(i + 1));
        colourOptions_->addButton(option, i);
        // Fills row by row: with four columns, index 5 lands in row 1, column 1.
        grid->addWidget(option, i / kColumns, i % kColumns);
        // Uses clicked rather than toggled, so checking "All" in code below does not run
        // chooseColour() while the list is still unbuilt.
        connect(option, &QRadioButton::clicked, this, [this, i] { chooseColour(i); });
    }
    // "All" shows as chosen when the designer opens, though no filter is set.
    colourOptions_->button(int(choices.size()) - 1)->setChecked(true);

    auto* squares = new QHBoxLayout;
    squares->setSpacing(2);
    int square = 0;
    // The counter is shared by both loops below, so object names run on without a gap from the
    // family squares into the three for "All".
    auto addSquare = [&](const QColor& colour, int choice) {
        auto* box = new ColourBox(QString("colourSquare%1").arg(++square), frame);
        box->setColour(colour);
        box->setOutline(Qt::darkGray, 1);
        box->setFixedSize(14, 14);
        // A square filters like its option without changing the option shown.
        connect(box, &ColourBox::clicked, this, [this, choice] { chooseColour(choice); });
        squares->addWidget(box);
    };
    // "All" is the last choice. It has no square of its own in the first loop; the three squares
    // of the second loop all select it.
    const int all = int(choices.size()) - 1;
    for (int i = 0; i < all; ++i)
        addSquare(squareColour(choices[size_t(i)].word), i);
    for (const QColor& colour : kAllSquares)
        addSquare(colour, all);
    squares->addStretch(1);
    // The first row below the options, which is their count divided by four and rounded up. With
    // 16 choices, all is 15 and 19 / 4 gives row 4, under rows 0 to 3; a 17th choice gives 20 / 4,
    // row 5.
    grid->addLayout(squares, (all + kColumns) / kColumns, 0, 1, kColumns);
    return frame;
}

QWidget* ThemePanel::categoryFilter()
{
    auto* frame = new QGroupBox("  Filter By Category ", this);
    auto* layout = new QHBoxLayout(frame);
    layout->setContentsMargins(6, 4, 6, 4);
    categories_ = new QComboBox(frame);
    categories_->setObjectName("Combo1");
    categories_->addItems(categoryChoices());
    // Nothing shows until the user picks an entry.
    categories_->setCurrentIndex(-1);
    // activated is sent only for a user's pick, also when the same entry is picked again, so
    // setting the index in code filters nothing.
    connect(categories_, &QComboBox::activated, this, &ThemePanel::chooseCategory);
    layout->addWidget(categories_, 1);
    return frame;
}

QWidget* ThemePanel::buttons()
{
    auto* box = new QWidget(this);
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    auto* applyButton = panelButton("Command5", traits_.applyCaption, {}, box);
    connect(applyButton, &QPushButton::clicked, this, &ThemePanel::apply);
    grid->addWidget(applyButton, 0, 0);
    // Designers with an empty caption get no Apply All button and the cell beside Apply stays
    // empty. applyAll() tests the same caption, so a direct call does nothing there either.
    if (!traits_.applyAllCaption.isEmpty()) {
        auto* all = panelButton("Command4", traits_.applyAllCaption, traits_.applyAllTip, box);
        connect(all, &QPushButton::clicked, this, &ThemePanel::applyAll);
        grid->addWidget(all, 0, 1);
    }
    auto* editButton = panelButton("Command1", "  Edit", "Edit Theme", box);
    editButton->setIcon(panelIcon(PanelIcon::Edit));
    connect(editButton, &QPushButton::clicked, this, &ThemePanel::edit);
    auto* addButton = panelButton("Command2", " Add", "Add Theme", box);
    addButton->setIcon(panelIcon(PanelIcon::Add));
    connect(addButton, &QPushButton::clicked, this, &ThemePanel::add);
    auto* deleteButton = panelButton("Command3", "  Delete", "Delete Theme", box);
    deleteButton->setIcon(panelIcon(PanelIcon::Delete));
    connect(deleteButton, &QPushButton::clicked, this, &ThemePanel::deleteTheme);
    grid->addWidget(editButton, 1, 0);
    grid->addWidget(addButton, 1, 1);
    grid->addWidget(deleteButton, 2, 0);
    return box;
}

}  // namespace orl::themes
