// Effects, the text panel and " Select Different Image" in the dialogs.
#include "dialogfixture.h"

#include "platform/imaging/textoverlay.h"

#include <QGroupBox>
#include <QLineEdit>

namespace orl::pictures::test {
namespace {

using K = PictureDialogKind;

// Sepia tints keep red >= green >= blue in every pixel.
bool looksSepia(const QImage& img)
{
    for (int y = 0; y < img.height(); y += 7)
        for (int x = 0; x < img.width(); x += 7) {
            const QRgb p = img.pixel(x, y);
            if (qRed(p) < qGreen(p) || qGreen(p) < qBlue(p))
                return false;
        }
    return true;
}

class EffectsAndTextTest : public PictureDialogTest {
protected:
    // The landscape dialog on a 397x297 photo: Save enabled at load.
    PictureDialog* openLookup()
    {
        source = orl::test::photoLike({397, 297});
        PictureDialog* d = open(K::editimagelookup, pictureFrom("p.jpg", source));
        EXPECT_NE(d, nullptr);
        // The view holds the picture as read back from the JPEG file.
        source = d->view().picture();
        return d;
    }

    // The source with the dialog's text drawn once at its current settings.
    QImage sourceWithText(PictureDialog* d, const QString& text) const
    {
        QImage expected = source;
        imaging::drawText(expected, d->textBox().overlay(text), 1.0 / d->view().geometry().fittedScale());
        return expected;
    }

    static void type(PictureDialog* d, const QString& text)
    {
        control<QLineEdit>(d, "textEdit")->setText(text);
    }

    QImage source;
};

TEST_F(EffectsAndTextTest, EffectsPileUpLeaveTheGateAloneAndResetOrColorUndoThem)
{
    for (const char* undo : {"reset", "color"}) {
        SCOPED_TRACE(undo);
        PictureDialog* d = openLookup();
        click(d, "sepia");
        EXPECT_TRUE(looksSepia(d->view().picture()));
        click(d, "invert");
        EXPECT_FALSE(looksSepia(d->view().picture()));
        EXPECT_EQ(d->view().picture().size(), source.size());
        EXPECT_TRUE(saveEnabled(d));
        click(d, undo);
        EXPECT_TRUE(d->view().picture() == source);
        d->close();
    }
    // A picture too small for Save stays so whatever the effects.
    PictureDialog* d = open(K::editimagelookup, picture("small.jpg", {395, 297}));
    click(d, "mosaic");
    click(d, "reset");
    EXPECT_FALSE(saveEnabled(d));
}

TEST_F(EffectsAndTextTest, EveryEffectButtonChangesThePicture)
{
    // The day-picture dialog carries all twelve, Blur among them.
    source = orl::test::photoLike({75, 52});
    PictureDialog* d = open(K::editimagedaypics, pictureFrom("p.jpg", source));
    ASSERT_NE(d, nullptr);
    const QImage start = d->view().picture();
    for (const char* effect : {"oilPaint", "noise", "emboss", "invert", "mosaic", "sepia", "blur",
                               "blackAndWhite", "lighten", "darken"}) {
        SCOPED_TRACE(effect);
        click(d, "reset");
        click(d, effect);
        EXPECT_FALSE(d->view().picture() == start);
    }
}

TEST_F(EffectsAndTextTest, NoiseAndBlurAddUpAndResetRemovesThem)
{
    source = orl::test::photoLike({264, 397});
    PictureDialog* d = open(K::editimageportraitposter, pictureFrom("p.jpg", source));
    ASSERT_NE(d, nullptr);
    const QImage start = d->view().picture();
    click(d, "blur");
    const QImage once = d->view().picture();
    click(d, "blur");
    EXPECT_FALSE(d->view().picture() == once);
    click(d, "reset");
    EXPECT_TRUE(d->view().picture() == start);

    auto redSpread = [&](const QImage& img) {
        double sum = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                sum += std::pow(qRed(img.pixel(x, y)) - qRed(start.pixel(x, y)), 2);
        return sum / (img.width() * img.height());
    };
    click(d, "noise");
    const double one = redSpread(d->view().picture());
    click(d, "noise");
    EXPECT_GT(redSpread(d->view().picture()), one * 1.5);
    click(d, "color");
    EXPECT_TRUE(d->view().picture() == start);
}

TEST_F(EffectsAndTextTest, EffectsGoIntoTheSavedFile)
{
    PictureDialog* d = openLookup();
    click(d, "invert");
    click(d, "save");
    const QImage saved(targetFile());
    ASSERT_FALSE(saved.isNull());
    QImage inverted = source;
    inverted.invertPixels();
    ASSERT_EQ(saved.size(), source.size());
    EXPECT_LT(meanDifference(saved, inverted), 4.0);
    EXPECT_GT(meanDifference(saved, source), 50.0);
}

TEST_F(EffectsAndTextTest, TypingAloneDrawsNothing)
{
    PictureDialog* d = openLookup();
    type(d, "Summer");
    EXPECT_TRUE(d->view().picture() == source);
    click(d, "save");
    const QImage saved(targetFile());
    // The top-left corner, where the text would start, is still sky.
    for (int x = 5; x < 60; x += 5)
        EXPECT_GT(qBlue(saved.pixel(x, 15)), 150) << x;
}

TEST_F(EffectsAndTextTest, ATextButtonDrawsTheTextOnceOnAFreshCopy)
{
    PictureDialog* d = openLookup();
    type(d, "Summer at the lake");
    click(d, "sepia");
    click(d, "widthUp");  // drops the sepia, draws the text
    EXPECT_EQ(d->textBox().width, 397 + 5);
    EXPECT_TRUE(d->view().picture() == sourceWithText(d, "Summer at the lake"));
    EXPECT_FALSE(d->view().picture() == source);

    click(d, "sepia");  // after the text: both in sepia
    EXPECT_TRUE(looksSepia(d->view().picture()));
    click(d, "reset");  // the text is gone with the effects
    EXPECT_TRUE(d->view().picture() == source);
}

TEST_F(EffectsAndTextTest, AMoveAtItsBoundStillRedraws)
{
    PictureDialog* d = openLookup();
    type(d, "Garden");
    click(d, "textUp", 2);
    EXPECT_EQ(d->textBox().top, 0);
    click(d, "invert");
    click(d, "textUp");
    EXPECT_EQ(d->textBox().top, 0);
    EXPECT_TRUE(d->view().picture() == sourceWithText(d, "Garden"));
}

TEST_F(EffectsAndTextTest, AnEmptyTextStillDropsTheEffects)
{
    PictureDialog* d = openLookup();
    click(d, "invert");
    click(d, "heightDown");
    EXPECT_TRUE(d->view().picture() == source);
}

TEST_F(EffectsAndTextTest, ColourAndFontPickers)
{
    PictureDialog* d = openLookup();
    type(d, "Garden");
    click(d, "invert");

    // Cancelled pickers change nothing: no redraw, the inversion stays.
    services.answerColor(-1);
    click(d, "textColor");
    services.answerFont("");
    click(d, "fontSize");
    QImage inverted = source;
    inverted.invertPixels();
    EXPECT_TRUE(d->view().picture() == inverted);
    // The font picker opens with no face, size 10 and no style.
    const auto fontPickers = services.shown(ui::Shown::Kind::FontPicker);
    ASSERT_EQ(fontPickers.size(), 1);
    EXPECT_EQ(fontPickers.at(0).text, ",10,");

    services.answerColor(ui::colorNumber(200, 0, 0));
    click(d, "textColor");
    EXPECT_EQ(d->textBox().colour, QColor(200, 0, 0));
    services.answerFont("DejaVu Serif,20,B");
    click(d, "fontSize");
    EXPECT_EQ(d->textBox().fontName, "DejaVu Serif");
    EXPECT_EQ(d->textBox().fontSize, 20);
    // The colour stays for later redraws; the style was not taken.
    click(d, "textRight");
    EXPECT_TRUE(d->view().picture() == sourceWithText(d, "Garden"));

    // An answer without style letters is read as the theme editors read it.
    services.answerFont("DejaVu Sans,16");
    click(d, "fontSize");
    EXPECT_EQ(d->textBox().fontName, "DejaVu Sans");
    EXPECT_EQ(d->textBox().fontSize, 16);
    // One without a size picks nothing.
    services.answerFont("Liberation Serif,,B");
    click(d, "fontSize");
    EXPECT_EQ(d->textBox().fontName, "DejaVu Sans");
}

TEST_F(EffectsAndTextTest, TheTextBoxKeepsItsPlaceThroughZoomAndNewPicks)
{
    PictureDialog* d = openLookup();
    click(d, "textDown");
    click(d, "zoomIn", 3);
    services.answerPictureFile(picture("other.jpg", {500, 400}));
    click(d, "selectDifferent");
    EXPECT_EQ(d->textBox().overlay("x").rect, QRect(5, 10, 397, 297));
}

TEST_F(EffectsAndTextTest, TheTextBoxTakesItsSizeFromTheFirstPictureThatCouldBeRead)
{
    const QString broken = dir.file("broken.jpg");
    ASSERT_TRUE(orl::test::writeFile(broken, "no pixels"));
    PictureDialog* d = open(K::editimagelookupposter, broken);
    ASSERT_NE(d, nullptr);
    services.answerPictureFile(picture("good.jpg", {397, 264}));
    click(d, "selectDifferent");
    EXPECT_EQ(d->textBox().overlay("x").rect, QRect(5, 5, 397, 264));
    services.answerPictureFile(picture("other.jpg", {100, 264}));
    click(d, "selectDifferent");
    EXPECT_EQ(d->textBox().overlay("x").rect, QRect(5, 5, 397, 264));
}

TEST_F(EffectsAndTextTest, ACancelledNewPickKeepsEverything)
{
    // A source over a million bytes: Save must still choose by it afterwards.
    QByteArray big = orl::test::jpegBytes(orl::test::photoLike({397, 297}));
    big.append(QByteArray(1'000'001 - big.size(), '\0'));
    const QString first = dir.file("big.jpg");
    ASSERT_TRUE(orl::test::writeFile(first, big));
    PictureDialog* d = open(K::editimagelookup, first);
    ASSERT_NE(d, nullptr);
    const QImage start = d->view().picture();
    click(d, "invert");
    const QImage inverted = d->view().picture();

    services.answerPictureFile("");
    click(d, "selectDifferent");
    EXPECT_EQ(d->swhatfile(), first);
    EXPECT_TRUE(d->view().picture() == inverted);
    EXPECT_TRUE(saveEnabled(d));
    click(d, "reset");
    EXPECT_TRUE(d->view().picture() == start);
    click(d, "save");
    QFile saved(targetFile());
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    // Quality 80 (factor 20), not 98: the luminance DC step is 6, not 1.
    const QByteArray bytes = saved.readAll();
    const int dqt = bytes.indexOf(QByteArray("\xff\xdb", 2));
    ASSERT_GT(dqt, 0);
    EXPECT_EQ(uchar(bytes[dqt + 5]), 6);
}

TEST_F(EffectsAndTextTest, ANewPickSetsSaveAloneAtTheCurrentZoom)
{
    PictureDialog* d = open(K::editimagelookup, picture("square.jpg", {300, 300}));
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(shown(d, "zoomNotice"));
    EXPECT_TRUE(shown(d, "hintLabel"));
    click(d, "zoomIn");   // the first step in fills the slot's width: 397x397
    click(d, "zoomOut");  // one step back: 315x315, too narrow again
    EXPECT_EQ(d->view().displayedSize(), QSize(315, 315));
    EXPECT_TRUE(shown(d, "zoomNotice"));
    const double zoom = d->view().geometry().zoom();

    // A new picture comes in at the current zoom; it passes, the notice stays.
    services.answerPictureFile(picture("photo.jpg", {800, 600}));
    click(d, "selectDifferent");
    EXPECT_EQ(d->swhatfile(), dir.file("photo.jpg"));
    EXPECT_EQ(d->view().geometry().zoom(), zoom);
    EXPECT_EQ(d->view().displayedSize(), QSize(421, 316));
    EXPECT_TRUE(saveEnabled(d));
    EXPECT_TRUE(shown(d, "zoomNotice"));
    EXPECT_TRUE(shown(d, "hintLabel"));

    // 286 high is too low after a new pick.
    services.answerPictureFile(picture("wide.jpg", {1000, 680}));
    click(d, "selectDifferent");
    EXPECT_EQ(d->view().displayedSize(), QSize(421, 286));
    EXPECT_FALSE(saveEnabled(d));

    // Once a zoom step has hidden the notice, a failing pick leaves it hidden.
    click(d, "zoomIn");
    EXPECT_TRUE(saveEnabled(d));
    EXPECT_FALSE(shown(d, "zoomNotice"));
    EXPECT_TRUE(shown(d, "hintLabel"));
    services.answerPictureFile(picture("tall.jpg", {300, 1200}));
    click(d, "selectDifferent");
    EXPECT_FALSE(saveEnabled(d));
    EXPECT_FALSE(shown(d, "zoomNotice"));

    // An unreadable pick says so and keeps what was there.
    const QString broken = dir.file("broken.png");
    ASSERT_TRUE(orl::test::writeFile(broken, "no pixels"));
    services.answerPictureFile(broken);
    click(d, "selectDifferent");
    EXPECT_EQ(services.messageTexts().size(), 1);
    EXPECT_EQ(d->swhatfile(), dir.file("tall.jpg"));
    EXPECT_EQ(d->view().picture().size(), QSize(300, 1200));
}

}  // namespace
}  // namespace orl::pictures::test
