#pragma once
// What the benchmarks share: an application for text, fonts and screens
// (the benchmark main makes none), and the process's peak resident memory.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QRandomGenerator>
#include <QStringList>
#include <QtConcurrent/QtConcurrentMap>
#include <fstream>
#include <string>

namespace orl::benchmarks {

inline void ensureApplication()
{
    if (QCoreApplication::instance())
        return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "orlenda_benchmarks";
    static char* argv[] = {name, nullptr};
    // Never destroyed: a QApplication torn down among the exit handlers
    // outlives Qt's own statics and crashes in its input devices' teardown.
    static const auto* app = new QApplication(argc, argv);
    (void)app;
}

// Linux: reset the peak, then read it.
inline void resetPeakMemory() { std::ofstream("/proc/self/clear_refs") << "5"; }
inline double statusMB(const std::string& key)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(key, 0) == 0)
            return std::stod(line.substr(key.size())) / 1024.0;
    return 0;
}
inline double peakMemoryMB() { return statusMB("VmHWM:"); }
inline double residentMemoryMB() { return statusMB("VmRSS:"); }

// A picture with the detail of a camera's photo (sky, shapes, sensor noise),
// so its JPEG is of a real photo's size; `seed` makes each one different.
inline QImage cameraPhoto(QSize size, int seed = 0)
{
    const int w = size.width(), h = size.height();
    QImage image(size, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient sky(0, 0, 0, h * 0.6);
    sky.setColorAt(0, seed == 0 ? QColor(40, 90, 200) : QColor::fromHsv((221 + seed * 15) % 360, 204, 200));
    sky.setColorAt(1, QColor(190, 220, 250));
    p.fillRect(image.rect(), sky);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 400; ++i) {
        p.setBrush(QColor::fromHsv((i * 37 + seed * 11) % 360, 120 + i % 100, 80 + (i * 13) % 170));
        p.drawEllipse(QPoint((i * 997 + seed * 131) % w, int(h * 0.4) + (i * 631) % int(h * 0.6)), 40 + i % 160,
                      30 + i % 90);
    }
    p.end();
    QRandomGenerator noise{quint32(7 + seed)};
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const int n = int(noise.bounded(24)) - 12;
            const QRgb c = line[x];
            line[x] = qRgb(qBound(0, qRed(c) + n, 255), qBound(0, qGreen(c) + n, 255), qBound(0, qBlue(c) + n, 255));
        }
    }
    return image;
}

// `count` different camera photos of 6000 x 4000 pixels (24 megapixels) as
// JPEG files, drawn once and kept in the build folder between runs.
inline QStringList cameraPhotoFiles(int count)
{
    const QString folder = QStringLiteral(ORLENDA_BINARY_DIR "/benchmark-photos/wall");
    QDir().mkpath(folder);
    QList<int> seeds;
    for (int i = 0; i < count; ++i)
        seeds << i;
    const auto fileOf = [&folder](int seed) { return folder + QStringLiteral("/photo%1.jpg").arg(seed, 3, 10, QChar('0')); };
    QtConcurrent::blockingMap(seeds, [&](int seed) {
        if (!QFile::exists(fileOf(seed)))
            cameraPhoto({6000, 4000}, seed + 1).save(fileOf(seed), "JPG", 90);
    });
    QStringList files;
    for (int seed : seeds)
        files << fileOf(seed);
    return files;
}

}  // namespace orl::benchmarks
