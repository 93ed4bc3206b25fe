#pragma once
// The values a sample book page is drawn with: a page row whose nine slots
// hold drawn photos and whose nine captions hold short texts.

#include "platform/report/expression.h"

#include <QString>
#include <QTemporaryDir>

namespace orl::bookpictures {

class SampleBook : public report::TableValues {
public:
    SampleBook();

    Result tableValue(const QString& alias, const QString& field) const override;
    // The drawn file a sample picture path names.
    QString pictureFile(const QString& stored) const;

private:
    QTemporaryDir pictures_;
};

}  // namespace orl::bookpictures
