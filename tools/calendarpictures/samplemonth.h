#pragma once
// The values a sample calendar page is drawn with: a month of the shipped
// weekday and month names, a few day texts, a caption and an imprint, and
// drawn photos in place of the user's pictures.

#include "calendar/monthcontext.h"
#include "platform/report/expression.h"
#include "reports/loaddayimages.h"

#include <QImage>
#include <QMap>
#include <QString>
#include <QTemporaryDir>

namespace orl::calendarpictures {

// A landscape or portrait photo, drawn: hills under a sky.
QImage drawnPhoto(int variant, bool portrait);

class SampleMonth : public report::TableValues, public report::ScreenValues {
public:
    // March of `year`, its grids, day numbers and the months around it,
    // with a day picture.
    explicit SampleMonth(int year);

    Result tableValue(const QString& alias, const QString& field) const override;
    QVariant screenValue(const QString& name, int index) const override;
    // The drawn file a sample picture path names.
    QString pictureFile(const QString& stored) const;

private:
    calendar::MonthContext month_;
    reports::DayPictures dayPictures_;
    QMap<QString, QVariantMap> rows_;  // alias -> field -> value, lower case
    QTemporaryDir pictures_;
};

}  // namespace orl::calendarpictures
