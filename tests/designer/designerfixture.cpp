/*
 * Makes the pictures and page rows that the designer tests start from, and reads rows back for
 * their checks. Writing and reading name the same table and key fields, so a test sees the row it
 * set.
 */
#include "designerfixture.h"

#include <QImage>

namespace orl::designer::test {

DesignerFixture::DesignerFixture()
{
    // A fixed day keeps results independent of when the tests run.
    today = QDate(2026, 3, 10);
    linkPageDescriptions();
}

void DesignerFixture::setWallPage(const QString& project, int page, const QVariantMap& values)
{
    setVisibleRow("cwallimages", "wl_calname", project, "wl_month", page, values);
}

QString DesignerFixture::wallField(const QString& project, int page, const QString& field)
{
    // Another set of tables, as a later opening reads the file.
    return storedText("cwallimages", "wl_calname", project, "wl_month", page, field, QStringLiteral("<no row>"));
}

QString DesignerFixture::writePicture(const QString& file, QSize size, const QColor& colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    image.save(paths.projectImagesDir() + "/" + file, "JPG");
    return QStringLiteral("projectimages\\") + file;
}

// A path that cannot be resolved comes back empty.
QString DesignerFixture::nativeOf(const QString& stored) const { return paths.resolve(stored).value_or(QString()); }

}  // namespace orl::designer::test
