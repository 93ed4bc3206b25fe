/*
 * Maps stored codes, flags and month numbers to layout names and PDF file names. The functions
 * keep no state between calls beyond constant tables, and they open no files. Layout codes are
 * trimmed and then looked up in a table, while the file names share one month check. What an
 * unknown code gives differs by function: a default layout in some, an empty string in another.
 */
#include "preview/pagenames.h"

#include "calendar/gregorian.h"
#include "platform/paths/pdfnames.h"

#include <QHash>

namespace orl::preview {

namespace {

// Codes are stored as the designers write them ("A1"); only the padding goes.
QString layoutKey(const QString& code) { return code.trimmed(); }

// The fixed part word of a month, with what follows it; empty outside 1 to 12.
QString monthFile(int month, QString (*part)(int), const QString& tail)
{
    // The check comes first, so the part function is called only with a month that passed it;
    // otherwise the whole name is empty, not just a tail such as ".Pdf".
    if (!calendar::isCalendarMonth(month))
        return {};
    return part(month) + tail;
}

}  // namespace

QString wallPhotoLayout(const QString& layoutCode)
{
    static const QHash<QString, QString> layouts{
        {"A1", "wallcalendar1"}, {"A2", "wallcalendar7"}, {"A3", "wallcalendar11"},
        {"A4", "wallcalendar4"}, {"A5", "wallcalendar2"}, {"A6", "wallcalendar10"},
        {"B1", "wallcalendar3"}, {"B2", "wallcalendar8"}, {"B3", "wallcalendar9"},
        {"B4", "wallcalendar5"}, {"B5", "wallcalendar6"},
    };
    // The lookup is case-sensitive after trimming: " A2 " gives wallcalendar7, but "a2" falls back
    // to wallcalendar1.
    return layouts.value(layoutKey(layoutCode), QStringLiteral("wallcalendar1"));
}

QStringList wallDatesLayouts(int dstyle1, int dstyle2, int dstyle3)
{
    // Only the value 1 selects a page: flags 1, 0, 1 give walldates1 and walldates3, and a 2
    // counts as off. With no flag at 1 the list is empty.
    QStringList layouts;
    if (dstyle1 == 1)
        layouts << QStringLiteral("walldates1");
    if (dstyle2 == 1)
        layouts << QStringLiteral("walldates2");
    if (dstyle3 == 1)
        layouts << QStringLiteral("walldates3");
    return layouts;
}

QString wallPhotoPdf(int month) { return monthFile(month, paths::wallPhotoPart, ".Pdf"); }
QString wallDatesPdf(int month) { return monthFile(month, paths::wallDatesPart, ".Pdf"); }

CdFrontLayouts cdFrontLayouts(const QString& layoutCode)
{
    // There is no month card numbered 4: that layout is the card's back.
    static const QHash<QString, QString> suffixes{
        {"A1", ""}, {"A2", "1"}, {"A3", "2"}, {"A4", "3"}, {"A5", "5"}, {"A6", "6"},
    };
    // An unknown code yields an empty suffix, the same as "A1", which is how it gets the default
    // pair; "A4" gives cdcalendar3 and cdcalendarpdf3.
    const QString suffix = suffixes.value(layoutKey(layoutCode));
    return {QStringLiteral("cdcalendar") + suffix, QStringLiteral("cdcalendarpdf") + suffix};
}

QString cdFrontPdf(int month, const QString& project)
{
    return monthFile(month, paths::cdMonthCardPart, u'.' + project.trimmed() + ".Pdf");
}

QString cdBackPdf(int month, const QString& project)
{
    return monthFile(month, paths::cdBackTextPart, u'.' + project.trimmed() + ".Pdf");
}

QString annualLayout(const QString& layoutCode)
{
    static const QHash<QString, QString> layouts{
        {"A1", "annual1"}, {"A2", "annual2"}, {"A3", "annual3"}, {"A4", "annual4"},
        {"A5", "annual5"}, {"A6", "annual6"}, {"B1", "annual7"}, {"B2", "annual8"},
        {"B3", "annual9"}, {"B4", "annual10"},
    };
    // There is no fallback here, unlike the wall layouts, so a caller must be ready for an empty
    // name.
    return layouts.value(layoutKey(layoutCode));
}

BackCoverDesign backCoverDesign(const QString& backtemp)
{
    // Only the first character counts and nothing is trimmed: "B7" is a phone directory, while "
    // B", "b" and an empty value all give None.
    const QString first = backtemp.left(1);
    if (first == u"B")
        return BackCoverDesign::PhoneDirectory;
    if (first == u"C")
        return BackCoverDesign::SmallCalendar;
    if (first == u"E")
        return BackCoverDesign::PageOfText;
    if (first == u"F")
        return BackCoverDesign::ThreeColumns;
    return BackCoverDesign::None;
}

QString backCoverLayout(BackCoverDesign design)
{
    // With no default label, a compiler can warn when a new design is left out of the switch.
    switch (design) {
    case BackCoverDesign::PhoneDirectory: return QStringLiteral("phonedirectory");
    case BackCoverDesign::SmallCalendar: return QStringLiteral("annualsmall");
    case BackCoverDesign::PageOfText: return QStringLiteral("backcovertext");
    case BackCoverDesign::ThreeColumns: return QStringLiteral("backcover3column");
    case BackCoverDesign::None: break;
    }
    return {};
}

}  // namespace orl::preview
