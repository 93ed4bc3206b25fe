#pragma once
// The progress strip of the upload screens that send several files: the
// label Label14 with the markers' names and, under it, one marker centred
// under each name. The names keep their own spacing, so each marker is put
// where its word is drawn rather than in an even row.

#include <QColor>
#include <QStringList>
#include <QWidget>
#include <vector>

class QLabel;

namespace orl::order {

class UploadMarker;

// Where the words of a text start and how long they are, in characters.
struct WordSpan {
    int start = 0;
    int length = 0;
};
std::vector<WordSpan> wordSpans(const QString& text);

class ProgressStrip : public QWidget {
    Q_OBJECT
public:
    // `markers` are named left to right, one for each word of `names`.
    ProgressStrip(const QString& names, const QStringList& markers, QColor initial, QWidget* parent);

protected:
    void changeEvent(QEvent* e) override;

private:
    void placeMarkers();

    QLabel* names_ = nullptr;
    std::vector<UploadMarker*> markers_;
};

}  // namespace orl::order
