// The start of the whole program as a person sees it: from starting the
// process until its window titled "Orlenda" is shown on a real X server with
// a window manager, and until that window is painted (its pixels as they
// stay), on program trees of 0, 1,000 and 10,000 wall-calendar projects,
// beside a bare Qt window shown by a process of its own; and how long the
// program's event loop is held up at most in the two seconds after it is
// painted (what a person's first click waits for). Needs DISPLAY (Xvfb
// with a window manager); skipped without one.
#include "benchmarksupport.h"
#include "projecttree.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QThread>
#include <atomic>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <poll.h>
#include <thread>
#include <utility>
#include <vector>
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

// Asks a window over and over whether its program answers (the window
// manager's _NET_WM_PING, which a Qt program answers from its event loop),
// one question at a time, on a connection of its own; each answer's time
// from the question, by the clock the caller gives.
class EventLoopProbe {
public:
    struct Answer {
        double asked;
        double answered;
    };

    EventLoopProbe(xcb_window_t window, const QElapsedTimer& clock) : clock_(clock)
    {
        thread_ = std::thread([this, window] { run(window); });
    }
    ~EventLoopProbe() { stop(); }

    // The answers so far, the probe stopped.
    std::vector<Answer> stop()
    {
        stopping_ = true;
        if (thread_.joinable())
            thread_.join();
        return answers_;
    }

    // The longest the program kept a person waiting after `from` (ms since
    // the clock's start): of every question, the part of its wait after it.
    static double longestWaitAfter(const std::vector<Answer>& answers, double from)
    {
        double longest = 0;
        for (const Answer& a : answers)
            if (a.answered > from)
                longest = std::max(longest, a.answered - std::max(a.asked, from));
        return longest;
    }

private:
    double now() const { return double(clock_.nsecsElapsed()) / 1e6; }

    void run(xcb_window_t window)
    {
        xcb_connection_t* c = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(c)) {
            xcb_disconnect(c);
            return;
        }
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
        const auto atom = [c](const char* name) {
            auto* reply = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name), nullptr);
            const xcb_atom_t a = reply ? reply->atom : 0;
            std::free(reply);
            return a;
        };
        const xcb_atom_t protocols = atom("WM_PROTOCOLS"), ping = atom("_NET_WM_PING");
        // The answer goes to the root window, to those who listen there.
        const uint32_t listen = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
        xcb_change_window_attributes(c, root, XCB_CW_EVENT_MASK, &listen);
        pollfd fd{xcb_get_file_descriptor(c), POLLIN, 0};
        for (uint32_t serial = 1; !stopping_; ++serial) {
            xcb_client_message_event_t question{};
            question.response_type = XCB_CLIENT_MESSAGE;
            question.format = 32;
            question.window = window;
            question.type = protocols;
            question.data.data32[0] = ping;
            question.data.data32[1] = serial;  // stands for the time stamp, to tell answers apart
            question.data.data32[2] = window;
            const double asked = now();
            xcb_send_event(c, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&question));
            xcb_flush(c);
            bool answered = false;
            while (!answered && !stopping_) {
                while (xcb_generic_event_t* e = xcb_poll_for_event(c)) {
                    const auto* m = reinterpret_cast<const xcb_client_message_event_t*>(e);
                    answered = answered
                        || ((e->response_type & 0x7f) == XCB_CLIENT_MESSAGE && m->type == protocols
                            && m->data.data32[0] == ping && m->data.data32[1] == serial);
                    std::free(e);
                }
                if (answered)
                    answers_.push_back({asked, now()});
                else
                    ::poll(&fd, 1, 5);
            }
            QThread::usleep(1000);
        }
        xcb_disconnect(c);
    }

    const QElapsedTimer& clock_;
    std::atomic<bool> stopping_ = false;
    std::vector<Answer> answers_;
    std::thread thread_;
};

// The window counts as painted once it has shown the same pixels this long.
constexpr qint64 kStillMs = 700;
// How long after its painting the program is asked whether it answers.
constexpr qint64 kProbedMs = 2000;

enum class Measure {
    Shown,             // until the window is shown
    Painted,           // until it is painted
    WaitAfterPainted,  // the longest its event loop is held up in the first two seconds after that
};

// Starts `program` and measures it; milliseconds, or a negative number when
// its window did not come within ten seconds or never answered. Painted is
// the start of the first capture of the window's pixels as they then stay.
double measureWindow(ShownWindows& windows, const QString& program, Measure measure)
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
    if (measure != Measure::Shown && window) {
        std::unique_ptr<EventLoopProbe> probe;
        if (measure == Measure::WaitAfterPainted)
            probe = std::make_unique<EventLoopProbe>(window, clock);
        const qint64 still = measure == Measure::WaitAfterPainted ? kProbedMs : kStillMs;
        QByteArray last;
        double changedAt = -1;
        while (clock.elapsed() < 10000 && (changedAt < 0 || clock.elapsed() - changedAt < still)) {
            const double at = double(clock.nsecsElapsed()) / 1e6;
            const QByteArray now = windows.pixels(window);
            if (now != last) {
                last = now;
                changedAt = at;
            }
        }
        ms = clock.elapsed() < 10000 ? changedAt : -1;
        if (probe) {
            const std::vector<EventLoopProbe::Answer> answers = probe->stop();
            const bool answeredAfter = !answers.empty() && answers.back().answered > changedAt;
            ms = ms >= 0 && answeredAfter ? EventLoopProbe::longestWaitAfter(answers, changedAt) : -1;
        }
    }
    process.terminate();
    if (!process.waitForFinished(5000))
        process.kill();
    process.waitForFinished(5000);
    return ms;
}

void timeWindow(benchmark::State& state, ShownWindows& windows, const QString& program, Measure measure)
{
    for (auto _ : state) {
        const double ms = measureWindow(windows, program, measure);
        if (ms < 0) {
            state.SkipWithError(measure == Measure::WaitAfterPainted
                                    ? "the window was not painted within ten seconds, or never answered"
                                    : "the window was not shown within ten seconds");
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

void bareWindow(benchmark::State& state, Measure measure)
{
    ShownWindows windows;
    if (!windows.usable()) {
        state.SkipWithError("needs an X server with a window manager (DISPLAY)");
        return;
    }
    timeWindow(state, windows, ORLENDA_BINARY_DIR "/benchmarks/orlenda_bare_window", measure);
}

void programWindow(benchmark::State& state, Measure measure)
{
    ShownWindows windows;
    if (!windows.usable()) {
        state.SkipWithError("needs an X server with a window manager (DISPLAY)");
        return;
    }
    timeWindow(state, windows, programIn(benchmarks::tree(int(state.range(0)))), measure);
}

BENCHMARK_CAPTURE(bareWindow, shown, Measure::Shown)->Name("bareWindow")->UseManualTime()
    ->Unit(benchmark::kMillisecond)->Iterations(15);
BENCHMARK_CAPTURE(programWindow, shown, Measure::Shown)->Name("programWindow")->UseManualTime()
    ->Unit(benchmark::kMillisecond)->Iterations(15)->Arg(0)->Arg(1000)->Arg(10000);
BENCHMARK_CAPTURE(bareWindow, painted, Measure::Painted)->Name("bareWindowPainted")->UseManualTime()
    ->Unit(benchmark::kMillisecond)->Iterations(15);
BENCHMARK_CAPTURE(programWindow, painted, Measure::Painted)->Name("programWindowPainted")->UseManualTime()
    ->Unit(benchmark::kMillisecond)->Iterations(15)->Arg(0)->Arg(1000)->Arg(10000);
// The time is the longest wait: each iteration's, averaged as the others are.
BENCHMARK_CAPTURE(bareWindow, waiting, Measure::WaitAfterPainted)->Name("bareWindowLongestWaitAfterPainted")
    ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(programWindow, waiting, Measure::WaitAfterPainted)->Name("programWindowLongestWaitAfterPainted")
    ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5)->Arg(0)->Arg(1000)->Arg(10000);

}  // namespace
