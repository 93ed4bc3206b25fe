#include "platform/ui/webengine/webengineview.h"

#include <QVBoxLayout>
#include <QWebEngineView>
#include <unistd.h>

namespace orl::ui {

WebEngineView::WebEngineView(QWidget* parent) : WebView(parent), view_(new QWebEngineView(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view_);
    connect(view_, &QWebEngineView::loadFinished, this, &WebView::loadFinished);
}

void WebEngineView::navigate(const QUrl& url) { view_->setUrl(url); }

QUrl WebEngineView::url() const { return view_->url(); }

void prepareWebEngineEnvironment()
{
    if (::geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
}

}  // namespace orl::ui
