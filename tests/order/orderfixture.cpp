#include "orderfixture.h"

#include "calendar/hosttables.h"
#include "order/approval.h"
#include "order/uploadscreen.h"
#include "pictures/picturedialog.h"
#include "platform/imaging/fixtures.h"
#include "platform/tables/compare.h"
#include "platform/tables/table.h"
#include "shell/newprojectstyles.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QTimer>

namespace orl::order::test {

namespace {

// The -1 also stands for a tool that crashed, so a crash cannot pass for the exit code 0 of a
// clean check.
struct Ran {
    int code = -1;
    QString out;
};

Ran runTool(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(60000);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput())};
}

// processEvents alone leaves deleteLater requests waiting when no event loop is running. They are
// sent explicitly, so a screen that has closed itself is gone before a test looks for it.
void settle()
{
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace

DesignerStandIn::DesignerStandIn(const ui::Context& context, const QString& theme)
    : ui::Screen(context, QVariantList{})
{
    standOnTheme(theme);
}

// The result is the table's position: it stays on the row of the theme, where code sharing the
// session finds it. With no such theme the table ends past its last row.
void DesignerStandIn::standOnTheme(const QString& theme)
{
    tables::Table& themes = calendar::hostTable(tables(), "csettings");
    for (themes.first(); !themes.eof(); themes.next())
        if (tables::sameName(themes.text("themename"), theme))
            return;
}

OrderFixture::OrderFixture() : OrderFixture(QString()) {}

// An empty root means a new tree, which gets layouts, addresses and passwords. With an existing
// root these are left as they are, so a test can see what an earlier fixture stored.
OrderFixture::OrderFixture(const QString& existingRoot) : SeededTree(existingRoot)
{
    if (existingRoot.isEmpty()) {
        copyBuiltLayouts();
        settings.setSiteBase(paths::Site::Calendar, "https://www.calendars.example");
        settings.setSiteBase(paths::Site::Book, "https://books.example");
        settings.setSiteBase(paths::Site::Card, "https://cards.example");
        settings.setSiteBase(paths::Site::Poster, "https://posters.example");
        settings.setOrderPdfPasswords({kPassword, kPassword});
        emptyHolidaysAndDateSets();
    }
    // Made last, because its constructor searches the settings table of the finished tree.
    designer = std::make_unique<DesignerStandIn>(context(), "Tuxedo");
}

// Order screens still open are deleted first, while the designer and the tables they were opened
// with exist.
OrderFixture::~OrderFixture()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* screen = qobject_cast<upload2*>(w))
            delete screen;
    designer.reset();
}

void OrderFixture::startServer(orl::test::FtpTestServer::Options options)
{
    server.reset();  // a second server takes over the first one's files
    server = std::make_unique<orl::test::FtpTestServer>(dir.path(), std::move(options));
    ASSERT_TRUE(server->start()) << server->why().toStdString();
    // Reached only if the server has started, as the assertion returns from the function
    // otherwise.
    settings.setFtp(loopbackAccount(*server, 10));
}

// The qualified call is needed: this one-argument version hides the base class's function of the
// same name.
void OrderFixture::makeCardProject(const QString& name) { SeededTree::makeCardProject(name, shell::cardStyles().front()); }

// A project has one row for each month and a field for each day: month 3, day 14 goes into field
// "da14" of the row whose "mo" is 3.
void OrderFixture::setDayText(const QString& project, int month, int day, const QString& text)
{
    setRow("cdata", "calname", project, "mo", month, {{QString("da%1").arg(day), text}});
}

void OrderFixture::setTicked(const QString& project, bool ticked)
{
    tables::Table& t = table("cdata");
    // A filter left by a screen would hide rows from the loop, and months of the project would
    // keep their old tick.
    t.clearFilter();
    for (t.first(); !t.eof(); t.next())
        if (tables::sameName(t.text("calname"), project))
            t.replace("c_checked", ticked);
}

QSize OrderFixture::savePicture(int dialog, const QString& target, QSize size)
{
    // The hash of the target gives each target its own source file, so a second picture does not
    // overwrite the first one's source.
    const QString source = dir.file(QString("picked-%1.jpg").arg(qHash(target)));
    EXPECT_TRUE(orl::test::photoLike(size).save(source, "JPEG", 92));
    // The answer is laid ready before the dialog opens, since Save is the only button pressed here
    // and it must already be enabled.
    services.answerPictureFile(source);
    pictures::PictureDialog* d =
        pictures::openPictureDialog(pictures::PictureDialogKind(dialog), *designer, target);
    EXPECT_NE(d, nullptr) << "the picture dialog did not open";
    if (!d)
        return {};
    auto* save = d->findChild<QAbstractButton*>("save");
    EXPECT_TRUE(save && save->isEnabled());
    if (save)
        save->click();
    settle();
    const auto saved = paths.resolve(target);
    EXPECT_TRUE(saved && QFile::exists(*saved)) << target.toStdString();
    // Read from the saved file, because the dialog may write another size than it was given.
    return saved ? QImageReader(*saved).size() : QSize();
}

upload2* OrderFixture::agree(const QVariantList& values)
{
    auto screen = approvalOpener({})(context(), values, designer.get());
    EXPECT_NE(screen, nullptr);
    if (!screen)
        return nullptr;
    screen->showModeless();
    auto* button = screen->findChild<QAbstractButton*>("iAgree");
    EXPECT_NE(button, nullptr);
    button->click();
    settle();
    // The click opens the order screen without returning it, so it is looked up by the project
    // name, the first value. Null means that it did not open.
    return upload2::openFor(values.value(0).toString());
}

void OrderFixture::send(upload2& screen, const QString& orderNumber)
{
    auto* box = screen.findChild<QLineEdit*>("orderNumber");
    ASSERT_NE(box, nullptr);
    box->setText(orderNumber);
    // The upload screen is modal: it is closed from the event loop once it
    // has finished (or has gone by itself after a failure).
    QTimer closer;
    // With an interval of zero the timer fires whenever the event loop is idle, including the
    // nested loop of the modal screen.
    closer.setInterval(0);
    progressSeen.clear();
    // The order screen may close and delete itself during the click; the guarded pointer then
    // turns null and the timer skips it.
    QPointer<upload2> watched(&screen);
    QObject::connect(&closer, &QTimer::timeout, [this, watched] {
        if (watched)
            if (auto* label = watched->findChild<QLabel*>("progressLabel"); label && label->isVisible()
                && (progressSeen.isEmpty() || progressSeen.last() != label->text()))
                progressSeen << label->text();
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* upload = qobject_cast<UploadScreen*>(w);
            // An upload still sending is left alone, so the transfer is not cut off.
            if (!upload || !upload->isVisible() || upload->isSending())
                continue;
            if (auto* close = upload->findChild<QAbstractButton*>("Command21"); close && close->isEnabled())
                close->click();
        }
    });
    closer.start();
    auto* sendButton = screen.findChild<QAbstractButton*>("send");
    ASSERT_NE(sendButton, nullptr);
    // Returns only when the upload screen has closed, so the timer must be running before this.
    sendButton->click();
    closer.stop();
    settle();
}

QStringList OrderFixture::pdfFiles() const
{
    QStringList files = QDir(paths.pdfDir()).entryList(QDir::Files, QDir::Name);
    return files;
}

// Unlike pdfFiles, this also lists hidden names, among them those that begin with a dot.
QStringList OrderFixture::pdfFolderEntries() const
{
    return QDir(paths.pdfDir()).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

QByteArray OrderFixture::localBytes(const QString& name) const
{
    QFile f(paths.pdfDir() + "/" + name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray OrderFixture::serverBytes(const QString& remoteName) const
{
    QFile f(server->home() + "/" + remoteName);
    // A missing file gives a marker, where localBytes gives nothing. Two missing files can
    // therefore not compare as equal.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<not on the server>");
}

int OrderFixture::qpdfCheck(const QString& file, const QString& password) const
{
    // Without a password the option is left out, and success would mean that anyone can open the
    // file. qpdf also ends with a code other than 0 on mere warnings, so those fail a check for 0.
    QStringList args;
    if (!password.isEmpty())
        args << "--password=" + password;
    args << "--check" << file;
    return runTool("qpdf", args).code;
}

QString OrderFixture::pdfInfo(const QString& file, const QString& key) const
{
    const QString info = runTool("pdfinfo", {"-upw", kPassword, file}).out;
    // Each property stands on its own line, hence the multiline option. "Page size:   792 x 612
    // pts" gives "792 x 612 pts"; a key that is absent gives an empty string.
    const QRegularExpression line("^" + QRegularExpression::escape(key) + ":\\s*(.*)$",
                                  QRegularExpression::MultilineOption);
    return line.match(info).captured(1).trimmed();
}

QString OrderFixture::pdfText(const QString& file) const
{
    return runTool("pdftotext", {"-upw", kPassword, "-layout", file, "-"}).out;
}

QStringList OrderFixture::unembeddedFonts(const QString& file, int* fontCount) const
{
    const QStringList lines = runTool("pdffonts", {"-upw", kPassword, file}).out.split('\n', Qt::SkipEmptyParts);
    QStringList missing;
    int count = 0;
    // name type encoding emb sub uni object ID; the type may hold a blank.
    static const QRegularExpression row(R"(^(\S+)\s+.*\s(yes|no)\s+(yes|no)\s+(yes|no)\s+\d+\s+\d+\s*$)");
    // The first two lines are the column titles and the rule beneath them.
    for (const QString& line : lines.mid(2)) {
        const auto m = row.match(line);
        if (!m.hasMatch())
            continue;
        ++count;
        // The groups after the name are the emb, sub and uni columns, so the second says whether
        // the font is embedded.
        if (m.captured(2) != "yes")
            missing << m.captured(1);
    }
    if (fontCount)
        *fontCount = count;
    return missing;
}

std::vector<EmbeddedImage> OrderFixture::pdfImages(const QString& file) const
{
    const QStringList lines =
        runTool("pdfimages", {"-upw", kPassword, "-list", file}).out.split('\n', Qt::SkipEmptyParts);
    std::vector<EmbeddedImage> images;
    for (const QString& line : lines.mid(2)) {
        const QStringList cols = line.simplified().split(' ');
        // Columns count from 0: 2 is the type, 3 and 4 are width and height, 8 is the encoding,
        // such as "jpeg". Soft masks have another type and are skipped.
        if (cols.size() < 9 || cols[2] != "image")
            continue;
        images.push_back({cols[3].toInt(), cols[4].toInt(), cols[8]});
    }
    return images;
}

void OrderFixture::expectSentAndSound(const std::map<QString, QString>& localToRemote, const QString& pageSize)
{
    QStringList expectedRemote;
    for (const auto& [local, remote] : localToRemote) {
        expectedRemote << remote;
        const QString file = paths.pdfDir() + "/" + local;
        SCOPED_TRACE(local.toStdString());
        ASSERT_TRUE(QFile::exists(file));
        EXPECT_TRUE(serverBytes(remote) == localBytes(local)) << remote.toStdString() << " arrived changed";
        EXPECT_EQ(qpdfCheck(file, kPassword), 0) << "does not open with the order password";
        EXPECT_NE(qpdfCheck(file, {}), 0) << "opens without a password";
        // pdfinfo follows "yes" with the permissions in brackets, so only the first three letters
        // are compared.
        EXPECT_EQ(pdfInfo(file, "Encrypted").left(3), "yes");
        EXPECT_EQ(pdfInfo(file, "Page size"), pageSize);
        int fonts = 0;
        EXPECT_EQ(unembeddedFonts(file, &fonts), QStringList());
    }
    QStringList received = server->received();
    // Both lists are sorted because the map's order need not be the upload's. Comparing whole
    // lists also catches a file that was sent without being expected.
    received.sort();
    expectedRemote.sort();
    EXPECT_EQ(received, expectedRemote);
}

}  // namespace orl::order::test
