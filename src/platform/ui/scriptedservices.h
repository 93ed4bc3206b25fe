#pragma once
// The test double of Services: answers come from queues the test fills
// beforehand, and everything shown is recorded in order. A question nobody
// scripted is reported to the unscripted handler (testing/gtest_services.h
// turns it into a test failure) and answered as if the user closed the box.

#include "platform/ui/services.h"

#include <QList>
#include <QStringList>
#include <QUrl>
#include <deque>
#include <functional>

namespace orl::ui {

struct Shown {
    enum class Kind { Message, Question, Notice, ColorPicker, FontPicker, PicturePicker,
                      FolderPicker, WebPage, File, WebView, TableWindow };
    Kind kind;
    QString title;
    QString text;       // message text, notice, font preset, url or path
    Icon icon = Icon::None;
    Buttons buttons = Buttons::Ok;
    DefaultButton preset = DefaultButton::First;
    QStringList columns;       // a table window's columns
    QList<QStringList> rows;   // and its rows
};

class ScriptedServices : public Services {
public:
    using UnscriptedHandler = std::function<void(const QString& what)>;
    // Runs while a message box or question is up, before it is answered: a
    // test can look at the screen as the user sees it at that moment.
    using WhileShown = std::function<void(const Shown&)>;

    ScriptedServices();
    ~ScriptedServices() override;

    void answer(Answer a);
    void answerColor(int colorNumber);          // -1: cancel
    void answerFont(const QString& answer);     // "": cancel
    void answerPictureFile(const QString& path); // "": cancel
    void answerFolder(const QString& path);     // "": cancel
    // Whether a file handed to openFile finds a viewer (it does unless told).
    void setFileViewerOpens(bool opens) { fileViewerOpens_ = opens; }

    void setUnscriptedHandler(UnscriptedHandler handler);
    void setWhileShown(WhileShown hook);

    const QList<Shown>& shown() const { return shown_; }
    QList<Shown> shown(Shown::Kind kind) const;
    QStringList notices() const;
    QStringList messageTexts() const;   // messages and questions
    QList<QUrl> webPages() const;
    QStringList unscripted() const { return unscripted_; }
    // Scripted answers not yet used.
    int pendingAnswers() const;
    void clearShown() { shown_.clear(); }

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

private:
    void record(const Shown& s);
    void reportUnscripted(const QString& what);
    template <typename T>
    bool take(std::deque<T>& queue, T& out, const QString& what);

    std::deque<Answer> answers_;
    std::deque<int> colors_;
    std::deque<QString> fonts_;
    std::deque<QString> pictures_;
    std::deque<QString> folders_;
    QList<Shown> shown_;
    QStringList unscripted_;
    UnscriptedHandler onUnscripted_;
    WhileShown whileShown_;
    bool fileViewerOpens_ = true;
};

}  // namespace orl::ui
