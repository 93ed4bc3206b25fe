// Orlenda: design, preview, print and order printed photo products.

#include "app/displaywait.h"
#include "app/screens.h"
#include "platform/catalog/seeding.h"
#include "platform/paths/paths.h"
#include "platform/paths/settings.h"
#include "platform/report/typefaces.h"
#include "platform/tables/table.h"
#include "platform/ui/qtservices.h"
#include "shell/requiredopeners.h"
#include "shell/starter.h"

#ifdef ORLENDA_WEBENGINE
#include "platform/ui/webengine/webengineview.h"
#endif

#include <QApplication>
#include <QEventLoop>
#include <QFontDatabase>
#include <QLockFile>
#include <QStyle>
#include <QStyleFactory>
#include <QTimer>
#include <cstdio>
#include <optional>
#include <stdexcept>
#include <thread>

namespace {

// The base controls paint with the program's palette, not the desktop's.
void useProgramLook(QApplication& app)
{
    app.setStyle(QStyleFactory::create("Fusion"));
    app.setPalette(app.style()->standardPalette());
}

// The farewell notice is shown without waiting; leave it up a moment so it
// can be read before the program ends.
void letNoticeShow()
{
    QEventLoop wait;
    QTimer::singleShot(1500, &wait, &QEventLoop::quit);
    wait.exec();
}

}  // namespace

int main(int argc, char** argv)
{
#ifdef ORLENDA_WEBENGINE
    orl::ui::prepareWebEngineEnvironment();
#endif
    orl::app::DisplayHold display;
    QString noDisplay;
    if (!display.wait(5000, &noDisplay)) {
        std::fprintf(stderr, "%s\n", noDisplay.toLocal8Bit().constData());
        return 1;
    }
    QApplication app(argc, argv);
    display.release();
    app.setApplicationName("Orlenda");
    // The end of the run is the shell's to decide (File, Exit or shutit).
    app.setQuitOnLastWindowClosed(false);
    useProgramLook(app);
    // Screens show the theme faces in the families the pages print them in.
    orl::report::installTypefaceSubstitutions();
    // The font database (fontconfig's list of the fonts) is read on a thread
    // of its own while the program gets ready, instead of when the launcher
    // lays out its first text; it is joined before the application ends.
    const std::jthread fontDatabase([] { QFontDatabase::families(); });

    orl::ui::QtServices services;
#ifdef ORLENDA_WEBENGINE
    services.setWebViewFactory([library = orl::ui::webEngineLibraryIn(app.applicationDirPath())](QWidget* parent) {
        if (orl::ui::WebView* view = orl::ui::WebEngineView::create(library, parent))
            return view;
        return static_cast<orl::ui::WebView*>(new orl::ui::StandInWebView(parent));
    });
#endif

    const orl::paths::Paths paths = orl::paths::Paths::fromProgramFolder(app.applicationDirPath());
    std::optional<orl::paths::Settings> settings;
    try {
        paths.ensureFolders();
        // A table missing from the data folder starts as shipped.
        orl::catalog::seedTables(paths.dataDir());
        settings.emplace(paths.settingsFile());
    } catch (const std::exception& e) {
        services.message("Orlenda", QString::fromStdString(e.what()), orl::ui::Icon::Stop);
        return 1;
    }
    // Two copies of the program on one data folder would each append at the
    // row count they last saw and overwrite each other's new rows.
    QLockFile running(paths.dataDir() + "/orlenda.lock");
    running.setStaleLockTime(0);
    if (!running.tryLock()) {
        services.message("Orlenda", "Orlenda is already running.", orl::ui::Icon::Exclamation);
        return 1;
    }

    orl::ui::SharedValues shared;
    const orl::ui::Context context{paths, services, *settings, shared};
    orl::shell::ShellScreens screens;
    try {
        orl::app::registerScreens(screens);
    } catch (const orl::shell::MissingOpener& e) {
        services.message("Orlenda", QString::fromStdString(e.what()), orl::ui::Icon::Stop);
        return 1;
    }

    orl::shell::Starter starter(context, screens);
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &starter, &orl::shell::Starter::shutit);
    try {
        starter.start();
    } catch (const std::exception& e) {
        // The scratch tables or the launcher's tables could not be made ready.
        services.message("Orlenda", QString::fromStdString(e.what()), orl::ui::Icon::Stop);
        return 1;
    }
    if (starter.run() == orl::shell::Starter::Ending::Exit)
        letNoticeShow();
    return 0;
}
