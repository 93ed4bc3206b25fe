#pragma once
// The PDF writer: an output object that layout runs add pages to. The file
// is written to a temporary file beside its target and renamed into place
// when it is finalised, so a failed or abandoned file leaves nothing, and an
// earlier file of that name stays as it was until the new one is complete.
//
// Call order, as the screens use it: set passwords, paper size, font
// embedding and the viewer flag; setOutput (0 when the file is open); add
// one page per run; finalise. A finalised writer can be given another file
// with the same settings.

#include "platform/report/pdffinish.h"
#include "platform/report/pdfpictures.h"

#include <QSize>
#include <QString>
#include <map>
#include <memory>
#include <vector>

class QPainter;
class QPdfWriter;
class QTemporaryFile;

namespace orl::ui {
class Services;
}

namespace orl::report {

struct Page;

class PdfWriter {
public:
    // setOutput's answers besides 0.
    static constexpr int kOpened = 0;
    static constexpr int kUnknownType = 1;   // only "PDF" is written
    static constexpr int kCannotOpen = 2;    // folder missing, file not writable

    // `viewer` opens each finished file unless told not to; null opens none.
    explicit PdfWriter(ui::Services* viewer = nullptr);
    ~PdfWriter();  // an output that was not finalised is thrown away
    PdfWriter(const PdfWriter&) = delete;
    PdfWriter& operator=(const PdfWriter&) = delete;

    void setOwnerPassword(const QString& password);
    void setUserPassword(const QString& password);
    // Width, then height, in units. Without it each page has its layout's size.
    void setPaperSize(int widthUnits, int heightUnits);
    // Every mode embeds the glyphs used of every font, as a print service
    // needs; the mode is kept for the callers that set one.
    void setFontEmbedding(int mode) { fontEmbedding_ = mode; }
    int fontEmbedding() const { return fontEmbedding_; }
    void setNoViewer(bool noViewer) { noViewer_ = noViewer; }
    // A damaged photo leaves its place empty; with this, it fails the file
    // instead, whether its page's run or the finishing found it (an
    // order's files print as designed or not at all).
    void setRefusesDamagedPhotos(bool refuse) { refusesDamagedPhotos_ = refuse; }

    int setOutput(const QString& file, const QString& type = QStringLiteral("PDF"));
    bool isOpen() const { return open_ != nullptr; }
    QString outputFile() const { return target_; }

    // Adds the page to the open file; false when no file is open.
    bool addPage(const Page& page);
    int pageCount() const;

    // Completes the file. False when nothing was written: no file open, no
    // page added, or the file could not be finished (lastError says why;
    // it never holds a password).
    bool finalise();
    QString lastError() const { return lastError_; }

private:
    struct Open;
    bool paint(Open& open, const Page& page);
    bool finish(Open& open, const QString& into, QString* error);
    bool finishWithWholePhotos(std::unique_ptr<Open>& open, const QString& into, QString* error);
    std::unique_ptr<Open> paintedAgainWithout(const std::map<QString, QString>& damaged, std::vector<Page> pages);
    void abandon();

    ui::Services* viewer_;
    PdfProtection protection_;
    QSize paperUnits_;
    int fontEmbedding_ = 0;
    bool noViewer_ = false;
    bool refusesDamagedPhotos_ = false;
    QString target_;
    QString lastError_;
    std::unique_ptr<Open> open_;
};

}  // namespace orl::report
