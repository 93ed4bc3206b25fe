#pragma once
// One upload of an order's files over one FTP connection: every file and
// remote name is checked before anything is sent, then the temporary names an
// earlier, broken upload of the order left on the server are removed (where
// the server lists and deletes), then the files go in order, each in up to
// three tries with passive mode on, and the first file that cannot be sent
// stops the upload. The connection is closed on every path.

#include "platform/ftp/ftpclient.h"

#include <QString>
#include <functional>
#include <vector>

namespace orl::order {

struct UploadEntry {
    QString localFile;      // name inside the PDF folder; letter case not significant
    QString remoteName;
    bool optional = false;  // sent only when its local file exists
    int step = -1;          // progress step marked once the entry is sent; -1 for none
};

enum class UploadEnd {
    Finished,     // every entry sent (a missing optional one skipped)
    MissingFile,  // a required local file is missing: nothing was sent
    UnsafeName,   // a remote name could change the FTP command: nothing was sent
    Failed,       // an entry failed all its tries; the entries before it are on the server
};

struct UploadOutcome {
    UploadEnd end = UploadEnd::Finished;
    int entry = -1;  // the entry that stopped the upload
};

// Runs one blocking call to its end.
using BlockingCallRunner = std::function<void(const std::function<void()>&)>;
// The default runner: the call goes to a worker thread while this thread keeps
// handling timers and painting (user input waits), so a window stays drawn and
// its progress shows during a long transfer.
void runWithoutFreezing(const std::function<void()>& call);

class UploadRun {
public:
    static constexpr int kTries = 3;

    UploadRun(ftp::FtpClient& client, QString pdfFolder, std::vector<UploadEntry> entries);

    void setCallRunner(BlockingCallRunner runner) { runCall_ = std::move(runner); }
    // After each entry that was sent.
    void setOnSent(std::function<void(int index, const UploadEntry&)> f) { onSent_ = std::move(f); }
    // When the upload stops short, before the connection is closed.
    void setOnStopped(std::function<void(const UploadOutcome&)> f) { onStopped_ = std::move(f); }
    // What every remote name of the order begins with: a temporary name
    // standing for a name with this beginning is the order's, whatever the
    // program version that left it. Without it only the entries' own
    // temporary names count.
    void setOrderPrefix(QString prefix) { orderPrefix_ = std::move(prefix); }

    UploadOutcome run(const ftp::Account& account);

    const std::vector<UploadEntry>& entries() const { return entries_; }

private:
    UploadOutcome stop(const UploadOutcome& outcome, bool connected);
    void removeLeftovers();

    ftp::FtpClient& client_;
    QString pdfFolder_;
    std::vector<UploadEntry> entries_;
    QString orderPrefix_;
    BlockingCallRunner runCall_ = runWithoutFreezing;
    std::function<void(int, const UploadEntry&)> onSent_;
    std::function<void(const UploadOutcome&)> onStopped_;
};

}  // namespace orl::order
