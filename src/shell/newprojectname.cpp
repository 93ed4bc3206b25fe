/*
 * Decides whether a typed name may become a project name. The form test looks at the text alone,
 * from the cheapest check to the part-word lookup, and returns the first reason for refusal. The
 * duplicate test is separate because it has to read the product tables, and it expects to be
 * called on a name that has passed the first.
 */
#include "shell/newprojectname.h"

#include "platform/tables/compare.h"
#include "platform/paths/pdfnames.h"
#include "shell/keyedtable.h"
#include "shell/workarea.h"

#include <QSet>

namespace orl::shell {

namespace {

QSet<QString> buildPartWords()
{
    // isPdfPartWord() lowercases the candidate but not this set, so a word must be in lower case
    // here to be found.
    QSet<QString> words{paths::wallCoverPart(), paths::wallBackCoverPart(), paths::annualPart(),
                        paths::cardKind(), paths::posterKind()};
    for (int page = 1; page <= 20; ++page)
        words << paths::bookPageKind(page);
    for (int month = 1; month <= 12; ++month)
        words << paths::wallPhotoPart(month) << paths::wallDatesPart(month) << paths::cdMonthCardPart(month)
              << paths::cdBackTextPart(month);
    return words;
}

// Each product table with the field that holds its project name. A new kind of project needs an
// entry, or its names would not count as taken.
constexpr KeyedTable kProductTables[] = {
    {"cwallimages", "wl_calname"}, {"ccdcaseimages", "it_calname"},
    {"cannualimages", "it_calname"}, {"cbook", "it_calname"},
    {"ccard", "it_calname"},        {"pposter", "it_calname"},
};

const QString kForbiddenCharacters = "\\/:*?\"<>|";

}  // namespace

bool isPdfPartWord(const QString& word)
{
    // Built on the first call and kept for later ones.
    static const QSet<QString> words = buildPartWords();
    return words.contains(word.trimmed().toLower());
}

std::optional<QString> nameRefusal(const QString& name)
{
    // The empty test must come first, as front() needs a character. A leading tab also ends here:
    // "\tTrip" is asked for a name, while "Trip\tA" gets the control-character message.
    if (name.isEmpty() || name.front() <= QChar(' '))
        return kTypeAName;
    // The first offending character decides the message, so "a_b.c" is told about the underscore.
    for (const QChar c : name) {
        if (c.category() == QChar::Other_Control)
            return QString("A project name cannot hold tabs, line breaks or other control "
                           "characters - please rename your project");
        if (kForbiddenCharacters.contains(c))
            return QString("A project name cannot hold any of the characters  \\ / : * ? \" < > |"
                           "  - they cannot stand in a file name. Please rename your project");
        if (c == '.')
            return QString("A project name cannot hold a dot (.) - the dot separates the parts "
                           "of the project's PDF file names. Please rename your project");
        if (c == '_')
            return QString("A project name cannot hold an underscore (_) - it separates the "
                           "project name from the picture name in the project's picture "
                           "files. Please rename your project");
    }
    // Blanks at the end do not count towards the length. The limit is in bytes: 29 plain letters
    // and one "é" make 31 and are refused.
    const QString trimmed = name.trimmed();
    // The name fields hold 30 bytes: a longer name would be cut and no longer
    // find its own rows.
    if (trimmed.toUtf8().size() > kMaxProjectNameLength)
        return QString("A project name can be at most %1 characters long (a letter with an "
                       "accent counts as two) - please shorten your project's name")
            .arg(kMaxProjectNameLength);
    if (isPdfPartWord(trimmed))
        return QString("\"%1\" names a part of the printed files and cannot be a project "
                       "name - please rename your project")
            .arg(trimmed);
    return std::nullopt;
}

bool nameInUse(tables::Session& tables, const QString& name)
{
    for (const auto& [table, key] : kProductTables) {
        WorkArea area(tables, table);
        bool found = false;
        // The walk covers the whole table; once `found` is set, the remaining rows skip the
        // comparison.
        area.eachRow([&](tables::Table& row) {
            found = found || tables::sameTextIgnoringCase(row.text(key), name);
        });
        // A hit ends the search, so later tables are not opened.
        if (found)
            return true;
    }
    return false;
}

}  // namespace orl::shell
