#pragma once
// The real services: Qt's message boxes, pickers and desktop opener.

#include "platform/ui/services.h"

#include <functional>
#include <memory>

namespace orl::ui {

class NoticeWindow;

class QtServices : public Services {
public:
    using WebViewFactory = std::function<WebView*(QWidget* parent)>;

    QtServices();
    ~QtServices() override;

    // The embedded browser to build; without one a stand-in view is made.
    void setWebViewFactory(WebViewFactory factory);

    void message(const QString& title, const QString& text, Icon icon) override;
    Answer ask(const QString& title, const QString& text, Icon icon, Buttons buttons,
               DefaultButton preset) override;
    void notice(const QString& text) override;
    int pickColor(int initial) override;
    QString pickFont(const FontPreset& preset) override;
    QString pickPictureFile(const QString& title) override;
    QString pickFolder(const QString& title) override;
    void showTable(const QString& title, const QStringList& columns,
                   const QList<QStringList>& rows) override;
    void openWebPage(const QUrl& url) override;
    bool openFile(const QString& path) override;
    WebView* createWebView(QWidget* parent) override;

    // The notice window, for the program's last notice.
    NoticeWindow& noticeWindow();

private:
    std::unique_ptr<NoticeWindow> notice_;
    WebViewFactory webViewFactory_;
    QString lastPictureFolder_;
};

// The font picker's answer for a chosen font: "face,size,letters".
QString fontAnswer(const QString& face, double size, bool bold, bool italic);

}  // namespace orl::ui
