// The shipped card and poster layouts: their slots have the shapes of the
// picture dialogs that fill them, their texts are where the styling finds
// them, and each prints a sample card or poster to a PDF page of the
// product's paper with its photos at their saved pixel size.

#include "sampleproject.h"

#include "calendar/hosttables.h"
#include "platform/report/layoutsource.h"
#include "platform/report/pdfwriter.h"
#include "platform/tables/table.h"
#include "reports/commoncode.h"
#include "samplepictures/drawnphoto.h"

#include <QFile>
#include <QImageReader>
#include <QProcess>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <map>

namespace orl::reports::test {
namespace {

using report::LayoutDescription;
using report::ObjectKind;
using report::Orientation;
using report::SourceObject;

// Layout units to the inch: the card's 70500 units are 7.05 inches, or 507.6 points.
constexpr int kInch = 10000;
// The least room between two photo mats.
constexpr int kMatGap = kInch / 8;

// The distance between two boxes (0 when they touch or overlap).
int gapBetween(const QRect& a, const QRect& b)
{
    // At most one of the two differences is positive, and overlap along the axis leaves 0. The far
    // edge is x() + width() because QRect::right() is one less: a box at 0 of width 100 and one
    // starting at 150 are 50 apart.
    const int dx = std::max({0, b.left() - (a.x() + a.width()), a.left() - (b.x() + b.width())});
    const int dy = std::max({0, b.top() - (a.y() + a.height()), a.top() - (b.y() + b.height())});
    // The larger axis gap counts, not the diagonal: boxes 300 apart across and 2000 apart down are
    // 2000 apart. Two mats therefore pass as soon as they are kMatGap clear along either axis.
    return std::max(dx, dy);
}

// What differs between cards and posters, so that the same checks can run over both.
struct Product {
    const char* prefix;   // card, poster
    const char* table;    // the row the layout prints
    QSize landscape;      // paper, units
    double ratio;         // the long side of a slot over its short side, as its dialog crops
    const RuleSet& (*rules)();
    double bleedPoints;   // on every side
};

// The paper includes the bleed: 7.05 inches is 507.6 points, and 1.8 points off either side leaves
// 504, which is 7 inches. The poster's 9 points are an eighth of an inch.
const Product kCard{"card", "CCARD", QSize(70500, 50500), 4.0 / 3.0, cardRuleSet, 1.8};
const Product kPoster{"poster", "PPOSTER", QSize(179000, 119000), 397.0 / 264.0, posterRuleSet, 9.0};

// The layouts by number: the code, and the shape each slot's dialog asks for.
struct LayoutCase {
    // A reference, so the product must outlive the case; kCard and kPoster are constants that last
    // as long as the program.
    const Product& product;
    // Together with the product's prefix this names the layout file. The code beside it is used
    // for messages and to pick out the one card whose message box has square corners.
    int number;
    const char* code;
    // One letter for each slot, so the length is also the expected slot count: "PLL" means three
    // slots, the first of them upright.
    const char* shapes;  // L landscape, P portrait, slot 1 first
    bool portraitPage;
    bool text = true;   // title and message, or the caption
};

// Lists cards 1 to 30 on landscape paper, cards 31 to 43 on portrait paper, then posters 1 to 7,
// whose numbers and codes start again from the beginning.
std::vector<LayoutCase> allLayouts()
{
    // The position gives the layout number, so the order matters: B1 is at index 9 and stands for
    // card10. Inserting an entry would shift each one after it to another file.
    const char* const landscape[30][2] = {
        {"A1", "P"}, {"A2", "L"}, {"A3", "L"}, {"A4", "L"}, {"A5", "P"}, {"A6", "L"}, {"A7", "LL"},
        {"A8", "LL"}, {"A9", "LL"}, {"B1", "LL"}, {"B2", "LP"}, {"B3", "PLL"}, {"B4", "LLL"}, {"B5", "PPP"},
        {"B6", "LLL"}, {"B7", "PPP"}, {"B8", "LLL"}, {"B9", "LPL"}, {"C1", "LPL"}, {"C2", "LLL"},
        {"C3", "LPL"}, {"C4", "LLL"}, {"C5", "LLL"}, {"C6", "LLL"}, {"C7", "LLLL"}, {"C8", "LLLL"},
        {"C9", "LLLL"}, {"D1", "LLLLLL"}, {"D2", "LLLLLLLL"}, {"D3", "LLLLLLLL"}};
    const char* const portrait[13][2] = {
        {"E1", "L"}, {"E2", "P"}, {"E3", "P"}, {"E4", "LL"}, {"E5", "PP"}, {"E6", "PLL"}, {"E7", "LLL"},
        {"E8", "PLL"}, {"E9", "LLLL"}, {"F1", "LLLL"}, {"F2", "LLLL"}, {"F3", "LLLLLL"}, {"F4", "LLLLLL"}};
    std::vector<LayoutCase> cases;
    for (int i = 0; i < 30; ++i)
        cases.push_back({kCard, i + 1, landscape[i][0], landscape[i][1], false});
    // Portrait numbers carry on from the landscape ones: E1 at index 0 is card31 and F4 at index
    // 12 is card43. The loop bounds repeat the array sizes and have to change with them.
    for (int i = 0; i < 13; ++i)
        cases.push_back({kCard, i + 31, portrait[i][0], portrait[i][1], true});
    cases.push_back({kPoster, 1, "A1", "L", false});
    cases.push_back({kPoster, 2, "A2", "PLL", false});
    // The one layout without text: the last false says that it has no caption field, and the tests
    // then expect no fonts in its PDF either.
    cases.push_back({kPoster, 3, "A3", "LLLL", false, false});
    cases.push_back({kPoster, 4, "A4", "LLL", false});
    cases.push_back({kPoster, 5, "A5", "P", true});
    cases.push_back({kPoster, 6, "A6", "LL", true});
    cases.push_back({kPoster, 7, "A7", "L", true});
    return cases;
}

QString layoutName(const LayoutCase& c) { return QString("%1%2").arg(c.product.prefix).arg(c.number); }

std::string where(const LayoutCase& c) { return layoutName(c).toStdString() + " (" + c.code + ")"; }

// Reads the description from the source tree, so these checks need no built layouts.
LayoutDescription shipped(const LayoutCase& c)
{
    return report::readLayoutDescription(QStringLiteral(ORLENDA_SOURCE_DIR) + "/data/layouts/" + layoutName(c) +
                                         ".layout");
}

// The pointers lead into d.objects, so they are valid only while the description lives and its
// list is unchanged. The same goes for what borderOf returns.
std::vector<const SourceObject*> objectsOf(const LayoutDescription& d, ObjectKind kind)
{
    std::vector<const SourceObject*> found;
    for (const SourceObject& o : d.objects)
        if (o.object.kind == int(kind))
            found.push_back(&o);
    return found;
}

// The role-9 border the slot lies on.
const SourceObject* borderOf(const LayoutDescription& d, const QRect& slot)
{
    // A border must reach beyond the slot on at least one side; a role-9 rectangle of exactly the
    // slot's size does not count. The first match in the layout's order is taken.
    for (const SourceObject* r : objectsOf(d, ObjectKind::Rectangle))
        if (r->object.code == 9 && r->object.geometry.contains(slot) && r->object.geometry != slot)
            return r;
    return nullptr;
}

TEST(CardAndPosterLayouts, SlotsHaveTheShapeOfTheirDialogsAndLieApartOnTheirBorders)
{
    for (const LayoutCase& c : allLayouts()) {
        const LayoutDescription d = shipped(c);
        const QSize paper = c.portraitPage ? c.product.landscape.transposed() : c.product.landscape;
        EXPECT_EQ(d.pageSize, paper) << where(c);
        const auto boxes = d.pictureSlots();
        // Stops the test on a wrong count, because the loop below reads one letter of c.shapes for
        // each box.
        ASSERT_EQ(boxes.size(), strlen(c.shapes)) << where(c);
        std::vector<QRect> taken;
        // k counts from 1 like the slot numbers and the picture fields, so slot 1 of a card must
        // print CCARD.IT_IMG1; the arrays are read at k - 1.
        for (size_t k = 1; k <= boxes.size(); ++k) {
            const SourceObject& slot = *boxes[k - 1];
            const bool upright = c.shapes[k - 1] == 'P';
            EXPECT_EQ(slot.slot, int(k)) << where(c);
            EXPECT_EQ(slot.object.expr, QString("%1.IT_IMG%2").arg(c.product.table).arg(k)) << where(c);
            EXPECT_EQ(slot.orientation, upright ? Orientation::Portrait : Orientation::Landscape) << where(c) << k;
            const QSize box = slot.object.geometry.size();
            const double longSide = std::max(box.width(), box.height()), shortSide = std::min(box.width(), box.height());
            EXPECT_EQ(box.height() > box.width(), upright) << where(c) << " slot " << k;
            // The long side over the short side gives one ratio for both orientations: about 1.333
            // for cards and 1.504 for posters. Which way the slot stands is checked separately
            // just above.
            EXPECT_NEAR(longSide / shortSide, c.product.ratio, 0.005) << where(c) << " slot " << k;
            const SourceObject* border = borderOf(d, slot.object.geometry);
            ASSERT_NE(border, nullptr) << where(c) << " slot " << k;
            for (const QRect& other : taken)
                EXPECT_GE(gapBetween(other, border->object.geometry), kMatGap) << where(c) << " slot " << k;
            // Added after the comparison, so a mat is not measured against itself and each pair is
            // checked once.
            taken.push_back(border->object.geometry);
        }
        // Texts clear of the photos, everything inside a margin of a quarter inch.
        const char* const texts[] = {"title", "messagebox", "caption"};
        for (const char* name : texts)
            if (const SourceObject* t = d.named(name))
                for (const QRect& photo : taken)
                    EXPECT_FALSE(photo.intersects(t->object.geometry)) << where(c) << ": " << name;
        // The area the mats may fill: a quarter inch is 2500 units, so a landscape card of 70500
        // by 50500 leaves 65500 by 45500.
        const QRect inside = QRect(QPoint(0, 0), paper).adjusted(kInch / 4, kInch / 4, -kInch / 4, -kInch / 4);
        for (const QRect& photo : taken)
            EXPECT_TRUE(inside.contains(photo)) << where(c);
    }
}

TEST(CardAndPosterLayouts, TextsAreWhereTheStylingFindsThem)
{
    for (const LayoutCase& c : allLayouts()) {
        const LayoutDescription d = shipped(c);
        std::vector<const SourceObject*> fields = objectsOf(d, ObjectKind::Field);
        if (c.product.prefix == QLatin1String("card")) {
            const SourceObject* title = d.named("title");
            const SourceObject* message = d.named("message");
            const SourceObject* box = d.named("messagebox");
            // All three are dereferenced below, so a missing one has to end the test here.
            ASSERT_TRUE(title && message && box) << where(c);
            EXPECT_EQ(title->object.expr, "CCARD.HEADERTEXT") << where(c);
            EXPECT_EQ(message->object.expr, "CCARD.MESSAGETEX") << where(c);
            EXPECT_TRUE(message->object.wordWrap) << where(c);
            EXPECT_EQ(box->object.comment, "MESSAGEBOX") << where(c);
            EXPECT_EQ(box->object.curvature, c.code == QLatin1String("C8") ? 0 : 20) << where(c);
            EXPECT_TRUE(box->object.geometry.contains(message->object.geometry)) << where(c);
            EXPECT_TRUE(box->object.hugsText) << where(c) << ": the box closes about the message";
            EXPECT_EQ(message->object.verticalAlignment, report::VerticalAlignment::Middle) << where(c);
            EXPECT_FALSE(title->object.geometry.intersects(box->object.geometry)) << where(c);
            // Title and message are the only fields a card may have; a stray third one would print
            // text that no check here knows of.
            EXPECT_EQ(fields.size(), 2u) << where(c);
        } else {
            const SourceObject* caption = d.named("caption");
            EXPECT_EQ(caption != nullptr, c.text) << where(c);
            if (caption)
                EXPECT_EQ(caption->object.expr, "PPOSTER.HEADERTEXT") << where(c);
            EXPECT_EQ(fields.size(), c.text ? 1u : 0u) << where(c);
        }
        // Every field and rectangle is the theme's to style.
        for (const SourceObject& o : d.objects) {
            // Pictures and the other kinds are passed over; only fields and rectangles must be
            // reached by some rule.
            if (o.object.kind != int(ObjectKind::Field) && o.object.kind != int(ObjectKind::Rectangle))
                continue;
            bool reached = false;
            // One matching rule is enough. An object that no rule matches would keep the styling
            // stored in the layout whatever theme the user picks.
            for (const Rule& rule : c.product.rules().rules)
                reached = reached || matches(rule, o.object.kind, o.object.code, o.object.expr, o.object.comment);
            EXPECT_TRUE(reached) << where(c) << ": " << o.object.expr.toStdString();
        }
    }
}

// Sample rows and pictures: every slot gets a photo of its own shape and
// pixel size, so the PDF shows which photo landed where, unscaled.
class CardAndPosterPages : public SampleProject {
protected:
    CardAndPosterPages()
    {
        // Each product table gets a single row that serves all its layouts. The layout column
        // stays at A1, because writeProductPdf names the layout to run itself.
        calendar::hostTable(session, "ccard")
            .appendValues({{"it_calname", kProject}, {"layout", "A1"}, {"it_theme", "Black Speckle"},
                           {"headertext", kTitle}, {"messagetex", kMessage}});
        calendar::hostTable(session, "pposter")
            .appendValues({{"it_calname", kProject}, {"layout", "A1"}, {"it_theme", "Black Speckle"},
                           {"headertext", kCaption}});
        // The theme's background picture, as the build draws it.
        const auto file = paths.resolve("images\\themes\\black-speckle.jpg");
        // The folder is made first because QFile::copy does not create it. A failure is reported
        // here, before any page is printed without its ground.
        EXPECT_TRUE(file && QDir().mkpath(QFileInfo(*file).path())
                    && QFile::copy(QStringLiteral(ORLENDA_TREE_DIR) + "/sources/images/themes/black-speckle.jpg", *file));
        // Kept for the page test, which recognises the ground among the PDF's pictures by its
        // pixel size.
        groundSize = QImageReader(*file).size();
        // A message box of a colour nothing else on the card has, to find it on the page.
        EXPECT_TRUE(makeThemeCurrent("Black Speckle"));
        // The replacements go to the current row, so the theme has to be made current first. These
        // three columns are the message rectangle's fill.
        tables::Table& theme = calendar::hostTable(session, "csettings");
        theme.replace("cardrecr", kBoxColour.red());
        theme.replace("cardrecg", kBoxColour.green());
        theme.replace("cardrecb", kBoxColour.blue());
    }

    // The message box as it printed, in points from the page's top-left
    // corner: the extent of its colour on the page drawn at 50 dpi.
    QRectF printedMessageBox(const QString& pdf)
    {
        const QString stem = dir.file("messagebox");
        // With -singlefile the tool adds no page number to the name, so the picture is found at
        // the stem plus ".png".
        QProcess::execute("pdftoppm", {"-png", "-r", "50", "-singlefile", pdf, stem});
        const QImage page(stem + ".png");
        QRect found;
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x) {
                const QColor c = page.pixelColor(x, y);
                // The three channel differences are summed, which allows for slight shifts in
                // drawing: (250, 8, 245) is 5 + 8 + 10 = 23 away and counts. Letters inside the
                // box don't match, but the union spans them; with no match at all the result is
                // empty, which the caller asserts against.
                if (std::abs(c.red() - kBoxColour.red()) + std::abs(c.green() - kBoxColour.green())
                        + std::abs(c.blue() - kBoxColour.blue()) < 30)
                    found = found.united(QRect(x, y, 1, 1));
            }
        // 50 pixels and 72 points both make an inch, so a pixel is 1.44 points and column 25 lies
        // at 36 points.
        const double scale = 72.0 / 50;
        return QRectF(found.x() * scale, found.y() * scale, found.width() * scale, found.height() * scale);
    }

    inline static const QColor kBoxColour{255, 0, 255};
    QSize groundSize;

    // The photo of slot k in the shape `upright` asks for.
    static QSize photoSize(int k, bool upright)
    {
        // Each slot gets its own size at 4 to 3: slot 1 is 1616 by 1212, slot 2 is 1632 by 1224. A
        // picture's size in the PDF thus tells which slot's photo it is and whether it was
        // resampled.
        const QSize landscape(1600 + 16 * k, 1200 + 12 * k);
        return upright ? landscape.transposed() : landscape;
    }

    // Stores a photo's path in the product row for each slot of the layout. Columns beyond the
    // layout's slot count keep what an earlier layout put there, since it has no slot to print
    // them.
    void fillSlots(const LayoutCase& c)
    {
        tables::Table& row = calendar::hostTable(session, c.product.table);
        for (int k = 1; k <= int(strlen(c.shapes)); ++k) {
            const bool upright = c.shapes[k - 1] == 'P';
            const QString stored = QString("projectimages\\Garden_Slot%1%2.jpg").arg(upright ? "Tall" : "Wide").arg(k);
            const auto path = paths.resolve(stored);
            ASSERT_TRUE(path);
            // The file name holds the shape and slot number, which alone decide the picture, so a
            // photo drawn for one layout is used again for later ones.
            if (!QFileInfo::exists(*path))
                ASSERT_TRUE(samplepictures::drawnPhoto(photoSize(k, upright), k + (upright ? 20 : 0)).save(*path, "JPG", 85));
            row.replace(QString("it_img%1").arg(k), stored);
        }
    }

    // Fills the slots, styles the layout file and prints it, in that order, since the run reads
    // both the row and the restyled file. Returns the PDF's path, or an empty string when opening,
    // printing or finishing fails.
    QString writeProductPdf(const LayoutCase& c)
    {
        fillSlots(c);
        // The styling is taken from the theme row that is current, so this must come before
        // restyleLayout.
        EXPECT_TRUE(makeThemeCurrent("Black Speckle"));
        restyleLayout(session, paths.sourcesDir(), layoutName(c), c.product.rules());
        session.select("days");
        report::PdfWriter writer;
        const QSize paper = c.portraitPage ? c.product.landscape.transposed() : c.product.landscape;
        writer.setPaperSize(paper.width(), paper.height());
        const QString file = paths.pdfDir() + u'/' + layoutName(c) + ".pdf";
        if (writer.setOutput(file) != report::PdfWriter::kOpened || !engine.run(layoutName(c), {&session, &screen}, writer))
            return {};
        return writer.finalise() ? file : QString();
    }

    inline static const QString kTitle = QStringLiteral("Happy Birthday, Grandma!");
    inline static const QString kMessage = QStringLiteral(
        "Wishing you a wonderful day full of sunshine, laughter and the people you love. Thank you for every "
        "story, every cookie and every hug. We are so lucky to have you. With all our love from all of us.");
    inline static const QString kCaption = QStringLiteral("Summer at the Lake");
};

TEST_F(CardAndPosterPages, EveryLayoutPrintsItsPaperTextsAndPhotosAtTheirSavedSize)
{
    for (const LayoutCase& c : allLayouts()) {
        const QString pdf = writeProductPdf(c);
        ASSERT_FALSE(pdf.isEmpty()) << where(c);
        keepPage(pdf);
        const QSize paper = c.portraitPage ? c.product.landscape.transposed() : c.product.landscape;
        // Units become points: a landscape card must report "507.6 x 363.6 pts", and a portrait
        // one the two numbers swapped.
        EXPECT_EQ(pdfInfoPageSize(pdf), QString("%1 x %2 pts").arg(paper.width() * 72.0 / kInch).arg(paper.height() * 72.0 / kInch))
            << where(c);
        const QString text = pdfText(pdf);
        if (c.product.prefix == QLatin1String("card")) {
            EXPECT_TRUE(text.contains(kTitle)) << where(c) << ": " << text.toStdString();
            EXPECT_TRUE(text.contains(kMessage.simplified())) << where(c) << ": " << text.toStdString();
        } else {
            EXPECT_EQ(text.contains(kCaption), c.text) << where(c) << ": " << text.toStdString();
        }
        // A multiset, so repeated pictures count. A card with two landscape slots must hold
        // exactly the ground, 1616 by 1212 and 1632 by 1224; an extra, missing or rescaled picture
        // fails.
        std::multiset<std::pair<int, int>> expected{{groundSize.width(), groundSize.height()}};  // the theme's ground
        for (int k = 1; k <= int(strlen(c.shapes)); ++k) {
            const QSize s = photoSize(k, c.shapes[k - 1] == 'P');
            expected.insert({s.width(), s.height()});
        }
        EXPECT_EQ(pdfImageSizes(pdf), expected) << where(c);
        // The program's own picture, the ground, prints at 150 ppi or more.
        for (const orl::test::PdfPicture& p : orl::test::pdfPictures(pdf))
            if (QSize(p.width, p.height) == groundSize)
                EXPECT_GE(std::min(p.xPpi, p.yPpi), 150) << where(c);
        // The ground runs off the page: the trim lies inside a declared bleed.
        const QRectF media = orl::test::pdfPageBox(pdf, "MediaBox");
        const double bleed = c.product.bleedPoints;
        // The bleed box is the whole page and the trim lies inside it on all four sides: a
        // landscape card of 507.6 by 363.6 points trims to 504 by 360.
        EXPECT_EQ(orl::test::pdfPageBox(pdf, "BleedBox"), media) << where(c);
        EXPECT_EQ(orl::test::pdfPageBox(pdf, "TrimBox"), media.adjusted(bleed, bleed, -bleed, -bleed)) << where(c);
        // Every font is a subset and named with its tag.
        const QStringList fonts = orl::test::pdfFontNames(pdf);
        EXPECT_EQ(fonts.isEmpty(), !c.text) << where(c);
        // A subset font in a PDF is named with six capitals and a plus sign before the font's own
        // name, as in ABCDEF+Name.
        for (const QString& font : fonts)
            EXPECT_TRUE(QRegularExpression("^[A-Z]{6}\\+").match(font).hasMatch()) << where(c) << ": " << font.toStdString();
        // The message fills its box: no more than half of it blank either way.
        if (c.product.prefix == QLatin1String("card")) {
            const QRectF box = printedMessageBox(pdf);
            QRectF lines;
            // Words are taken by their centre, so the title, which lies outside the box, does not
            // add to the extent of the message's lines.
            for (const orl::test::PdfWord& w : orl::test::pdfWords(pdf))
                if (box.contains(w.box.center()))
                    lines = lines.isNull() ? w.box : lines.united(w.box);
            ASSERT_FALSE(box.isEmpty()) << where(c);
            EXPECT_GE(lines.height(), 0.5 * box.height())
                << where(c) << ": the message's lines fill " << lines.height() << " of " << box.height() << " pt";
            EXPECT_GE(lines.width(), 0.5 * box.width())
                << where(c) << ": the message's lines fill " << lines.width() << " of " << box.width() << " pt";
        }
    }
    // The engine is shared by all the layouts of this test, so one look at the end covers the
    // problems of each run.
    EXPECT_TRUE(engine.problems().messages().isEmpty()) << engine.problems().messages().join('\n').toStdString();
}

}  // namespace
}  // namespace orl::reports::test
