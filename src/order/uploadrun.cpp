/*
 * Uploads an order's files over FTP while the window keeps painting. A run first checks every
 * entry, then connects, clears temporary files left on the server and sends the entries in order,
 * stopping at the first one that fails. Each call to the client goes through runCall_, and
 * progress and failure are reported through the callbacks.
 */
#include "order/uploadrun.h"

#include "platform/ftp/remotename.h"
#include "platform/paths/paths.h"

#include <QEventLoop>
#include <QFileInfo>
#include <QSet>
#include <QThread>
#include <memory>

namespace orl::order {

// Returns only when the call has ended, so the call may write to the caller's local variables by
// reference. It runs on another thread and must not touch widgets.
void runWithoutFreezing(const std::function<void()>& call)
{
    std::unique_ptr<QThread> worker(QThread::create(call));
    QEventLoop loop;
    // The queued connection matters for a very short call: if the thread ends before the loop
    // starts, the quit waits in the queue and still ends the loop. A direct quit would be lost and
    // the loop would never return.
    QObject::connect(worker.get(), &QThread::finished, &loop, &QEventLoop::quit, Qt::QueuedConnection);
    worker->start();
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    // The finished signal comes slightly before the thread is really over, and a QThread must not
    // be destroyed while it still runs.
    worker->wait();
}

UploadRun::UploadRun(ftp::FtpClient& client, QString pdfFolder, std::vector<UploadEntry> entries)
    : client_(client), pdfFolder_(std::move(pdfFolder)), entries_(std::move(entries))
{
}

UploadOutcome UploadRun::run(const ftp::Account& account)
{
    // Everything is checked first, so a bad order sends nothing at all.
    std::vector<QString> localPaths(entries_.size());
    for (size_t i = 0; i < entries_.size(); ++i) {
        const UploadEntry& entry = entries_[i];
        const int index = static_cast<int>(i);
        if (!ftp::isSafeRemoteName(entry.remoteName))
            return stop({UploadEnd::UnsafeName, index}, false);
        // The folder is searched without regard to case, and the path is built from the spelling
        // found there, so it also opens where file names are case-sensitive.
        const QString found = paths::findEntryIgnoringCase(pdfFolder_, entry.localFile);
        const QString path = found.isEmpty() ? QString() : pdfFolder_ + '/' + found;
        if (!path.isEmpty() && QFileInfo(path).isFile())
            localPaths[i] = path;
        else if (!entry.optional)
            return stop({UploadEnd::MissingFile, index}, false);
    }

    // A failed login shows itself in the sends, which try to connect again.
    runCall_([&] { client_.connect(account); });
    // Runs before the first send, so only temporaries from earlier attempts can be met.
    removeLeftovers();
    // An empty path means an optional file that was not there; it is passed over without a call to
    // onSent_.
    for (size_t i = 0; i < entries_.size(); ++i) {
        if (localPaths[i].isEmpty())
            continue;
        bool sent = false;
        // Each file gets up to kTries attempts, and passive mode is set again before each of them.
        // Anything but Sent counts as a failed attempt.
        for (int tries = 0; tries < kTries && !sent; ++tries) {
            client_.setPassive(true);
            int result = -1;
            runCall_([&] { result = client_.send(localPaths[i], entries_[i].remoteName); });
            sent = result == ftp::FtpClient::Sent;
        }
        if (!sent)
            return stop({UploadEnd::Failed, static_cast<int>(i)}, true);
        if (onSent_)
            onSent_(static_cast<int>(i), entries_[i]);
    }
    runCall_([&] { client_.close(); });
    return {UploadEnd::Finished, -1};
}

// Removes temporary files of this order only. A name that does not stand for a temporary is passed
// over, so finished files stay.
void UploadRun::removeLeftovers()
{
    QStringList names;
    bool listed = false;
    runCall_([&] { listed = client_.list(names); });
    if (!listed)
        return;  // the sends say whether the server is there
    QSet<QString> ours;
    for (const UploadEntry& entry : entries_)
        ours.insert(entry.remoteName);
    for (const QString& name : names) {
        const QString standsFor = ftp::finalNameOfTemporary(name);
        if (standsFor.isEmpty())
            continue;
        // The prefix also catches files of this order that are not in the current list. It must
        // not be empty, because every name starts with an empty prefix and the temporaries of
        // other orders would go too.
        if (ours.contains(standsFor) || (!orderPrefix_.isEmpty() && standsFor.startsWith(orderPrefix_)))
            runCall_([&] { client_.remove(name); });
    }
}

// Reports the failure before closing, so the callback does not wait for the server. The checks
// made before connecting pass false, as there is no connection to close yet.
UploadOutcome UploadRun::stop(const UploadOutcome& outcome, bool connected)
{
    if (onStopped_)
        onStopped_(outcome);
    if (connected)
        runCall_([&] { client_.close(); });
    return outcome;
}

}  // namespace orl::order
