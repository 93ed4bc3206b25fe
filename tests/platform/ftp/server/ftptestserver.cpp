/*
 * Runs a Python FTP server as a child process and reports what it saw. The constructor only stores
 * the options and makes a password; start() launches the script and learns the port from its first
 * line of output, so port() and account() are of use only after start() has returned true. From
 * then on the server and this object share two things on disk, the home folder and the event log.
 * The query methods read these afresh on each call, so their answers grow as transfers proceed.
 */
#include "platform/ftp/server/ftptestserver.h"

#include "platform/ftp/remotename.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QSet>
#include <QThread>

namespace orl::test {

FtpTestServer::FtpTestServer(const QString& workFolder) : FtpTestServer(workFolder, Options{}) {}

FtpTestServer::FtpTestServer(const QString& workFolder, Options options)
    : work_(workFolder), options_(std::move(options))
{
    // The number is written in hex without padding, so the length of the password varies.
    password_ = QStringLiteral("pw%1x").arg(QRandomGenerator::global()->generate64(), 0, 16);
}

FtpTestServer::~FtpTestServer() { stop(); }

QString FtpTestServer::home() const { return work_ + "/ftphome"; }

bool FtpTestServer::start()
{
    QDir().mkpath(home());
    QStringList args{ORLENDA_FTP_SERVER_SCRIPT,
                     "--home", home(),
                     "--user", "orderer",
                     "--events", work_ + "/ftpevents.txt",
                     "--lifetime", QString::number(options_.lifetimeSeconds)};
    // An entry is split at its last '=', so "a=b.pdf=2" means the name "a=b.pdf" and the count 2.
    // A named file gets a second entry for its temporary name, since an upload may arrive under
    // either. "*" is passed on just once.
    for (const QString& r : options_.refuse) {
        args << "--refuse" << r;
        const QString name = r.section('=', 0, -2);
        if (name != "*")
            args << "--refuse" << ftp::temporaryRemoteName(name) + '=' + r.section('=', -1);
    }
    // A negative number means no such fault and leaves the argument out, while 0 is passed on as a
    // real limit.
    if (options_.dieAfterBytes >= 0)
        args << "--die-after-bytes" << QString::number(options_.dieAfterBytes);
    if (options_.stallAfterBytes >= 0)
        args << "--stall-after-bytes" << QString::number(options_.stallAfterBytes);
    args << "--fault-from-store" << QString::number(options_.faultFromStore);

    process_ = std::make_unique<QProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("ORLENDA_TEST_FTP_PASSWORD", password_);
    process_->setProcessEnvironment(env);
    // Error output goes to a file so that standard output carries just the port line; the file is
    // read back below to explain a failed start.
    process_->setStandardErrorFile(work_ + "/ftpserver-stderr.txt");
    process_->start("/usr/bin/python3", args);
    if (!process_->waitForStarted(10000)) {
        why_ = "cannot start /usr/bin/python3: " + process_->errorString();
        return false;
    }
    QByteArray line;
    QDeadlineTimer deadline(15000);
    // The line may arrive in pieces, so they are gathered up to the newline. A wait that ends
    // without data is no failure while the process runs; the loop ends early only when the process
    // has gone.
    while (!line.contains('\n') && !deadline.hasExpired()) {
        if (!process_->waitForReadyRead(200) && process_->state() != QProcess::Running)
            break;
        line += process_->readAllStandardOutput();
    }
    if (!line.startsWith("PORT ")) {
        QFile err(work_ + "/ftpserver-stderr.txt");
        err.open(QIODevice::ReadOnly);
        why_ = "the FTP server did not start: " + QString::fromUtf8(err.readAll());
        return false;
    }
    // "PORT 2121" and its newline become 2121 once the five leading characters and the newline are
    // cut off. Text that is no number gives 0, which counts as a failed start.
    port_ = line.mid(5).trimmed().toInt();
    return port_ > 0;
}

void FtpTestServer::stop()
{
    // Does nothing before start() or after an earlier stop(), so the destructor can call it in
    // either case.
    if (process_ && process_->state() != QProcess::NotRunning) {
        process_->kill();
        process_->waitForFinished(5000);
    }
}

QString FtpTestServer::why() const { return why_; }

int FtpTestServer::port() const { return port_; }

QString FtpTestServer::password() const { return password_; }

ftp::Account FtpTestServer::account() const
{
    return ftp::Account{"127.0.0.1", port_, "orderer", password_};
}

QStringList FtpTestServer::events() const
{
    // A log that cannot be opened, for instance because nothing has been written yet, counts as
    // having no events.
    QFile file(work_ + "/ftpevents.txt");
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
}

QStringList FtpTestServer::received() const
{
    QStringList names;
    // Temporary names received whole but not yet renamed. They are left out of the result until
    // the matching rename turns up, and the rename of a temporary file that never arrived whole
    // adds nothing.
    QSet<QString> wholeTemporaries;
    for (const QString& e : events()) {
        if (e.startsWith("RECEIVED ")) {
            const QString name = e.mid(9);
            if (ftp::finalNameOfTemporary(name).isEmpty())
                names << name;
            else
                wholeTemporaries.insert(name);
        } else if (e.startsWith("RENAMED ")) {
            // Names hold blanks, the temporary one its final name.
            const QString both = e.mid(8);
            // A blank cannot serve as the separator here, so each waiting name is tried with the
            // final name it leads to, and the whole text must match.
            for (const QString& from : std::as_const(wholeTemporaries)) {
                const QString to = ftp::finalNameOfTemporary(from);
                if (both == from + ' ' + to) {
                    names << to;
                    // Removing an entry invalidates the loop's iterators, so the break must follow
                    // at once.
                    wholeTemporaries.remove(from);
                    break;
                }
            }
        }
    }
    return names;
}

int FtpTestServer::stores(const QString& name) const
{
    const QStringList e = events();
    // Whole log lines are compared, so a longer name that merely starts with this one is not
    // counted.
    return static_cast<int>(e.count("STOR " + name) + e.count("STOR " + ftp::temporaryRemoteName(name)));
}

// Hidden files are included because a name with an empty order number starts with a dot.
QStringList FtpTestServer::files() const { return QDir(home()).entryList(QDir::Files | QDir::Hidden, QDir::Name); }

bool FtpTestServer::waitAllDisconnected(int milliseconds) const
{
    // The log is checked at least once, even with a wait of 0. Equal counts are enough, so a log
    // without any connection yet also gives true at once.
    QDeadlineTimer deadline(milliseconds);
    do {
        const QStringList e = events();
        if (e.count("CONNECT") == e.count("DISCONNECT"))
            return true;
        QThread::msleep(20);
    } while (!deadline.hasExpired());
    return false;
}

}  // namespace orl::test
