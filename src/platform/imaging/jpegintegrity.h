#pragma once
// Whether a JPEG file is whole. A truncated or corrupt JPEG still decodes,
// grey where its data ends, so the damage is only seen by decoding it all
// and listening to the decoder's warnings. A damaged file must neither be
// saved as a cropped copy nor have its bytes carried into a PDF.

#include <QFuture>
#include <QImage>
#include <QSize>
#include <QString>
#include <optional>

namespace orl::imaging {

// Why the file is a damaged JPEG ("its data ends early", ...); nullopt when
// it is a whole JPEG or no JPEG at all. Results are kept per file (path,
// size and modification time), so asking again for an unchanged file is
// cheap.
std::optional<QString> jpegDamage(const QString& path);

// The same verdict, found on a thread of the pool while the caller goes on:
// finished at once when it is known, and a file already being checked is
// not decoded twice (jpegDamage waits for that check too).
QFuture<std::optional<QString>> jpegDamageLater(const QString& path);

// Records `path` as whole as it now stands on disk: a JPEG this program has
// just written and committed in full needs no decoding to tell so.
void rememberWholeJpeg(const QString& path);

// The JPEG `path` read at 1/`divisor` of its size (1, 2, 4 or 8), upright as
// its camera meant it; the same decode tells whether the file is whole, and
// that is kept as jpegDamage keeps it, so a picture shown this way is not
// decoded again for its first print. Null when the file is no JPEG or one
// of a kind this decoder does not turn into RGB (CMYK): read it another way.
QImage readReducedJpeg(const QString& path, int divisor);
// The size a JPEG of `size` pixels decodes at when read at 1/`divisor`: the
// decoder rounds each side up.
inline QSize reducedJpegSize(QSize size, int divisor)
{
    return {(size.width() + divisor - 1) / divisor, (size.height() + divisor - 1) / divisor};
}

// How many files this process has decoded to tell damage: a file found
// whole by its mark (jpegwholemark.h) is not among them.
quint64 jpegsDecodedForDamage();

inline bool isDamagedJpeg(const QString& path) { return jpegDamage(path).has_value(); }

}  // namespace orl::imaging
