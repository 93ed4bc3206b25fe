#pragma once
// The embedded browser on Qt WebEngine.

#include "platform/ui/webview.h"

class QWebEngineView;

namespace orl::ui {

class WebEngineView : public WebView {
    Q_OBJECT
public:
    explicit WebEngineView(QWidget* parent = nullptr);
    void navigate(const QUrl& url) override;
    QUrl url() const override;

private:
    QWebEngineView* view_;
};

// WebEngine's sandbox cannot start as root; only then is it switched off.
// Call before the QApplication is made.
void prepareWebEngineEnvironment();

}  // namespace orl::ui
