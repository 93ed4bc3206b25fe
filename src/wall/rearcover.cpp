/*
 * Builds the back cover panel: a column of radio buttons beside a stack of inner pages, with a row
 * of binder rings above. One static table ties each option number to its stored letter, its panel
 * page and its caption, and both the buttons and the page switching read it. A click on an option
 * only emits its number; the stack moves when showKind is called from outside. The widget keeps no
 * project data: clicks and year edits leave as signals, and a flag keeps a year set by code from
 * looking like a user's edit.
 */
#include "wall/rearcover.h"

#include "wall/screenpictures.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <limits>

namespace orl::wall {

namespace {

// Widgets one under another, the height left over beneath them.
QVBoxLayout* column(std::initializer_list<QWidget*> widgets)
{
    // The layout starts without an owner; the addLayout calls below hand it to a parent layout,
    // which then also adopts the widgets.
    auto* c = new QVBoxLayout;
    for (QWidget* w : widgets)
        c->addWidget(w);
    c->addStretch(1);
    return c;
}

}  // namespace

// The entries stand in option order, and the first one doubles as the fallback of rearCoverKindOf,
// so "None" has to stay in front.
const std::array<RearCoverKind, 5>& rearCoverKinds()
{
    // Option and panel page differ for two kinds: the directory is option 2 on page 3, the
    // calendar with a photo is option 3 on page 2.
    static const std::array<RearCoverKind, 5> kinds{{
        {1, u'A', 1, "None"},
        {2, u'B', 3, "Phone Number Directory"},
        {3, u'C', 2, "Annual Calendar 1 Photo in Middle"},
        {4, u'E', 4, "Page of Text"},
        {5, u'F', 5, "3 Columns of Text"},
    }};
    return kinds;
}

// Only the first character after trimming counts, and its case matters: "  C1" gives option 3,
// while "c" or an empty value falls through to option 1.
const RearCoverKind& rearCoverKindOf(const QString& backtemp)
{
    const QString stored = backtemp.trimmed();
    for (const RearCoverKind& kind : rearCoverKinds())
        if (!stored.isEmpty() && stored.at(0) == kind.letter)
            return kind;
    return rearCoverKinds()[0];
}

RearCover::RearCover(const paths::Paths& paths, QWidget* parent) : QWidget(parent)
{
    auto* heading = new QLabel("Back Cover (Optional)", this);
    QFont big = heading->font();
    big.setPointSize(big.pointSize() + 4);
    big.setBold(true);
    heading->setFont(big);

    auto* options = new QGroupBox("  Choose Back Cover  ", this);
    auto* optionLayout = new QVBoxLayout(options);
    kinds_ = new QButtonGroup(this);
    for (const RearCoverKind& kind : rearCoverKinds()) {
        auto* option = new QRadioButton(kind.caption, options);
        option->setObjectName(QStringLiteral("backKind%1").arg(kind.option));
        kinds_->addButton(option, kind.option);
        optionLayout->addWidget(option);
        const int number = kind.option;
        // QRadioButton::clicked fires for the user's click but not for setChecked, so showKind can
        // set the option without sending kindChosen again.
        connect(option, &QRadioButton::clicked, this, [this, number] { emit kindChosen(number); });
    }
    kinds_->button(1)->setChecked(true);

    auto* rings = new BinderRings(paths, "images\\bindercover.gif", this);

    // The pages go in by panelPage, not by option, because showKind uses panelPage - 1 as the
    // stack index. Moving one of the addWidget calls means changing the table too.
    pages_ = new QStackedWidget(this);
    pages_->setObjectName("backpages");
    pages_->addWidget(new QWidget(pages_));                                               // 1 none
    pages_->addWidget(photoPage(paths));                                                  // 2 photo
    pages_->addWidget(samplePage(paths, "images\\phonenumberdirectory.jpg", "editPhoneNumbers"));  // 3
    pages_->addWidget(samplePage(paths, "images\\yearoftext.jpg", "editBackCoverText"));  // 4
    pages_->addWidget(samplePage(paths, "images\\3columntext.jpg", "editBackCover3Column"));  // 5

    auto* body = new QHBoxLayout;
    body->addLayout(column({heading, options}));
    body->addWidget(pages_, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(rings);
    layout->addLayout(body, 1);
}

// Runs once, from the constructor after pages_ exists, and fills slot_, background_ and year_,
// which the accessors dereference without a check.
QWidget* RearCover::photoPage(const paths::Paths& paths)
{
    auto* page = new QWidget(pages_);
    auto* ground = new QWidget(page);
    ground->setObjectName("backPhotoArea");
    ground->setFixedSize(300, 230);
    background_ = new designer::ThemeBackground("back", ground);
    background_->setGeometry(0, 0, 300, 230);
    connect(background_, &designer::ThemeBackground::clicked, this, &RearCover::slotClicked);
    // Created after the background, so it lies on top of it. Both send slotClicked, so a click
    // beside the photo works like one on it.
    slot_ = new designer::PictureSlot(1, designer::Fit::Cut, ground);
    slot_->setNames("backImage1", "backLabel1");
    slot_->setGeometry(70, 50, 160, 120);  // a 4:3 photo in the middle
    connect(slot_, &designer::PictureSlot::clicked, this, &RearCover::slotClicked);

    auto* sample = pictureLabel(paths, "images\\annual1.jpg", {150, 116}, page);
    sample->setObjectName("backSample");
    auto* sampleLabel = new QLabel("Sample", page);
    sampleLabel->setAlignment(Qt::AlignHCenter);
    auto* yearLabel = new QLabel("Back Cover Year", page);
    yearLabel->setObjectName("backCoverYearLabel");
    year_ = new QSpinBox(page);
    year_->setObjectName("backCoverYear");
    // A spin box clamps to its range, 0 to 99 by default, which would turn 2024 into 99. The wide
    // range lets stored years show unchanged.
    year_->setRange(std::numeric_limits<int>::min() / 2, std::numeric_limits<int>::max() / 2);
    connect(year_, &QSpinBox::valueChanged, this, [this](int value) {
        if (!showing_)
            emit yearEdited(value);
    });
    // The photo area on top, the sample and the year beneath it: side by
    // side they would not fit beside the kind options.
    auto* beneath = new QHBoxLayout;
    beneath->addLayout(column({sample, sampleLabel}));
    beneath->addSpacing(12);
    beneath->addLayout(column({yearLabel, year_}));
    beneath->addStretch(1);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(ground, 0, Qt::AlignLeft | Qt::AlignTop);
    layout->addLayout(beneath);
    layout->addStretch(1);
    return page;
}

// The button name also picks the signal: any name other than the first two ends in
// editThreeColumns, so a further page needs a branch of its own.
QWidget* RearCover::samplePage(const paths::Paths& paths, const QString& picture, const QString& buttonName)
{
    auto* page = new QWidget(pages_);
    auto* edit = new QPushButton("Edit", page);
    edit->setObjectName(buttonName);
    if (buttonName == "editPhoneNumbers")
        connect(edit, &QPushButton::clicked, this, &RearCover::editDirectory);
    else if (buttonName == "editBackCoverText")
        connect(edit, &QPushButton::clicked, this, &RearCover::editText);
    else
        connect(edit, &QPushButton::clicked, this, &RearCover::editThreeColumns);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(pictureLabel(paths, picture, {300, 232}, page));
    layout->addWidget(edit, 0, Qt::AlignLeft);
    layout->addStretch(1);
    return page;
}

void RearCover::showKind(const RearCoverKind& kind)
{
    // The option must come from the table, since button() returns null for an unknown id. Checking
    // it unchecks the others through the exclusive group.
    kinds_->button(kind.option)->setChecked(true);
    pages_->setCurrentIndex(kind.panelPage - 1);
}

int RearCover::chosenOption() const { return kinds_->checkedId(); }
int RearCover::panelPage() const { return pages_->currentIndex() + 1; }

void RearCover::setYear(int year)
{
    // setValue emits valueChanged when the number differs; the flag stops that from going out as
    // yearEdited and being stored as if the user had typed it.
    showing_ = true;
    year_->setValue(year);
    showing_ = false;
}

int RearCover::year() const { return year_->value(); }

}  // namespace orl::wall
