#include "platform/ui/webengine/webengineview.h"

#include <QCoreApplication>
#include <QLibrary>
#include <QOpenGLContext>
#include <QVBoxLayout>
#include <QVariant>
#include <unistd.h>

// Qt's own hooks for the context that every OpenGL context shares with;
// WebEngine needs one, and Qt makes it at start-up only when asked before
// the application exists, which would cost every start its set-up.
Q_GUI_EXPORT QOpenGLContext* qt_gl_global_share_context();
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext* context);

namespace orl::ui {

namespace {

using ViewMaker = QWidget* (*)(QWidget*);

void ensureSharedContext()
{
    if (qt_gl_global_share_context())
        return;
    // As Qt does at start-up: the context stands even where it cannot be
    // made (no OpenGL), and WebEngine then draws in software.
    auto* context = new QOpenGLContext(QCoreApplication::instance());
    context->create();
    qt_gl_set_global_share_context(context);
}

ViewMaker viewMaker(const QString& libraryPath)
{
    static QString loadedFrom;
    static ViewMaker maker = nullptr;
    if (maker && loadedFrom == libraryPath)
        return maker;
    ensureSharedContext();
    QLibrary library(libraryPath);
    maker = reinterpret_cast<ViewMaker>(library.resolve("orlendaNewWebEngineView"));
    loadedFrom = libraryPath;
    return maker;
}

}  // namespace

WebEngineView* WebEngineView::create(const QString& libraryPath, QWidget* parent)
{
    const ViewMaker make = viewMaker(libraryPath);
    if (!make)
        return nullptr;
    auto* view = new WebEngineView(nullptr, parent);
    view->view_ = make(view);
    auto* layout = new QVBoxLayout(view);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view->view_);
    // The library's view is known here only as a widget with Qt's meta-data.
    connect(view->view_, SIGNAL(loadFinished(bool)), view, SIGNAL(loadFinished(bool)));
    return view;
}

WebEngineView::WebEngineView(QWidget* view, QWidget* parent) : WebView(parent), view_(view) {}

void WebEngineView::navigate(const QUrl& url) { view_->setProperty("url", url); }

QUrl WebEngineView::url() const { return view_->property("url").toUrl(); }

void prepareWebEngineEnvironment()
{
    if (::geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
}

QString webEngineLibraryIn(const QString& programDir)
{
    return programDir + QStringLiteral("/liborlenda_webengine.so");
}

}  // namespace orl::ui
