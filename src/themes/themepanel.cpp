#include "themes/themepanel.h"

#include "platform/paths/settings.h"
#include "platform/tables/compare.h"
#include "platform/tables/session.h"
#include "platform/ui/clickablelabel.h"
#include "platform/ui/screen.h"
#include "platform/ui/services.h"
#include "platform/ui/sitepages.h"
#include "shell/basecontrols.h"
#include "themes/editoropeners.h"
#include "themes/panelicons.h"
#include "themes/previewparts.h"
#include "themes/themetable.h"
#include "themes/vocabulary.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QRadioButton>
#include <QUrl>
#include <QVBoxLayout>

namespace orl::themes {

namespace {

const QString kTitle = QStringLiteral("Orlenda");

// The squares beside the colour options, one per colour family.
QColor squareColour(const QString& word)
{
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
    return Qt::lightGray;
}

// The three squares that stand for "All".
const QColor kAllSquares[] = {QColor(200, 16, 46), QColor(46, 139, 60), QColor(0, 84, 166)};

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

ThemePanel::ThemePanel(Designer designer, ThemePanelHost& host, ThemeLinks links, QWidget* parent)
    : QWidget(parent), traits_(traitsOf(designer)), host_(host), links_(std::move(links))
{
    setObjectName("themePanel");
    runner_ = [this](ui::Screen& screen, const EditorRequest& r) -> QString {
        switch (r.editor) {
        case ThemeEditorKind::Calendar:
            return openCalendarThemeEditor(screen, r.themeRecord, r.samplePhoto, r.project, links_);
        case ThemeEditorKind::Card: openCardThemeEditor(screen, r.themeRecord); return {};
        case ThemeEditorKind::Poster: openPosterThemeEditor(screen, r.themeRecord); return {};
        case ThemeEditorKind::Book: return openBookThemeEditor(screen, r.themeRecord, r.samplePhoto);
        }
        return {};
    };

    // Built top to bottom, so the keyboard visits the controls in the order
    // they show, and the list does not take the focus before the user does.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(colourFilter());
    layout->addWidget(categoryFilter());
    layout->addWidget(themeList(), 1);
    layout->addWidget(buttons());
    layout->addWidget(moreThemesLink());

    reread();
}

ThemePanel::~ThemePanel() = default;

void ThemePanel::setEditorRunner(EditorRunner runner) { runner_ = std::move(runner); }

QWidget* ThemePanel::themeList()
{
    list_ = new QListWidget(this);
    list_->setObjectName("List1");
    list_->installEventFilter(this);
    // A click runs every time, on the highlighted theme too; the keys move the
    // highlight without a mouse button down.
    connect(list_, &QListWidget::itemClicked, this, &ThemePanel::listClick);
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
        grid->addWidget(option, i / kColumns, i % kColumns);
        connect(option, &QRadioButton::clicked, this, [this, i] { chooseColour(i); });
    }
    // "All" shows as chosen when the designer opens, though no filter is set.
    colourOptions_->button(int(choices.size()) - 1)->setChecked(true);

    auto* squares = new QHBoxLayout;
    squares->setSpacing(2);
    int square = 0;
    auto addSquare = [&](const QColor& colour, int choice) {
        auto* box = new ColourBox(QString("colourSquare%1").arg(++square), frame);
        box->setColour(colour);
        box->setOutline(Qt::darkGray, 1);
        box->setFixedSize(14, 14);
        // A square filters like its option without changing the option shown.
        connect(box, &ColourBox::clicked, this, [this, choice] { chooseColour(choice); });
        squares->addWidget(box);
    };
    const int all = int(choices.size()) - 1;
    for (int i = 0; i < all; ++i)
        addSquare(squareColour(choices[size_t(i)].word), i);
    for (const QColor& colour : kAllSquares)
        addSquare(colour, all);
    squares->addStretch(1);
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

tables::Table* ThemePanel::themes() const { return themeTable(host_.designer().tables()); }

tables::Table* ThemePanel::productRows() const
{
    return host_.designer().tables().find(traits_.productTable);
}

bool ThemePanel::hasCurrentTheme() const
{
    const tables::Table* t = themes();
    return t && !t->eof() && !t->bof();
}

void ThemePanel::guarded(const std::function<void()>& work)
{
    try {
        work();
    } catch (const tables::TableError& e) {
        host_.designer().services().message(kTitle, QString::fromStdString(e.what()), ui::Icon::Stop);
    }
}

void ThemePanel::reread()
{
    rereading_ = true;
    list_->clear();
    guarded([&] {
        tables::Table* t = themes();
        if (!t)
            return;
        // Walking the table must leave the designer's theme where it was.
        const tables::Table::Mark current = t->mark();
        for (t->first(); !t->eof(); t->next()) {
            auto* item = new QListWidgetItem(t->trimmed("themename"), list_);
            item->setData(Qt::UserRole, t->recno());
        }
        t->restore(current);
    });
    highlightCurrent();
    rereading_ = false;
}

void ThemePanel::highlightCurrent()
{
    const bool was = rereading_;
    rereading_ = true;
    int row = -1;
    if (hasCurrentTheme()) {
        const int recno = themes()->recno();
        for (int i = 0; i < list_->count(); ++i)
            if (list_->item(i)->data(Qt::UserRole).toInt() == recno)
                row = i;
    }
    // A current theme outside the filter is highlighted nowhere.
    list_->setCurrentRow(row);
    if (row < 0)
        list_->clearSelection();
    rereading_ = was;
}

void ThemePanel::repaintDesigner()
{
    switch (traits_.designer) {
    case Designer::Annual:
    case Designer::Wall: host_.designitpage(1); break;
    case Designer::CdCase:
        for (int page = 1; page <= 6; ++page)
            host_.designitpage(page);
        break;
    case Designer::Card:
    case Designer::Poster:
        host_.displayappropriatemonth();
        host_.designitpage(1);
        break;
    case Designer::Book:
        if (host_.shownPage() % 2 == 1)
            host_.designright();
        else
            host_.designleft();
        break;
    }
}

void ThemePanel::listClick()
{
    guarded([&] {
        QListWidgetItem* item = list_->currentItem();
        tables::Table* t = themes();
        if (item && t)
            t->go(item->data(Qt::UserRole).toInt());
    });
    repaintDesigner();
}

void ThemePanel::listLostFocus()
{
    // The theme the user sees highlighted, even when the designer has moved
    // its theme row since (a page drawn in its own theme).
    if (const QListWidgetItem* item = list_->currentItem(); item && item->isSelected())
        host_.setThemeName(item->text());
}

bool ThemePanel::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == list_ && e->type() == QEvent::FocusOut)
        listLostFocus();
    return QWidget::eventFilter(watched, e);
}

void ThemePanel::apply()
{
    const QString name = host_.themeName();
    // No theme has been picked in the list yet: a blank name would leave the
    // project without its theme.
    if (name.trimmed().isEmpty())
        return;
    bool applied = false;
    guarded([&] {
        tables::Table* t = themes();
        if (traits_.designer != Designer::Book && t) {
            const tables::Table::Mark before = t->mark();
            // A name no listed theme carries is not stored, and the theme
            // shown stays.
            if (!findTheme(*t, name)) {
                t->restore(before);
                return;
            }
        }
        switch (traits_.designer) {
        case Designer::Annual:
        case Designer::Card:
        case Designer::Poster: host_.setPageTheme(0, name); break;
        case Designer::CdCase:
        case Designer::Wall: host_.setPageTheme(host_.shownPage(), name); break;
        case Designer::Book: break;
        }
        tables::Table* rows = productRows();
        if (rows && !rows->eof() && !rows->bof())
            rows->replace(traits_.themeField, name);
        applied = true;
    });
    highlightCurrent();
    if (!applied)
        return;
    showApplied(name);
    host_.designer().services().notice(QStringLiteral("Theme applied."));
}

void ThemePanel::showApplied(const QString& name)
{
    // The list click drew the theme clicked; a colour choice or the editor
    // may have shown another since. The page shows what it now prints in.
    if (traits_.designer != Designer::Book) {
        repaintDesigner();
        return;
    }
    // The book's Apply leaves the theme table where it stands.
    guarded([&] {
        tables::Table* t = themes();
        if (!t)
            return;
        const tables::Table::Mark shown = t->mark();
        if (findTheme(*t, name))
            repaintDesigner();
        t->restore(shown);
    });
}

void ThemePanel::applyAll()
{
    const QString name = host_.themeName();
    if (name.trimmed().isEmpty() || traits_.applyAllCaption.isEmpty())
        return;
    bool applied = false;
    guarded([&] {
        tables::Table* rows = productRows();
        if (!rows)
            return;
        const QString project = host_.projectName();
        const tables::Table::Mark shown = rows->mark();
        const bool months = traits_.designer == Designer::CdCase;
        for (rows->first(); !rows->eof(); rows->next()) {
            if (!tables::sameName(rows->text(traits_.projectField), project))
                continue;
            if (months && (rows->integer("it_month") < 1 || rows->integer("it_month") > 12))
                continue;
            rows->replace(traits_.themeField, name);
        }
        rows->restore(shown);
        // The designer's own per-page values follow, so that no later save
        // of a page writes an older theme back into its row.
        if (traits_.designer == Designer::Wall)
            for (int page = 0; page <= 13; ++page)
                host_.setPageTheme(page, name);
        if (months) {
            for (int month = 1; month <= 12; ++month)
                host_.setPageTheme(month, name);
            host_.loadpics();
        }
        host_.redrawShownPages();
        applied = true;
    });
    if (applied)
        host_.designer().services().notice(QStringLiteral("Theme applied to every page."));
}

QString ThemePanel::runEditor(int themeRecord)
{
    const bool withPhoto = traits_.editor == ThemeEditorKind::Calendar || traits_.editor == ThemeEditorKind::Book;
    const EditorRequest request{traits_.editor, themeRecord, withPhoto ? host_.firstPicturePath() : QString(),
                                host_.projectName()};
    return runner_(host_.designer(), request);
}

void ThemePanel::edit()
{
    if (!hasCurrentTheme())
        return;
    guarded([&] { runEditor(themes()->recno()); });
    afterEdit();
}

void ThemePanel::afterEdit()
{
    switch (traits_.designer) {
    case Designer::Annual:
    case Designer::Wall:
    case Designer::Card:
    case Designer::Poster: host_.designitpage(1); break;
    case Designer::CdCase: break;  // it repaints as it becomes active again
    case Designer::Book:
        host_.designleft();
        host_.designright();
        break;
    }
    // The editor may have renamed the theme or stepped to another one.
    reread();
}

void ThemePanel::add()
{
    tables::Table* t = themes();
    if (!t)
        return;
    QString returned;
    tables::Table::Mark before;
    bool added = false;
    guarded([&] {
        before = t->mark();
        const int record = addTheme(*t);
        added = true;
        returned = runEditor(record);
    });
    if (added)
        guarded([&] { afterAdd(returned, before); });
    reread();
}

void ThemePanel::afterAdd(const QString& returnedName, const tables::Table::Mark& before)
{
    tables::Table& t = *themes();
    int position = 0;
    if (traits_.calendarHost) {
        // The returned theme's place in the list as it now stands.
        int count = 0;
        for (t.first(); !t.eof(); t.next()) {
            ++count;
            if (tables::sameName(t.text("themename"), returnedName)) {
                position = count;
                break;
            }
        }
    }
    if (traits_.designer != Designer::Book) {
        // Back to the designer's own theme; when its name is no longer listed,
        // to the theme it showed before.
        if (!findTheme(t, host_.themeName()))
            t.restore(before);
    }
    if (position > 0) {
        t.first();
        t.next(position - 1);
    }
}

void ThemePanel::deleteTheme()
{
    if (!hasCurrentTheme())
        return;
    tables::Table& t = *themes();
    if (isProtectedTheme(t.text("themename")))
        return;
    ui::Services& services = host_.designer().services();
    const ui::Answer answer = services.ask(kTitle, "Delete? Are you sure?", ui::Icon::Exclamation,
                                           ui::Buttons::YesNo, ui::DefaultButton::Second);
    if (answer != ui::Answer::Yes) {
        services.notice("No Delete");
        return;
    }
    guarded([&] {
        t.markDeleted();
        t.next();
        if (t.eof())
            t.last();
    });
    reread();
}

void ThemePanel::chooseColour(int choice)
{
    const std::vector<ColourChoice>& choices = colourChoices(traits_.bookColours);
    if (choice < 0 || choice >= int(choices.size()))
        return;
    guarded([&] {
        if (tables::Table* t = themes())
            t->setFilter(themes::colourFilter(choices[size_t(choice)].word));
    });
    reread();
    listClick();
    if (traits_.focusListAfterColour)
        list_->setFocus();
}

void ThemePanel::chooseCategory(int choice)
{
    const QStringList& choices = categoryChoices();
    if (choice < 0 || choice >= choices.size())
        return;
    guarded([&] {
        tables::Table* t = themes();
        if (!t)
            return;
        // The current theme stays current, listed or not.
        const tables::Table::Mark current = t->mark();
        t->setFilter(themes::categoryFilter(choices.at(choice)));
        t->restore(current);
    });
    reread();
}

void ThemePanel::openMoreThemes()
{
    ui::openSitePage(host_.designer().context(), paths::Site::Calendar, "designs.htm");
}

}  // namespace orl::themes
