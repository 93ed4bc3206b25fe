#pragma once
// What the designer benchmarks share: a program tree with the shipped
// tables and page descriptions, and the waits for what a person sees.

#include "benchmarksupport.h"

#include "designer/pictureslot.h"
#include "platform/catalog/seeding.h"
#include "platform/paths/paths.h"
#include "platform/paths/settings.h"
#include "platform/ui/context.h"
#include "platform/ui/scriptedservices.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QTimer>
#include <algorithm>
#include <memory>

namespace orl::benchmarks {

struct DesignerTree {
    QTemporaryDir dir;
    std::unique_ptr<paths::Paths> paths;
    std::unique_ptr<paths::Settings> settings;
    ui::ScriptedServices services;
    ui::SharedValues shared;

    DesignerTree()
    {
        paths = std::make_unique<paths::Paths>(dir.path());
        paths->ensureFolders();
        catalog::seedTables(paths->dataDir());
        QDir().mkpath(paths->programDir());
        QFile::link(QStringLiteral(ORLENDA_SOURCE_DIR "/data/layouts"), paths->programDir() + "/layouts");
        settings = std::make_unique<paths::Settings>(paths->settingsFile());
    }

    ui::Context context() { return {*paths, services, *settings, shared}; }
};

// Until every shown slot of `screen` with a photo has it painted, then
// `painted` (the screen when none) painted as it then stands; false when
// the photos do not come within ten seconds.
inline bool photosPainted(QWidget& screen, QWidget* painted = nullptr)
{
    QWidget& shown = painted ? *painted : screen;
    QCoreApplication::processEvents();
    shown.grab();  // the slots ask for their copies as they paint
    const auto pictures = screen.findChildren<designer::PictureSlot*>();
    QElapsedTimer waited;
    waited.start();
    QTimer awake;  // the wait below looks again at least this often
    awake.start(20);
    while (!std::all_of(pictures.begin(), pictures.end(), [](const designer::PictureSlot* slot) {
        return slot->file().isEmpty() || !slot->isVisible() || slot->pictureRead();
    })) {
        if (waited.elapsed() > 10000)
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    shown.grab();
    return true;
}

// As a person looks at a page: whatever is read in the background (the
// pages beside it) is read and painted.
inline void settle()
{
    QCoreApplication::processEvents();
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
}

}  // namespace orl::benchmarks
