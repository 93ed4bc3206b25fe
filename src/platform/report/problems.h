#pragma once
// Faults found while running layouts (an expression naming an unknown table,
// field or value; a layout file that cannot be read). Each object's fault is
// reported once, however often its layout runs, naming the layout and the
// object; the run itself goes on. A damaged picture file is told once per
// run of a screen's work (startRun), naming the file.

#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>

namespace orl::report {

class ProblemLog {
public:
    using Sink = std::function<void(const QString& message)>;

    // Told each new report as it happens, besides keeping it.
    void setSink(Sink sink) { sink_ = std::move(sink); }

    // `object` is the object's row in the layout file, 0 for the layout itself.
    void report(const QString& layout, int object, const QString& what);
    // `why` as the imaging layer words it ("its data ends early").
    void reportDamagedPicture(const QString& file, const QString& why);
    // A new piece of work begins: damaged pictures are told again.
    void startRun() { damagedPictures_.clear(); }
    const QStringList& messages() const { return messages_; }
    void clear();

private:
    QSet<QString> seen_;
    QSet<QString> damagedPictures_;
    QStringList messages_;
    Sink sink_;
};

}  // namespace orl::report
