/*
 * Lists the names one project's order can have in the PDF folder, deletes what an earlier order
 * left under them, and tests an order number. The deletion takes names such as orderFileSet
 * returns and compares them without letter case, so the extension's spelling does not matter to
 * it. Deletion and number test both answer with an empty string on success, so a caller must treat
 * any other answer as a reason to stop.
 */
#include "order/orderfiles.h"

#include "platform/paths/pdfnames.h"

#include <QDir>
#include <QFile>
#include <QSet>

namespace orl::order {

namespace {

QString calendarFile(const QString& part, const QString& project)
{
    return orderFileName(paths::calendarFileName(part, project));
}

QString projectFile(const QString& project, const QString& kind)
{
    return orderFileName(paths::projectFileName(project, kind));
}

// The PDF writer works in ".<file>.XXXXXX" beside its file; a run that was
// killed leaves it there.
bool isWritersTemporaryOf(const QString& entry, const QSet<QString>& wanted)
{
    // The shortest match has nine characters: a dot, a one-character name, a dot and six more. In
    // ".acover.Garden.Pdf.a1B2c3", 25 long, the second dot checked is at index 18 and the 17
    // characters from index 1 are the name looked up. The size test comes first because a shorter
    // entry could give a negative index.
    if (!entry.startsWith(u'.') || entry.size() < 9 || entry[entry.size() - 7] != u'.')
        return false;
    return wanted.contains(entry.mid(1, entry.size() - 8).toLower());
}

}  // namespace

QString orderFileName(const QString& localName)
{
    // The upload finds them whatever the case of the extension.
    if (localName.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        return localName.chopped(4) + QStringLiteral(".Pdf");
    return localName;
}

QStringList orderFileSet(OrderKind kind, const QString& project)
{
    QStringList names;
    switch (kind) {
    case OrderKind::Wall:
        names << calendarFile(paths::wallCoverPart(), project);
        for (int month = 1; month <= 12; ++month)
            names << calendarFile(paths::wallPhotoPart(month), project)
                  << calendarFile(paths::wallDatesPart(month), project);
        names << calendarFile(paths::wallBackCoverPart(), project);
        break;
    case OrderKind::Annual:
        names << calendarFile(paths::annualPart(), project);
        break;
    case OrderKind::Cd:
        for (int month = 1; month <= 12; ++month)
            names << calendarFile(paths::cdMonthCardPart(month), project);
        // A second loop, so all twelve cards come before the first back text.
        for (int month = 1; month <= 12; ++month)
            names << calendarFile(paths::cdBackTextPart(month), project);
        break;
    case OrderKind::Book:
    case OrderKind::PosterBook:
        for (int page = 1; page <= 20; ++page)
            names << projectFile(project, paths::bookPageKind(page));
        break;
    case OrderKind::Card:
        names << projectFile(project, paths::cardKind());
        break;
    case OrderKind::Poster:
        names << projectFile(project, paths::posterKind());
        break;
    }
    return names;
}

QString removeOrderFiles(const QString& pdfFolder, const QStringList& names)
{
    QDir folder(pdfFolder);
    if (!folder.exists())
        return {};
    QSet<QString> wanted;
    for (const QString& name : names)
        wanted.insert(name.toLower());
    // Without Hidden, names starting with a dot are left out on Unix systems, and the writer's
    // temporaries with them.
    const QStringList entries = folder.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& entry : entries) {
        if (!wanted.contains(entry.toLower()) && !isWritersTemporaryOf(entry, wanted))
            continue;
        // Stops at the first file that cannot be deleted, leaving those after it in place.
        if (!QFile::remove(folder.filePath(entry)))
            return entry;
    }
    return {};
}

QString orderNumberRefusal(const QString& orderNumber)
{
    if (orderNumber.isEmpty())
        return QStringLiteral("Please type the order number you received when you ordered online "
                              "(Step 1) into \"Your Order Number:\", then press Send.");
    // Plain ASCII ranges, so accented letters are refused, and so is a blank at either end; the
    // caller has to trim first.
    for (const QChar c : orderNumber) {
        const bool allowed = (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z')
                             || c == u'-';
        if (!allowed)
            return QStringLiteral("The order number \"%1\" cannot be sent: an order number holds only "
                                  "letters, digits and \"-\", as on your receipt (for example 100100). "
                                  "Please correct it and press Send again.")
                .arg(QString(orderNumber).replace(u'\r', u' ').replace(u'\n', u' ').simplified());
        }
    return {};
}

}  // namespace orl::order
