// Starting the program right after a copy was ended: an X server resets when
// its last client leaves, and a start that meets the display during that
// moment must wait for it, not abort.

#include "support/tempdir.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <gtest/gtest.h>
#include <memory>

namespace {

const QString kProgram = QStringLiteral(ORLENDA_BINARY_DIR "/Orlenda/program/orlenda");

// A display number no server uses; the tests of this file run side by side
// in their own processes, so each starts its search at its own place.
int freeDisplay()
{
    const int from = 1000 + int(QCoreApplication::applicationPid() % 4000);
    for (int n = from; n < from + 200; ++n)
        if (!QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n))
            && !QFileInfo::exists(QStringLiteral("/tmp/.X%1-lock").arg(n)))
            return n;
    return -1;
}

class StartAfterKill : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (QStandardPaths::findExecutable("Xvfb").isEmpty())
            GTEST_SKIP() << "Xvfb is not installed (scripts/install-deps installs it)";
        root = dir.makeProgramTree();
        program = root + "/program/orlenda";
        ASSERT_TRUE(QFile::copy(kProgram, program));
        display = freeDisplay();
        ASSERT_GT(display, 0);
    }

    void TearDown() override
    {
        if (server) {
            server->terminate();
            server->waitForFinished(5000);
        }
    }

    void startServer()
    {
        server = std::make_unique<QProcess>();
        server->start("Xvfb", {QStringLiteral(":%1").arg(display), "-screen", "0", "1280x800x24", "-nolisten", "tcp"});
        ASSERT_TRUE(server->waitForStarted(5000));
    }

    std::unique_ptr<QProcess> startProgram(int onDisplay)
    {
        auto copy = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove("QT_QPA_PLATFORM");
        env.remove("WAYLAND_DISPLAY");
        env.insert("DISPLAY", QStringLiteral(":%1").arg(onDisplay));
        copy->setProcessEnvironment(env);
        copy->start(program, {});
        EXPECT_TRUE(copy->waitForStarted(5000));
        return copy;
    }

    // Still running after `ms`; a copy that ended says how.
    static bool runsAfter(QProcess& copy, int ms, std::string* ending)
    {
        if (!copy.waitForFinished(ms))
            return true;
        *ending = copy.exitStatus() == QProcess::CrashExit ? "killed by a signal" : "exit " + std::to_string(copy.exitCode());
        *ending += ": " + copy.readAllStandardError().toStdString();
        return false;
    }

    static void end(QProcess& copy, bool gently)
    {
        if (gently)
            copy.terminate();
        else
            copy.kill();
        copy.waitForFinished(5000);
    }

    qint64 guardHolder() const
    {
        QFile guard(root + "/data/orlenda.lock");
        if (!guard.open(QIODevice::ReadOnly))
            return -1;
        return guard.readLine().trimmed().toLongLong();
    }

    // A loaded machine may take a while to get there.
    bool comesToHoldGuard(QProcess& copy) const
    {
        for (int waited = 0; waited < 15000; waited += 100) {
            if (guardHolder() == copy.processId())
                return true;
            if (copy.waitForFinished(100))
                return false;
        }
        return false;
    }

    orl::test::TempDir dir;
    QString root;
    QString program;
    int display = -1;
    std::unique_ptr<QProcess> server;
};

TEST_F(StartAfterKill, AStartWaitsForADisplayThatIsNotReadyYet)
{
    auto copy = startProgram(display);
    QThread::msleep(700);
    startServer();
    std::string ending;
    EXPECT_TRUE(runsAfter(*copy, 3000, &ending)) << ending;
    end(*copy, false);
}

TEST_F(StartAfterKill, WithoutADisplayTheStartSaysWhyAndEndsCleanly)
{
    auto copy = startProgram(display);
    ASSERT_TRUE(copy->waitForFinished(15000));
    EXPECT_EQ(copy->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(copy->exitCode(), 1);
    EXPECT_TRUE(copy->readAllStandardError().contains("cannot open the display"));
}

TEST_F(StartAfterKill, TheNextCopyStartsAtOnceAfterSigtermAndSigkill)
{
    startServer();
    QThread::msleep(500);
    for (int round = 0; round < 6; ++round) {
        auto first = startProgram(display);
        QThread::msleep(300 + 100 * round);
        end(*first, round % 2 == 0);
        auto next = startProgram(display);
        std::string ending;
        EXPECT_TRUE(runsAfter(*next, 1500, &ending)) << "round " << round << ": " << ending;
        // It comes to hold the one-copy guard, so it did not stop at "already running".
        EXPECT_TRUE(comesToHoldGuard(*next)) << "round " << round;
        end(*next, true);
    }
}

}  // namespace
