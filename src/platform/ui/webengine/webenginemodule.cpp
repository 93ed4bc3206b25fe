// The embedded browser's one entry point, in a library of its own: Qt
// WebEngine is loaded when the first browser is made, not at start-up, where
// linking it costs more than the launcher itself.
#include <QWebEngineView>

extern "C" Q_DECL_EXPORT QWidget* orlendaNewWebEngineView(QWidget* parent)
{
    return new QWebEngineView(parent);
}
