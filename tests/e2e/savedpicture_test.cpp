// Back from the picture dialog's Save, every designer shows the saved
// picture in its slot from the pixels the dialog saved: the file, written
// whole before the dialog closes, is not read back for it.

#include "buyerroad.h"

#include "designer/picturecopies.h"
#include "pictures/picturedialog.h"
#include "platform/imaging/jpegintegrity.h"
#include "platform/imaging/pictureview.h"
#include "support/pixels.h"

#include <QAbstractButton>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPointer>
#include <QTabBar>

namespace orl::e2e::test {
namespace {

const real::WindowQuery kPictureDialog{"orl::pictures::PictureDialog"};

// One row per designer. `prepare` brings a slot into view: the calendars click a layout, the book
// changes tab, and the card and poster need nothing because they open with a layout.
struct Product {
    const char* name;
    const char* createButton;
    const char* designerClass;
    // What is clicked on the new designer before its first slot is.
    std::function<void(QWidget&)> prepare;
};

// GoogleTest finds this by argument lookup and prints the name in failure messages instead of the
// struct's raw bytes.
void PrintTo(const Product& p, std::ostream* out) { *out << p.name; }

using orl::test::meanDifference;

// Makes the file useless between the dialog's closing and the designer's return, so a picture in
// the slot can only come from memory. `written` and `slot` carry the evidence from one step to the
// next.
class SavedPicture : public BuyerRoad {
protected:
    // The file as Save left it, taken as the dialog closes, before the
    // designer under it runs again.
    struct Written {
        QString file;
        QSize cropSize;
        QImage picture;
        // Stays false when the dialog never closes with Accepted, so a road without a save fails
        // the final check.
        bool whole = false;
    };

    // Zoom In and Save; as the dialog closes, the file is checked and then
    // spoilt in place (same size, same time), so a slot that read it back
    // would show nothing.
    Step saveAndSpoilTheFile()
    {
        return {kPictureDialog, [this](QWidget& window) {
                    auto& dialog = static_cast<pictures::PictureDialog&>(window);
                    EXPECT_TRUE(real::click(&dialog, "zoomIn"));
                    written.file = paths.resolve(dialog.whattocallfile()).value_or(QString());
                    // Taken after Zoom In and before Save, so it is the crop that Save is about to
                    // write.
                    written.cropSize = dialog.view().crop().size();
                    // Connected before Save is pressed. With no receiver object the connection is
                    // direct, so the handler finishes before the code that emitted the signal goes
                    // on.
                    QObject::connect(&dialog, &ui::Screen::closed, [this, d = &dialog] {
                        // A cancelled dialog, such as one dismissed after a stall, leaves
                        // `written` at its defaults.
                        if (d->result() != QDialog::Accepted)
                            return;
                        // Two conditions: no damage found in the JPEG, and the size in its header
                        // equal to the crop.
                        written.whole = !imaging::jpegDamage(written.file).has_value()
                                        && QImageReader(written.file).size() == written.cropSize;
                        // The good pixels must be loaded before the file is overwritten below. The
                        // 32-bit format matches the one the shown image is converted to later.
                        written.picture = QImage(written.file).convertToFormat(QImage::Format_RGB32);
                        const QDateTime modified = QFileInfo(written.file).lastModified();
                        QFile f(written.file);
                        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
                        // Zeros of exactly the old length keep the size unchanged, so a check by
                        // size and time would take the file for the old one.
                        f.write(QByteArray(int(f.size()), '\0'));
                        // Flushed before the time is put back, because buffered data written later
                        // would change the time again.
                        f.flush();
                        f.setFileTime(modified, QFileDevice::FileModificationTime);
                    });
                    auto* save = dialog.findChild<QAbstractButton*>("save");
                    ASSERT_NE(save, nullptr);
                    ASSERT_TRUE(save->isEnabled()) << "Save after one Zoom In";
                    EXPECT_TRUE(real::click(save));
                }};
    }

    Written written;
    // A guarded pointer, as it is kept across steps and a designer may delete the slot in between.
    QPointer<designer::PictureSlot> slot;
};

void clickOn(QWidget& d, const char* name) { EXPECT_TRUE(real::click(&d, name)); }

const Product kProducts[] = {
    {"wall", "createWall", "orl::wall::picalendarwall", [](QWidget& d) { clickOn(d, "thumbA3"); }},
    {"annual", "createAnnual", "orl::annual::picalendarannual", [](QWidget& d) { clickOn(d, "thumbnail1"); }},
    {"cdcase", "createCdCase", "orl::annual::cdcase", [](QWidget& d) { clickOn(d, "thumbnail1"); }},
    {"card", "createCard", "orl::card::card", [](QWidget&) {}},
    {"poster", "createPoster", "orl::card::poster", [](QWidget&) {}},
    {"book", "createBook", "orl::book::book",
     [](QWidget& b) { EXPECT_TRUE(real::clickTab(b.findChild<QTabBar*>("Pageframe4"), 2)); }},
};

class EveryDesigner : public SavedPicture, public testing::WithParamInterface<Product> {};

TEST_P(EveryDesigner, ShowsTheSavedPictureWithoutReadingItBack)
{
    const Product& p = GetParam();
    travel(p.createButton,
           {
               nameTheProject("Saved"),
               onDesigner(p.designerClass,
                          [this, &p](QWidget& d) {
                              // Runs before the lookup, because the slot wanted is the one shown
                              // after the layout or tab click.
                              p.prepare(d);
                              slot = shownSlot(d);
                              ASSERT_NE(slot, nullptr);
                              clickSlotOnce(slot, photoShapedLike(*slot));
                          }),
               saveAndSpoilTheFile(),
               onDesigner(p.designerClass,
                          [this](QWidget& d) {
                              ASSERT_NE(slot, nullptr);
                              // The slot may be filled a little after the dialog has gone, so it
                              // gets up to three seconds.
                              EXPECT_TRUE(real::waitUntil([this] { return slot && slot->showsPicture(); }, 3000))
                                  << "the slot shows no picture";
                              if (slot && slot->showsPicture() && !written.picture.isNull()) {
                                  EXPECT_FALSE(slot->hintVisible());
                                  // The reference goes through drawnCopy with the slot's own size,
                                  // fit and pixel ratio, so both images are scaled alike and their
                                  // sizes can be compared.
                                  const QImage expected = designer::drawnCopy(written.picture, slot->size(),
                                                                              slot->fit(), slot->devicePixelRatioF());
                                  const QImage shown = slot->shownImage().convertToFormat(QImage::Format_RGB32);
                                  ASSERT_EQ(shown.size(), expected.size());
                                  // Some difference is allowed because the reference was decoded
                                  // from a lossy JPEG, while the slot should hold the pixels from
                                  // before compression.
                                  EXPECT_LT(meanDifference(shown, expected), 4.0);
                              }
                              EXPECT_TRUE(real::closeWindow(&d));
                          }),
           });
    EXPECT_TRUE(written.whole) << "the file Save wrote is a whole JPEG of the crop";
    EXPECT_FALSE(written.picture.isNull());
    EXPECT_EQ(services.messageTexts(), QStringList());
}

// The name function makes the row's name the test's suffix, such as "wall", so names in kProducts
// must be unique and limited to letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(SavedPicture, EveryDesigner, testing::ValuesIn(kProducts),
                         [](const testing::TestParamInfo<Product>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace orl::e2e::test
