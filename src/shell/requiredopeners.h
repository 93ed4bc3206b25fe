#pragma once
// Every opener a screen may use is filled before the screen is made, so no
// button of the program leads nowhere. A blank one is a fault in how the
// program was put together: the check names it where the table of openers
// is made, at start-up, rather than a user meeting it.

#include <QList>
#include <QString>
#include <QStringList>
#include <stdexcept>

namespace orl::shell {

struct ShellScreens;
struct ScreenLinks;

struct NamedOpener {
    QString name;
    bool filled;
};

class MissingOpener : public std::logic_error {
public:
    MissingOpener(const QString& where, const QStringList& missing);
    const QStringList& missing() const { return missing_; }

private:
    QStringList missing_;
};

// Throws MissingOpener naming every blank one of `openers`.
void requireOpeners(const QString& where, const QList<NamedOpener>& openers);

// The launcher's openers and the designers' neighbour screens, by name.
QList<NamedOpener> openersOf(const ShellScreens& screens);
QList<NamedOpener> openersOf(const ScreenLinks& links);

}  // namespace orl::shell
