/*
 * Sets up card and poster projects and opens their designers with the outside world replaced by
 * recorders. A test first makes a project, which writes and registers its row, then opens it by
 * the same name; the opened designer already has its scripted dialogs and page viewer and has been
 * activated once. Clicks, previews and orders then end up in the fixture's dialogs, previewed and
 * approvals, which the tests read. Designers hold references into the fixture, so they must not
 * outlive it.
 */
#include "cardfixture.h"

#include "platform/ui/screen.h"
#include "samplepictures/drawnphoto.h"
#include "shell/newprojectstyles.h"

namespace orl::card::test {

namespace {

// A screen that records its opening values and closes at once.
class RecordedScreen : public ui::Screen {
public:
    RecordedScreen(const ui::Context& context, const QVariantList& values, QWidget* parent)
        : ui::Screen(context, values, parent) {}
};

}  // namespace

CardFixture::CardFixture()
{
    // The report layouts, as the build seeds the working folder.
    copyBuiltLayouts({"card*.*", "poster*.*"});
    links.approval = [this](const ui::Context& context, const QVariantList& values, QWidget* parent) {
        approvals.push_back(values);
        auto screen = std::make_unique<RecordedScreen>(context, values, parent);
        // Queued, so the rejection runs when events are next processed, after the caller has
        // received the screen.
        QMetaObject::invokeMethod(screen.get(), "reject", Qt::QueuedConnection);
        return std::unique_ptr<ui::Screen>(std::move(screen));
    };
}

void CardFixture::makeCard(const QString& name, const QString& layout, const QString& theme)
{
    shell::CardStyle style;
    style.theme = theme;
    makeCardProject(name, style);
    // Written after the project is made, because the style carries the theme but not the layout.
    setRowField("ccard", name, "layout", layout);
    registerProject(name);
}

void CardFixture::makePoster(const QString& name, const QString& layout)
{
    makePosterProject(name);
    setRowField("pposter", name, "layout", layout);
    registerProject(name);
}

void CardFixture::setRowField(const QString& table, const QString& project, const QString& field,
                              const QVariant& value)
{
    setRow(table, "it_calname", project, {}, 0, {{field, value}});
}

QString CardFixture::rowField(const QString& table, const QString& project, const QString& field)
{
    // The marker tells a missing row from a blank field, which reads as "".
    return storedText(table, "it_calname", project, {}, 0, field, QStringLiteral("<no row>"));
}

void CardFixture::withDialogs(ProductDesigner& designer)
{
    designer.setPictureDialogs([this](pictures::PictureDialogKind kind, ui::Screen& opener, const QString& target,
                                      designer::PictureSaved saved) {
        // Recorded before the script decides, so cancelled dialogs are listed too.
        dialogs.opened.push_back({kind, target});
        if (dialogs.saveNext) {
            const QString file = paths.resolve(target).value_or(QString());
            if (!dialogs.picture.isNull())
                dialogs.picture.save(file, "JPG", 100);
            else
                samplepictures::drawnPhoto(dialogs.pictureSize, int(dialogs.opened.size())).save(file, "JPG", 85);
            // Called once the file is written, so the designer finds the picture when the
            // activation below stores and shows it.
            saved();
        }
        // Runs after a cancel too, as the opener regains control either way.
        opener.activate();
    });
    designer.setPageViewer(std::make_unique<KeptPages>(previewed));
}

std::unique_ptr<orl::card::card> CardFixture::openCard(const QString& name)
{
    // Closes the fixture's own tables before the designer opens the project.
    session->closeAll();
    auto designer = std::make_unique<orl::card::card>(context(), QVariantList{name}, links);
    withDialogs(*designer);
    // Must follow withDialogs, so that the first activation already meets the scripted parts.
    designer->activate();
    return designer;
}

std::unique_ptr<orl::card::poster> CardFixture::openPoster(const QString& name)
{
    session->closeAll();
    auto designer = std::make_unique<orl::card::poster>(context(), QVariantList{name}, links);
    withDialogs(*designer);
    designer->activate();
    return designer;
}

}  // namespace orl::card::test
