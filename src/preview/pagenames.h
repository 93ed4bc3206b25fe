#pragma once
// Which report layout prints a page, and the name of the PDF file a preview
// screen writes it to. The layout numbers do not follow the layout codes,
// and the month words in file names are fixed English ones, whatever month
// names the user has set.

#include <QString>
#include <QStringList>

namespace orl::preview {

// The photo page or front cover of a wall calendar by the row's `wl_style`;
// an unknown code prints with `wallcalendar1`.
QString wallPhotoLayout(const QString& layoutCode);
// The dates pages a month row chooses by its three flags, always in the
// order walldates1, walldates2, walldates3.
QStringList wallDatesLayouts(int dstyle1, int dstyle2, int dstyle3);

inline const QString kWallCoverPdf = QStringLiteral("acover.Pdf");
inline const QString kBackCoverPdf = QStringLiteral("nbackcover.Pdf");
inline const QString kAnnualPdf = QStringLiteral("annual.Pdf");

// "bjanimage.Pdf" ... "mdecimage.Pdf"; empty outside 1 to 12.
QString wallPhotoPdf(int month);
// "bjanzdates.Pdf" ... "mdeczdates.Pdf"; empty outside 1 to 12.
QString wallDatesPdf(int month);

// The CD-case month card's layout on screen and in its PDF file, by the
// month row's `it_style`; an unknown code prints with the "A1" pair.
struct CdFrontLayouts {
    QString preview;
    QString pdf;
};
CdFrontLayouts cdFrontLayouts(const QString& layoutCode);
// The back of every CD-case card, on screen and in its file alike.
inline const QString kCdBackLayout = QStringLiteral("cdcalendar4");

// "dmarchcd.Garden.Pdf" and "dmarcdtxt.Garden.Pdf" for March of Garden;
// the project name without its surrounding blanks. Empty outside 1 to 12.
QString cdFrontPdf(int month, const QString& project);
QString cdBackPdf(int month, const QString& project);

// The annual calendar's layout by its code; empty for a code outside the ten.
QString annualLayout(const QString& layoutCode);

// The back cover's design by the first letter of `backtemp`.
enum class BackCoverDesign { None, PhoneDirectory, SmallCalendar, PageOfText, ThreeColumns };
BackCoverDesign backCoverDesign(const QString& backtemp);
// Its layout; empty for None.
QString backCoverLayout(BackCoverDesign design);

}  // namespace orl::preview
