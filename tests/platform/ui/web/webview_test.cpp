// The embedded browser on Qt WebEngine loads a local page and says so.

#include "platform/ui/webengine/webengineview.h"

#include <QApplication>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace orl::ui {
namespace {

TEST(WebEngineView, LoadsALocalPageAndReportsTheLoad)
{
    // Declared before the view, so the view goes first and the folder with its page is removed
    // last.
    QTemporaryDir dir;
    const QString page = dir.filePath("pricing.htm");
    QFile f(page);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("<html><body><h1>Pricing</h1></body></html>");
    // Closing flushes the buffered text, so the whole page is on disk before the engine reads it.
    f.close();

    std::unique_ptr<WebEngineView> view(WebEngineView::create(webEngineLibraryIn(ORLENDA_PROGRAM_DIR)));
    ASSERT_NE(view, nullptr);
    view->resize(400, 300);
    view->show();
    // The spy must be listening before navigate() starts the load, or a quick load could finish
    // unseen.
    QSignalSpy loaded(view.get(), &WebView::loadFinished);
    view->navigate(QUrl::fromLocalFile(page));
    ASSERT_TRUE(loaded.wait(60000));
    // wait() only says that the signal came; its first argument says whether the load succeeded.
    EXPECT_TRUE(loaded.takeFirst().at(0).toBool());
    EXPECT_EQ(view->url(), QUrl::fromLocalFile(page));
}

TEST(WebEngineView, IsNotMadeWithoutItsLibrary)
{
    // A library path that leads nowhere yields a null view, which the caller has to check for.
    EXPECT_EQ(WebEngineView::create(QStringLiteral("/nonexistent/liborlenda_webengine.so")), nullptr);
}

}  // namespace
}  // namespace orl::ui

int main(int argc, char** argv)
{
    // This has to run before QApplication is built, as the platform variable below does, because
    // Qt reads its environment while starting.
    orl::ui::prepareWebEngineEnvironment();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
