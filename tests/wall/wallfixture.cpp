/*
 * Runs the designer without a user: open() builds it on a project and replaces its picture dialogs
 * with a callback that answers from the `saves` queue. Tests queue answers with dialogsWill(), act
 * on the designer, then read what was recorded in `dialogs` and `screens`.
 */
#include "wallfixture.h"

#include "platform/paths/paths.h"
#include "platform/tables/table.h"

#include <QDialog>

namespace orl::wall::test {

WallFixture::WallFixture()
{
    // Neighbour screens open nothing unless a test records them; the preview
    // and the start month dialog are the real ones.
    for (auto* field : {&links.screens.editdates, &links.screens.editdaypics, &links.screens.phonenumbers,
                        &links.screens.backcovertext, &links.screens.backcover3column, &links.screens.walldatetypes,
                        &links.screens.walldatestemplates, &links.screens.approval})
        *field = [](const ui::Context&, const QVariantList&, QWidget*) { return std::unique_ptr<ui::Screen>(); };
}

// The designer must go first: its callback uses `dialogs`, `saves` and `picture`, which are
// declared after it and so would be destroyed before it.
WallFixture::~WallFixture() { close(); }

picalendarwall& WallFixture::open(const QString& project, bool make)
{
    if (make) {
        makeWallProject(project);
        tables::Table& registry = session->open("lastpick");
        registry.appendValues({{"scalname", project}});
    }
    session->closeAll();  // the designer holds the tick lists for itself
    designer = std::make_unique<picalendarwall>(context(), QVariantList{project}, links, nullptr, today);
    designer->setPictureDialogs([this](pictures::PictureDialogKind kind, ui::Screen& opener, const QString& target,
                                       designer::PictureSaved saved) {
        dialogs.push_back({kind, target});
        // Each dialog uses up one answer, and an empty queue means cancel: after {true, false}, a
        // third dialog is cancelled too.
        const bool save = !saves.empty() && saves.front();
        if (!saves.empty())
            saves.pop_front();
        if (save) {
            const QString file = paths.resolveInside(paths.projectImagesDir(), target).value_or(QString());
            QImage image(400, 300, QImage::Format_RGB32);
            image.fill(pictureColour);
            if (picture.isNull())
                image.save(file, "JPG");
            else
                picture.save(file, "JPG", 100);
            // Called only after the image is written, so that whoever is told can read the new
            // file.
            saved();
        }
        opener.activate();  // the dialog has closed
    });
    return *designer;
}

void WallFixture::close()
{
    if (designer) {
        designer->close();
        designer.reset();
    }
}

void WallFixture::dialogsWill(std::initializer_list<bool> answers, const QColor& colour)
{
    // Answers are added behind those still waiting, but the colour replaces the old one at once,
    // for the waiting answers too.
    saves.insert(saves.end(), answers.begin(), answers.end());
    pictureColour = colour;
}

shell::ScreenFactory WallFixture::recorder(const QString& name)
{
    return [this, name](const ui::Context&, const QVariantList& values, QWidget*) -> std::unique_ptr<ui::Screen> {
        screens.push_back({name, values});
        return nullptr;
    };
}

}  // namespace orl::wall::test
