// The build's drawing of the preview screens' pictures.

#include "support/tempdir.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <gtest/gtest.h>

namespace {

// Merges stderr into stdout, so `output` holds messages from either channel. Returns -1 when the
// tool doesn't start, crashes or runs past two minutes, which keeps those cases apart from an exit
// code of the tool's own; on a failed wait `output` is left untouched.
int runTool(const QStringList& arguments, QString* output = nullptr)
{
    QProcess tool;
    tool.setProcessChannelMode(QProcess::MergedChannels);
    tool.start(QStringLiteral(ORLENDA_PICTURES_TOOL), arguments);
    if (!tool.waitForFinished(120000))
        return -1;
    if (output)
        *output = QString::fromLocal8Bit(tool.readAll());
    return tool.exitStatus() == QProcess::NormalExit ? tool.exitCode() : -1;
}

// Two tools run in turn: the first builds the layouts from the source tree into `built`, the
// second reads them there and draws into the program tree's images folder. Running the second
// again shows that existing pictures are not redrawn.
TEST(CalendarPictures, AreDrawnFromTheBuiltLayoutsWhereMissing)
{
    orl::test::TempDir dir;
    const QString built = dir.file("built");
    QProcess layouts;
    layouts.start(QStringLiteral(ORLENDA_LAYOUTS_TOOL), {QStringLiteral(ORLENDA_SOURCE_DIR) + "/data/layouts", built});
    ASSERT_TRUE(layouts.waitForFinished(60000));
    ASSERT_EQ(layouts.exitCode(), 0);

    const QString root = dir.makeProgramTree();
    const QString images = root + "/sources/images";
    // A picture the user has replaced, under another letter case, stays.
    QFile mine(images + "/Wall1.JPG");
    ASSERT_TRUE(mine.open(QIODevice::WriteOnly));
    mine.write("mine");
    // Closing flushes the four bytes to disk before the tool, a separate process, looks at the
    // folder.
    mine.close();

    QString output;
    ASSERT_EQ(runTool({built, root}, &output), 0) << output.toStdString();
    EXPECT_TRUE(output.contains("32 pictures drawn")) << output.toStdString();
    for (const char* name : {"cover1.jpg", "wall1dates.jpg", "dates1.jpg", "dates2.jpg", "dates3.jpg", "print.jpg",
                             "shadow.jpg", "help.jpg", "cdlayout.jpg", "cdlayout2.jpg", "cdlayout3.jpg",
                             "cdlayout4.jpg", "cdlayout5.jpg", "cdlayout6.jpg", "borderannual.jpg",
                             // the wall designer's rear-cover samples, rings and layout thumbnails
                             "annual1.jpg", "phonenumberdirectory.jpg", "yearoftext.jpg", "3columntext.jpg",
                             "bindersingle.gif", "bindercover.gif", "walllayout1.gif", "walllayout11.gif"}) {
        // A missing file and one that can't be decoded both give a null image, so this checks
        // existence and format together.
        const QImage picture(images + u'/' + name);
        EXPECT_FALSE(picture.isNull()) << name;
    }
    // The page samples have their page's shape.
    const QImage dates(images + "/dates2.jpg");
    EXPECT_NEAR(double(dates.width()) / dates.height(), 11.29 / 8.79, 0.01);
    const QImage card(images + "/cdlayout5.jpg");
    EXPECT_NEAR(double(card.width()) / card.height(), 47870.0 / 55370.0, 0.01);
    const QImage thumbnail(images + "/walllayout7.gif");
    EXPECT_NEAR(double(thumbnail.width()) / thumbnail.height(), 11.29 / 8.79, 0.02);
    EXPECT_EQ(QImageReader(images + "/walllayout7.gif").format(), "gif");
    // The 32 drawn pictures and the user's Wall1.JPG make 33; a wall1.jpg drawn beside it would be
    // one more where file names are case-sensitive.
    EXPECT_EQ(QDir(images).entryList(QDir::Files).size(), 33);
    // The help badge: a blue disc with a white "?" in it, on white.
    const QImage help(images + "/help.jpg");
    EXPECT_EQ(help.width(), help.height());
    const QColor corner = help.pixelColor(1, 1);
    // Halfway across and an eighth of the way down is inside the disc but above the "?". The
    // limits are loose because JPEG does not keep colours exactly.
    const QColor rim = help.pixelColor(help.width() / 2, help.height() / 8);
    EXPECT_GT(qGray(corner.rgb()), 240);
    EXPECT_GT(rim.blue(), rim.red() + 60);
    QFile kept(images + "/Wall1.JPG");
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "mine");

    ASSERT_EQ(runTool({built, root}, &output), 0);
    EXPECT_TRUE(output.contains("0 pictures drawn")) << output.toStdString();
}

TEST(CalendarPictures, AMissingLayoutFailsTheBuildNamingIt)
{
    orl::test::TempDir dir;
    QString output;
    // The layouts folder named here is not created. Exit code 1 is the tool's own refusal, whereas
    // a crash or timeout would give -1 and fail the test.
    EXPECT_EQ(runTool({dir.file("nothing"), dir.makeProgramTree()}, &output), 1);
    EXPECT_TRUE(output.contains("wallcalendar1")) << output.toStdString();
}

}  // namespace
