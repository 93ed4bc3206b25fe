#pragma once
// A fresh program tree with the shipped tables and the page descriptions,
// wall calendar projects made as the new-project dialog makes them, and
// scripted services.

#include "platform/paths/paths.h"
#include "platform/paths/settings.h"
#include "platform/tables/session.h"
#include "platform/ui/context.h"
#include "platform/ui/testing/gtest_services.h"
#include "support/tempdir.h"

#include <QColor>
#include <QDate>
#include <QSize>
#include <QVariantMap>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace orl::designer::test {

class DesignerFixture : public ::testing::Test {
protected:
    DesignerFixture();
    ~DesignerFixture() override;

    ui::Context context() { return {paths, services, *settings, shared}; }

    void makeWallProject(const QString& name, int startMonth = 1, int startYear = 2026);
    // Fields of the project's page row `page` of cwallimages.
    void setWallPage(const QString& project, int page, const QVariantMap& values);
    QString wallField(const QString& project, int page, const QString& field);

    // A JPEG of `size` under projectimages; returns its stored path.
    QString writePicture(const QString& file, QSize size = {320, 240}, const QColor& colour = Qt::darkCyan);
    QString nativeOf(const QString& stored) const;
    // The build's screen pictures (gallery thumbnails, the themes' backgrounds) in the tree.
    void copyBuiltPictures();
    // The build's report layout files whose names match `pattern` ("wallcalendar*.*"), as the print runs them.
    void copyBuiltLayouts(const QString& pattern);

    orl::test::TempDir dir;
    QString root;
    paths::Paths paths;
    std::unique_ptr<paths::Settings> settings;
    ui::testing::TestServices services;
    ui::SharedValues shared;
    std::unique_ptr<tables::Session> session;
    const QDate today{2026, 3, 10};
};

}  // namespace orl::designer::test
