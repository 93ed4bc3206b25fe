/*
 * Builds the imprint controls and turns what the user does with them into signals; it stores no
 * imprint data of its own. The owner pushes values in through showLines() and showPicture() and
 * hears back through lineLeft and the click signals. Text lines count from 1 in names, signals and
 * line(), but from 0 in the arrays. The blank cover is a child outside the layout, so its place
 * over the controls is kept by hand.
 */
#include "wall/imprinttab.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace orl::wall {

namespace {

// Makes an empty picture box of fixed size. The style sheet selects by object name, so the dashed
// border goes to the box alone and not to widgets inside it.
designer::PictureSlot* imprintBox(const QString& name, QSize size, const QString& tip, QWidget* parent)
{
    auto* box = new designer::PictureSlot(1, designer::Fit::Keep, parent);
    box->setNames(name, name + "Hint");
    box->setFixedSize(size);
    // White with a grey edge, as an empty photo slot of a page, so the box
    // stands out from the panel; its hint says what a click does.
    box->setStyleSheet(QStringLiteral("QWidget#%1 { background: white; border: 1px dashed #707070; }").arg(name));
    // Without this attribute Qt does not paint a style sheet's background and border on a plain
    // QWidget subclass.
    box->setAttribute(Qt::WA_StyledBackground);
    box->setToolTip(tip);
    return box;
}

}  // namespace

ImprintTab::ImprintTab(QWidget* parent) : QWidget(parent)
{
    auto* text = new QGroupBox("  Imprint Text and Optional Logo  ", this);
    auto* form = new QFormLayout;
    for (int i = 0; i < 4; ++i) {
        auto* box = new QLineEdit(text);
        box->setObjectName(QStringLiteral("Line%1").arg(i + 1));
        box->setMaxLength(80);
        // A copy for the lambda, since the loop variable is gone by the time it runs; i = 0 gives
        // box "Line1", slot lines_[0] and signal index 1.
        const int index = i + 1;
        // editingFinished comes on Return or when the box loses focus, not on each keystroke and
        // not from setText(), so showLines() does not echo its lines back as edits.
        connect(box, &QLineEdit::editingFinished, this, [this, index, box] { emit lineLeft(index, box->text()); });
        lines_[size_t(i)] = box;
        form->addRow(QStringLiteral("Line %1:").arg(i + 1), box);
    }
    logo_ = imprintBox("logoBox", {96, 96}, "The logo beside the imprint text, 1 by 1 inch", text);
    connect(logo_, &designer::PictureSlot::clicked, this, &ImprintTab::logoClicked);
    auto* textLayout = new QHBoxLayout(text);
    textLayout->addLayout(form, 1);
    textLayout->addWidget(logo_, 0, Qt::AlignTop);

    auto* orLabel = new QLabel("OR", this);
    orLabel->setAlignment(Qt::AlignCenter);

    auto* alone = new QGroupBox("  Image Only  ", this);
    wide_ = imprintBox("wideBox", {320, 80}, "A picture of 4 by 1 inches instead of the imprint text", alone);
    connect(wide_, &designer::PictureSlot::clicked, this, &ImprintTab::wideClicked);
    (new QVBoxLayout(alone))->addWidget(wide_, 0, Qt::AlignHCenter);

    auto* remove = new QPushButton("Remove Image", this);
    remove->setObjectName("RemoveImage");
    connect(remove, &QPushButton::clicked, this, &ImprintTab::removeClicked);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text);
    layout->addWidget(orLabel);
    layout->addWidget(alone);
    layout->addWidget(remove, 0, Qt::AlignLeft);
    layout->addStretch(1);

    // Last of the tab's controls, so it lies over all of them.
    blankCover_ = new QLabel("The imprint belongs to the month pages.", this);
    blankCover_->setObjectName("imprintBlankCover");
    static_cast<QLabel*>(blankCover_)->setAlignment(Qt::AlignCenter);
    blankCover_->setStyleSheet("background: palette(window); color: gray;");
    blankCover_->setAutoFillBackground(true);
    blankCover_->hide();
}

void ImprintTab::showLines(const std::array<QString, 4>& lines)
{
    for (int i = 0; i < 4; ++i)
        lines_[size_t(i)]->setText(lines[size_t(i)]);
}

QString ImprintTab::line(int index) const
{
    // An index outside 1 to 4 gives an empty string instead of reading past the array; line(4)
    // reads lines_[3].
    return index >= 1 && index <= 4 ? lines_[size_t(index - 1)]->text() : QString();
}

void ImprintTab::showPicture(const QString& file, bool asLogo)
{
    // Both boxes are set on each call, so no picture stays behind in the one not in use. An empty
    // file empties both, and the loop below then shows both hints.
    logo_->setFile(asLogo ? file : QString());
    wide_->setFile(asLogo ? QString() : file);
    for (designer::PictureSlot* box : {logo_, wide_})
        box->setHintVisible(box->file().isEmpty());
}

void ImprintTab::setBlankCover(bool on)
{
    // No layout manages the cover, so it is fitted to the tab here and again in resizeEvent().
    blankCover_->setGeometry(rect());
    blankCover_->setVisible(on);
    blankCover_->raise();
}

// Asks for the cover's own state: isVisible() would also be false while the tab itself is not on
// screen.
bool ImprintTab::blankCoverShown() const { return !blankCover_->isHidden(); }

void ImprintTab::resizeEvent(QResizeEvent*) { blankCover_->setGeometry(rect()); }

}  // namespace orl::wall
