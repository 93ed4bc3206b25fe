#pragma once
// The embedded browser on Qt WebEngine, loaded from its library beside the
// program when the first browser is made.

#include "platform/ui/webview.h"

namespace orl::ui {

class WebEngineView : public WebView {
    Q_OBJECT
public:
    // nullptr when the library at `libraryPath` cannot be loaded.
    static WebEngineView* create(const QString& libraryPath, QWidget* parent = nullptr);
    void navigate(const QUrl& url) override;
    QUrl url() const override;

private:
    WebEngineView(QWidget* view, QWidget* parent);
    QWidget* view_;
};

// WebEngine's sandbox cannot start as root; only then is it switched off.
// Call before the QApplication is made.
void prepareWebEngineEnvironment();

// The browser library's file beside the program.
QString webEngineLibraryIn(const QString& programDir);

}  // namespace orl::ui
