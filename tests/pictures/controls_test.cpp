// Which controls each of the nine dialogs carries, with their captions and
// tooltips.
#include "dialogfixture.h"

#include <QGroupBox>
#include <QLineEdit>

namespace orl::pictures::test {
namespace {

using K = PictureDialogKind;

// What differs from dialog to dialog; whatever they have in common is checked directly in the
// test. A null `hint` stands for the label not being shown, so one field covers both its presence
// and its text.
struct Members {
    K kind;
    const char* caption;
    bool blur;
    bool textPanel;
    const char* hint;  // nullptr: no hint label
    bool notice;
    bool effectTooltips;
    bool resetTooltip;
};

// Blur and the text panel exclude each other: each row has exactly one of them. The two sponsor
// dialogs go without effect tooltips, and editimagedaypics is the one row with no notice and with
// a tooltip on Reset.
const Members kMembers[] = {
    {K::editimagelookup, "Edit Image", false, true,
     "Exact image size to fit without zoom is 9.33\"x6.98\"", true, true, false},
    {K::editimagelookupcdcase, "Edit Image", false, true, nullptr, true, true, false},
    {K::editimagebigcdcase, "Edit Image", false, true, nullptr, true, true, false},
    {K::editimageportrait, "Edit Image", true, false,
     "Exact image size to fit without zoom is 4.5\"x6.0\"", true, true, false},
    {K::editimagelookupposter, "Edit Image", false, true, nullptr, true, true, false},
    {K::editimageportraitposter, "Edit Image", true, false, nullptr, true, true, false},
    {K::editimagesponsor1by1, "Edit Image", true, false,
     "Exact image size to fit without zoom is 1\"x1\"", true, false, false},
    {K::editimagesponsor4by1, "Edit Sponsorship Image", true, false,
     "Exact image size to fit without zoom is 4\"x1\"", true, false, false},
    {K::editimagedaypics, "Edit Image", true, false, nullptr, false, true, true},
};

TEST_F(PictureDialogTest, EachDialogCarriesItsOwnControls)
{
    for (const Members& m : kMembers) {
        // Name and minimum view size are taken from the program's own settings, while captions,
        // hints and flags are held against the table above. A change to those in the program
        // therefore has to be repeated there.
        const PictureDialogSettings& s = settingsFor(m.kind);
        SCOPED_TRACE(s.name.toStdString());
        // Far too narrow for every slot: notice and hint up.
        PictureDialog* d = open(m.kind, picture("p.jpg", {10, 400}));
        // The lines below dereference the dialog. A failure here ends the whole test, so the
        // dialogs after this one go unchecked.
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->windowTitle(), m.caption);
        EXPECT_EQ(d->objectName(), s.name);
        EXPECT_EQ(d->view().geometry().viewSize(), s.minimumAtLoad);

        // The leading blanks belong to the caption and are compared too, as in the titles of the
        // group boxes.
        EXPECT_EQ(control(d, "save")->text(), "  Save");
        EXPECT_EQ(control(d, "cancel")->text(), "Cancel");
        EXPECT_EQ(control(d, "selectDifferent")->text(), " Select Different Image");
        EXPECT_EQ(control(d, "zoomIn")->toolTip(), "Zoom In");
        EXPECT_EQ(control(d, "zoomOut")->toolTip(), "Zoom Out");
        for (const char* scroll : {"scrollUp", "scrollDown", "scrollLeft", "scrollRight", "scrollFastUp",
                                   "scrollFastDown", "scrollFastLeft", "scrollFastRight"})
            EXPECT_TRUE(control(d, scroll)->toolTip().isEmpty()) << scroll;

        EXPECT_EQ(control<QGroupBox>(d, "effectsGroup")->title(), "  Image Effects  ");
        struct Effect {
            const char* name;
            const char* caption;
            const char* tooltip;
        };
        // Built anew for each dialog because the tooltips depend on its row. For a sponsor dialog
        // Sepia keeps its caption but must have an empty tooltip; for editimagedaypics Reset must
        // have the tooltip "Reset".
        const Effect effects[] = {
            {"oilPaint", "Oil Paint", ""},
            {"noise", "Noise", ""},
            {"emboss", "Emboss", ""},
            {"invert", "Invert", ""},
            {"mosaic", "Mosaic", ""},
            {"sepia", "Sepia", m.effectTooltips ? "Convert to Sepia" : ""},
            {"blackAndWhite", "B / W", m.effectTooltips ? "Convert to Black and White" : ""},
            {"reset", "Reset", m.resetTooltip ? "Reset" : ""},
            {"color", "Color", m.effectTooltips ? "Convert to Color" : ""},
            {"lighten", "Lighten", m.effectTooltips ? "Lighten" : ""},
            {"darken", "Darken", m.effectTooltips ? "Darken" : ""},
        };
        for (const Effect& e : effects) {
            QAbstractButton* b = control(d, e.name);
            // control() records a missing button but still returns null, so the test has to stop
            // before using it.
            ASSERT_NE(b, nullptr);
            EXPECT_EQ(b->text(), e.caption);
            EXPECT_EQ(b->toolTip(), e.tooltip) << e.name;
        }
        // Looked up directly and not through control(), which would fail the test when the button
        // is absent. For the four dialogs with a text panel, absence is the right answer.
        QAbstractButton* blur = d->findChild<QAbstractButton*>("blur");
        EXPECT_EQ(blur != nullptr, m.blur);
        if (blur) {
            EXPECT_EQ(blur->text(), "Blur");
            EXPECT_TRUE(blur->toolTip().isEmpty());
        }

        QGroupBox* text = d->findChild<QGroupBox*>("textPanel");
        EXPECT_EQ(text != nullptr, m.textPanel);
        if (text) {
            EXPECT_EQ(text->title(), "  Add Text to Image ");
            // Searched from the panel and not from the dialog, so an edit box elsewhere in the
            // dialog wouldn't count.
            EXPECT_NE(text->findChild<QLineEdit*>("textEdit"), nullptr);
            EXPECT_EQ(control(d, "textColor")->text(), "Color");
            // Qt takes a single "&" in a button text as a shortcut mark and shows "&&" as one
            // ampersand. The replacement turns "Font && Size" into "Font & Size" before comparing.
            EXPECT_EQ(control(d, "fontSize")->text().replace("&&", "&"), "Font & Size");
            EXPECT_EQ(control(d, "widthUp")->text(), "Textbox Width +");
            EXPECT_EQ(control(d, "widthDown")->text(), "Textbox Width -");
            EXPECT_EQ(control(d, "heightUp")->text(), "Textbox Height +");
            EXPECT_EQ(control(d, "heightDown")->text(), "Textbox Height -");
            for (const char* move : {"textUp", "textDown", "textLeft", "textRight"})
                EXPECT_TRUE(control(d, move)->text().isEmpty()) << move;
        }

        // shown() answers false both for a hidden label and for one that doesn't exist, so a
        // dialog may leave out the notice or merely hide it.
        EXPECT_EQ(shown(d, "zoomNotice"), m.notice);
        if (m.notice)
            EXPECT_EQ(control<QLabel>(d, "zoomNotice")->text(), "Must Zoom In Image before you can Save");
        EXPECT_EQ(shown(d, "hintLabel"), m.hint != nullptr);
        if (m.hint)
            EXPECT_EQ(control<QLabel>(d, "hintLabel")->text(), m.hint);
        // Closed before the next round, so the dialogs don't pile up over the same opener.
        d->close();
    }
}

TEST_F(PictureDialogTest, ButtonFacesComeFromTheImagesFolderWhenThere)
{
    QImage face(16, 16, QImage::Format_RGB32);
    face.fill(Qt::magenta);
    // Qt writes no GIF; readers go by content, not by the name's ending.
    ASSERT_TRUE(face.save(paths.imagesDir() + "/zoomin.gif", "PNG"));
    PictureDialog* d = open(K::editimagelookup, picture("p.jpg", {397, 297}));
    // Fetched at 16 by 16, the size of the saved face, and sampled in the middle. The magenta fill
    // reads there as red 255, green 0, blue 255.
    const QImage zoomIn = control(d, "zoomIn")->icon().pixmap(16, 16).toImage();
    EXPECT_EQ(zoomIn.pixel(8, 8), qRgb(255, 0, 255));
    // Missing files get a drawn face rather than none.
    EXPECT_FALSE(control(d, "zoomOut")->icon().isNull());
    EXPECT_FALSE(control(d, "scrollFastLeft")->icon().isNull());
}

}  // namespace
}  // namespace orl::pictures::test

namespace orl::pictures::test {
namespace {

// Each dialog on a camera-sized photo, as the user sees it. With
// ORLENDA_SCREENSHOT_DIR set the grabs are written there to be looked at.
TEST_F(PictureDialogTest, TheViewShowsThePhotoInsideTheDialog)
{
    // Kept in memory as the reference for the colour check. The dialog itself gets the copy saved
    // as JPEG.
    const QImage photo = orl::test::photoLike({2400, 1800});
    const QString source = pictureFrom("photo.jpg", photo);
    const QString shots = qEnvironmentVariable("ORLENDA_SCREENSHOT_DIR");
    for (const PictureDialogSettings& s : allPictureDialogs()) {
        SCOPED_TRACE(s.name.toStdString());
        PictureDialog* d = open(s.kind, source);
        ASSERT_NE(d, nullptr);
        if (s.textPanel) {
            control<QLineEdit>(d, "textEdit")->setText("Summer at the lake");
            // The middle of the view is compared with the photo further down, and text lying there
            // would be sampled in its place.
            click(d, "textDown", 4);
        }
        click(d, "zoomIn", 3);
        // Lets pending events run before the grab, so that it shows the state after the zoom
        // clicks.
        settle();
        const QImage shot = d->grab().toImage();
        const imaging::PictureView& view = d->view();
        // One point expressed in two systems: mapTo() gives its place in the grabbed dialog,
        // toPicture() its place in the photo. Comparing the two pixels checks that the view draws
        // what its own geometry claims, at whatever zoom and offset it has reached.
        const QPoint centre = view.mapTo(d, view.contentsRect().center());
        const QPointF inPhoto = view.toPicture(view.contentsRect().center());
        const QRgb expected = photo.pixel(inPhoto.toPoint());
        const QRgb seen = shot.pixel(centre);
        // JPEG compression and scaling both shift colours a little, so each channel may differ by
        // up to 30.
        EXPECT_NEAR(qRed(seen), qRed(expected), 30);
        EXPECT_NEAR(qGreen(seen), qGreen(expected), 30);
        EXPECT_NEAR(qBlue(seen), qBlue(expected), 30);
        if (!shots.isEmpty())
            shot.save(shots + "/" + s.name + ".png");
        d->close();
    }
}

}  // namespace
}  // namespace orl::pictures::test
