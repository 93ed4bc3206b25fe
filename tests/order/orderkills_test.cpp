// An order whose Send is cut short, by a kill of the program or by a server
// that goes away, and then sent again: the server ends with exactly the
// order's files, each whole, and the PDF folder keeps no work file of the
// broken run. The first Send runs in a child process (this test program
// again, on the same program tree), so it can be killed for real.

#include "orderfixture.h"

#include "pictures/picturedialog.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>
#include <functional>
#include <signal.h>

namespace orl::order::test {
namespace {

const QString kRootVariable = QStringLiteral("ORLENDA_KILLED_ORDER_ROOT");

QVariantList wallValues() { return {"Family", "A1", "A1", "A1", 1, 2025, "Wall", "Tuxedo", "A", "1"}; }

// The first Send, in the child process; ended by the parent when it likes.
class KilledOrderChild : public OrderFixture {
protected:
    KilledOrderChild() : OrderFixture(qEnvironmentVariable("ORLENDA_KILLED_ORDER_ROOT")) {}
};

TEST_F(KilledOrderChild, DISABLED_SendsTheWallOrder)
{
    ASSERT_FALSE(qEnvironmentVariable("ORLENDA_KILLED_ORDER_ROOT").isEmpty());
    upload2* screen = agree(wallValues());
    ASSERT_NE(screen, nullptr);
    send(*screen, "100100");
}

// What the parent sees of the child's work, frozen while it looks.
struct Seen {
    QStringList pdfEntries;    // the PDF folder, hidden files too
    QStringList serverFiles;
    QStringList serverEvents;

    // Hidden work files end in their random letters, not in ".Pdf".
    int writtenOrderFiles() const { return int(pdfEntries.filter(QRegularExpression("\\.Pdf$")).size()); }
    bool pdfBeingWritten() const { return !pdfEntries.filter(QRegularExpression("^\\.")).isEmpty(); }
    bool uploadBetweenFiles(int atLeast) const
    {
        return serverFiles.size() >= atLeast && serverFiles.filter(QRegularExpression("\\.part$")).isEmpty();
    }
};

struct Cut {
    const char* name;
    orl::test::FtpTestServer::Options firstServer;
    // When the child is killed; none: the child runs until its Send ends by itself.
    std::function<bool(const Seen&)> killWhen;
};

void PrintTo(const Cut& cut, std::ostream* os) { *os << cut.name; }

class OrderCutShort : public OrderFixture, public ::testing::WithParamInterface<Cut> {
protected:
    Seen look() const
    {
        return {pdfFolderEntries(), server->files(), server->events()};
    }

    // Runs the child's Send; true when it was killed where the cut says.
    bool runChild(const Cut& cut, std::string* why)
    {
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(kRootVariable, root);
        env.insert("QT_QPA_PLATFORM", "offscreen");
        child.setProcessEnvironment(env);
        const QString output = dir.file("child-output.txt");
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.setStandardOutputFile(output);
        child.start(QCoreApplication::applicationFilePath(),
                    {"--gtest_also_run_disabled_tests", "--gtest_filter=KilledOrderChild.DISABLED_SendsTheWallOrder"});
        if (!child.waitForStarted(10000)) {
            *why = "the child did not start";
            return false;
        }
        const pid_t pid = pid_t(child.processId());
        QDeadlineTimer deadline(240000);
        bool killed = false;
        while (!killed && child.state() == QProcess::Running && !deadline.hasExpired()) {
            if (cut.killWhen && cut.killWhen(look())) {
                // Frozen, the state is looked at again: the kill lands where it was seen.
                ::kill(pid, SIGSTOP);
                QThread::msleep(30);
                if (cut.killWhen(look())) {
                    ::kill(pid, SIGKILL);
                    killed = true;
                } else {
                    ::kill(pid, SIGCONT);
                }
            }
            child.waitForFinished(2);
        }
        if (child.state() != QProcess::NotRunning && !child.waitForFinished(30000)) {
            child.kill();
            child.waitForFinished(5000);
            *why = "the child did not end";
            return false;
        }
        if (cut.killWhen && !killed) {
            QFile log(output);
            log.open(QIODevice::ReadOnly);
            *why = "the child's Send ended before the moment of the kill:\n"
                   + QString::fromUtf8(log.readAll()).right(3000).toStdString();
            return false;
        }
        return true;
    }

    // Every file under an order file's name is whole: a page the print
    // service would take.
    void expectOnlyWholeFilesUnderOrderNames()
    {
        for (const QString& name : server->files()) {
            if (!name.endsWith(".pdf"))
                continue;
            EXPECT_EQ(qpdfCheck(server->home() + "/" + name, kPassword), 0)
                << name.toStdString() << " is not whole on the server, "
                << QFile(server->home() + "/" + name).size() << " bytes";
        }
    }
};

TEST_P(OrderCutShort, TheNextSendLeavesExactlyTheOrdersWholeFiles)
{
    const Cut& cut = GetParam();
    makeWallProject("Family", 1, 2025);
    // February's photo page, the fourth file sent, is large enough to go in
    // many pieces.
    savePicture(int(pictures::PictureDialogKind::editimagelookup), "projectimages\\Family_02Image01.jpg");
    setRow("cwallimages", "wl_calname", "Family", "wl_month", 2, {{"wl_img1", "projectimages\\Family_02Image01.jpg"}});
    startServer(cut.firstServer);
    session->closeAll();  // the child works on the tables now
    std::string why;
    ASSERT_TRUE(runChild(cut, &why)) << why;
    expectOnlyWholeFilesUnderOrderNames();

    startServer();  // a server that works, on the same files
    upload2* screen = agree(wallValues());
    ASSERT_NE(screen, nullptr);
    send(*screen, "100100");
    EXPECT_EQ(services.messageTexts(), QStringList());

    const QStringList local = pdfFolderEntries();
    EXPECT_EQ(local.filter(QRegularExpression("^\\.")), QStringList()) << "work files of the killed run stay";
    EXPECT_EQ(local.size(), 25) << local.join(", ").toStdString();
    QStringList serverFiles = server->files();
    EXPECT_EQ(serverFiles.size(), 25) << serverFiles.join(", ").toStdString();
    for (const QString& file : local) {
        // "bjanimage.Family.Pdf" goes as "100100.Family.<letter>bjanimage_907.pdf".
        const QString part = file.section('.', 0, 0);
        const QStringList remote =
            serverFiles.filter(QRegularExpression("^100100\\.Family\\.." + QRegularExpression::escape(part) + "_907\\.pdf$"));
        ASSERT_EQ(remote.size(), 1) << file.toStdString();
        SCOPED_TRACE(remote[0].toStdString());
        EXPECT_TRUE(serverBytes(remote[0]) == localBytes(file));
        EXPECT_EQ(qpdfCheck(server->home() + "/" + remote[0], kPassword), 0);
    }
}

orl::test::FtpTestServer::Options stallingInStore(int store)
{
    orl::test::FtpTestServer::Options o;
    o.stallAfterBytes = 2048;
    o.faultFromStore = store;
    return o;
}

orl::test::FtpTestServer::Options dyingInStore(int store)
{
    orl::test::FtpTestServer::Options o;
    o.dieAfterBytes = 2048;
    o.faultFromStore = store;
    return o;
}

INSTANTIATE_TEST_SUITE_P(
    Orders, OrderCutShort,
    ::testing::Values(
        Cut{"KilledWhileAPdfIsWritten", {},
            [](const Seen& s) { return s.writtenOrderFiles() >= 3 && s.pdfBeingWritten(); }},
        Cut{"KilledBetweenTwoWrittenFiles", {},
            [](const Seen& s) { return s.writtenOrderFiles() >= 10 && !s.pdfBeingWritten(); }},
        Cut{"KilledBetweenTwoUploadedFiles", {}, [](const Seen& s) { return s.uploadBetweenFiles(6); }},
        Cut{"KilledDuringAnUpload", stallingInStore(4),
            [](const Seen& s) { return s.serverEvents.contains("STALLED"); }},
        // The program lives on; its upload fails and says so.
        Cut{"ServerDiesMidFile", dyingInStore(4), {}}),
    [](const ::testing::TestParamInfo<Cut>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace orl::order::test
