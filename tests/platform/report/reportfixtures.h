#pragma once
// Small stand-ins and helpers shared by the report engine's tests.

#include "platform/report/expression.h"
#include "platform/report/layout.h"
#include "platform/report/screenvalues.h"

#include <QColor>
#include <QImage>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace orl::report::test {

// Screen values by "name" or "name[n]", letter case ignored.
class MapScreen : public ScreenValues {
public:
    MapScreen& set(const QString& name, const QVariant& value)
    {
        values_[name.toLower()] = value;
        return *this;
    }
    QVariant screenValue(const QString& name, int index) const override
    {
        const QString key = index < 0 ? name.toLower() : QStringLiteral("%1[%2]").arg(name.toLower()).arg(index);
        return values_.value(key);
    }

private:
    QMap<QString, QVariant> values_;
};

// Tables by "ALIAS.FIELD", letter case ignored.
class MapTables : public TableValues {
public:
    MapTables& set(const QString& aliasDotField, const QVariant& value)
    {
        values_[aliasDotField.toLower()] = value;
        return *this;
    }
    Result tableValue(const QString& alias, const QString& field) const override
    {
        const QString key = (alias + u'.' + field).toLower();
        if (values_.contains(key))
            return {Status::Found, values_.value(key)};
        for (auto it = values_.begin(); it != values_.end(); ++it)
            if (it.key().startsWith(alias.toLower() + u'.'))
                return {Status::NoField, {}};
        return {Status::NoTable, {}};
    }

private:
    QMap<QString, QVariant> values_;
};

// Builders for in-memory layout objects; geometry in units.
LayoutObject rectangle(QRect geometry, QColor fill, double penSize = 0, QColor pen = Qt::black);
LayoutObject line(QRect geometry, double penSize, QColor pen);
LayoutObject field(QRect geometry, const QString& expr, double points = 12);
LayoutObject label(QRect geometry, const QString& text, double points = 12);
LayoutObject picture(QRect geometry, const QString& expr, PictureScaling scaling);
Layout layoutOf(QSize pageUnits, std::vector<LayoutObject> objects, const QString& name = QStringLiteral("test"));

// A picture file of one colour, or of two halves (left, right).
QString writePicture(const QString& path, QSize size, QColor left, QColor right = QColor());

// A JPEG file's bytes with an EXIF orientation tag (1 to 8) put in front.
QByteArray withExifOrientation(const QByteArray& jpeg, int orientation);

struct ProcessResult {
    int exitCode = -1;
    QString output;  // stdout and stderr together
};
ProcessResult runTool(const QString& program, const QStringList& arguments);

// pdfinfo's "Page size" in points, "Pages", "Encrypted" lines, etc.
QString pdfInfoLine(const QString& pdf, const QString& key, const QStringList& extra = {});
QString pdfText(const QString& pdf);
// The first page of a PDF rendered at `dpi`.
QImage renderPdfPage(const QString& pdf, int dpi, int page = 1);

// Whether a colour is within `tolerance` of another in every channel.
bool near(QColor a, QColor b, int tolerance = 40);

}  // namespace orl::report::test
