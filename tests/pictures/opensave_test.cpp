// Opening, the gate on screen, Save, Cancel and the failures of the picture
// dialogs, driven through their controls.
#include "dialogfixture.h"

#include "platform/imaging/jpegwriter.h"

#include <QImageReader>

namespace orl::pictures::test {
namespace {

using K = PictureDialogKind;

// A file that cannot be opened reads as empty. A missing target therefore fails the comparison
// with the expected bytes, and luminanceDc answers -1 for it.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The luminance DC step of a JPEG file's first quantisation table.
int luminanceDc(const QByteArray& jpeg)
{
    // Walks the segments from just after the two-byte start marker. Each begins with 0xff, a
    // marker byte and a big-endian length that counts its own two bytes but not the marker, hence
    // the step of 2 + length: a table segment of length 67 is followed by the next one 69 bytes
    // on. In a table segment byte 4 holds precision and table number, and byte 5 the first step,
    // which is the DC one.
    for (int i = 2; i + 4 <= jpeg.size();) {
        const int length = (uchar(jpeg[i + 2]) << 8) | uchar(jpeg[i + 3]);
        if (uchar(jpeg[i + 1]) == 0xdb)
            return uchar(jpeg[i + 5]);
        i += 2 + length;
    }
    // No real step can be -1, and dcForQuality gives 1 to 255, so a file without a table can never
    // match an expected value.
    return -1;
}

// What libjpeg's standard luminance table (DC 16) becomes at a quality.
int dcForQuality(int quality)
{
    // Integer arithmetic as in libjpeg, rounding by the added 50. Quality 98 gives scale 4 and (64
    // + 50) / 100 = 1; quality 80 gives scale 40 and (640 + 50) / 100 = 6. Very low qualities
    // would go past 255, the most an 8-bit table entry holds, so the result is clamped. The
    // quality must not be 0, as it is a divisor.
    const int scale = quality < 50 ? 5000 / quality : 200 - 2 * quality;
    return std::clamp((16 * scale + 50) / 100, 1, 255);
}

TEST_F(PictureDialogTest, CancelledPickerClosesUnseenAndWritesNothing)
{
    // Content already in the target makes an unwanted write visible as a change, where a mere
    // check for existence would not.
    ASSERT_TRUE(orl::test::writeFile(targetFile(), "earlier picture"));
    // An answer of blanks only counts as cancelled, just like no answer.
    for (const QString& answer : {QString(), QString("   ")}) {
        EXPECT_EQ(open(K::editimagelookup, answer), nullptr);
        settle();
        EXPECT_TRUE(opener->findChildren<PictureDialog*>().isEmpty());
    }
    EXPECT_EQ(readAll(targetFile()), "earlier picture");
    EXPECT_EQ(formran(), false);
    EXPECT_TRUE(services.messageTexts().isEmpty());
    EXPECT_FALSE(opener->tables().isOpen("flagfile"));
}

TEST_F(PictureDialogTest, ShownBesideTheOpenerOnItsTables)
{
    PictureDialog* d = open(K::editimagelookup, picture("a.jpg", {397, 297}));
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->isVisible());
    EXPECT_FALSE(d->isModal());
    EXPECT_EQ(d->windowTitle(), "Edit Image");
    // Compares addresses: the dialog works on the opener's own table session, not on a second one.
    // That is why the flag table it opens can be seen through the opener on the next line.
    EXPECT_EQ(&d->tables(), &opener->tables());
    EXPECT_TRUE(opener->tables().isOpen("flagfile"));
    EXPECT_EQ(d->whattocallfile(), "projectimages\\Ann_01Image01.jpg");
    EXPECT_TRUE(d->wehaveimage());
    EXPECT_EQ(d->view().geometry().mode(), imaging::ViewGeometry::Mode::Fitted);
}

// At load a picture of exactly the view's size is displayed at it. One
// pixel short either way is the slot's shape all the same: it fills the view
// and passes. Two pixels short is another shape: shown whole, it fails.
// Every dialog, with its notice and hint.
TEST_F(PictureDialogTest, GateAtLoadInEveryDialog)
{
    for (const PictureDialogSettings& s : allPictureDialogs()) {
        const QSize minimum = s.minimumAtLoad;
        for (const QSize shortBy : {QSize(0, 0), QSize(1, 0), QSize(0, 1), QSize(2, 0), QSize(0, 2)}) {
            // For the landscape lookup the five sizes are 397x297, 396x297, 397x296, 395x297 and
            // 397x295. The first three pass, the last two do not.
            const QSize size = minimum - shortBy;
            SCOPED_TRACE(testing::Message() << s.name.toStdString() << " " << size.width() << "x"
                                            << size.height());
            PictureDialog* d = open(s.kind, picture("p.jpg", size));
            ASSERT_NE(d, nullptr);
            const bool passes = shortBy.width() + shortBy.height() < 2;
            // A picture one pixel short is enlarged until it covers the view, which can push its
            // other side past the minimum, so both sides are checked as at least the minimum. A
            // picture two pixels short still fills the view along its other side, so it is shown
            // unscaled.
            if (passes) {
                EXPECT_GE(d->view().displayedSize().width(), minimum.width());
                EXPECT_GE(d->view().displayedSize().height(), minimum.height());
            } else {
                EXPECT_EQ(d->view().displayedSize(), size);
            }
            EXPECT_EQ(saveEnabled(d), passes);
            // Not every dialog has a notice or a hint. Where the settings give none, it must stay
            // unseen even when the gate fails.
            EXPECT_EQ(shown(d, "zoomNotice"), s.zoomNotice && !passes);
            EXPECT_EQ(shown(d, "hintLabel"), !s.hint.isEmpty() && !passes);
            d->close();
        }
    }
}

TEST_F(PictureDialogTest, ZoomingInPassesTheGateAndHidesTheNoticeButNotTheHint)
{
    // A 3:2 photo is too flat for the 4:3 landscape view: 265 high.
    PictureDialog* d = open(K::editimagelookup, picture("p.jpg", {900, 600}));
    ASSERT_NE(d, nullptr);
    // The width limits the fit: 600 * 397 / 900 is 264.7, rounded to 265, well under the 297 rows
    // wanted at load.
    EXPECT_EQ(d->view().displayedSize(), QSize(397, 265));
    EXPECT_FALSE(saveEnabled(d));
    EXPECT_TRUE(shown(d, "zoomNotice"));
    EXPECT_TRUE(shown(d, "hintLabel"));

    click(d, "zoomIn");  // 1.26 times fitted: 500 x 334
    // zoom() is not the enlargement: it reads 2 after this step while the picture is only 1.26
    // times its fitted size.
    EXPECT_EQ(d->view().geometry().zoom(), 2);
    EXPECT_TRUE(saveEnabled(d));
    EXPECT_FALSE(shown(d, "zoomNotice"));
    EXPECT_TRUE(shown(d, "hintLabel"));

    // The first step back returns to 397x265, the second goes smaller still. The notice comes back
    // because a zoom step sets it either way.
    click(d, "zoomOut", 2);  // below fitted: too small again
    EXPECT_FALSE(saveEnabled(d));
    EXPECT_TRUE(shown(d, "zoomNotice"));
}

TEST_F(PictureDialogTest, AfterAZoomStepTheLookupDialogWantsOneRowMore)
{
    // 397x297 passes at load; the same height after a zoom step fails: zoom
    // in and out again to come back to 397x297 in the zoomed display.
    PictureDialog* d = open(K::editimagelookup, picture("p.jpg", {397, 297}));
    ASSERT_TRUE(saveEnabled(d));
    click(d, "zoomIn");
    click(d, "zoomOut");
    EXPECT_EQ(d->view().displayedSize(), QSize(397, 297));
    // Size alone does not settle whether Save is enabled: the last gate run was that of a zoom
    // step, which asks for 298 rows.
    EXPECT_FALSE(saveEnabled(d));
}

TEST_F(PictureDialogTest, SaveWritesWhatTheViewShowsAtThePicturesOwnResolution)
{
    const QImage source = orl::test::photoLike({794, 594});
    PictureDialog* d = open(K::editimagelookup, pictureFrom("p.jpg", source));
    ASSERT_NE(d, nullptr);
    click(d, "zoomIn", 3);  // three steps double the fitted scale: the photo's own pixels, centre kept
    ASSERT_EQ(d->view().displayedSize(), QSize(794, 594));
    // Centring 794x594 in a 397x297 view would put the corner at (198.5, 148.5), which whole
    // pixels cannot hold. The real position is therefore only checked to be near it and then used
    // as the base for the expected crop.
    const QPoint centred(d->view().geometry().scrollX(), d->view().geometry().scrollY());
    EXPECT_NEAR(centred.x(), 198.5, 2);
    EXPECT_NEAR(centred.y(), 148.5, 2);
    click(d, "scrollLeft");
    click(d, "scrollFastUp");
    // One plain scroll step moves 1 pixel and one fast step 20. At this zoom a displayed pixel is
    // a picture pixel, so scroll positions serve directly as picture coordinates.
    const QRect expected(centred - QPoint(1, 20), QSize(397, 297));
    ASSERT_EQ(d->view().geometry().visiblePictureRect(), expected);
    ASSERT_TRUE(saveEnabled(d));
    // Saving closes and deletes the dialog. The guarded pointer turns null when that happens,
    // while d itself must not be used after settle().
    QPointer<PictureDialog> guard(d);
    click(d, "save");
    settle();
    EXPECT_TRUE(guard.isNull());

    const QImage saved(targetFile());
    ASSERT_EQ(saved.size(), expected.size());
    // JPEG is lossy, so the saved crop is compared by its mean difference and not pixel by pixel.
    EXPECT_LT(meanDifference(saved, source.copy(expected)), 4.0);
    EXPECT_EQ(formran(), true);
    EXPECT_EQ(opener->activations, 1);
    EXPECT_FALSE(opener->tables().isOpen("flagfile"));
}

TEST_F(PictureDialogTest, QualityFollowsTheSourceFilesSizeOnDisk)
{
    struct Case {
        K kind;
        qint64 sourceBytes;
        int factor;
    };
    const Case cases[] = {
        {K::editimagelookup, 1'000'000, 2},        {K::editimagelookup, 1'000'001, 20},
        {K::editimagelookupposter, 1'000'001, 15}, {K::editimagesponsor1by1, 1'000'001, 100},
        {K::editimagesponsor1by1, 1'000'000, 2},
    };
    for (const Case& c : cases) {
        const PictureDialogSettings& s = settingsFor(c.kind);
        SCOPED_TRACE(testing::Message() << s.name.toStdString() << " " << c.sourceBytes);
        // A JPEG padded after its end marker to the exact size; readers stop at the marker.
        QByteArray bytes = orl::test::jpegBytes(orl::test::photoLike(s.minimumAtLoad));
        // The padding length below would be negative if the encoded picture were already larger
        // than the wanted size, and the case would then test the wrong byte count.
        ASSERT_LT(bytes.size(), c.sourceBytes);
        bytes.append(QByteArray(int(c.sourceBytes - bytes.size()), '\0'));
        const QString source = dir.file("padded.jpg");
        ASSERT_TRUE(orl::test::writeFile(source, bytes));
        PictureDialog* d = open(c.kind, source);
        ASSERT_NE(d, nullptr);
        ASSERT_TRUE(saveEnabled(d));
        click(d, "save");
        // The quality is read back from the written file through its first quantisation step. For
        // the landscape lookup, 1,000,000 source bytes lead to a step of 1, and one byte more to a
        // step of 6.
        EXPECT_EQ(luminanceDc(readAll(targetFile())), dcForQuality(imaging::jpegQuality(c.factor)));
        EXPECT_EQ(QImageReader(targetFile()).size(), s.minimumAtLoad);
    }
}

TEST_F(PictureDialogTest, CancelAndTheCloseBoxWriteNothing)
{
    ASSERT_TRUE(orl::test::writeFile(targetFile(), "earlier picture"));
    for (bool closeBox : {false, true}) {
        SCOPED_TRACE(closeBox ? "close box" : "Cancel");
        PictureDialog* d = open(K::editimagelookup, picture("p.jpg", {397, 297}));
        ASSERT_NE(d, nullptr);
        // Gives the dialog a changed picture to throw away, so that closing with unsaved changes
        // is what gets tested.
        click(d, "invert");
        if (closeBox)
            d->close();
        else
            click(d, "cancel");
        settle();
    }
    EXPECT_EQ(readAll(targetFile()), "earlier picture");
    EXPECT_EQ(formran(), false);
    // One activation from each pass of the loop: Cancel and the close box both hand the screen
    // back to the opener.
    EXPECT_EQ(opener->activations, 2);
    EXPECT_FALSE(opener->tables().isOpen("flagfile"));
}

TEST_F(PictureDialogTest, ACameraPhotoTurnedOnItsSideComesOutUpright)
{
    // Stored landscape with the tag "turn clockwise": upright it is a portrait.
    const QString source = dir.file("camera.jpg");
    ASSERT_TRUE(orl::test::writeFile(
        source, orl::test::jpegWithOrientation(orl::test::leftRedRightBlue({397, 298}), 6)));
    PictureDialog* d = open(K::editimageportrait, source);
    ASSERT_NE(d, nullptr);
    // Had the tag been ignored, the picture would be 397 wide and 298 high here and could not pass
    // as a portrait.
    EXPECT_EQ(d->view().displayedSize(), QSize(298, 397));
    ASSERT_TRUE(saveEnabled(d));
    click(d, "save");
    const QImage saved(targetFile());
    ASSERT_EQ(saved.size(), QSize(298, 397));
    // Turning clockwise brings the left edge to the top, so the colours now meet near row 198.
    // Rows 50 and 350 lie far from that border, where JPEG blurring between the two colours cannot
    // reach.
    EXPECT_GT(qRed(saved.pixel(149, 50)), 200);    // the stored left half, now on top
    EXPECT_GT(qBlue(saved.pixel(149, 350)), 200);
}

TEST_F(PictureDialogTest, SaveReplacesTheTargetEvenWhenItIsTheSource)
{
    const QString target = targetFile();
    ASSERT_TRUE(orl::test::photoLike({800, 600}).save(target, "JPEG", 95));
    PictureDialog* d = open(K::editimagelookup, target);
    ASSERT_NE(d, nullptr);
    click(d, "zoomIn", 50);
    // Taken before Save, which closes the dialog. The crop is read from the view, so the test does
    // not depend on where fifty zoom steps come to a stop.
    const QSize cropped = d->view().geometry().visiblePictureRect().size();
    ASSERT_TRUE(saveEnabled(d));
    click(d, "save");
    EXPECT_EQ(QImageReader(target).size(), cropped);
    // Without this the size check above could be met by the old file left untouched.
    EXPECT_NE(cropped, QSize(800, 600));
    // Replacing the picture must leave no second file beside it, such as a temporary or a backup
    // copy.
    EXPECT_EQ(QDir(paths.projectImagesDir()).entryList(QDir::Files), QStringList{"Ann_01Image01.jpg"});
}

TEST_F(PictureDialogTest, TheTargetIsFoundWhateverItsFoldersLetterCase)
{
    PictureDialog* d = open(K::editimagedaypics, picture("p.jpg", {75, 52}),
                            "ProjectImages\\Garden_12DayImage37.jpg");
    ASSERT_NE(d, nullptr);
    click(d, "save");
    EXPECT_TRUE(QFile::exists(paths.projectImagesDir() + "/Garden_12DayImage37.jpg"));
    // Besides finding the file in the existing folder, this makes sure that no second folder was
    // created under the other spelling.
    EXPECT_EQ(QDir(paths.sourcesDir()).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
              QStringList({"images", "projectimages"}));
}

TEST_F(PictureDialogTest, AFlagTableWithoutRowsStaysWithoutRows)
{
    makeFlagFile(0);
    PictureDialog* d = open(K::editimagelookup, picture("p.jpg", {397, 297}));
    click(d, "save");
    EXPECT_TRUE(QFile::exists(targetFile()));
    // formran() has no value when the table has no row, which is different from a flag that is
    // false. Save must set the flag in an existing row and not add one.
    EXPECT_EQ(formran(), std::nullopt);
}

TEST_F(PictureDialogTest, AMissingOrDamagedFlagTableIsPassedOverWithoutALogLine)
{
    // A Qt message handler is a plain function pointer, so the lambda cannot capture anything. The
    // list has to be static for it to be reached, and is emptied before each pass.
    static QStringList logged;
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext& where, const QString& text) {
            // Qt's own categories (the offscreen platform's notes) are not ours.
            if (QByteArray(where.category ? where.category : "default") == "default")
                logged << text;
        });
    const QString flagTable = paths.dataDir() + "/flagfile.dbf";
    for (bool damaged : {false, true}) {
        SCOPED_TRACE(damaged ? "damaged" : "missing");
        logged.clear();
        tables::Session::remove(flagTable);
        if (damaged)
            ASSERT_TRUE(orl::test::writeFile(flagTable, "not a table"));
        PictureDialog* d = open(K::editimagelookup, picture("p.jpg", {397, 297}));
        ASSERT_NE(d, nullptr);
        click(d, "save");
        settle();
        // The flag is secondary: the picture is written even though there is no usable table to
        // set it in.
        EXPECT_TRUE(QFile::exists(targetFile()));
        EXPECT_TRUE(services.messageTexts().isEmpty()) << services.messageTexts().join('|').toStdString();
        EXPECT_TRUE(logged.isEmpty()) << logged.join('|').toStdString();
        // Otherwise the second pass would find the first pass's picture and seem to have saved.
        QFile::remove(targetFile());
    }
    qInstallMessageHandler(previous);
}

TEST_F(PictureDialogTest, TwoDialogsOnOneScreenEachSetTheFlag)
{
    PictureDialog* first = open(K::editimagelookup, picture("a.jpg", {397, 297}));
    PictureDialog* second = open(K::editimageportrait, picture("b.jpg", {298, 397}),
                                 "projectimages\\Ann_02Image02.jpg");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    click(first, "save");
    EXPECT_EQ(formran(), true);
    makeFlagFile(1);  // the flag back to false, while the second is still open
    click(second, "save");
    // Only the second dialog's Save can have set it, as the table was made anew after the first.
    // This also shows that the first dialog's closing did not stop the second from reaching the
    // flag.
    EXPECT_EQ(formran(), true);
    EXPECT_TRUE(QFile::exists(targetFile("Ann_02Image02.jpg")));
    EXPECT_FALSE(opener->tables().isOpen("flagfile"));
}

TEST_F(PictureDialogTest, ClosesWithTheScreenThatOpenedIt)
{
    // The dialog goes away without being closed by the test, so it is held by a guarded pointer
    // that can be asked afterwards whether it still exists.
    QPointer<PictureDialog> d = open(K::editimagelookup, picture("a.jpg", {397, 297}));
    ASSERT_FALSE(d.isNull());
    opener->close();
    settle();
    EXPECT_TRUE(d.isNull());
    EXPECT_FALSE(QFile::exists(targetFile()));
    EXPECT_EQ(formran(), false);
}

TEST_F(PictureDialogTest, AnUnreadablePictureSaysSoAndCannotBeSaved)
{
    const QString notes = dir.file("notes.jpg");
    ASSERT_TRUE(orl::test::writeFile(notes, "not a picture"));
    PictureDialog* d = open(K::editimagelookup, notes);
    // Unlike a cancelled picker, an unreadable file still opens the dialog, so that another
    // picture can be chosen in it.
    ASSERT_NE(d, nullptr);
    ASSERT_EQ(services.messageTexts().size(), 1);
    EXPECT_TRUE(services.messageTexts().at(0).contains("notes.jpg"));
    EXPECT_FALSE(saveEnabled(d));
    EXPECT_FALSE(d->view().hasPicture());
    // With no picture in the view, zooming and effects must do nothing, and above all must not
    // enable Save.
    click(d, "zoomIn");
    click(d, "sepia");
    EXPECT_FALSE(saveEnabled(d));

    // A good picture picked next can be saved.
    services.answerPictureFile(picture("good.jpg", {397, 298}));
    click(d, "selectDifferent");
    EXPECT_TRUE(d->view().hasPicture());
}

TEST_F(PictureDialogTest, ADamagedPhotoIsToldAndCannotBeSaved)
{
    using orl::test::JpegState;
    const QByteArray whole = orl::test::jpegBytes(orl::test::photoLike({800, 600}));
    for (const JpegState state : {JpegState::Truncated, JpegState::CorruptMarker}) {
        SCOPED_TRACE(orl::test::nameOf(state));
        // Messages pile up in the services, so each pass starts with none and can expect exactly
        // one.
        services.clearShown();
        const QString photo = dir.file("damaged.jpg");
        ASSERT_TRUE(orl::test::writeFile(photo, orl::test::jpegIn(state, whole)));
        PictureDialog* d = open(K::editimagelookup, photo);
        ASSERT_NE(d, nullptr);
        ASSERT_EQ(services.messageTexts().size(), 1);
        EXPECT_TRUE(services.messageTexts().at(0).startsWith("The picture \"damaged.jpg\" is damaged"))
            << services.messageTexts().at(0).toStdString();
        EXPECT_FALSE(d->view().hasPicture());
        // Zooming is what normally gets a small picture past the gate. Ten steps show that it
        // cannot do so when the damaged picture was taken away.
        click(d, "zoomIn", 10);
        EXPECT_FALSE(saveEnabled(d));
        d->close();
    }
    EXPECT_FALSE(QFile::exists(targetFile()));
}

TEST_F(PictureDialogTest, ATargetOutsideThePicturesFolderIsRefusedBeforeThePicker)
{
    // The first path climbs out at once, the second names another folder, and the last starts in
    // the right folder but leaves it again, so a look at how the path begins would not be enough.
    for (const char* target : {"..\\data\\flagfile.dbf", "images\\zoomin.gif", "", "projectimages\\..\\x.jpg"}) {
        SCOPED_TRACE(target);
        services.clearShown();
        EXPECT_EQ(openPictureDialog(K::editimagelookup, *opener, target), nullptr);
        ASSERT_EQ(services.messageTexts().size(), 1);
        EXPECT_TRUE(services.messageTexts().at(0).contains("outside the project pictures folder"));
        // The refusal comes before the user is asked for a picture that could not be stored
        // anyway.
        EXPECT_TRUE(services.shown(ui::Shown::Kind::PicturePicker).isEmpty());
    }
    EXPECT_EQ(formran(), false);
}

TEST_F(PictureDialogTest, ASaveThatCannotWriteSaysSoAndKeepsTheDialog)
{
    // A file where the pictures folder should be: nothing can be written there.
    QDir(paths.projectImagesDir()).removeRecursively();
    ASSERT_TRUE(orl::test::writeFile(paths.sourcesDir() + "/projectimages", "in the way"));
    PictureDialog* d = open(K::editimagelookup, picture("p.jpg", {397, 297}));
    ASSERT_NE(d, nullptr);
    click(d, "save");
    ASSERT_EQ(services.messageTexts().size(), 1);
    EXPECT_TRUE(services.messageTexts().at(0).contains("Ann_01Image01.jpg"));
    // The dialog stays open after the message, so the work in it is not lost, and the flag stays
    // false because no picture was saved.
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(formran(), false);
    EXPECT_EQ(readAll(paths.sourcesDir() + "/projectimages"), "in the way");
}

}  // namespace
}  // namespace orl::pictures::test
