#include "daypicturesfixture.h"

#include <QFileInfo>
#include <QImage>

namespace orl::daypictures::test {

DayPicturesFixture::DayPicturesFixture() { emptyHolidaysAndDateSets(); }

void DayPicturesFixture::makeWallProject(const QString& name, int startMonth, int startYear)
{
    SeededTree::makeWallProject(name, startMonth, startYear);
    // Closing here lets the editor start from what is in the files.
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
    // The callback is taken out and the member cleared before the call, so a dialog opened during
    // the call can store its own callback without losing it afterwards.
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
    const QString none = QStringLiteral("<no row>");
    const QString path =
        storedText("cdayimages", "di_calname", project, "di_month", month, QStringLiteral("di_img%1").arg(cell), none);
    if (path != none)
        return path;
    ADD_FAILURE() << "no cdayimages row for month " << month;
    return {};
}

void DayPicturesFixture::setStoredPicture(const QString& project, int month, int cell, const QString& path)
{
    setStored("cdayimages", "di_calname", project, "di_month", month, {{QStringLiteral("di_img%1").arg(cell), path}});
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
