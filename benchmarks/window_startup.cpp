// The start of the whole program as a person sees it: from starting the
// process until its window titled "Orlenda" is shown on a real X server with
// a window manager, and until that window is painted (its pixels as they
// stay), on program trees of 0, 1,000 and 10,000 wall-calendar projects,
// beside a bare Qt window shown by a process of its own. Needs DISPLAY (Xvfb
// with a window manager); skipped without one.
#include "benchmarksupport.h"
#include "projecttree.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QThread>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <xcb/xcb.h>

namespace {

using namespace orl;

// The window manager's list of the windows it shows, and their titles.
class ShownWindows {
public:
    ShownWindows() : connection_(xcb_connect(nullptr, nullptr))
    {
        if (xcb_connection_has_error(connection_))
            return;
        root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
        clientList_ = atom("_NET_CLIENT_LIST");
        name_ = atom("_NET_WM_NAME");
        utf8_ = atom("UTF8_STRING");
    }
    ~ShownWindows() { xcb_disconnect(connection_); }
    bool usable() const { return root_ != 0 && clientList_ != 0; }

    // The shown window of this title; 0 while there is none.
    xcb_window_t shown(const char* title)
    {
        auto* list = xcb_get_property_reply(
            connection_, xcb_get_property(connection_, 0, root_, clientList_, XCB_ATOM_WINDOW, 0, 4096), nullptr);
        if (!list)
            return 0;
        const auto* windows = static_cast<const xcb_window_t*>(xcb_get_property_value(list));
        const int count = xcb_get_property_value_length(list) / int(sizeof(xcb_window_t));
        xcb_window_t found = 0;
        for (int i = 0; i < count && !found; ++i)
            if (titled(windows[i], title) && viewable(windows[i]))
                found = windows[i];
        std::free(list);
        return found;
    }

    // What the window shows now; empty when it cannot be read.
    QByteArray pixels(xcb_window_t window)
    {
        auto* geometry = xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, window), nullptr);
        if (!geometry)
            return {};
        auto* image = xcb_get_image_reply(connection_,
                                          xcb_get_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, window, 0, 0,
                                                        geometry->width, geometry->height, ~0u),
                                          nullptr);
        std::free(geometry);
        if (!image)
            return {};
        QByteArray shot(reinterpret_cast<const char*>(xcb_get_image_data(image)), xcb_get_image_data_length(image));
        std::free(image);
        return shot;
    }

private:
    xcb_atom_t atom(const char* name)
    {
        auto* reply = xcb_intern_atom_reply(
            connection_, xcb_intern_atom(connection_, 1, uint16_t(std::strlen(name)), name), nullptr);
        const xcb_atom_t a = reply ? reply->atom : 0;
        std::free(reply);
        return a;
    }
    bool titled(xcb_window_t window, const char* title)
    {
        auto* reply = xcb_get_property_reply(connection_, xcb_get_property(connection_, 0, window, name_, utf8_, 0, 256),
                                             nullptr);
        if (!reply)
            return false;
        const int length = xcb_get_property_value_length(reply);
        const bool same = length == int(std::strlen(title))
            && std::memcmp(xcb_get_property_value(reply), title, size_t(length)) == 0;
        std::free(reply);
        return same;
    }
    bool viewable(xcb_window_t window)
    {
        auto* reply = xcb_get_window_attributes_reply(connection_, xcb_get_window_attributes(connection_, window), nullptr);
        const bool shown = reply && reply->map_state == XCB_MAP_STATE_VIEWABLE;
        std::free(reply);
        return shown;
    }

    xcb_connection_t* connection_;
    xcb_window_t root_ = 0;
    xcb_atom_t clientList_ = 0, name_ = 0, utf8_ = 0;
};

// The window counts as painted once it has shown the same pixels this long.
constexpr qint64 kStillMs = 700;

// Starts `program` and waits until its window is shown, or with `painted`
// until it is painted; the milliseconds taken, or a negative number when it
// did not come within ten seconds. Painted is the start of the first
// capture of the window's pixels as they then stay.
double millisecondsToWindow(ShownWindows& windows, const QString& program, bool painted)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer clock;
    clock.start();
    process.start(program, {});
    double ms = -1;
    xcb_window_t window = 0;
    while (clock.elapsed() < 10000) {
        if ((window = windows.shown("Orlenda"))) {
            ms = double(clock.nsecsElapsed()) / 1e6;
            break;
        }
        QThread::usleep(500);
    }
    if (painted && window) {
        QByteArray last;
        double changedAt = -1;
        while (clock.elapsed() < 10000 && (changedAt < 0 || clock.elapsed() - changedAt < kStillMs)) {
            const double at = double(clock.nsecsElapsed()) / 1e6;
            const QByteArray now = windows.pixels(window);
            if (now != last) {
                last = now;
                changedAt = at;
            }
        }
        ms = clock.elapsed() < 10000 ? changedAt : -1;
    }
    process.terminate();
    if (!process.waitForFinished(5000))
        process.kill();
    process.waitForFinished(5000);
    return ms;
}

void timeWindow(benchmark::State& state, ShownWindows& windows, const QString& program, bool painted)
{
    for (auto _ : state) {
        const double ms = millisecondsToWindow(windows, program, painted);
        if (ms < 0) {
            state.SkipWithError("the window was not shown within ten seconds");
            return;
        }
        state.SetIterationTime(ms / 1000.0);
    }
}

// A program tree beside the projects' data: the built program and its
// working folder, copied so the program's own folder is the tree's.
QString programIn(benchmarks::ProjectTree& tree)
{
    const QString program = tree.root + "/program/orlenda";
    if (!QFile::exists(program)) {
        QProcess::execute("cp", {"-a", ORLENDA_BINARY_DIR "/Orlenda/program", ORLENDA_BINARY_DIR "/Orlenda/sources",
                                 tree.root});
    }
    return program;
}

void bareWindow(benchmark::State& state, bool painted)
{
    ShownWindows windows;
    if (!windows.usable()) {
        state.SkipWithError("needs an X server with a window manager (DISPLAY)");
        return;
    }
    timeWindow(state, windows, ORLENDA_BINARY_DIR "/benchmarks/orlenda_bare_window", painted);
}

void programWindow(benchmark::State& state, bool painted)
{
    ShownWindows windows;
    if (!windows.usable()) {
        state.SkipWithError("needs an X server with a window manager (DISPLAY)");
        return;
    }
    timeWindow(state, windows, programIn(benchmarks::tree(int(state.range(0)))), painted);
}

BENCHMARK_CAPTURE(bareWindow, shown, false)->Name("bareWindow")->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(15);
BENCHMARK_CAPTURE(programWindow, shown, false)->Name("programWindow")->UseManualTime()->Unit(benchmark::kMillisecond)
    ->Iterations(15)->Arg(0)->Arg(1000)->Arg(10000);
BENCHMARK_CAPTURE(bareWindow, painted, true)->Name("bareWindowPainted")->UseManualTime()->Unit(benchmark::kMillisecond)
    ->Iterations(15);
BENCHMARK_CAPTURE(programWindow, painted, true)->Name("programWindowPainted")->UseManualTime()
    ->Unit(benchmark::kMillisecond)->Iterations(15)->Arg(0)->Arg(1000)->Arg(10000);

}  // namespace
