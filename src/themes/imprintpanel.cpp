/*
 * Keeps the imprint lines and picture of the designer's current cannualimages row. Typed text goes
 * from a line box to the row when editing ends, and again before a picture dialog opens, so the
 * choice between logo and wide picture rests on what the user sees. The picture path goes to the
 * host, whose save stores it. The panel owns no table and looks the row up at each use.
 */
#include "themes/imprintpanel.h"

#include "platform/imaging/picturecache.h"
#include "platform/tables/session.h"
#include "platform/tables/table.h"
#include "platform/ui/screen.h"
#include "platform/ui/services.h"
#include "shell/basecontrols.h"
#include "shell/requiredopeners.h"
#include "platform/ui/fieldbox.h"
#include "themes/picturefiles.h"
#include "themes/previewparts.h"

#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace orl::themes {

namespace {

const QString kTitle = QStringLiteral("Orlenda");
constexpr const char* kLineFields[] = {"it_co1txt", "it_co2txt", "it_co3txt", "it_co4txt"};

PictureBox* pictureBox(const QString& objectName, const QSize& size, QWidget* parent)
{
    auto* box = new PictureBox(objectName, parent);
    box->setFixedSize(size);
    box->setCursor(Qt::PointingHandCursor);
    box->setAutoFillBackground(true);
    QPalette p = box->palette();
    p.setColor(QPalette::Window, Qt::white);
    box->setPalette(p);
    return box;
}

}  // namespace

ImprintPanel::ImprintPanel(ImprintPanelHost& host, SponsorDialogOpener opener, QWidget* parent)
    : QWidget(parent), host_(host), opener_(std::move(opener))
{
    // Checked before any control exists, as both picture clicks call the opener.
    shell::requireOpeners(QStringLiteral("The imprint panel"), {{QStringLiteral("picture dialog"), bool(opener_)}});
    setObjectName("imprintPanel");

    auto* textFrame = new QGroupBox("  Imprint Text and Optional Logo  ", this);
    auto* textLayout = new QHBoxLayout(textFrame);
    auto* form = new QFormLayout;
    for (int i = 0; i < 4; ++i) {
        auto* box = new QLineEdit(textFrame);
        box->setObjectName(QString("line%1").arg(i + 1));
        // The index is captured by value, because the signal fires long after the loop variable is
        // gone.
        connect(box, &QLineEdit::editingFinished, this, [this, i] { guarded([&] { writeLine(i); }); });
        lines_[size_t(i)] = box;
        form->addRow(QString("Line %1:").arg(i + 1), box);
    }
    textLayout->addLayout(form, 1);
    // 1 by 1 inch, and 4 by 1 inch below.
    logo_ = pictureBox("logoPicture", QSize(72, 72), textFrame);
    textLayout->addWidget(logo_, 0, Qt::AlignTop);
    connect(logo_, &PictureBox::clicked, this, &ImprintPanel::chooseLogo);

    auto* orLabel = new QLabel("OR", this);
    orLabel->setAlignment(Qt::AlignCenter);

    auto* wideFrame = new QGroupBox("  Image Only  ", this);
    auto* wideLayout = new QHBoxLayout(wideFrame);
    wide_ = pictureBox("widePicture", QSize(288, 72), wideFrame);
    wideLayout->addWidget(wide_, 0, Qt::AlignCenter);
    connect(wide_, &PictureBox::clicked, this, &ImprintPanel::chooseWidePicture);

    auto* remove = new shell::scommand("Remove Image", this);
    remove->setObjectName("removeImage");
    // Keeps Enter in a line box from pressing this button when the panel sits in a dialog.
    remove->setAutoDefault(false);
    connect(remove, &QPushButton::clicked, this, &ImprintPanel::removeImage);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(textFrame);
    layout->addWidget(orLabel);
    layout->addWidget(wideFrame);
    layout->addWidget(remove, 0, Qt::AlignLeft);
    layout->addStretch(1);

    refresh();
    showImprintPicture();
}

// Turns a table error into a message, so that it does not escape into Qt's event loop. The rest of
// the work is skipped, but the caller runs on after this returns.
void ImprintPanel::guarded(const std::function<void()>& work)
{
    try {
        work();
    } catch (const tables::TableError& e) {
        host_.designer().services().message(kTitle, QString::fromStdString(e.what()), ui::Icon::Stop);
    }
}

// Null when the table is not open or stands before the first or past the last row; callers must
// test for it.
tables::Table* ImprintPanel::row() const
{
    tables::Table* t = host_.designer().tables().find("cannualimages");
    return t && !t->eof() && !t->bof() ? t : nullptr;
}

// A project named "Oak Hill " gives ProjectImages\Oak Hill_sponsorimage.jpg: the name is trimmed
// first.
QString ImprintPanel::targetPath() const
{
    return "ProjectImages\\" + host_.projectName().trimmed() + "_sponsorimage.jpg";
}

void ImprintPanel::refresh()
{
    const tables::Table* t = row();
    for (int i = 0; i < 4; ++i) {
        QLineEdit* box = lines_[size_t(i)];
        if (t)
            ui::limitToField(box, *t, kLineFields[i]);
        box->setText(t ? t->trimmed(kLineFields[i]) : QString());
        box->setModified(false);
        // Without the project's row there is nowhere to keep a line.
        box->setEnabled(t != nullptr);
    }
}

// Writes only what the user has changed. editingFinished can come for Enter and again when the
// focus leaves; the cleared modified flag makes the second call do nothing.
void ImprintPanel::writeLine(int index)
{
    QLineEdit* box = lines_[size_t(index)];
    tables::Table* t = row();
    if (!t || !box->isModified())
        return;
    t->replace(kLineFields[index], box->text());
    box->setModified(false);
    // Line 1 decides in which box the picture shows.
    if (index == 0)
        showImprintPicture();
}

// A click on a picture need not take the focus from a line, so its text may not have been written
// yet.
void ImprintPanel::writeTypedLines()
{
    for (int i = 0; i < 4; ++i)
        writeLine(i);
}

void ImprintPanel::showImprintPicture()
{
    // Both boxes are emptied first, so each early return below leaves no old picture, and the two
    // never show one together.
    logo_->setFile({});
    wide_->setFile({});
    const tables::Table* t = row();
    if (!t)
        return;
    const QString file = pictureFileToShow(host_.designer().paths(), t->text("it_coimg"));
    if (file.isEmpty() || !QFileInfo(file).isFile())
        return;
    if (t->trimmed("it_co1txt").isEmpty())
        wide_->setFile(file);
    else
        logo_->setFile(file);
}

// The target is worked out once, so the dialog and the host get the same path. The opener returns
// at once, so the host has the path while the dialog may still be open.
void ImprintPanel::openDialog(SponsorDialog dialog)
{
    // A file the dialog rewrites must be read afresh when next shown.
    imaging::dropAllCachedCopies();
    const QString target = targetPath();
    opener_(dialog, host_.designer(), target);
    host_.setImprintPicturePath(target);
}

void ImprintPanel::chooseLogo()
{
    guarded([&] { writeTypedLines(); });
    openDialog(SponsorDialog::OneByOne);
}

void ImprintPanel::chooseWidePicture()
{
    // Stays false when the user declines or a table error cuts the work short, and then no dialog
    // opens.
    bool go = false;
    guarded([&] {
        writeTypedLines();
        tables::Table* t = row();
        if (!t || t->trimmed("it_co1txt").isEmpty()) {
            go = true;
            return;
        }
        // The second button, No, is the default, so a hasty Enter keeps the text.
        const ui::Answer answer = host_.designer().services().ask(
            kTitle,
            "You have imprint text above. Using this larger image will delete that text and is image only. "
            "Are you sure?",
            ui::Icon::Exclamation, ui::Buttons::YesNo, ui::DefaultButton::Second);
        if (answer != ui::Answer::Yes)
            return;
        for (const char* field : kLineFields)
            t->replace(field, QString());
        // Empties the boxes as well, so that no old text is left on screen to be typed on and
        // written back.
        refresh();
        go = true;
    });
    if (go)
        openDialog(SponsorDialog::FourByOne);
}

// Clears the path in both places that hold it, the row and the host; otherwise the designer's next
// save would write the old one back.
void ImprintPanel::removeImage()
{
    guarded([&] {
        if (tables::Table* t = row())
            t->replace("it_coimg", QString());
    });
    // The picture file stays on disk; choosing a picture again overwrites it.
    host_.setImprintPicturePath({});
    logo_->setFile({});
    wide_->setFile({});
    host_.loadpics();
    refresh();
}

}  // namespace orl::themes
