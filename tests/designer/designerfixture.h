#pragma once
// A fresh program tree with the shipped tables and the page descriptions,
// wall calendar projects made as the new-project dialog makes them, and
// scripted services.

#include "support/seededtree.h"

#include <QColor>
#include <QDate>
#include <QSize>
#include <QVariantMap>
#include <gtest/gtest.h>
#include <ostream>

inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace orl::designer::test {

class DesignerFixture : public orl::test::SeededTree {
protected:
    DesignerFixture();

    void makeWallProject(const QString& name, int startMonth = 1, int startYear = 2026)
    {
        SeededTree::makeWallProject(name, startMonth, startYear);
    }
    // Fields of the project's page row `page` of cwallimages.
    void setWallPage(const QString& project, int page, const QVariantMap& values);
    QString wallField(const QString& project, int page, const QString& field);

    // A JPEG of `size` under projectimages; returns its stored path.
    QString writePicture(const QString& file, QSize size = {320, 240}, const QColor& colour = Qt::darkCyan);
    QString nativeOf(const QString& stored) const;
};

}  // namespace orl::designer::test
