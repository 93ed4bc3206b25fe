/*
 * Stands in for the user: calls are recorded in shown_ and answered from queues filled beforehand,
 * with no dialog opened. Each kind of answer has its own queue, first in, first out. A call
 * records itself before it takes its answer; if the queue is empty, the gap is reported and the
 * call returns what a cancelled dialog would. The lists of notices, messages and web pages are all
 * filtered out of shown_.
 */
#include "platform/ui/scriptedservices.h"

#include "platform/ui/webview.h"

#include <QDebug>

namespace orl::ui {

namespace {

// The same choice as whenClosed in QtServices: a box without Cancel gives Ok or No, the others
// Cancel.
Answer closedAnswer(Buttons buttons)
{
    switch (buttons) {
    case Buttons::Ok: return Answer::Ok;
    case Buttons::YesNo: return Answer::No;
    default: return Answer::Cancel;
    }
}

}  // namespace

// Until setUnscriptedHandler() replaces it, the handler only logs the gap, and the call goes on
// with its cancelled answer.
ScriptedServices::ScriptedServices()
    : onUnscripted_([](const QString& what) { qCritical().noquote() << "unscripted:" << what; })
{
}

ScriptedServices::~ScriptedServices() = default;

// Answers must be queued in the order their questions will come. The order between kinds does not
// matter: a colour may be queued before or after a font.
void ScriptedServices::answer(Answer a) { answers_.push_back(a); }
void ScriptedServices::answerColor(int colorNumber) { colors_.push_back(colorNumber); }
void ScriptedServices::answerFont(const QString& answer) { fonts_.push_back(answer); }
void ScriptedServices::answerPictureFile(const QString& path) { pictures_.push_back(path); }
void ScriptedServices::answerFolder(const QString& path) { folders_.push_back(path); }

// An empty handler silences the report, but unscripted_ still collects it.
void ScriptedServices::setUnscriptedHandler(UnscriptedHandler handler)
{
    onUnscripted_ = std::move(handler);
}

void ScriptedServices::setWhileShown(WhileShown hook) { whileShown_ = std::move(hook); }

QList<Shown> ScriptedServices::shown(Shown::Kind kind) const
{
    QList<Shown> out;
    for (const Shown& s : shown_)
        if (s.kind == kind)
            out << s;
    return out;
}

QStringList ScriptedServices::notices() const
{
    QStringList out;
    for (const Shown& s : shown(Shown::Kind::Notice))
        out << s.text;
    return out;
}

QStringList ScriptedServices::messageTexts() const
{
    QStringList out;
    // Both kinds are picked in one pass, so they stay in the order they were shown.
    for (const Shown& s : shown_)
        if (s.kind == Shown::Kind::Message || s.kind == Shown::Kind::Question)
            out << s.text;
    return out;
}

QList<QUrl> ScriptedServices::webPages() const
{
    QList<QUrl> out;
    for (const Shown& s : shown(Shown::Kind::WebPage))
        out << QUrl(s.text);
    return out;
}

// What remains after a run was never asked for: two answers and one folder queued, then one
// question asked, leaves 2.
int ScriptedServices::pendingAnswers() const
{
    return int(answers_.size() + colors_.size() + fonts_.size() + pictures_.size()
               + folders_.size());
}

void ScriptedServices::record(const Shown& s)
{
    // Recorded before the hook runs, so the hook finds this entry in shown(). For a question the
    // hook also runs before the answer is taken, so it can still queue one with answer().
    shown_ << s;
    if (whileShown_ && (s.kind == Shown::Kind::Message || s.kind == Shown::Kind::Question))
        whileShown_(s);
}

void ScriptedServices::reportUnscripted(const QString& what)
{
    unscripted_ << what;
    if (onUnscripted_)
        onUnscripted_(what);
}

// On an empty queue `out` is left as it was, so callers put the cancelled answer there first and
// need not check the result.
template <typename T>
bool ScriptedServices::take(std::deque<T>& queue, T& out, const QString& what)
{
    if (queue.empty()) {
        reportUnscripted(what);
        return false;
    }
    out = queue.front();
    queue.pop_front();
    return true;
}

void ScriptedServices::message(const QString& title, const QString& text, Icon icon)
{
    record({Shown::Kind::Message, title, text, icon, Buttons::Ok, DefaultButton::First});
}

Answer ScriptedServices::ask(const QString& title, const QString& text, Icon icon,
                             Buttons buttons, DefaultButton preset)
{
    record({Shown::Kind::Question, title, text, icon, buttons, preset});
    // With YesNo and nothing queued, this gives No.
    Answer a = closedAnswer(buttons);
    take(answers_, a, QString("question \"%1\": %2").arg(title, text));
    return a;
}

void ScriptedServices::notice(const QString& text)
{
    record({Shown::Kind::Notice, {}, text});
}

int ScriptedServices::pickColor(int initial)
{
    record({Shown::Kind::ColorPicker, {}, QString::number(initial)});
    int c = -1;
    take(colors_, c, "colour picker");
    return c;
}

QString ScriptedServices::pickFont(const FontPreset& preset)
{
    // The preset is recorded as given, in the form of a picker's answer: Arial, 10 and N become
    // "Arial,10,N".
    record({Shown::Kind::FontPicker, {},
            QString("%1,%2,%3").arg(preset.face, QString::number(preset.size), preset.letters)});
    // Stays empty if nothing is queued, which parseFontAnswer() reads as cancelled.
    QString answer;
    take(fonts_, answer, "font picker");
    return answer;
}

QString ScriptedServices::pickPictureFile(const QString& title)
{
    record({Shown::Kind::PicturePicker, title, {}});
    QString path;
    take(pictures_, path, "picture-file picker");
    return path;
}

QString ScriptedServices::pickFolder(const QString& title)
{
    record({Shown::Kind::FolderPicker, title, {}});
    QString path;
    take(folders_, path, QString("folder picker \"%1\"").arg(title));
    return path;
}

void ScriptedServices::showTable(const QString& title, const QStringList& columns,
                                  const QList<QStringList>& rows)
{
    // The columns and rows are kept whole, so a table's contents can be looked up later through
    // shown().
    Shown s{Shown::Kind::TableWindow, title, {}};
    s.columns = columns;
    s.rows = rows;
    record(s);
}

void ScriptedServices::openWebPage(const QUrl& url)
{
    record({Shown::Kind::WebPage, {}, url.toString()});
}

bool ScriptedServices::openFile(const QString& path)
{
    record({Shown::Kind::File, {}, path});
    // A fixed setting, not a queued answer, so opening a file neither counts in pendingAnswers()
    // nor is reported as unscripted.
    return fileViewerOpens_;
}

WebView* ScriptedServices::createWebView(QWidget* parent)
{
    record({Shown::Kind::WebView, {}, {}});
    return new StandInWebView(parent);
}

}  // namespace orl::ui
