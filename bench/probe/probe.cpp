// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
// Measures a window program from outside, as the X server sees it: the time
// from exec to the first frame that shows the chaplet and the CPU time spent
// until then, the resident memory once idle, the CPU time and wake-ups while
// idle, and the CPU time and latency of Alt+N presses. It watches the window's damage (what the program draws onto
// the screen) instead of polling screenshots, so it costs the program nothing
// while it waits.
//
//   beadora-probe [--presses N] [--settle-ms MS] [--idle-s S] -- program [args]
//
// Prints one line of name=value pairs; times in microseconds, memory in KiB.
#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <fstream>
#include <map>
#include <poll.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// The chaplet's picture inside the window, in window pixels.
constexpr int picLeft = 12, picTop = 12, picWidth = 285, picHeight = 345;
// Once a press's first picture damage has come, the redraw is over when no
// more damage comes for this long.
constexpr long quietUs = 3000;

long long nowUs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1000000LL + t.tv_nsec / 1000;
}

[[noreturn]] void fail(const std::string& why)
{
    std::fprintf(stderr, "beadora-probe: %s\n", why.c_str());
    std::exit(2);
}

struct Usage {
    long long cpuNs = 0;   // on-CPU time of every thread
    long long switches = 0;  // context switches of every thread: its wake-ups
};

Usage usageOf(pid_t pid)
{
    Usage u;
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    DIR* dir = opendir(tasks.c_str());
    if (!dir)
        return u;
    while (dirent* e = readdir(dir)) {
        if (e->d_name[0] == '.')
            continue;
        const std::string task = tasks + "/" + e->d_name;
        std::ifstream sched(task + "/schedstat");
        long long onCpu = 0;
        if (sched >> onCpu)
            u.cpuNs += onCpu;
        std::ifstream status(task + "/status");
        std::string line;
        while (std::getline(status, line)) {
            long long n = 0;
            if (std::sscanf(line.c_str(), "voluntary_ctxt_switches: %lld", &n) == 1
                || std::sscanf(line.c_str(), "nonvoluntary_ctxt_switches: %lld", &n) == 1)
                u.switches += n;
        }
    }
    closedir(dir);
    return u;
}

long kibOf(pid_t pid, const char* field)
{
    std::ifstream rollup("/proc/" + std::to_string(pid) + "/smaps_rollup");
    std::string line;
    const std::string prefix = std::string(field) + ":";
    while (std::getline(rollup, line))
        if (line.rfind(prefix, 0) == 0)
            return std::strtol(line.c_str() + prefix.size(), nullptr, 10);
    return -1;
}

class Probe {
public:
    explicit Probe(Display* d) : dpy(d), root(DefaultRootWindow(d))
    {
        int error = 0;
        if (!XDamageQueryExtension(dpy, &damageEvent, &error))
            fail("the X server has no DAMAGE extension");
        int major = 0, minor = 0;
        if (!XTestQueryExtension(dpy, &error, &error, &major, &minor))
            fail("the X server has no XTEST extension");
        pidAtom = XInternAtom(dpy, "_NET_WM_PID", False);
        XSelectInput(dpy, root, SubstructureNotifyMask);
        XSync(dpy, False);
        fcntl(ConnectionNumber(dpy), F_SETFD, FD_CLOEXEC);
    }

    pid_t pid = 0;
    Window target = 0;

    enum class Until { firstPictureDamage, deadline };

    // Handles the events that come before the deadline, or until the first
    // damage to the picture. Returns when the last damage to the window came,
    // or the first to the picture; 0 when none came.
    long long pump(long long deadline, Until until)
    {
        long long last = 0;
        for (;;) {
            while (XPending(dpy)) {
                XEvent ev;
                XNextEvent(dpy, &ev);
                const Damaged damaged = handle(ev);
                if (until == Until::deadline ? damaged != Damaged::nothing : damaged == Damaged::picture) {
                    last = nowUs();
                    if (until == Until::firstPictureDamage)
                        return last;
                }
            }
            const long long left = deadline - nowUs();
            if (left <= 0)
                return last;
            pollfd p{ConnectionNumber(dpy), POLLIN, 0};
            poll(&p, 1, int((left + 999) / 1000));
        }
    }

    bool chapletShown()
    {
        XImage* image = XGetImage(dpy, target, picLeft, picTop, picWidth, picHeight, AllPlanes, ZPixmap);
        if (!image)
            return false;
        bool yellow = false;
        for (int y = 0; y < picHeight && !yellow; ++y)
            for (int x = 0; x < picWidth && !yellow; ++x)
                yellow = (XGetPixel(image, x, y) & 0xffffff) == 0xffff00;
        XDestroyImage(image);
        return yellow;
    }

    void focus()
    {
        XSetInputFocus(dpy, target, RevertToParent, CurrentTime);
        XSync(dpy, False);
    }

    void pressAltN()
    {
        const KeyCode alt = XKeysymToKeycode(dpy, XK_Alt_L);
        const KeyCode n = XKeysymToKeycode(dpy, XK_n);
        XTestFakeKeyEvent(dpy, alt, True, 0);
        XTestFakeKeyEvent(dpy, n, True, 0);
        XTestFakeKeyEvent(dpy, n, False, 0);
        XTestFakeKeyEvent(dpy, alt, False, 0);
        XFlush(dpy);
    }

    long damageEvents = 0;  // on the target window, anywhere in it

private:
    enum class Damaged { nothing, window, picture };

    Damaged handle(const XEvent& ev)
    {
        if (ev.type == CreateNotify && ev.xcreatewindow.parent == root && !ev.xcreatewindow.override_redirect) {
            watch(ev.xcreatewindow.window);
        } else if (ev.type == MapNotify && !target && ownedByChild(ev.xmap.window)) {
            target = ev.xmap.window;
            watch(target);
        } else if (ev.type == damageEvent + XDamageNotify) {
            const auto& de = reinterpret_cast<const XDamageNotifyEvent&>(ev);
            if (de.drawable != target || !target)
                return Damaged::nothing;
            ++damageEvents;
            const XRectangle& a = de.area;
            const bool picture = a.x < picLeft + picWidth && a.x + a.width > picLeft && a.y < picTop + picHeight
                && a.y + a.height > picTop;
            return picture ? Damaged::picture : Damaged::window;
        }
        return Damaged::nothing;
    }

    void watch(Window w)
    {
        if (!damages.count(w))
            damages[w] = XDamageCreate(dpy, w, XDamageReportRawRectangles);
    }

    bool ownedByChild(Window w)
    {
        Atom type = None;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        bool mine = false;
        if (XGetWindowProperty(dpy, w, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after, &data)
                == Success
            && data) {
            mine = count == 1 && pid_t(*reinterpret_cast<unsigned long*>(data)) == pid;
            XFree(data);
        }
        return mine;
    }

    Display* dpy;
    Window root;
    int damageEvent = 0;
    Atom pidAtom = None;
    std::map<Window, Damage> damages;
};

// The value below which this fraction of the values lie.
long long quantile(std::vector<long long> v, double fraction)
{
    if (v.empty())
        return -1;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, size_t(fraction * double(v.size())))];
}

}  // namespace

int main(int argc, char** argv)
{
    int presses = 0;
    long settleMs = 2000;
    long idleS = 0;
    int i = 1;
    for (; i < argc && std::strcmp(argv[i], "--") != 0; i += 2) {
        if (i + 1 >= argc)
            fail("missing value after " + std::string(argv[i]));
        const std::string option = argv[i];
        const long value = std::strtol(argv[i + 1], nullptr, 10);
        if (option == "--presses")
            presses = int(value);
        else if (option == "--settle-ms")
            settleMs = value;
        else if (option == "--idle-s")
            idleS = value;
        else
            fail("unknown option " + option);
    }
    if (i + 1 >= argc)
        fail("usage: beadora-probe [--presses N] [--settle-ms MS] [--idle-s S] -- program [args]");
    char** command = argv + i + 1;

    Display* dpy = XOpenDisplay(nullptr);
    if (!dpy)
        fail("cannot open the display");
    Probe probe(dpy);

    const long long start = nowUs();
    probe.pid = fork();
    if (probe.pid == 0) {
        execvp(command[0], command);
        _exit(127);
    }
    const auto finish = [&](int status) {
        kill(probe.pid, SIGTERM);
        waitpid(probe.pid, nullptr, 0);
        return status;
    };

    // Start-up: until a damage to the picture leaves the chaplet on the screen.
    long long shown = 0;
    const long long startDeadline = start + 20000000;
    while (!shown) {
        const long long at = probe.pump(startDeadline, Probe::Until::firstPictureDamage);
        if (!at) {
            std::fprintf(stderr, "beadora-probe: no frame with the chaplet within 20 s\n");
            return finish(1);
        }
        if (probe.chapletShown())
            shown = at;
    }
    std::printf("startup_us=%lld startup_cpu_us=%lld", shown - start, usageOf(probe.pid).cpuNs / 1000);

    probe.pump(nowUs() + settleMs * 1000, Probe::Until::deadline);
    std::printf(" rss_kib=%ld pss_kib=%ld private_dirty_kib=%ld", kibOf(probe.pid, "Rss"), kibOf(probe.pid, "Pss"),
                kibOf(probe.pid, "Private_Dirty"));

    if (idleS > 0) {
        const long damageBefore = probe.damageEvents;
        const Usage before = usageOf(probe.pid);
        probe.pump(nowUs() + idleS * 1000000, Probe::Until::deadline);
        const Usage after = usageOf(probe.pid);
        std::printf(" idle_cpu_us=%lld idle_wakeups=%lld idle_damage=%ld", (after.cpuNs - before.cpuNs) / 1000,
                    after.switches - before.switches, probe.damageEvents - damageBefore);
    }

    if (presses > 0) {
        probe.focus();
        probe.pump(nowUs() + 300000, Probe::Until::deadline);
        std::vector<long long> latencies;
        int dropped = 0;
        const Usage before = usageOf(probe.pid);
        for (int p = 0; p < presses; ++p) {
            const long long sent = nowUs();
            probe.pressAltN();
            long long last = probe.pump(sent + 1000000, Probe::Until::firstPictureDamage);
            if (!last) {
                ++dropped;
                continue;
            }
            // The rest of the same redraw.
            while (const long long more = probe.pump(nowUs() + quietUs, Probe::Until::deadline))
                last = more;
            latencies.push_back(last - sent);
        }
        const Usage after = usageOf(probe.pid);
        std::printf(" press_cpu_us=%.1f press_latency_us=%lld press_latency_p90_us=%lld press_latency_max_us=%lld"
                    " presses=%d dropped=%d",
                    (after.cpuNs - before.cpuNs) / 1000.0 / presses, quantile(latencies, 0.5),
                    quantile(latencies, 0.9), quantile(latencies, 1.0), presses, dropped);
    }
    std::printf("\n");
    return finish(0);
}
