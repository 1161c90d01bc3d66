#include "app/display_check.h"

#include <xcb/xcb.h>
#include <QDir>
#include <QLibraryInfo>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <future>
#include <memory>
#include <string>
#include <thread>

namespace velra::app {

namespace {

std::string_view Variable(const char* name) {
    const char* value = std::getenv(name);
    return value == nullptr ? std::string_view() : std::string_view(value);
}

// A local server answers within milliseconds, a remote one through a slow
// link within a second or two.
constexpr std::chrono::seconds kAnswerTime{5};

// Connects the way the toolkit's X11 platform will (DISPLAY, XAUTHORITY) and
// hangs up again. A server that takes the connection but never replies (one
// that is stopped or hung) would hold the program, and then the toolkit, for
// ever: the connection is made on a thread of its own, which the process
// leaves behind when it gives up.
bool XServerAnswers() {
    auto answer = std::make_shared<std::promise<bool>>();
    std::future<bool> answered = answer->get_future();
    std::thread([answer] {
        xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
        const bool answers = xcb_connection_has_error(connection) == 0;
        xcb_disconnect(connection);
        answer->set_value(answers);
    }).detach();
    return answered.wait_for(kAnswerTime) == std::future_status::ready && answered.get();
}

// The compositor's socket: WAYLAND_DISPLAY as a path, or a name in
// XDG_RUNTIME_DIR, as the Wayland client library reads them.
std::string WaylandSocketPath(std::string_view display) {
    if (display.starts_with('/')) return std::string(display);
    const std::string_view runtime = Variable("XDG_RUNTIME_DIR");
    if (runtime.empty()) return {};
    return std::string(runtime) + "/" + std::string(display);
}

bool WaylandPlatformInstalled() {
    const QDir platforms(QLibraryInfo::path(QLibraryInfo::PluginsPath) +
                         QStringLiteral("/platforms"));
    return !platforms.entryList({QStringLiteral("libqwayland*")}, QDir::Files).isEmpty();
}

// A compositor that is gone (a terminal left over from an ended session)
// leaves WAYLAND_DISPLAY behind; the toolkit would then abort as it does
// without an X server. A compositor accepts at once or refuses at once.
bool WaylandUsable() {
    const std::string_view display = Variable("WAYLAND_DISPLAY");
    if (display.empty() || !WaylandPlatformInstalled()) return false;
    const std::string path = WaylandSocketPath(display);
    sockaddr_un address{};
    if (path.empty() || path.size() >= sizeof address.sun_path) return false;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    const bool accepted =
        ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return accepted;
}

}  // namespace

bool PlatformIsOnlyX11(std::string_view platformVariable) {
    if (platformVariable.empty()) return true;
    for (std::size_t start = 0; start <= platformVariable.size();) {
        const std::size_t end =
            std::min(platformVariable.find(';', start), platformVariable.size());
        const std::string_view entry = platformVariable.substr(start, end - start);
        if (entry.substr(0, entry.find(':')) != "xcb") return false;
        start = end + 1;
    }
    return true;
}

bool DisplayReachable(std::string_view platformVariable, bool (*xServerAnswers)(),
                      bool (*waylandUsable)()) {
    if (!PlatformIsOnlyX11(platformVariable)) return true;
    if (xServerAnswers()) return true;
    // Nothing forces X11, and in a Wayland session the toolkit may take the
    // compositor (it does when the session type says Wayland): its call, if
    // it can.
    return platformVariable.empty() && waylandUsable();
}

bool DisplayReachable() {
    return DisplayReachable(Variable("QT_QPA_PLATFORM"), XServerAnswers, WaylandUsable);
}

}  // namespace velra::app
