/*
 * Builds the dialog's controls from its settings and runs its life from the picture picker to the
 * written JPEG. openPictureDialog() makes the dialog, ties its closing to the opener's and calls
 * start(), which checks the target, asks for a picture, loads it and runs the gate. The view holds
 * the picture as changed so far, while source_ keeps the one that was read, so that Reset and the
 * text redraw can begin again from it. A large photo may be shown reduced while the whole is still
 * being read; source() waits for that read. Save is governed by the gate and writes what the view
 * shows.
 */
#include "pictures/picturedialog.h"

#include "pictures/buttonfaces.h"
#include "pictures/effectbuttons.h"
#include "pictures/flagfile.h"
#include "platform/imaging/dialogeffects.h"
#include "platform/imaging/jpegwriter.h"
#include "platform/imaging/picturecache.h"
#include "platform/imaging/picturefile.h"
#include "platform/imaging/pictureview.h"
#include "platform/paths/paths.h"
#include "platform/ui/colour.h"
#include "platform/ui/fontanswer.h"
#include "platform/ui/services.h"
#include "platform/ui/windowrule.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTimer>
#include <QVBoxLayout>
#include <map>
#include <optional>
#include <utility>

namespace orl::pictures {
namespace {

constexpr int kZoomStep = 2;

// Effects on a large photo take a moment; the pointer says so.
class BusyCursor {
public:
    // Qt keeps override cursors on a stack, so each set needs exactly one restore. Tying the pair
    // to a scope keeps it balanced on early returns, and a copy would restore once too often.
    BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

// One row per scroll button. dx and dy go unchanged to the view's scrollBy, so a fast button moves
// 20 of its units where the plain one moves 1.
struct ScrollButton {
    const char* objectName;
    Face face;
    int dx;
    int dy;
};

constexpr ScrollButton kScrollButtons[] = {
    {"scrollUp", Face::ArrowUp, 0, -1},          {"scrollDown", Face::ArrowDown, 0, 1},
    {"scrollLeft", Face::ArrowLeft, -1, 0},      {"scrollRight", Face::ArrowRight, 1, 0},
    {"scrollFastUp", Face::FastUp, 0, -20},      {"scrollFastDown", Face::FastDown, 0, 20},
    {"scrollFastLeft", Face::FastLeft, -20, 0},  {"scrollFastRight", Face::FastRight, 20, 0},
};

}  // namespace

// The settings are kept by reference and must outlive the dialog. The target is only stored here;
// start() resolves it and asks for the picture. The flag table is reached through the opener's own
// tables.
PictureDialog::PictureDialog(const PictureDialogSettings& settings, ui::Screen& opener,
                             const QString& target)
    : ui::Screen(opener.context(), {target}, opener.tables(), &opener),
      settings_(settings),
      whattocallfile_(target),
      flags_(std::make_unique<FlagFile>(opener.tables()))
{
    setObjectName(settings.name);
    setWindowTitle(settings.caption);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    buildControls();
}

// Defined here and not in the header, because the header only declares FlagFile and unique_ptr
// needs the full type to delete it.
PictureDialog::~PictureDialog() = default;

QPushButton* PictureDialog::button(const QString& objectName, const QString& caption)
{
    auto* b = new QPushButton(caption, this);
    b->setObjectName(objectName);
    // Push buttons in a QDialog are auto-default, so without this Enter in the text line would
    // press one of them.
    b->setAutoDefault(false);
    return b;
}

void PictureDialog::buildControls()
{
    auto* zoomIn = button("zoomIn", {});
    zoomIn->setToolTip("Zoom In");
    zoomIn->setIcon(faceIcon(paths(), Face::ZoomIn));
    connect(zoomIn, &QPushButton::clicked, this, [this] { zoom(kZoomStep); });
    auto* zoomOut = button("zoomOut", {});
    zoomOut->setToolTip("Zoom Out");
    zoomOut->setIcon(faceIcon(paths(), Face::ZoomOut));
    connect(zoomOut, &QPushButton::clicked, this, [this] { zoom(-kZoomStep); });

    save_ = button("save", "  Save");
    save_->setIcon(faceIcon(paths(), Face::Save));
    // Off until the first gate has run, so nothing can be saved before a picture has been
    // measured.
    save_->setEnabled(false);
    connect(save_, &QPushButton::clicked, this, &PictureDialog::save);
    auto* cancel = button("cancel", "Cancel");
    connect(cancel, &QPushButton::clicked, this, [this] { done(Rejected); });
    auto* different = button("selectDifferent", " Select Different Image");
    different->setIcon(faceIcon(paths(), Face::Browse));
    connect(different, &QPushButton::clicked, this, &PictureDialog::selectDifferentImage);

    zoomNotice_ = new QLabel("Must Zoom In Image before you can Save", this);
    zoomNotice_->setObjectName("zoomNotice");
    zoomNotice_->setWordWrap(true);
    zoomNotice_->setFrameStyle(QFrame::Box | QFrame::Plain);
    zoomNotice_->setMargin(4);
    zoomNotice_->setMaximumWidth(220);
    zoomNotice_->setVisible(false);
    hint_ = new QLabel(settings_.hint, this);
    hint_->setObjectName("hintLabel");
    hint_->setWordWrap(true);
    hint_->setMaximumWidth(220);
    hint_->setVisible(false);

    // The notice and the hint keep their room while hidden, so nothing moves
    // under the pointer when a zoom step hides the notice.
    for (QLabel* label : {zoomNotice_, hint_}) {
        QSizePolicy policy = label->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        label->setSizePolicy(policy);
    }
    auto* zoomRow = new QHBoxLayout;
    zoomRow->addWidget(zoomIn, 0, Qt::AlignTop);
    zoomRow->addWidget(zoomOut, 0, Qt::AlignTop);
    zoomRow->addStretch();
    auto* notices = new QVBoxLayout;
    // Both labels exist in every dialog, so applyGate() needs no null checks. One that is left out
    // of the layout also stays hidden, because runGate() gives no value for it.
    if (settings_.zoomNotice)
        notices->addWidget(zoomNotice_);
    if (!settings_.hint.isEmpty())
        notices->addWidget(hint_);
    zoomRow->addLayout(notices);

    auto* commands = new QHBoxLayout;
    commands->addWidget(different);
    commands->addStretch();
    commands->addWidget(save_);
    commands->addWidget(cancel);

    auto* left = new QVBoxLayout;
    left->addWidget(buildViewWithScrollButtons(), 0, Qt::AlignHCenter);
    left->addLayout(zoomRow);
    left->addStretch();
    left->addLayout(commands);

    auto* right = new QVBoxLayout;
    right->addWidget(buildEffectsGroup());
    if (settings_.textPanel)
        right->addWidget(buildTextPanel());
    right->addStretch();

    auto* main = new QHBoxLayout(this);
    main->addLayout(left);
    main->addLayout(right);
}

QWidget* PictureDialog::buildViewWithScrollButtons()
{
    auto* box = new QWidget(this);
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    view_ = new imaging::PictureView(settings_.viewSize(), box);
    view_->setObjectName("view");
    // Queued: the view may take the whole picture while it paints.
    connect(view_, &imaging::PictureView::wholePictureRead, this, &PictureDialog::onWholePictureRead,
            Qt::QueuedConnection);
    // One Zoom In takes a picture of another shape than the slot's past the
    // gate, filling the view.
    view_->setZoomInReach(minimumFor(settings_, GateStage::Zoom).expandedTo(settings_.viewSize()));

    // Keyed by object name, so the pairs below can place the buttons in another order than the
    // table's. The names must match it: operator[] yields a null button for one it does not know.
    std::map<QString, QPushButton*> scroll;
    for (const ScrollButton& s : kScrollButtons) {
        auto* b = button(s.objectName, {});
        b->setIcon(faceIcon(paths(), s.face));
        b->setFixedSize(30, 30);
        connect(b, &QPushButton::clicked, this, [this, dx = s.dx, dy = s.dy] { view_->scrollBy(dx, dy); });
        scroll[s.objectName] = b;
    }
    auto pair = [&](const char* first, const char* second, Qt::Orientation o) {
        auto* w = new QWidget(box);
        QBoxLayout* l = o == Qt::Horizontal ? static_cast<QBoxLayout*>(new QHBoxLayout(w))
                                            : static_cast<QBoxLayout*>(new QVBoxLayout(w));
        l->setContentsMargins(0, 0, 0, 0);
        l->setSpacing(2);
        l->addWidget(scroll[first]);
        l->addWidget(scroll[second]);
        return w;
    };
    grid->addWidget(pair("scrollFastUp", "scrollUp", Qt::Horizontal), 0, 1, Qt::AlignHCenter);
    grid->addWidget(pair("scrollFastLeft", "scrollLeft", Qt::Horizontal), 1, 0, Qt::AlignVCenter);
    grid->addWidget(view_, 1, 1, Qt::AlignCenter);
    grid->addWidget(pair("scrollRight", "scrollFastRight", Qt::Horizontal), 1, 2, Qt::AlignVCenter);
    grid->addWidget(pair("scrollDown", "scrollFastDown", Qt::Horizontal), 2, 1, Qt::AlignHCenter);
    return box;
}

QWidget* PictureDialog::buildEffectsGroup()
{
    auto* group = new QGroupBox("  Image Effects  ", this);
    group->setObjectName("effectsGroup");
    auto* grid = new QGridLayout(group);
    int index = 0;
    for (const EffectButton& e : effectButtonsFor(settings_)) {
        auto* b = button(e.objectName, e.caption);
        b->setToolTip(e.tooltip);
        if (e.face)
            b->setIcon(faceIcon(paths(), *e.face));
        if (e.effect)
            connect(b, &QPushButton::clicked, this, [this, effect = *e.effect] { applyEffect(effect); });
        else
            connect(b, &QPushButton::clicked, this, &PictureDialog::reloadSource);
        grid->addWidget(b, index / 2, index % 2);
        ++index;
    }
    return group;
}

QWidget* PictureDialog::buildTextPanel()
{
    auto* group = new QGroupBox("  Add Text to Image ", this);
    group->setObjectName("textPanel");
    auto* layout = new QVBoxLayout(group);
    textEdit_ = new QLineEdit(group);
    textEdit_->setObjectName("textEdit");
    // Typing only records the text. It reaches the picture when a button of this panel calls
    // redrawText().
    connect(textEdit_, &QLineEdit::textChanged, this, [this](const QString& t) { stext_ = t; });
    layout->addWidget(textEdit_);
    auto* note = new QLabel("After typing in text, click on a button below to activate it.", group);
    note->setWordWrap(true);
    layout->addWidget(note);

    auto* colour = button("textColor", "Color");
    colour->setIcon(faceIcon(paths(), Face::FontColor));
    connect(colour, &QPushButton::clicked, this, &PictureDialog::pickTextColour);
    // "&&": a single "&" would underline the next letter as a shortcut.
    auto* font = button("fontSize", "Font && Size");
    font->setIcon(faceIcon(paths(), Face::FontSize));
    connect(font, &QPushButton::clicked, this, &PictureDialog::pickFont);

    // Each text-box button changes the box, then draws the text afresh.
    struct BoxButton {
        const char* objectName;
        const char* caption;
        std::optional<Face> face;
        void (*change)(TextBox&);
        int row;
        int column;
    };
    const BoxButton sizeButtons[] = {
        {"widthUp", "Textbox Width +", {}, [](TextBox& b) { b.changeWidth(TextBox::kStep); }, 1, 0},
        {"widthDown", "Textbox Width -", {}, [](TextBox& b) { b.changeWidth(-TextBox::kStep); }, 1, 1},
        {"heightUp", "Textbox Height +", {}, [](TextBox& b) { b.changeHeight(TextBox::kStep); }, 2, 0},
        {"heightDown", "Textbox Height -", {}, [](TextBox& b) { b.changeHeight(-TextBox::kStep); }, 2, 1},
    };
    const BoxButton moveButtons[] = {
        {"textUp", "", Face::ArrowUp, [](TextBox& b) { b.moveUp(); }, 0, 1},
        {"textLeft", "", Face::ArrowLeft, [](TextBox& b) { b.moveLeft(); }, 1, 0},
        {"textRight", "", Face::ArrowRight, [](TextBox& b) { b.moveRight(); }, 1, 2},
        {"textDown", "", Face::ArrowDown, [](TextBox& b) { b.moveDown(); }, 2, 1},
    };
    auto add = [this](const BoxButton& entry, QGridLayout* into) {
        auto* b = button(entry.objectName, entry.caption);
        if (entry.face) {
            b->setIcon(faceIcon(paths(), *entry.face));
            b->setFixedSize(30, 30);
        }
        // Copies the function pointer and not the entry: the tables are locals of this method and
        // are gone by the time of a click. The box is changed first, since redrawText() reads it.
        connect(b, &QPushButton::clicked, this, [this, change = entry.change] {
            change(textBox_);
            redrawText();
        });
        into->addWidget(b, entry.row, entry.column);
    };
    // Rows and columns in the tables are those of the grid each is added to. The size buttons
    // start at row 1 because Color and Font take row 0; the arrows have a grid of their own and
    // form a cross around its empty middle.
    auto* grid = new QGridLayout;
    grid->addWidget(colour, 0, 0);
    grid->addWidget(font, 0, 1);
    for (const BoxButton& entry : sizeButtons)
        add(entry, grid);
    auto* moves = new QGridLayout;
    for (const BoxButton& entry : moveButtons)
        add(entry, moves);
    layout->addLayout(grid);
    auto* moveRow = new QHBoxLayout;
    moveRow->addStretch();
    moveRow->addLayout(moves);
    moveRow->addStretch();
    layout->addLayout(moveRow);
    return group;
}

bool PictureDialog::start()
{
    // Checked before the picker opens, so the user is not asked for a picture that could not be
    // saved under this name.
    const auto target = paths().resolveInside(paths().projectImagesDir(), whattocallfile_);
    if (!target) {
        showProblem(QString("The picture cannot be saved as \"%1\": it lies outside the project "
                            "pictures folder.")
                        .arg(whattocallfile_));
        return false;
    }
    targetPath_ = *target;

    swhatfile_ = services().pickPictureFile();
    if (swhatfile_.trimmed().isEmpty()) {
        wehaveimage_ = false;
        return false;
    }
    // Means that a file was picked, not that it could be read. After a failed load the dialog
    // still opens, with Save off, and another image can be selected.
    wehaveimage_ = true;
    loadSource(swhatfile_);
    // The gate and the text box both measure the displayed picture, so they come after the load.
    // The flag table is opened last, so a dialog that closes unseen never touches it.
    applyGate(GateStage::Load);
    setTextDefaults();
    flags_->open();
    return true;
}

bool PictureDialog::loadSource(const QString& file)
{
    const BusyCursor busy;
    imaging::StagedPicture loaded = imaging::loadPictureInStages(file, settings_.viewSize());
    if (!loaded.now.ok()) {
        showProblem(loaded.now.error);
        return false;
    }
    // Reached only with a readable picture, so a failed pick leaves source, future and view as
    // they were. source_ must be cleared: source() asks the future only while source_ is null, and
    // would otherwise go on giving the previous photo.
    source_ = {};
    sourceBeingRead_ = loaded.whole;
    // A staged photo goes to the view with its full size and the running read, and source_ stays
    // null until source() needs it. Otherwise the picture is complete and serves both; QImage
    // shares its pixels until one side changes them.
    if (loaded.staged())
        view_->setPicture(std::move(loaded.now.image), loaded.wholeSize, loaded.whole);
    else
        view_->setPicture(source_ = std::move(loaded.now.image));
    return true;
}

// result() blocks until the read has ended, so the first Reset or text redraw after a staged load
// may wait; later calls find source_ filled. The image returned can still be null, so callers test
// it before use.
const QImage& PictureDialog::source()
{
    if (sourceBeingRead_.isValid() && source_.isNull())
        source_ = sourceBeingRead_.result().image;
    return source_;
}

// The call is queued, so another image may have been selected since the signal was sent. The view
// then has a picture again, and the old news is dropped.
void PictureDialog::onWholePictureRead()
{
    // Only a photo that turned out damaged or unreadable after its stand-in
    // was shown is news here.
    if (!sourceBeingRead_.isValid() || view_->hasPicture())
        return;
    // Taking the future out makes the message appear once: a further call finds no valid future
    // and returns.
    const QString error = std::exchange(sourceBeingRead_, {}).result().error;
    applyGate(GateStage::Load);  // as for a picture that could not be read at all
    showProblem(error);
}

void PictureDialog::showProblem(const QString& text)
{
    services().message(settings_.caption, text, ui::Icon::Exclamation);
}

void PictureDialog::applyGate(GateStage stage)
{
    // A picture the view does not show has no displayed size, so it never passes.
    const GateOutcome outcome = runGate(settings_, stage, view_->displayedSize());
    save_->setEnabled(outcome.saveEnabled);
    // Tests whether the gate has a say, not what it says: a present false hides the label, while
    // nullopt leaves it alone.
    if (outcome.noticeShown)
        zoomNotice_->setVisible(*outcome.noticeShown);
    if (outcome.hintShown)
        hint_->setVisible(*outcome.hintShown);
}

void PictureDialog::zoom(int step)
{
    view_->zoomBy(step);
    // Runs after steps in both directions, on the size the step has produced: zooming out can
    // switch Save off again and bring the notice back.
    applyGate(GateStage::Zoom);
}

void PictureDialog::applyEffect(imaging::Effect effect)
{
    const BusyCursor busy;
    const double unit = imaging::viewUnit(view_->geometry());
    // Drawn once outside the lambda, so the change uses the same seed even if it is run more than
    // once.
    const quint64 seed = QRandomGenerator::global()->generate64();
    view_->changePicture([&](QImage& picture) { imaging::applyEffect(picture, effect, unit, seed); });
}

void PictureDialog::reloadSource()
{
    // source() fills source_ as it goes, which is why the next line can use the member. The view
    // then loses both the effects and any text drawn so far.
    if (!source().isNull())
        view_->setPicture(source_);
}

void PictureDialog::selectDifferentImage()
{
    const QString answer = services().pickPictureFile();
    // The picker has gone: the dialog, not the designer under it, is in front.
    ui::bringToFront(*this);
    if (answer.trimmed().isEmpty())
        return;
    // A picture that cannot be read ends the step here, so the one on show keeps its gate result
    // and its file name.
    if (!loadSource(answer))
        return;
    // Set only after a successful load: save() measures this file to choose the quality factor, so
    // it has to name the picture on show.
    swhatfile_ = answer;
    applyGate(GateStage::NewPick);
    // Has an effect here only if no earlier picture could be read. Otherwise the text box keeps
    // the place, size and font the user gave it.
    setTextDefaults();
}

void PictureDialog::setTextDefaults()
{
    // Once, from the first picture that could be read.
    if (!settings_.textPanel || textDefaultsSet_ || !view_->hasPicture())
        return;
    textBox_ = TextBox::atLoad(view_->displayedSize());
    textDefaultsSet_ = true;
}

// Starts from the source each time, so the new text replaces the last one instead of being drawn
// over it. Effects applied before are lost with it; those applied afterwards act on picture and
// text together.
void PictureDialog::redrawText()
{
    if (source().isNull())
        return;
    // Made before the first change and held to the end of the method, so the bare picture is not
    // painted between the two steps.
    const imaging::RepaintSuspension suspension(*view_);
    view_->setPicture(source_);
    // The text box is laid out against the displayed size, but the text is drawn into the picture
    // itself: a fitted scale of 0.25 gives a factor of 4. It is read after setPicture(), so that
    // it belongs to the picture being drawn on.
    const double pictureScale = 1.0 / view_->geometry().fittedScale();
    const imaging::OverlayText overlay = textBox_.overlay(stext_);
    view_->changePicture([&](QImage& picture) { imaging::drawText(picture, overlay, pictureScale); });
}

void PictureDialog::pickTextColour()
{
    const int picked = services().pickColor();
    // A negative number stands for no choice; the colour and the picture then stay as they are.
    if (picked < 0)
        return;
    textBox_.colour = ui::toQColor(picked);
    redrawText();
}

void PictureDialog::pickFont()
{
    // The chosen style is not taken: only the face and the size.
    const ui::PickedFont picked = ui::parseFontAnswer(services().pickFont({QString(), 10, QString()}));
    // Both parts must be usable before either is stored, so an empty or partial answer changes
    // nothing and draws nothing.
    if (picked.size <= 0 || picked.face.trimmed().isEmpty())
        return;
    textBox_.fontName = picked.face.trimmed();
    textBox_.fontSize = picked.size;
    redrawText();
}

void PictureDialog::save()
{
    // The gate's verdict lives in the button's enabled state, so this holds the size rule for a
    // call that does not come from a click.
    if (!save_->isEnabled())
        return;
    const QImage cropped = view_->visiblePart();
    if (cropped.isNull())
        return;  // the whole picture could not be read after all: the user is told
    // The size is that of the picked file on disk, not of the cropped picture, so zooming or
    // scrolling does not alter the factor.
    const int factor = qualityFactorFor(settings_, imaging::fileSizeOnDisk(swhatfile_));
    QDir().mkpath(QFileInfo(targetPath_).absolutePath());
    const imaging::SaveResult result = imaging::saveJpeg(cropped, targetPath_, factor);
    // On failure the dialog stays open with the picture intact, so the user can try again; no
    // signal is sent and the flag is not set.
    if (!result.ok()) {
        showProblem(result.error);
        return;
    }
    // The order matters. Old cached copies go before the signal, so that listeners do not meet
    // them. The flag is set before done(), because closing also closes the flag table, and
    // setFormran() would open it again.
    imaging::dropCachedCopies(targetPath_);
    emit pictureWritten(targetPath_, cropped);
    flags_->setFormran();
    done(Accepted);
}

void PictureDialog::onActivated()
{
    // Only a dialog for which no file was picked closes itself here; one whose file could not be
    // read stays open.
    if (!wehaveimage_)
        close();
}

void PictureDialog::onClosing() { flags_->close(); }

PictureDialog* openPictureDialog(PictureDialogKind kind, ui::Screen& opener, const QString& target)
{
    auto* dialog = new PictureDialog(settingsFor(kind), opener, target);
    // The closing links are made before start(), so that they also serve a dialog that ends
    // unseen. deleteLater waits for the event loop, because the signal comes from the dialog
    // itself, whose code may still be running.
    QObject::connect(dialog, &ui::Screen::closed, dialog, &QObject::deleteLater);
    // Queued, so that the opener's own code after this call runs first, as
    // it would when the window manager hands the activation back.
    QObject::connect(dialog, &ui::Screen::closed, &opener, [&opener] {
        // With the opener as context, the timer's call is dropped if the opener is destroyed
        // before it fires.
        QTimer::singleShot(0, &opener, [&opener] {
            opener.activateWindow();
            opener.activate();
        });
    });
    QObject::connect(&opener, &ui::Screen::closed, dialog, &QWidget::close);

    if (!dialog->start()) {
        // The dialog is on its way to deletion, so the caller gets nullptr. A pointer returned
        // below likewise holds only until the dialog closes.
        dialog->done(QDialog::Rejected);
        return nullptr;
    }
    dialog->showModeless();
    return dialog;
}

}  // namespace orl::pictures
