#pragma once
// Names of an order's PDF files: the part words of every product, the two
// local name forms of the PDF folder, and the rotation letters that make a
// calendar's remote names sort in page order from its start month.
// Months are calendar months, 1 for January to 12 for December.

#include <QString>
#include <optional>

namespace orl::paths {

// The fixed letter of a calendar month in file names: "b" for January to "m" for December.
QString monthLetter(int month);
// "jan".."dec" and "january".."december"; fixed English words.
QString monthShortWord(int month);
QString monthFullWord(int month);
// "b" for the start month, "c" for the month after it, ... "m" for the month before it.
QString rotationLetter(int month, int startMonth);

// Part words (file bases) of the calendar files.
QString wallCoverPart();              // "acover"
QString wallPhotoPart(int month);     // "bjanimage"
QString wallDatesPart(int month);     // "bjanzdates"
QString wallBackCoverPart();          // "nbackcover"
QString annualPart();                 // "annual"
QString cdMonthCardPart(int month);   // "bjanuarycd"
QString cdMonthCardRemotePart(int month);  // "bjancd"
QString cdBackTextPart(int month);    // "bjancdtxt"
// Kind words of the project-first files.
QString bookPageKind(int page);       // "pg01".."pg20"
QString cardKind();                   // "card"
QString posterKind();                 // "poster"

// "<part>.<project>.pdf", the form of the calendar files.
QString calendarFileName(const QString& part, const QString& project);
// "<project>.<kind>.pdf", the form of the card, book and poster files.
QString projectFileName(const QString& project, const QString& kind);

}  // namespace orl::paths
