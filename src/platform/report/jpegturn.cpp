/*
 * Turns a JPEG by choosing the one lossless libjpeg-turbo transform that matches Qt's orientation
 * value, then running it from memory to memory. An empty input, an unlisted orientation or a
 * failed transform gives nullopt.
 */
#include "platform/report/jpegturn.h"

#include <turbojpeg.h>

#include <memory>

namespace orl::report {

namespace {

// Qt's orientation flags as a lossless transform.
std::optional<int> transformFor(QImageIOHandler::Transformations turn)
{
    using T = QImageIOHandler;
    switch (int(turn)) {
    case T::TransformationNone: return TJXOP_NONE;
    case T::TransformationMirror: return TJXOP_HFLIP;
    case T::TransformationFlip: return TJXOP_VFLIP;
    case T::TransformationRotate180: return TJXOP_ROT180;
    case T::TransformationRotate90: return TJXOP_ROT90;
    case T::TransformationRotate270: return TJXOP_ROT270;
    // Qt flips first and then turns clockwise, so a point (x, y) goes to (x, -y) and on to (y, x),
    // which is a transpose.
    case T::TransformationFlipAndRotate90: return TJXOP_TRANSPOSE;
    case T::TransformationMirrorAndRotate90: return TJXOP_TRANSVERSE;
    }
    return std::nullopt;
}

struct HandleCloser {
    void operator()(void* handle) const { tjDestroy(handle); }
};

}  // namespace

std::optional<QByteArray> turnJpeg(const QByteArray& jpeg, QImageIOHandler::Transformations turn)
{
    const auto op = transformFor(turn);
    if (!op || jpeg.isEmpty())
        return std::nullopt;
    std::unique_ptr<void, HandleCloser> handle(tjInitTransform());
    if (!handle)
        return std::nullopt;
    tjtransform transform{};
    transform.op = *op;
    transform.options = TJXOPT_TRIM | TJXOPT_COPYNONE;
    // A null buffer lets the library allocate the result, which is why tjFree has to release it
    // below, after the bytes are copied into the QByteArray.
    unsigned char* out = nullptr;
    unsigned long outSize = 0;
    // A warning means damaged data; such a file is not carried.
    const int failed = tjTransform(handle.get(), reinterpret_cast<const unsigned char*>(jpeg.constData()),
                                   static_cast<unsigned long>(jpeg.size()), 1, &out, &outSize, &transform,
                                   TJFLAG_STOPONWARNING);
    std::optional<QByteArray> turned;
    if (failed == 0 && out && outSize > 0)
        turned = QByteArray(reinterpret_cast<const char*>(out), qsizetype(outSize));
    tjFree(out);
    return turned;
}

}  // namespace orl::report
