#pragma once
// The embedded web browser control. The real one (webengine/) needs Qt
// WebEngine; StandInWebView only records where it was sent, for tests and for
// builds without WebEngine.

#include <QUrl>
#include <QWidget>

class QLabel;

namespace orl::ui {

class WebView : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
    virtual void navigate(const QUrl& url) = 0;
    virtual QUrl url() const = 0;

signals:
    void loadFinished(bool ok);
};

class StandInWebView : public WebView {
    Q_OBJECT
public:
    explicit StandInWebView(QWidget* parent = nullptr);
    void navigate(const QUrl& url) override;
    QUrl url() const override;

private:
    QUrl url_;
    QLabel* label_;
};

}  // namespace orl::ui
