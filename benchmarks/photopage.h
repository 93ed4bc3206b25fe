#pragma once
// The photo page the PDF benchmarks write: an 11.29 x 8.79 inch page whose
// left half the photo fills, with one line of text.
#include "designer/picturecopies.h"
#include "platform/report/layoutsource.h"
#include "platform/report/page.h"
#include "platform/report/pdfwriter.h"
#include "platform/report/problems.h"

#include <QString>

namespace orl::benchmarks {

inline report::Layout photoPage(const QString& path)
{
    const report::LayoutDescription d = report::parseLayoutDescription(
        QString("page 11.29in 8.79in\n"
                "picture 0 0 50% 100% scale=clip expr=\"'%1'\"\n"
                "field 6in 1in 4in 1in expr='\"Our summer\"' size=24\n").arg(path),
        "photopage");
    return d.toLayout();
}

// The photo's copy read as a 450-pixel designer slot shows it.
inline void showInSlot(const QString& photo) { designer::pictureCopy(photo, {{450, 450}, designer::Fit::Keep}); }

// Writes the page with `photo` into `out`; the writer's error, empty when written.
inline QString writePhotoPageFile(const QString& photo, const QString& out)
{
    report::ProblemLog problems;
    report::RunValues values;
    values.pictureFile = [](const QString& stored) { return stored; };
    values.picturesCheckedByTarget = true;  // as the report engine runs a page for a PDF
    report::PdfWriter writer;
    writer.setPaperSize(112900, 87900);
    writer.setNoViewer(true);
    if (writer.setOutput(out) != 0)
        return QStringLiteral("cannot open the output");
    writer.addPage(report::runLayout(photoPage(photo), values, problems));
    return writer.finalise() ? QString() : writer.lastError();
}

}  // namespace orl::benchmarks
