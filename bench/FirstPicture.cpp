// Times a program's first picture as a user sees it: started, its window
// mapped on the X display, and the first pixel of the program's colour 9
// (0x6080FF) in it. Prints the two times in milliseconds from the start:
// "mapped picture". Ends the program after.
//
// With --changes, it watches a window already shown for the milliseconds
// given and prints, one a line, the moments its picture changed, in seconds
// of the monotonic clock (the one Python's time.monotonic reads).
//
// usage: first_picture COMMAND [ARG...]
//        first_picture --changes WINDOW_ID MILLISECONDS
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <utility>
#include <vector>

// Last: Xlib defines names such as None and Status as macros.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

using Clock = std::chrono::steady_clock;

double Since(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

bool HasColour(Display* display, Window window) {
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes) || attributes.map_state != IsViewable)
        return false;
    XImage* image = XGetImage(display, window, 0, 0, static_cast<unsigned>(attributes.width),
                              static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
    if (!image) return false;
    bool found = false;
    for (int y = 0; y < image->height && !found; ++y)
        for (int x = 0; x < image->width && !found; ++x)
            found = (XGetPixel(image, x, y) & 0xFFFFFF) == 0x6080FF;
    XDestroyImage(image);
    return found;
}

int IgnoreErrors(Display*, XErrorEvent*) {
    return 0;  // a window can go before it is read
}

int WatchChanges(Display* display, Window window, double milliseconds) {
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes)) return 1;
    const auto width = static_cast<unsigned>(attributes.width);
    const auto height = static_cast<unsigned>(attributes.height);
    std::vector<char> last;
    const Clock::time_point start = Clock::now();
    while (Since(start) < milliseconds) {
        XImage* image = XGetImage(display, window, 0, 0, width, height, AllPlanes, ZPixmap);
        if (!image) return 1;
        const Clock::time_point at = Clock::now();
        const std::size_t bytes = static_cast<std::size_t>(image->bytes_per_line) * image->height;
        if (!last.empty() && std::memcmp(last.data(), image->data, bytes) != 0)
            std::printf("%.6f\n", std::chrono::duration<double>(at.time_since_epoch()).count());
        last.assign(image->data, image->data + bytes);
        XDestroyImage(image);
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || (std::strcmp(argv[1], "--changes") == 0 && argc != 4)) {
        std::fprintf(stderr,
                     "usage: first_picture COMMAND [ARG...]\n"
                     "       first_picture --changes WINDOW_ID MILLISECONDS\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "first_picture: no X display.\n");
        return 1;
    }
    XSetErrorHandler(IgnoreErrors);
    if (std::strcmp(argv[1], "--changes") == 0) {
        const int status =
            WatchChanges(display, std::strtoul(argv[2], nullptr, 0), std::atof(argv[3]));
        XCloseDisplay(display);
        return status;
    }
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);
    const Clock::time_point start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        // Its output, and that of what it leaves running (wine's services), is not ours.
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, 1);
        dup2(null, 2);
        execvp(argv[1], argv + 1);
        _exit(127);
    }
    // Wine maps windows of its own too: the program's is the one that shows the colour.
    std::vector<std::pair<Window, double>> windows;
    double mapped = -1, picture = -1;
    while (Since(start) < 15000 && picture < 0) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify) windows.emplace_back(event.xmap.window, Since(start));
        }
        for (auto [window, at] : windows) {
            if (HasColour(display, window)) {
                picture = Since(start);
                mapped = at;
                break;
            }
        }
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    std::printf("%.1f %.1f\n", mapped, picture);
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    XCloseDisplay(display);
    return picture < 0;
}
