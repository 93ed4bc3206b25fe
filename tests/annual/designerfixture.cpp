#include "designerfixture.h"

#include "designer/thumbnailpicker.h"
#include "platform/ui/clickablelabel.h"
#include "platform/ui/screen.h"
#include "support/realinput.h"

#include <QImage>
#include <QProcess>
#include <QTimer>

namespace orl::annual::test {

DesignerFixture::DesignerFixture()
{
    copyBuiltLayouts({"*.lay", "*.dbt"});
    linkPageDescriptions();
}

void DesignerFixture::makeAnnualProject(const QString& name, int year)
{
    // The qualifier is needed: this method hides the one of the same name in the base, and a plain
    // call would call itself without end.
    SeededTree::makeAnnualProject(name, year);
    registerProject(name);
    session->closeAll();
}

void DesignerFixture::makeCdProject(const QString& name, const QString& startMonth, int startYear)
{
    SeededTree::makeCdProject(name, startMonth, startYear);
    registerProject(name);
    session->closeAll();
}

QVariant DesignerFixture::stored(const QString& table, const QString& keyField, const QString& project,
                                 const QString& numberField, int number, const QString& field)
{
    // A missing row becomes an invalid QVariant, which reads as empty text, 0 or false, so callers
    // need no check of their own.
    return SeededTree::stored(table, keyField, project, numberField, number, field).value_or(QVariant());
}

QString DesignerFixture::storedText(const QString& table, const QString& keyField, const QString& project,
                                    const QString& numberField, int number, const QString& field)
{
    // Trimming lets a value padded with blanks compare equal to the plain text a test expects.
    return stored(table, keyField, project, numberField, number, field).toString().trimmed();
}

QVariant DesignerFixture::storedTheme(const QString& name, const QString& field)
{
    return stored("csettings", "themename", name, QString(), 0, field);
}

void DesignerFixture::writePicture(const QString& stored, const QColor& colour, QSize size)
{
    const auto file = paths.resolve(stored);
    // An ASSERT leaves this function and not its caller, so after a failure here the test goes on
    // without the picture.
    ASSERT_TRUE(file.has_value()) << stored.toStdString();
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    ASSERT_TRUE(image.save(*file, "JPG"));
}

DesignerOpeners DesignerFixture::scriptedOpeners(Product product)
{
    // The real openers are kept for the preview, the one screen a test can ask to have made for
    // real.
    DesignerOpeners real = product == Product::Annual ? annualOpeners({}) : cdcaseOpeners({});
    DesignerOpeners o;
    // A modal screen closes as soon as it has been shown, after `run`.
    auto closingSoon = [](std::unique_ptr<ui::Screen> screen, std::function<void(ui::Screen&)> run) {
        // The plain pointer is taken before the screen is passed on. The caller owns the screen;
        // the timer just refers to it.
        ui::Screen* s = screen.get();
        // With no delay, this runs once the event loop turns, when the modal screen is already up.
        // Naming the screen as context cancels the call if the screen is destroyed first.
        QTimer::singleShot(0, s, [s, run] {
            if (run)
                run(*s);
            s->done(0);
        });
        return screen;
    };
    auto scripted = [this, closingSoon](const QString& what, std::function<void(const QVariantList&)> onClose = {}) {
        return [this, what, closingSoon, onClose](const ui::Context& context, const QVariantList& values,
                                                  QWidget* parent) -> std::unique_ptr<ui::Screen> {
            // Recorded as the screen is made, so last() finds the opening even while the screen is
            // still up.
            opened.push_back({what, values});
            auto screen = std::make_unique<ui::Screen>(context, values, parent);
            return closingSoon(std::move(screen), [values, onClose](ui::Screen&) {
                if (onClose)
                    onClose(values);
            });
        };
    };
    o.preview = [this, real, closingSoon](const ui::Context& context, const QVariantList& values,
                                          QWidget* parent) -> std::unique_ptr<ui::Screen> {
        opened.push_back({"preview", values});
        // Looked at on each opening, so realPreview() also works on a designer that is already
        // open.
        if (!previewRun_)
            return closingSoon(std::make_unique<ui::Screen>(context, values, parent), {});
        return closingSoon(real.preview(context, values, parent), previewRun_);
    };
    o.startDate = scripted("startDate", [this](const QVariantList& values) {
        if (startDateClose)
            startDateClose(values);
    });
    o.editdates = scripted("editdates");
    o.approval = [this](const ui::Context& context, const QVariantList& values,
                        QWidget* parent) -> std::unique_ptr<ui::Screen> {
        opened.push_back({"approval", values});
        return std::make_unique<ui::Screen>(context, values, parent);
    };
    o.pictures = [this](pictures::PictureDialogKind kind, ui::Screen& designer, const QString& target,
                        designer::PictureSaved saved) {
        opened.push_back({pictures::settingsFor(kind).name, {target}});
        if (dialogSaves) {
            // A prepared picture is saved at quality 100 to stay close to its pixels; otherwise a
            // small one of a single colour is written.
            if (dialogPicture.isNull())
                writePicture(target, dialogColour);
            else
                dialogPicture.save(paths.resolve(target).value_or(QString()), "JPG", 100);
            // Comes after the file is written and before the designer is activated, so the slot
            // knows of the picture when the activation stores the month.
            if (saved)
                saved();
        }
        // The designer becomes active again as the dialog closes.
        designer.activate();
    };
    o.themeEditor = [this](ui::Screen&, const themes::ThemePanel::EditorRequest& request) {
        opened.push_back({"templateselector", {request.themeRecord, request.samplePhoto}});
        return QString();
    };
    return o;
}

void clickThumbnail(QWidget& screen, const QString& code)
{
    auto* picker = screen.findChild<designer::ThumbnailPicker*>();
    ASSERT_NE(picker, nullptr);
    QWidget* thumbnail = picker->thumbnail(code);
    ASSERT_NE(thumbnail, nullptr) << code.toStdString();
    // The window must be up before the tabs can be clicked, and the tabs must be open before the
    // thumbnail can receive a click.
    ASSERT_TRUE(orl::test::real::showForInput(&screen));
    ASSERT_TRUE(orl::test::real::showTabsHolding(thumbnail)) << code.toStdString();
    ASSERT_TRUE(orl::test::real::click(thumbnail)) << code.toStdString();
}

int pdfImageCount(const QString& file)
{
    QProcess p;
    p.start("pdfimages", {"-list", file});
    // Waits at most 30 seconds. If the tool cannot be started there is no output, and the count
    // comes out as 0.
    p.waitForFinished(30000);
    const QStringList lines = QString::fromUtf8(p.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    // Two heading lines, then one line per image.
    return std::max(0, int(lines.size()) - 2);
}

const Opened* DesignerFixture::last(const QString& what) const
{
    // Searched from the newest back. The pointer leads into `opened`, so use it before another
    // opening is added or the list is cleared.
    for (auto it = opened.rbegin(); it != opened.rend(); ++it)
        if (it->what == what)
            return &*it;
    return nullptr;
}

}  // namespace orl::annual::test
