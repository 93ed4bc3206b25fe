// The designers as a buyer sees them: with ORLENDA_KEEP_SCREENS set to a
// folder, each is grabbed there on a landscape and a portrait layout.

#include "cardfixture.h"

#include "designer/layoutpage.h"

#include "samplepictures/drawnphoto.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace orl::card::test {
namespace {

// The only thing checked is that each grab gives a picture; how the screens look is judged from
// the saved files.
class DesignerScreens : public CardFixture {
protected:
    void SetUp() override { copyBuiltPictures(); }

    // Showing the screen and running its pending events come before the grab, so the picture has
    // the layout of the new size. The grab and its check happen on every run; only the saving
    // depends on the folder being set.
    void keep(QWidget& screen, const QString& name)
    {
        const QString folder = qEnvironmentVariable("ORLENDA_KEEP_SCREENS");
        screen.resize(1560, 960);
        screen.show();
        screen.setFocus();
        QApplication::processEvents();
        const QImage shot = screen.grab().toImage();
        EXPECT_FALSE(shot.isNull());
        if (!folder.isEmpty()) {
            QDir().mkpath(folder);
            shot.save(folder + u'/' + name + ".png");
        }
    }
};

TEST_F(DesignerScreens, TheCardAndThePosterOnALandscapeAndAPortraitLayout)
{
    makeCard("Grandma", "B3");
    setRowField("ccard", "Grandma", "headertext", "Happy Birthday, Grandma!");
    setRowField("ccard", "Grandma", "messagetex",
                "Wishing you a wonderful day full of sunshine, laughter and the people you love. With all our love.");
    auto designer = openCard("Grandma");
    for (int k = 1; k <= 3; ++k) {
        // The picture takes the slot's own orientation: 600 by 800 for an upright slot, 800 by 600
        // otherwise. The size is set before the click is emitted, because the click is what asks
        // for the picture.
        dialogs.pictureSize = designer->landscapePages().page(12).orientation(k) == report::Orientation::Portrait
                                  ? QSize(600, 800) : QSize(800, 600);
        designer->landscapePages().page(12).slot(k)->clicked(k);
    }
    keep(*designer, "card-landscape");
    // The same open designer changes layout here, so the second grab follows a switch rather than
    // a fresh opening.
    designer->chooseLayout("E6");
    keep(*designer, "card-portrait");
    designer->close();

    makePoster("Lake", "A2");
    setRowField("pposter", "Lake", "headertext", "Summer at the Lake");
    auto poster = openPoster("Lake");
    keep(*poster, "poster-landscape");
    poster->chooseLayout("A6");
    keep(*poster, "poster-portrait");
}

}  // namespace
}  // namespace orl::card::test
