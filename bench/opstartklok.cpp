// Launches programs in turn and times each from fork to the X server mapping the first top-level
// window of that process. Use it on a private display: every MapNotify under the root window is
// seen, and a window counts only when its _NET_WM_PID is the launched process.
//
//   opstartklok [-n RONDES] PROGRAMMA...
//
// The programs are started alternately (A B A B ...) so that a slow spell of the machine hits all of
// them alike. Each program gets one extra start first that is not counted: the first start of a
// run reads its libraries from disk, the others find them in the page cache, as a child starting
// the game a second time does.

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

double NuMs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

long VensterPid(Display* d, Window w)
{
    static const Atom netWmPid = XInternAtom(d, "_NET_WM_PID", False);
    Atom type = None;
    int formaat = 0;
    unsigned long n = 0, rest = 0;
    unsigned char* data = nullptr;
    long pid = -1;
    if (XGetWindowProperty(d, w, netWmPid, 0, 1, False, XA_CARDINAL, &type, &formaat, &n, &rest, &data) == Success
        && data && n == 1 && formaat == 32)
        pid = long(*reinterpret_cast<unsigned long*>(data));
    if (data)
        XFree(data);
    return pid;
}

// A window that is destroyed before we ask for its property gives BadWindow; that is no reason to stop.
int NegeerFout(Display*, XErrorEvent*) { return 0; }

// Milliseconds from fork to the first mapped window of the child, or a negative number when the
// child died or nothing appeared within the time limit.
double EenStart(Display* d, const char* programma)
{
    // Events of an earlier start (the unmaps of its windows as it was killed) are not ours.
    XSync(d, True);

    const double t0 = NuMs();
    const pid_t pid = fork();
    if (pid == 0) {
        const int leeg = open("/dev/null", O_WRONLY);
        if (leeg >= 0) {
            dup2(leeg, STDOUT_FILENO);
            dup2(leeg, STDERR_FILENO);
        }
        execl(programma, programma, static_cast<char*>(nullptr));
        _exit(127);
    }
    if (pid < 0) {
        std::perror("opstartklok: fork");
        return -1;
    }

    double gevonden = -1;
    const double grens = t0 + 20000;
    pollfd pfd{ConnectionNumber(d), POLLIN, 0};
    while (gevonden < 0 && NuMs() < grens) {
        while (XPending(d) && gevonden < 0) {
            XEvent e;
            XNextEvent(d, &e);
            const double t = NuMs();
            if (e.type == MapNotify && VensterPid(d, e.xmap.window) == pid)
                gevonden = t - t0;
        }
        if (gevonden >= 0)
            break;
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) {
            std::fprintf(stderr, "opstartklok: %s stopte zonder venster (status %d)\n", programma, status);
            return -1;
        }
        poll(&pfd, 1, 50);
    }

    // SIGKILL: the measurement is over, and a program with SDL audio open takes SIGTERM only as a
    // request that nobody reads.
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    if (gevonden < 0)
        std::fprintf(stderr, "opstartklok: %s toonde binnen 20 s geen venster\n", programma);
    return gevonden;
}

double Kwantiel(std::vector<double> v, double q)
{
    std::sort(v.begin(), v.end());
    const double pos = q * double(v.size() - 1);
    const size_t i = size_t(pos);
    const double f = pos - double(i);
    return i + 1 < v.size() ? v[i] * (1 - f) + v[i + 1] * f : v[i];
}

} // namespace

int main(int argc, char** argv)
{
    int rondes = 20;
    int eerste = 1;
    if (argc > 2 && std::strcmp(argv[1], "-n") == 0) {
        rondes = std::atoi(argv[2]);
        eerste = 3;
    }
    if (eerste >= argc || rondes < 1) {
        std::fprintf(stderr, "gebruik: opstartklok [-n RONDES] PROGRAMMA...\n");
        return 2;
    }
    Display* d = XOpenDisplay(nullptr);
    if (!d) {
        std::fprintf(stderr, "opstartklok: geen X-scherm (DISPLAY=%s)\n", std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "");
        return 2;
    }
    XSetErrorHandler(NegeerFout);
    XSelectInput(d, DefaultRootWindow(d), SubstructureNotifyMask);
    XSync(d, False);

    const std::vector<std::string> programmas(argv + eerste, argv + argc);
    std::vector<std::vector<double>> tijden(programmas.size());
    for (const std::string& p : programmas)
        EenStart(d, p.c_str()); // warm-up, not counted

    for (int r = 0; r < rondes; ++r) {
        for (size_t i = 0; i < programmas.size(); ++i) {
            const double ms = EenStart(d, programmas[i].c_str());
            if (ms < 0)
                return 1;
            tijden[i].push_back(ms);
            std::printf("ronde %2d  %-40s %8.1f ms\n", r + 1, programmas[i].c_str(), ms);
            std::fflush(stdout);
            usleep(200 * 1000);
        }
    }

    std::printf("\n%-40s %8s %8s %8s %8s %8s\n", "programma", "min", "p25", "mediaan", "p75", "max");
    for (size_t i = 0; i < programmas.size(); ++i) {
        const auto& v = tijden[i];
        std::printf("%-40s %8.1f %8.1f %8.1f %8.1f %8.1f\n", programmas[i].c_str(), Kwantiel(v, 0),
                    Kwantiel(v, 0.25), Kwantiel(v, 0.5), Kwantiel(v, 0.75), Kwantiel(v, 1));
    }
    if (programmas.size() >= 2)
        std::printf("\nverhouding mediaan %s / %s: %.2f\n", programmas[1].c_str(), programmas[0].c_str(),
                    Kwantiel(tijden[1], 0.5) / Kwantiel(tijden[0], 0.5));
    XCloseDisplay(d);
    return 0;
}
