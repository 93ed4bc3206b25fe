/*
 * Turns each table of openers into a list of names with a filled mark, and throws a single
 * exception for all the blank ones together. The openersOf overloads only test the openers and
 * never call them; requireOpeners then filters such a list and stays silent when nothing is blank.
 */
#include "shell/requiredopeners.h"

#include "shell/projectkinds.h"
#include "shell/screenlinks.h"

namespace orl::shell {

namespace {

QStringList blankOnes(const QList<NamedOpener>& openers)
{
    QStringList blank;
    for (const NamedOpener& o : openers)
        if (!o.filled)
            blank << o.name;
    return blank;
}

}  // namespace

// With "Launcher" and the names "A" and "B" the message reads "Launcher is made without an opener
// for: A, B." The list is kept as well, so a caller need not parse the text.
MissingOpener::MissingOpener(const QString& where, const QStringList& missing)
    : std::logic_error(QStringLiteral("%1 is made without an opener for: %2.")
                           .arg(where, missing.join(QStringLiteral(", ")))
                           .toStdString()),
      missing_(missing)
{
}

void requireOpeners(const QString& where, const QList<NamedOpener>& openers)
{
    const QStringList blank = blankOnes(openers);
    if (!blank.isEmpty())
        throw MissingOpener(where, blank);
}

QList<NamedOpener> openersOf(const ShellScreens& screens)
{
    QList<NamedOpener> openers;
    // Two openers for each of the six kinds, twelve in all, before the two single screens below.
    for (const KindEntry& e : screens.kinds.entries()) {
        openers.push_back({QStringLiteral("new %1 dialog").arg(e.kindText), bool(e.creationDialog)});
        openers.push_back({QStringLiteral("%1 designer").arg(e.kindText), bool(e.designer)});
    }
    openers.push_back({QStringLiteral("Calendar Settings screen"), bool(screens.settings)});
    openers.push_back({QStringLiteral("Maintenance screen"), bool(screens.maintenance)});
    return openers;
}

QList<NamedOpener> openersOf(const ScreenLinks& links)
{
    // Written out by hand: a field added to ScreenLinks escapes the check until it gets a line
    // here.
    return {
        {QStringLiteral("date editor"), bool(links.editdates)},
        {QStringLiteral("date picture editor"), bool(links.editdaypics)},
        {QStringLiteral("Back Cover Directory"), bool(links.phonenumbers)},
        {QStringLiteral("Back Cover - Text screen"), bool(links.backcovertext)},
        {QStringLiteral("Back Cover - 3 Columns of Text screen"), bool(links.backcover3column)},
        {QStringLiteral("Wall Bottom Templates screen"), bool(links.walldatetypes)},
        {QStringLiteral("company information screen"), bool(links.walldatestemplates)},
        {QStringLiteral("approval screen"), bool(links.approval)},
    };
}

}  // namespace orl::shell
