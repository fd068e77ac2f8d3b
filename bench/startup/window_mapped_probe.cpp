// Starts a program and measures, against the X server it shows on, the time
// from process start until its first top-level window is mapped, and the
// program's peak memory once that window has settled.
//
//   window_mapped_probe PROGRAM [ARGUMENT...]
//
// Prints "<milliseconds to mapped> <peak resident KiB>". The time is taken
// when the X server reports the map, not at the next look: polling would
// round every start up to its interval and blur differences below it. A
// window counts as the program's by its _NET_WM_PID.

#include <xcb/xcb.h>

#include <poll.h>
#include <signal.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

template <typename Reply>
using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
    const ReplyPtr<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(connection,
                              xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name),
                              nullptr),
        &std::free);
    return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

// Whether a window carries the process id as its _NET_WM_PID.
bool BelongsTo(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t pid_atom,
               pid_t pid) {
    const ReplyPtr<xcb_get_property_reply_t> property(
        xcb_get_property_reply(
            connection, xcb_get_property(connection, 0, window, pid_atom, XCB_ATOM_CARDINAL, 0, 1),
            nullptr),
        &std::free);
    return property && xcb_get_property_value_length(property.get()) == 4 &&
           *static_cast<const uint32_t*>(xcb_get_property_value(property.get())) ==
               static_cast<uint32_t>(pid);
}

// Waits for the X server to report the map of a top-level window of the
// process, and returns when that report came; nothing if the process ends
// first or the deadline passes.
std::optional<Clock::time_point> WaitForMap(xcb_connection_t* connection, xcb_atom_t pid_atom,
                                            pid_t pid, Clock::time_point deadline) {
    pollfd x_server{xcb_get_file_descriptor(connection), POLLIN, 0};
    while (Clock::now() < deadline) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
            const Clock::time_point received = Clock::now();
            const bool ours =
                (event->response_type & 0x7f) == XCB_MAP_NOTIFY &&
                BelongsTo(connection, reinterpret_cast<xcb_map_notify_event_t*>(event)->window,
                          pid_atom, pid);
            std::free(event);
            if (ours) {
                return received;
            }
        }
        if (xcb_connection_has_error(connection) || waitpid(pid, nullptr, WNOHANG) == pid) {
            return std::nullopt;
        }
        poll(&x_server, 1, 10);
    }
    return std::nullopt;
}

long PeakResidentKiB(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) {
            return std::strtol(line.c_str() + 6, nullptr, 10);
        }
    }
    return -1;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s PROGRAM [ARGUMENT...]\n", argv[0]);
        return 2;
    }
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "cannot connect to the X server\n");
        return 2;
    }
    // Map reports of the root's children come as events from now on.
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const uint32_t event_mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &event_mask);
    const xcb_atom_t pid_atom = Atom(connection, "_NET_WM_PID");

    const Clock::time_point start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execv(argv[1], argv + 1);
        _exit(127);
    }

    const std::optional<Clock::time_point> mapped_at =
        WaitForMap(connection, pid_atom, pid, start + std::chrono::seconds(30));
    const bool mapped = mapped_at.has_value();
    // Let the window paint and settle before memory is read.
    if (mapped) {
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
    }
    const long peak = PeakResidentKiB(pid);
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    xcb_disconnect(connection);
    if (!mapped) {
        std::fprintf(stderr, "%s showed no window\n", argv[1]);
        return 1;
    }
    const double milliseconds =
        std::chrono::duration<double, std::milli>(*mapped_at - start).count();
    std::printf("%.1f %ld\n", milliseconds, peak);
    return 0;
}
