#include "cardfixture.h"

#include <QDir>
#include <QFile>

#include "platform/tables/compare.h"
#include "platform/tables/table.h"
#include "platform/ui/screen.h"
#include "samplepictures/drawnphoto.h"
#include "shell/newprojectrows.h"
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
    const QDir built(QStringLiteral(ORLENDA_BINARY_DIR "/layouts"));
    for (const QString& file : built.entryList({"card*.*", "poster*.*"}, QDir::Files))
        QFile::copy(built.filePath(file), paths.sourcesDir() + u'/' + file);
    links.approval = [this](const ui::Context& context, const QVariantList& values, QWidget* parent) {
        approvals.push_back(values);
        auto screen = std::make_unique<RecordedScreen>(context, values, parent);
        QMetaObject::invokeMethod(screen.get(), "reject", Qt::QueuedConnection);
        return std::unique_ptr<ui::Screen>(std::move(screen));
    };
}

void CardFixture::makeCard(const QString& name, const QString& layout, const QString& theme)
{
    shell::CardStyle style;
    style.theme = theme;
    shell::writeCardRow(*session, name, style);
    setRowField("ccard", name, "layout", layout);
    register_(name);
}

void CardFixture::makePoster(const QString& name, const QString& layout)
{
    shell::writePosterRow(*session, name);
    setRowField("pposter", name, "layout", layout);
    register_(name);
}

// The launcher's registry row, its kind text still blank.
void CardFixture::register_(const QString& name)
{
    tables::Table& registry = session->isOpen("lastpick") ? session->table("lastpick") : session->open("lastpick");
    registry.appendValues({{"scalname", name}});
}

void CardFixture::setRowField(const QString& table, const QString& project, const QString& field,
                              const QVariant& value)
{
    tables::Table& rows = session->isOpen(table) ? session->table(table) : session->open(table);
    rows.clearFilter();
    for (rows.first(); !rows.eof(); rows.next())
        if (tables::sameName(rows.text("it_calname"), project)) {
            rows.replace(field, value);
            return;
        }
    ADD_FAILURE() << "no row for " << project.toStdString();
}

QString CardFixture::rowField(const QString& table, const QString& project, const QString& field)
{
    tables::Session reader(paths.searchPath());
    tables::Table& rows = reader.open(table);
    for (rows.first(); !rows.eof(); rows.next())
        if (tables::sameName(rows.text("it_calname"), project))
            return rows.trimmed(field);
    return QStringLiteral("<no row>");
}

void CardFixture::withDialogs(ProductDesigner& designer)
{
    designer.setPictureDialogs([this](pictures::PictureDialogKind kind, ui::Screen& opener, const QString& target,
                                      designer::PictureSaved saved) {
        dialogs.opened.push_back({kind, target});
        if (dialogs.saveNext) {
            const QString file = paths.resolve(target).value_or(QString());
            if (!dialogs.picture.isNull())
                dialogs.picture.save(file, "JPG", 100);
            else
                samplepictures::drawnPhoto(dialogs.pictureSize, int(dialogs.opened.size())).save(file, "JPG", 85);
            saved();
        }
        opener.activate();
    });
    designer.setPageViewer(std::make_unique<KeptPages>(previewed));
}

std::unique_ptr<orl::card::card> CardFixture::openCard(const QString& name)
{
    session->closeAll();
    auto designer = std::make_unique<orl::card::card>(context(), QVariantList{name}, links);
    withDialogs(*designer);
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
