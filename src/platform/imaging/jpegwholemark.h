#pragma once
// A JPEG this program writes carries a small application segment of its
// own near its start: the length and CRC-32 of all the file's other bytes.
// A file whose bytes still match it is whole as it was written, which is
// told in a few milliseconds where decoding it all takes a hundred. Other
// readers skip the segment as they skip any application data they do not
// know, so the file stays an ordinary JPEG.

#include <QByteArray>
#include <QString>

namespace orl::imaging {

// `jpeg` with the mark put right after its start-of-image marker (and after
// the JFIF header, which must come first); unchanged when it is no JPEG.
QByteArray withWholeMark(const QByteArray& jpeg);

// Whether the file carries the mark and all its other bytes match it. False
// for a file without one, or whose bytes were changed, cut or added to
// since: only a full decode can tell whether such a file is damaged.
bool isWholeAsMarked(const QString& path);

}  // namespace orl::imaging
