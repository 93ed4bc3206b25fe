// PDF writing: a page with a 24-megapixel photo filling half of it, upright
// and taken sideways, against the time to decode that photo once and to
// check it for damage; the same page with a photo not carried before, in
// this process and in a new one, a camera's photo and one a picture dialog
// saved; and a twelve-page calendar in one file.
// "peak_MB" is the process's peak resident memory during the benchmark.
#include "benchmarksupport.h"
#include "photopage.h"
#include "platform/imaging/jpegintegrity.h"
#include "platform/imaging/jpegwriter.h"
#include "platform/report/layoutsource.h"
#include "platform/report/page.h"
#include "platform/report/pdfwriter.h"
#include "platform/report/problems.h"

#include <QBuffer>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QLinearGradient>
#include <QProcess>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <fstream>
#include <string>

namespace {

using namespace orl::report;
using namespace orl::benchmarks;

const QTemporaryDir& folder()
{
    static QTemporaryDir dir;
    return dir;
}

// A 6000 x 4000 photo with the detail of a real one (a camera-sized file).
QString photoFile(bool oriented)
{
    static const QByteArray jpeg = [] {
        const QImage image = cameraPhoto({6000, 4000});
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "JPEG", 92);
        return bytes;
    }();
    const QString path = folder().filePath(oriented ? "oriented.jpg" : "photo.jpg");
    if (!QFile::exists(path)) {
        QByteArray bytes = jpeg;
        if (oriented) {
            // Taken sideways: the EXIF orientation 6 (turn 90 degrees clockwise to show).
            const QByteArray exif = QByteArray::fromHex(
                "ffe10022457869660000" "49492a0008000000" "0100" "120103000100000006000000" "00000000");
            bytes = bytes.left(2) + exif + bytes.mid(2);
        }
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
    }
    return path;
}

// The photo's 4:3 crop as a picture dialog saves it (the dialogs' usual
// factor): what a designer's photo slot holds.
QString savedPhotoFile()
{
    static const QString path = [] {
        const QImage photo(photoFile(false));
        const QSize crop(photo.height() * 4 / 3, photo.height());
        const QString saved = folder().filePath("saved.jpg");
        if (!orl::imaging::saveJpeg(photo.copy(QRect(QPoint((photo.width() - crop.width()) / 2, 0), crop)), saved, 8)
                 .ok())
            qFatal("cannot save the photo");
        return saved;
    }();
    return path;
}

void decodePhoto(benchmark::State& state)
{
    const QString path = photoFile(false);
    resetPeakMemory();
    for (auto _ : state) {
        QImageReader reader(path);
        reader.setAllocationLimit(1024);
        const QImage image = reader.read();
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["peak_MB"] = peakMemoryMB();
}

// The check for damage of a photo not seen before (a copy under a new
// name), alone: what a page of such a photo waits for at the least; a
// camera's photo, or one a picture dialog saved (in another process).
void checkNewPhoto(benchmark::State& state, bool saved)
{
    const QString source = saved ? savedPhotoFile() : photoFile(false);
    int copies = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const QString photo = folder().filePath(QString("check%1%2.jpg").arg(saved ? "saved" : "").arg(++copies));
        QFile::copy(source, photo);
        state.ResumeTiming();
        benchmark::DoNotOptimize(orl::imaging::jpegDamage(photo));
    }
}

void writePhotoPage(benchmark::State& state, bool oriented)
{
    ensureApplication();
    const QString photo = photoFile(oriented);
    const QString out = folder().filePath("photopage.pdf");
    // Warm: the photo's check for damage and the first use of the writer
    // are behind it, as for every page after a process's first.
    writePhotoPageFile(photo, out);
    resetPeakMemory();
    for (auto _ : state) {
        const QString error = writePhotoPageFile(photo, out);
        if (!error.isEmpty())
            state.SkipWithError(error.toStdString().c_str());
    }
    state.counters["peak_MB"] = peakMemoryMB();
    state.counters["file_MB"] = QFileInfo(out).size() / 1048576.0;
}

// The same page, each time with a photo this process has not written
// before (a copy under a new name): what a page costs the first time its
// photo is carried, the photo's check for damage included; with
// `shownFirst`, after a designer has shown it (its copy read, untimed), as
// when a project's pages are printed in the session that showed them.
void writePhotoPageOfNewPhoto(benchmark::State& state, bool shownFirst)
{
    ensureApplication();
    const QString out = folder().filePath("newphotopage.pdf");
    int copies = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const QString photo = folder().filePath(QString("new%1%2.jpg").arg(shownFirst ? "shown" : "").arg(++copies));
        QFile::copy(photoFile(false), photo);
        if (shownFirst)
            showInSlot(photo);
        state.ResumeTiming();
        const QString error = writePhotoPageFile(photo, out);
        if (!error.isEmpty())
            state.SkipWithError(error.toStdString().c_str());
    }
}

// The same, each time with a photo this process has just saved as a picture
// dialog saves its crop: the saving process knows the file whole.
void writePhotoPageOfSavedPhoto(benchmark::State& state)
{
    ensureApplication();
    const QImage picture = QImage(photoFile(false));
    const QString out = folder().filePath("savedphotopage.pdf");
    int copies = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const QString photo = folder().filePath(QString("saved%1.jpg").arg(++copies));
        if (!orl::imaging::saveJpeg(picture, photo, 8).ok())
            state.SkipWithError("cannot save the photo");
        state.ResumeTiming();
        const QString error = writePhotoPageFile(photo, out);
        if (!error.isEmpty())
            state.SkipWithError(error.toStdString().c_str());
    }
}

// The same page written by a process of its own, from its start to its
// end, against that process only starting and ending: the page's share of
// the difference is what a new process pays once before its first page.
// The photo is a camera's, or one a picture dialog saved in another
// process (the road of a designer's photo).
enum class FirstPage { StartOnly, Writes, ShowsThenWrites, WritesSavedPhoto };

void firstPageInNewProcess(benchmark::State& state, FirstPage what)
{
    const QString program = ORLENDA_BINARY_DIR "/benchmarks/orlenda_first_page";
    QStringList arguments;
    if (what != FirstPage::StartOnly)
        arguments << (what == FirstPage::WritesSavedPhoto ? savedPhotoFile() : photoFile(false))
                  << folder().filePath("firstpage.pdf");
    if (what == FirstPage::ShowsThenWrites)
        arguments << "shown";
    for (auto _ : state) {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        process.setProcessEnvironment(environment);
        process.setProcessChannelMode(QProcess::ForwardedChannels);
        QElapsedTimer clock;
        clock.start();
        process.start(program, arguments);
        if (!process.waitForFinished(60000) || process.exitCode() != 0) {
            state.SkipWithError("the first-page program failed");
            return;
        }
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
    }
}

// Twelve month pages of the shipped dates layout, each with day texts.
class MonthValues : public orl::report::ScreenValues {
public:
    int month = 1;
    QVariant screenValue(const QString& name, int) const override
    {
        const QString n = name.toLower();
        if (n == "pickedmonth")
            return QDate(2026, month, 1).toString("MMMM");
        if (n == "startyear")
            return 2026;
        if (n.startsWith("sday")) {
            const int cell = n.mid(4).toInt();
            const int day = cell - QDate(2026, month, 1).dayOfWeek() % 7;
            return day >= 1 && day <= QDate(2026, month, 1).daysInMonth() ? QVariant(day) : QVariant(" ");
        }
        if (n.startsWith("dimg"))
            return QString();
        return {};
    }
};

class DayTexts : public orl::report::TableValues {
public:
    Result tableValue(const QString& alias, const QString& field) const override
    {
        if (alias.compare("days", Qt::CaseInsensitive) == 0)
            return {Status::Found, field.left(1).toUpper() + field.mid(1, 2).toLower()};
        const int cell = field.mid(5).toInt();
        return {Status::Found, cell % 3 == 0 ? QString("Meeting at 10\rDinner with Ann") : QString()};
    }
};

void writeTwelveMonths(benchmark::State& state)
{
    ensureApplication();
    const QString source = QFileInfo(QStringLiteral(__FILE__)).absolutePath() + "/../data/layouts/walldates1.layout";
    const Layout layout = readLayoutDescription(source).toLayout();
    MonthValues screen;
    DayTexts tables;
    ProblemLog problems;
    RunValues values{&tables, &screen, {}};
    const QString out = folder().filePath("calendar.pdf");
    resetPeakMemory();
    for (auto _ : state) {
        PdfWriter writer;
        writer.setNoViewer(true);
        writer.setOutput(out);
        for (int m = 1; m <= 12; ++m) {
            screen.month = m;
            writer.addPage(runLayout(layout, values, problems));
        }
        if (!writer.finalise())
            state.SkipWithError(writer.lastError().toStdString().c_str());
    }
    state.counters["peak_MB"] = peakMemoryMB();
    state.counters["file_MB"] = QFileInfo(out).size() / 1048576.0;
}

// Twelve photo pages in one file, a different 24-megapixel photo on each.
void writeTwelvePhotoPages(benchmark::State& state)
{
    ensureApplication();
    std::vector<Layout> pages;
    for (int m = 1; m <= 12; ++m) {
        const QString copy = folder().filePath(QString("month%1.jpg").arg(m));
        if (!QFile::exists(copy))
            QFile::copy(photoFile(false), copy);
        pages.push_back(photoPage(copy));
    }
    ProblemLog problems;
    RunValues values;
    values.pictureFile = [](const QString& stored) { return stored; };
    const QString out = folder().filePath("photos.pdf");
    resetPeakMemory();
    for (auto _ : state) {
        PdfWriter writer;
        writer.setNoViewer(true);
        writer.setOutput(out);
        for (const Layout& layout : pages)
            writer.addPage(runLayout(layout, values, problems));
        if (!writer.finalise())
            state.SkipWithError(writer.lastError().toStdString().c_str());
    }
    state.counters["peak_MB"] = peakMemoryMB();
    state.counters["file_MB"] = QFileInfo(out).size() / 1048576.0;
}

}  // namespace

BENCHMARK(decodePhoto)->Name("report/decode_24MP_jpeg")->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(checkNewPhoto, camera, false)
    ->Name("report/damage_check_24MP_jpeg_not_seen_before")->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(checkNewPhoto, saved, true)
    ->Name("report/damage_check_saved_21MP_jpeg_not_seen_before")->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(writePhotoPage, carried, false)
    ->Name("report/pdf_page_24MP_photo")->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(writePhotoPage, sideways, true)
    ->Name("report/pdf_page_24MP_sideways_photo")->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(writePhotoPageOfNewPhoto, not_seen, false)
    ->Name("report/pdf_page_24MP_photo_not_seen_before")->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(writePhotoPageOfNewPhoto, shown, true)
    ->Name("report/pdf_page_24MP_photo_shown_before")->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(writePhotoPageOfSavedPhoto)->Name("report/pdf_page_24MP_photo_just_saved")->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(firstPageInNewProcess, starts_only, FirstPage::StartOnly)
    ->Name("report/new_process_start_only")->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(7);
BENCHMARK_CAPTURE(firstPageInNewProcess, writes_page, FirstPage::Writes)
    ->Name("report/new_process_first_photo_page")->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(7);
BENCHMARK_CAPTURE(firstPageInNewProcess, writes_saved_photo_page, FirstPage::WritesSavedPhoto)
    ->Name("report/new_process_first_page_of_saved_photo")->UseManualTime()->Unit(benchmark::kMillisecond)
    ->Iterations(7);
BENCHMARK_CAPTURE(firstPageInNewProcess, shows_then_writes, FirstPage::ShowsThenWrites)
    ->Name("report/new_process_shown_then_first_photo_page")->UseManualTime()->Unit(benchmark::kMillisecond)
    ->Iterations(7);
BENCHMARK(writeTwelveMonths)->Name("report/pdf_twelve_month_calendar")->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(writeTwelvePhotoPages)->Name("report/pdf_twelve_photo_pages")->Unit(benchmark::kMillisecond)->Iterations(3);
