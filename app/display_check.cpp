#include "app/display_check.h"

#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <future>
#include <memory>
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

bool DisplayReachable(std::string_view platformVariable, std::string_view waylandDisplay,
                      bool (*xServerAnswers)()) {
    if (!PlatformIsOnlyX11(platformVariable)) return true;
    if (xServerAnswers()) return true;
    // Nothing forces X11, and in a Wayland session the toolkit may take the
    // compositor (it does when the session type says Wayland): its call.
    return platformVariable.empty() && !waylandDisplay.empty();
}

bool DisplayReachable() {
    return DisplayReachable(Variable("QT_QPA_PLATFORM"), Variable("WAYLAND_DISPLAY"),
                            XServerAnswers);
}

}  // namespace velra::app
