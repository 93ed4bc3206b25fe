#include "daypicturesfixture.h"

#include "calendar/hosttables.h"
#include "platform/catalog/seeding.h"
#include "platform/tables/compare.h"
#include "platform/tables/table.h"
#include "shell/newprojectrows.h"

#include <QDate>
#include <QFileInfo>
#include <QImage>

namespace orl::daypictures::test {

DayPicturesFixture::DayPicturesFixture() : root(dir.makeProgramTree()), paths(root)
{
    catalog::seedTables(paths.dataDir());
    settings = std::make_unique<paths::Settings>(paths.settingsFile());
    session = std::make_unique<tables::Session>(paths.searchPath());
    for (const char* table : {"holidays", "dateset"}) {
        calendar::hostTable(*session, table).zap();
        session->close(table);
    }
}

DayPicturesFixture::~DayPicturesFixture() { session->closeAll(); }

void DayPicturesFixture::makeWallProject(const QString& name, int startMonth, int startYear)
{
    shell::writeWallCalendarRows(*session, name, startMonth, startYear, QDate(2025, 5, 10));
    session->closeAll();
}

std::unique_ptr<editdaypics> DayPicturesFixture::open(const QString& project, int page, int startYear)
{
    auto opener = [this](ui::Screen&, const QString& target, std::function<void(bool)> closed) {
        dialogTargets << target;
        pendingClose_ = std::move(closed);
    };
    auto editor = std::make_unique<editdaypics>(context(), QVariantList{project, page, startYear}, nullptr, opener);
    editor->activate();  // the activation that comes with the opening
    return editor;
}

void DayPicturesFixture::closeDialog(bool saves)
{
    ASSERT_TRUE(pendingClose_) << "no picture dialog is open";
    if (saves)
        writePicture(dialogTargets.last());
    auto close = std::move(pendingClose_);
    pendingClose_ = nullptr;
    close(saves);
}

void DayPicturesFixture::pickAndAnswer(editdaypics& editor, int cell, bool saves)
{
    editor.pickCell(cell);
    closeDialog(saves);
    editor.activate();
}

QString DayPicturesFixture::storedPicture(const QString& project, int month, int cell)
{
    tables::Session fresh(paths.searchPath());
    tables::Table& rows = fresh.open("cdayimages");
    for (rows.first(); !rows.eof(); rows.next())
        if (tables::sameName(rows.text("di_calname"), project) && rows.integer("di_month") == month)
            return rows.trimmed(QStringLiteral("di_img%1").arg(cell));
    ADD_FAILURE() << "no cdayimages row for month " << month;
    return {};
}

void DayPicturesFixture::setStoredPicture(const QString& project, int month, int cell, const QString& path)
{
    tables::Session fresh(paths.searchPath());
    tables::Table& rows = fresh.open("cdayimages");
    for (rows.first(); !rows.eof(); rows.next())
        if (tables::sameName(rows.text("di_calname"), project) && rows.integer("di_month") == month) {
            rows.replace(QStringLiteral("di_img%1").arg(cell), path);
            return;
        }
    ADD_FAILURE() << "no cdayimages row for month " << month;
}

void DayPicturesFixture::writePicture(const QString& stored)
{
    const auto native = paths.resolve(stored);
    ASSERT_TRUE(native.has_value());
    QImage picture(80, 60, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    ASSERT_TRUE(picture.save(*native, "JPEG"));
}

bool DayPicturesFixture::fileExists(const QString& stored) const
{
    const auto native = paths.resolve(stored);
    return native && QFileInfo(*native).isFile();
}

}  // namespace orl::daypictures::test
