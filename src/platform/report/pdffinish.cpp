// The smart-pointer form of the qpdf interface, without its transition warnings.
#define POINTERHOLDER_TRANSITION 4

#include "platform/report/pdffinish.h"

#include "platform/report/jpegheader.h"
#include "platform/report/pdffinishfonts.h"

#include <QFile>
#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>
#include <qpdf/QPDFWriter.hh>
#include <cmath>
#include <exception>
#include <string>
#include <memory>
#include <stdexcept>

namespace orl::report {

namespace {

// Reads the whole file into memory. The exception for an unreadable file ends up as the error text
// of finishPdf.
std::shared_ptr<Buffer> fileBuffer(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read the picture " + path.toStdString());
    const QByteArray bytes = file.readAll();
    auto buffer = std::make_shared<Buffer>(size_t(bytes.size()));
    memcpy(buffer->getBuffer(), bytes.constData(), size_t(bytes.size()));
    return buffer;
}

// The header is read again because the file on disk may have changed since the page was painted;
// the image's dictionary has to describe the bytes that are copied now.
void putPhoto(QPDFObjectHandle image, const QString& path)
{
    const auto header = readJpegHeaderOfFile(path);
    if (!header || !embeddableInPdf(*header))
        throw std::runtime_error("the picture " + path.toStdString() + " changed while the file was written");
    // The bytes go in still JPEG-encoded, so the filter is named with them, and the null clears
    // any decode parameters of the former data.
    image.replaceStreamData(fileBuffer(path), QPDFObjectHandle::newName("/DCTDecode"),
                            QPDFObjectHandle::newNull());
    QPDFObjectHandle dict = image.getDict();
    dict.replaceKey("/Width", QPDFObjectHandle::newInteger(header->size.width()));
    dict.replaceKey("/Height", QPDFObjectHandle::newInteger(header->size.height()));
    dict.replaceKey("/BitsPerComponent", QPDFObjectHandle::newInteger(8));
    // Whatever is not one component is written as RGB, so embeddableInPdf has to turn away photos
    // with another colour model before this point.
    dict.replaceKey("/ColorSpace",
                    QPDFObjectHandle::newName(header->components == 1 ? "/DeviceGray" : "/DeviceRGB"));
    for (const char* key : {"/SMask", "/Mask", "/Decode"})
        dict.removeKey(key);
}

QPDFObjectHandle rectangle(double llx, double lly, double urx, double ury)
{
    return QPDFObjectHandle::newArray(QPDFObjectHandle::Rectangle(llx, lly, urx, ury));
}

// Qt paints from the top of a page box rounded to whole points; the page
// content moves down by what the rounding added, so the exact box starts
// at the origin and the top-left corner stays where it was painted.
void setPageBoxes(QPDF& pdf, const std::vector<PageBox>& boxes)
{
    // Boxes and pages are matched by index alone, so a differing count stops the work before any
    // page is changed.
    auto pages = QPDFPageDocumentHelper(pdf).getAllPages();
    if (pages.size() != boxes.size())
        throw std::runtime_error("the file holds another number of pages than were painted");
    for (size_t i = 0; i < pages.size(); ++i) {
        QPDFObjectHandle page = pages[i].getObjectHandle();
        const QPDFObjectHandle::Rectangle box = page.getKey("/MediaBox").getArrayAsRectangle();
        const QSizeF size = boxes[i].size;
        const double dx = -box.llx;
        // PDF measures upwards from the bottom. For an exact height of 841.89 in a box rounded to
        // 842, dy is -0.11: the old top edge comes to lie on the new one.
        const double dy = size.height() - box.ury;
        if (std::abs(dx) > 1e-6 || std::abs(dy) > 1e-6) {
            // Fixed notation, since PDF numbers may not have an exponent.
            const std::string shift =
                ("q 1 0 0 1 " + QByteArray::number(dx, 'f', 4) + ' ' + QByteArray::number(dy, 'f', 4) + " cm\n")
                    .toStdString();
            // The move goes before the page's content and the closing Q after it, so the pair
            // encloses everything painted. The line break before Q keeps it apart from the
            // content's last token.
            pages[i].addPageContents(QPDFObjectHandle::newStream(&pdf, shift), true);
            pages[i].addPageContents(QPDFObjectHandle::newStream(&pdf, "\nQ\n"), false);
        }
        page.replaceKey("/MediaBox", rectangle(0, 0, size.width(), size.height()));
        // A crop box left from the rounded size would no longer match the new media box.
        page.removeKey("/CropBox");
        const double bleed = boxes[i].bleed;
        if (bleed > 0) {
            page.replaceKey("/BleedBox", rectangle(0, 0, size.width(), size.height()));
            // A page of 620 by 850 points with a bleed of 10 is trimmed to the rectangle from (10,
            // 10) to (610, 840).
            page.replaceKey("/TrimBox", rectangle(bleed, bleed, size.width() - bleed, size.height() - bleed));
        }
    }
}

void replaceStandIns(QPDF& pdf, const StandIns& standIns)
{
    if (standIns.empty())
        return;
    // Keeps a number from being swapped twice, for instance when one image is listed by several
    // pages; a number not seen yet reads as false.
    std::map<int, bool> done;
    for (auto& page : QPDFPageDocumentHelper(pdf).getAllPages()) {
        for (auto& [name, image] : page.getImages()) {
            QPDFObjectHandle dict = image.getDict();
            if (!dict.getKey("/Width").isInteger() || dict.getKey("/Width").getIntValue() != 4
                || !dict.getKey("/Height").isInteger() || dict.getKey("/Height").getIntValue() != 1)
                continue;
            const auto data = image.getStreamData(qpdf_dl_generalized);
            const QByteArray rgb(reinterpret_cast<const char*>(data->getBuffer()), qsizetype(data->getSize()));
            const int number = standInNumber(rgb, 4, 1);
            const auto found = standIns.find(number);
            // An ordinary 4 by 1 picture gives -1, which is no key here, as the numbers start at
            // 1.
            if (found == standIns.end() || done[number])
                continue;
            putPhoto(image, found->second);
            done[number] = true;
        }
    }
    for (const auto& [number, path] : standIns) {
        if (!done[number])
            throw std::runtime_error("the photo " + path.toStdString() + " did not reach the file");
    }
}

}  // namespace

// Steps that fail throw, and the one handler turns that into false with a text; `error` may be
// null. qpdf reads objects from the input as it needs them, so input and output must be two
// different files and the input must stay in place until write() has returned.
bool finishPdf(const QString& input, const QString& output, const std::vector<PageBox>& pageBoxes,
               const StandIns& standIns, const PdfProtection& protection, QString* error)
{
    try {
        QPDF pdf;
        pdf.setSuppressWarnings(true);
        pdf.processFile(QFile::encodeName(input).constData());
        setPageBoxes(pdf, pageBoxes);
        replaceStandIns(pdf, standIns);
        tagFontSubsets(pdf);
        QPDFWriter writer(pdf, QFile::encodeName(output).constData());
        if (protection.any()) {
            const QByteArray user = protection.userPassword.toUtf8();
            const QByteArray owner = protection.ownerPassword.toUtf8();
            // Every permission is granted, printing is unrestricted and the metadata is encrypted
            // as well. Revision 6 takes its passwords as UTF-8.
            writer.setR6EncryptionParameters(user.constData(), owner.constData(),
                                             true, true, true, true, true, true,
                                             qpdf_r3p_full, true);
        }
        writer.write();
        return true;
    } catch (const std::exception& e) {
        if (error)
            *error = QString::fromLocal8Bit(e.what());
        return false;
    }
}

}  // namespace orl::report
