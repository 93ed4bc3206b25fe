// Network failures seen through an upload screen: each ends with the failure
// message within the time-outs, and the FTP password shows up nowhere.
#include "order/uploadcard.h"
#include "screendriver.h"
#include "uploadfixture.h"

#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace orl::order::test {
namespace {

// Everything the process prints (stdout, stderr, Qt's message handler) while alive.
class CapturedOutput {
public:
    // Redirects the file descriptors themselves, which catches output from C and C++ streams and
    // from libraries alike. Flushing first keeps text that was buffered earlier out of the capture
    // file.
    explicit CapturedOutput(const QString& file) : file_(file)
    {
        std::fflush(stdout);
        std::fflush(stderr);
        // Truncated on opening, because the cases of the test below reuse one file name.
        const int fd = ::open(file.toLocal8Bit().constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        for (int target : {1, 2}) {
            // Descriptor 1 is kept in slot 0 and descriptor 2 in slot 1, and restore() relies on
            // the same mapping.
            saved_[target - 1] = ::dup(target);
            ::dup2(fd, target);
        }
        ::close(fd);
        // The list is shared by all instances, so what an earlier capture collected must go first.
        // For the same reason only one capture may be alive at a time.
        messages().clear();
        previous_ = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& m) {
            messages() << m;
        });
    }

    ~CapturedOutput() { restore(); }

    // Ends the capture, then returns the printed text followed by the Qt messages. The messages
    // are added separately because the installed handler keeps them from reaching stderr.
    QString text()
    {
        restore();
        QFile f(file_);
        f.open(QIODevice::ReadOnly);
        return QString::fromUtf8(f.readAll()) + messages().join('\n');
    }

private:
    // Static because Qt takes a plain function pointer as handler, and a lambda that captures an
    // object cannot be converted to one.
    static QStringList& messages()
    {
        static QStringList m;
        return m;
    }

    // Called by both text() and the destructor. The flag keeps the second call from using saved
    // descriptors that are already closed and may since belong to another file.
    void restore()
    {
        if (restored_)
            return;
        restored_ = true;
        // Text still buffered belongs to the capture, so it has to be written before the
        // descriptors are switched back.
        std::fflush(stdout);
        std::fflush(stderr);
        for (int target : {1, 2}) {
            ::dup2(saved_[target - 1], target);
            ::close(saved_[target - 1]);
        }
        qInstallMessageHandler(previous_);
    }

    QString file_;
    int saved_[2] = {-1, -1};
    QtMessageHandler previous_ = nullptr;
    bool restored_ = false;
};

// Reads the widgets whether they are visible or not, so text in a hidden label is searched as
// well.
QStringList screenTexts(const QWidget& screen)
{
    QStringList texts{screen.windowTitle()};
    for (const QLabel* l : screen.findChildren<QLabel*>())
        texts << l->text();
    for (const QLineEdit* e : screen.findChildren<QLineEdit*>())
        texts << e->text();
    return texts;
}

class UploadFailureTest : public UploadFixture {};

TEST_F(UploadFailureTest, EachEndsWithTheMessageWithinTheTimeoutsAndNeverShowsThePassword)
{
    using Options = orl::test::FtpTestServer::Options;
    enum class Fault { WrongPassword, StoppedServer, ServerDiesMidUpload, ServerStallsMidUpload };
    const struct {
        const char* what;
        Fault fault;
        Options options;
        qint64 boundMs;
    } cases[] = {
        {"wrong password", Fault::WrongPassword, {}, 5000},
        {"stopped server", Fault::StoppedServer, {}, 3000},
        {"server dies mid-upload", Fault::ServerDiesMidUpload, {.dieAfterBytes = 256 * 1024}, 5000},
        // Three tries, each ended by a 2-second time-out: the stall, then no greeting.
        {"server stalls mid-upload", Fault::ServerStallsMidUpload,
         {.stallAfterBytes = 256 * 1024, .lifetimeSeconds = 60}, 20000},
    };
    // At 8 MiB the file is 32 times the 256 KiB at which the faults strike, so they happen well
    // before its end.
    writeOrderFile("Summer.card.pdf", 8 * 1024 * 1024);

    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets its own folder, so files from one server cannot show up as received by
        // the next.
        startServerIn(temp.file(QString("server%1").arg(n++)), c.options);
        QStringList secrets{server->password()};
        // The server keeps its own password and only the settings are changed. Both passwords are
        // then searched for.
        if (c.fault == Fault::WrongPassword) {
            paths::FtpAccount account = settings->ftp();
            account.password = "Wr0ng-" + server->password();
            settings->setFtp(account);
            secrets << account.password;
        }
        if (c.fault == Fault::StoppedServer)
            server->stop();
        // The services live as long as the test, so messages of the previous case would otherwise
        // break the count of one below.
        services.clearShown();

        uploadcard screen(context(), {"Summer", "100100"}, *callerTables);
        QElapsedTimer clock;
        QString printed;
        Drive d;
        {
            CapturedOutput output(temp.file("output.txt"));
            // Started after the redirection is in place, so the measured time covers the drive,
            // the reading of the output and little else.
            clock.start();
            d = drive(screen, services);
            // Also gives the process its normal output back, so the failure reports of the checks
            // below are visible.
            printed = output.text();
        }
        const qint64 elapsed = clock.elapsed();

        EXPECT_LT(elapsed, c.boundMs);
        EXPECT_FALSE(d.finished);
        EXPECT_EQ(d.code, QDialog::Rejected);
        ASSERT_EQ(services.messageTexts().size(), 1);
        EXPECT_TRUE(services.messageTexts().first().startsWith("Upload transmission problems"));
        EXPECT_TRUE(server->received().isEmpty());
        // The screen still exists after its modal run, so its title, labels and fields can be read
        // along with the message.
        const QString shown = services.messageTexts().join('\n') + screenTexts(screen).join('\n');
        for (const QString& secret : secrets) {
            EXPECT_FALSE(printed.contains(secret)) << printed.toStdString();
            EXPECT_FALSE(shown.contains(secret));
        }
        server->stop();
    }
}

}  // namespace
}  // namespace orl::order::test
