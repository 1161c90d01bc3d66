// Starts a program on the current X display and tells how long it takes
// until its first window is mapped and until the screen stops changing, which
// is when its first frame is complete:
//
//   first_frame [--quiet-ms N] [--timeout-ms N] -- COMMAND [ARG...]
//
// Prints one line: map_ms=... settled_ms=... rss_kb=... damage_events=...
// settled_ms is the time of the last drawing seen before the screen stayed
// still for the quiet time (400 ms unless told otherwise); rss_kb is the
// program's resident memory at that moment. The program is then ended with
// SIGTERM. Drawing is seen through the X DAMAGE extension, which Xvfb has.
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <charconv>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

struct Options {
    Milliseconds quiet{400};
    Milliseconds timeout{20000};
    std::vector<char*> command;  // null-terminated for posix_spawnp
};

int ParseMilliseconds(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || value <= 0)
        throw std::invalid_argument("not a number of milliseconds: " + std::string(text));
    return value;
}

Options ParseOptions(int argc, char** argv) {
    Options options;
    int i = 1;
    for (; i < argc && std::string_view(argv[i]) != "--"; ++i) {
        const std::string_view name = argv[i];
        if (i + 1 >= argc) throw std::invalid_argument("no value after " + std::string(name));
        const int value = ParseMilliseconds(argv[++i]);
        if (name == "--quiet-ms") {
            options.quiet = Milliseconds(value);
        } else if (name == "--timeout-ms") {
            options.timeout = Milliseconds(value);
        } else {
            throw std::invalid_argument("unknown option " + std::string(name));
        }
    }
    for (++i; i < argc; ++i) options.command.push_back(argv[i]);
    if (options.command.empty())
        throw std::invalid_argument(
            "usage: first_frame [--quiet-ms N] [--timeout-ms N] -- COMMAND [ARG...]");
    options.command.push_back(nullptr);
    return options;
}

// A window may be gone by the time it is looked at; that is no failure here.
int IgnoreXError(Display*, XErrorEvent*) { return 0; }

class Screen {
  public:
    Screen() : display_(XOpenDisplay(nullptr)) {
        if (display_ == nullptr) throw std::runtime_error("cannot open the X display");
        int errorBase = 0;
        if (!XDamageQueryExtension(display_, &damageEventBase_, &errorBase))
            throw std::runtime_error("the X server has no DAMAGE extension");
        XSetErrorHandler(IgnoreXError);
        Watch(XDefaultRootWindow(display_));
        XSync(display_, False);
    }
    ~Screen() { XCloseDisplay(display_); }
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;

    int Connection() const { return XConnectionNumber(display_); }

    // Handles every event that has arrived: new windows are watched too.
    void Drain(Clock::time_point now) {
        while (XPending(display_) > 0) {
            XEvent event;
            XNextEvent(display_, &event);
            if (event.type == CreateNotify) {
                Watch(event.xcreatewindow.window);
            } else if (event.type == MapNotify) {
                if (!mappedAt) mappedAt = now;
            } else if (event.type == damageEventBase_ + XDamageNotify) {
                lastDrawingAt = now;
                ++damageEvents;
            }
        }
    }

    std::optional<Clock::time_point> mappedAt;
    std::optional<Clock::time_point> lastDrawingAt;
    long damageEvents = 0;

  private:
    // Sees the creation and mapping of the window's children and every
    // drawing into it, then does the same for each child already there.
    void Watch(Window window) {
        XSelectInput(display_, window, SubstructureNotifyMask);
        XDamageCreate(display_, window, XDamageReportRawRectangles);
        Window root = 0;
        Window parent = 0;
        Window* children = nullptr;
        unsigned int count = 0;
        if (XQueryTree(display_, window, &root, &parent, &children, &count) == 0) return;
        for (unsigned int k = 0; k < count; ++k) Watch(children[k]);
        if (children != nullptr) XFree(children);
    }

    Display* display_;
    int damageEventBase_ = 0;
};

pid_t Start(const Options& options) {
    pid_t pid = 0;
    const int error = posix_spawnp(&pid, options.command.front(), nullptr, nullptr,
                                   options.command.data(), environ);
    if (error != 0) throw std::runtime_error("cannot start " + std::string(options.command[0]));
    return pid;
}

long ResidentKilobytes(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmRSS:")) return std::stol(line.substr(6));
    return -1;
}

bool Exited(pid_t pid) {
    int status = 0;
    return waitpid(pid, &status, WNOHANG) == pid;
}

int Run(const Options& options) {
    Screen screen;
    const Clock::time_point start = Clock::now();
    const pid_t pid = Start(options);
    const auto since = [start](Clock::time_point t) { return Milliseconds(t - start).count(); };

    while (true) {
        const Clock::time_point now = Clock::now();
        if (screen.mappedAt && now - *screen.lastDrawingAt >= options.quiet) break;
        if (now - start >= options.timeout) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
            std::fprintf(stderr, "first_frame: no settled frame within the time limit\n");
            return 1;
        }
        if (Exited(pid)) {
            std::fprintf(stderr, "first_frame: the program ended before its first frame\n");
            return 1;
        }
        pollfd connection{screen.Connection(), POLLIN, 0};
        poll(&connection, 1, 10);
        screen.Drain(Clock::now());
        // The frame is timed from the mapping on: drawing before it (the
        // screen's own) does not count, and a window drawn at its mapping
        // alone is still a frame.
        if (screen.mappedAt && (!screen.lastDrawingAt || *screen.lastDrawingAt < *screen.mappedAt))
            screen.lastDrawingAt = screen.mappedAt;
    }

    const long rss = ResidentKilobytes(pid);
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    std::printf("map_ms=%.1f settled_ms=%.1f rss_kb=%ld damage_events=%ld\n",
                since(*screen.mappedAt), since(*screen.lastDrawingAt), rss, screen.damageEvents);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return Run(ParseOptions(argc, argv));
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "first_frame: %s\n", failure.what());
        return 2;
    }
}
