// The photo book's pages read back from their PDF files as a buyer and a
// print shop see them: the captions of a page at one size, each by its own
// photo, set in the middle of its box; the cover's first caption set as its
// title; subset fonts named with their tags; the trim and bleed declared
// where the page's ground runs off it.

#include "sampleproject.h"

#include "calendar/hosttables.h"
#include "platform/report/layoutsource.h"
#include "platform/report/units.h"
#include "platform/tables/table.h"

#include <QRegularExpression>
#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>

namespace orl::reports::test {
namespace {

using orl::test::PdfWord;
using orl::test::pdfPageBox;
using orl::test::pdfWords;

constexpr int kLayouts = 32;
constexpr double kBleedPoints = 9.0;  // 0.125 in on every side

QRectF points(const QRect& units)
{
    return QRectF(report::unitsToPoints(units.x()), report::unitsToPoints(units.y()),
                  report::unitsToPoints(units.width()), report::unitsToPoints(units.height()));
}

// How far apart two boxes are (0 when they touch or overlap).
double distance(const QRectF& a, const QRectF& b)
{
    const double dx = std::max({0.0, b.left() - a.right(), a.left() - b.right()});
    const double dy = std::max({0.0, b.top() - a.bottom(), a.top() - b.bottom()});
    return std::hypot(dx, dy);
}

report::LayoutDescription shipped(int n)
{
    return report::readLayoutDescription(QStringLiteral(ORLENDA_SOURCE_DIR) +
                                         QStringLiteral("/data/layouts/book%1.layout").arg(n));
}

// A caption as it printed: its box on the page and the words inside it.
struct PrintedCaption {
    QRectF box;
    QRectF lines;
    std::vector<PdfWord> words;
};

std::vector<PrintedCaption> printedCaptions(const report::LayoutDescription& d, const std::vector<PdfWord>& words)
{
    std::vector<PrintedCaption> captions;
    for (int k = 1; k <= 9; ++k) {
        const report::SourceObject* field = d.named(QStringLiteral("caption%1").arg(k));
        if (!field)
            break;
        PrintedCaption c{points(field->object.geometry), {}, {}};
        for (const PdfWord& w : words)
            if (c.box.contains(w.box.center())) {
                c.words.push_back(w);
                c.lines = c.lines.isNull() ? w.box : c.lines.united(w.box);
            }
        captions.push_back(c);
    }
    return captions;
}

class BookPages : public SampleProject {
protected:
    BookPages()
    {
        prepareBookPage();
        // Captions of one line and of three, as buyers type them.
        tables::Table& row = calendar::hostTable(session, "cbook");
        for (int k = 1; k <= 9; ++k)
            row.replace(QStringLiteral("caption%1").arg(k),
                        k % 2 ? QStringLiteral("Lake day %1").arg(k)
                              : QStringLiteral("Our first morning\r\nat the lake with\r\ngrandma %1").arg(k));
    }

    QString pageOf(int n, int pageNumber)
    {
        calendar::hostTable(session, "cbook").replace("xpage", pageNumber);
        const QString pdf = writePdf(QStringLiteral("book%1").arg(n), &bookRuleSet());
        keepPage(pdf);
        return pdf;
    }
};

TEST_F(BookPages, CaptionsOfAPageAreOneSizeEachByItsOwnPhotoInTheMiddleOfItsBox)
{
    // Every box gives its caption the room three lines need: none shrinks
    // far below the size a caption prints at under a large photo.
    const auto reference = printedCaptions(shipped(1), pdfWords(pageOf(1, 2)));
    ASSERT_FALSE(reference.empty() || reference[0].words.empty());
    const double captionHeight = reference[0].words[0].box.height();
    for (int n = 1; n <= kLayouts; ++n) {
        SCOPED_TRACE("book" + std::to_string(n));
        const report::LayoutDescription d = shipped(n);
        const QString pdf = pageOf(n, 2);
        ASSERT_FALSE(pdf.isEmpty());
        const std::vector<PrintedCaption> captions = printedCaptions(d, pdfWords(pdf));
        const auto photos = d.pictureSlots();
        double wordHeight = 0;
        for (size_t k = 0; k < captions.size(); ++k) {
            const PrintedCaption& c = captions[k];
            ASSERT_FALSE(c.words.empty()) << "caption " << k + 1 << " prints";
            for (const PdfWord& w : c.words) {
                if (wordHeight == 0) {
                    wordHeight = w.box.height();
                    EXPECT_GE(wordHeight, 0.8 * captionHeight) << "caption " << k + 1 << " shrinks";
                }
                EXPECT_NEAR(w.box.height(), wordHeight, 0.02 * wordHeight) << "caption " << k + 1 << ": " << w.text.toStdString();
            }
            // Balanced: as much room above the lines as below them.
            const double above = c.lines.top() - c.box.top(), below = c.box.bottom() - c.lines.bottom();
            EXPECT_NEAR(above, below, wordHeight) << "caption " << k + 1;
            // A page with a caption for each of several photos puts each by its own.
            if (captions.size() > 1 && k < photos.size()) {
                const double own = distance(c.lines, points(photos[k]->object.geometry));
                for (size_t other = 0; other < photos.size(); ++other)
                    if (other != k)
                        EXPECT_LT(own, distance(c.lines, points(photos[other]->object.geometry)))
                            << "caption " << k + 1 << " is nearer photo " << other + 1 << " than its own";
            }
        }
        // Every font is a subset and named with its tag.
        for (const QString& font : orl::test::pdfFontNames(pdf))
            EXPECT_TRUE(QRegularExpression("^[A-Z]{6}\\+").match(font).hasMatch()) << font.toStdString();
        // The page's ground runs into a declared bleed.
        const QRectF media = pdfPageBox(pdf, "MediaBox");
        EXPECT_EQ(pdfPageBox(pdf, "BleedBox"), media);
        EXPECT_EQ(pdfPageBox(pdf, "TrimBox"), media.adjusted(kBleedPoints, kBleedPoints, -kBleedPoints, -kBleedPoints));
    }
}

TEST_F(BookPages, TheCoversFirstCaptionIsItsTitle)
{
    // A caption as an inner page prints it.
    const auto caption = printedCaptions(shipped(1), pdfWords(pageOf(1, 2)));
    ASSERT_FALSE(caption.empty() || caption[0].words.empty());
    const double captionHeight = caption[0].words[0].box.height();
    for (int n : {1, 2, 5, 22, 31, 32}) {
        SCOPED_TRACE("book" + std::to_string(n));
        const report::LayoutDescription d = shipped(n);
        const auto inner = printedCaptions(d, pdfWords(pageOf(n, 2)));
        const auto cover = printedCaptions(d, pdfWords(pageOf(n, 1)));
        ASSERT_FALSE(inner.empty());
        ASSERT_FALSE(cover.empty());
        ASSERT_FALSE(inner[0].words.empty());
        ASSERT_FALSE(cover[0].words.empty());
        EXPECT_EQ(cover[0].words.size(), inner[0].words.size()) << "the same words, whole";
        EXPECT_GE(cover[0].words[0].box.height(), 1.8 * captionHeight);
        for (size_t k = 1; k < cover.size(); ++k)
            if (!cover[k].words.empty())
                EXPECT_NEAR(cover[k].words[0].box.height(), inner[k].words[0].box.height(), 0.5)
                    << "the other captions stay captions";
    }
}

}  // namespace
}  // namespace orl::reports::test
