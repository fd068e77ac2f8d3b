// Starts a program and measures, against the X server it shows on, the time
// from process start until its first top-level window is mapped, and the
// program's peak memory once that window has settled.
//
//   window_mapped_probe PROGRAM [ARGUMENT...]
//
// Prints "<milliseconds to mapped> <peak resident KiB>". The X server is
// polled every 2 ms; a window counts as the program's by its _NET_WM_PID.

#include <xcb/xcb.h>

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

// Whether a viewable child of the root window belongs to the process.
bool HasMappedWindow(xcb_connection_t* connection, xcb_window_t root, xcb_atom_t pid_atom,
                     pid_t pid) {
    const ReplyPtr<xcb_query_tree_reply_t> tree(
        xcb_query_tree_reply(connection, xcb_query_tree(connection, root), nullptr), &std::free);
    if (!tree) {
        return false;
    }
    const xcb_window_t* children = xcb_query_tree_children(tree.get());
    const int count = xcb_query_tree_children_length(tree.get());
    for (int i = 0; i < count; ++i) {
        const ReplyPtr<xcb_get_window_attributes_reply_t> attributes(
            xcb_get_window_attributes_reply(
                connection, xcb_get_window_attributes(connection, children[i]), nullptr),
            &std::free);
        if (!attributes || attributes->map_state != XCB_MAP_STATE_VIEWABLE) {
            continue;
        }
        const ReplyPtr<xcb_get_property_reply_t> property(
            xcb_get_property_reply(connection,
                                   xcb_get_property(connection, 0, children[i], pid_atom,
                                                    XCB_ATOM_CARDINAL, 0, 1),
                                   nullptr),
            &std::free);
        if (property && xcb_get_property_value_length(property.get()) == 4 &&
            *static_cast<const uint32_t*>(xcb_get_property_value(property.get())) ==
                static_cast<uint32_t>(pid)) {
            return true;
        }
    }
    return false;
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
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const xcb_atom_t pid_atom = Atom(connection, "_NET_WM_PID");

    const Clock::time_point start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execv(argv[1], argv + 1);
        _exit(127);
    }

    bool mapped = false;
    Clock::time_point mapped_at;
    while (Clock::now() - start < std::chrono::seconds(30)) {
        if (HasMappedWindow(connection, root, pid_atom, pid)) {
            mapped_at = Clock::now();
            mapped = true;
            break;
        }
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) {
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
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
        std::chrono::duration<double, std::milli>(mapped_at - start).count();
    std::printf("%.1f %ld\n", milliseconds, peak);
    return 0;
}
