/*
 * Starts a private Xvfb child process for the SDL tests and stops it again when the object is
 * destroyed. The constructor tries up to five display numbers derived from the process ID. It
 * forks and execs Xvfb, then polls for the server's socket to appear. On any failure m_display
 * stays empty and m_pid stays -1, which the tests check before using the display and the
 * destructor checks before killing.
 */
#include "tests/platform/backend/XvfbServer.h"

#include <chrono>
#include <csignal>
#include <filesystem>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

namespace backendtest
{
namespace
{
// Only these two fixed paths are checked. When neither is executable, no server is started.
const char* FindXvfb()
{
    for (const char* path : {"/usr/bin/Xvfb", "/usr/local/bin/Xvfb"}) {
        if (::access(path, X_OK) == 0)
            return path;
    }
    return nullptr;
}
}

XvfbServer::XvfbServer()
{
    const char* program = FindXvfb();
    if (program == nullptr)
        return;
    // Parallel test processes each get their own display number.
    for (int attempt = 0; attempt < 5 && m_display.empty(); ++attempt) {
        // Gives numbers 200..899. For example, pid 1000 gives 200 + 300 = :500 on attempt 0 and
        // 200 + 1131 % 700 = :631 on attempt 1.
        const int number = 200 + static_cast<int>((::getpid() + attempt * 131) % 700);
        const std::string display = ":" + std::to_string(number);
        const std::string socket = "/tmp/.X11-unix/X" + std::to_string(number);
        // An existing socket means another server holds this number, so the next attempt is tried.
        if (std::filesystem::exists(socket))
            continue;
        const pid_t pid = ::fork();
        // When fork fails, the constructor gives up with an empty display.
        if (pid < 0)
            return;
        // The child becomes Xvfb. If exec fails, _exit(127) ends the child without running the
        // parent's exit handlers or destructors.
        if (pid == 0) {
            ::execl(program, program, display.c_str(), "-nolisten", "tcp", "-screen", "0", "1024x768x24",
                    static_cast<char*>(nullptr));
            ::_exit(127);
        }
        bool ended = false;
        // Polls up to 100 times at 50 ms each, about five seconds, for the socket.
        for (int wait = 0; wait < 100 && !ended; ++wait) {
            if (std::filesystem::exists(socket)) {
                m_pid = pid;
                m_display = display;
                return;
            }
            // It gives up when the display is taken: try another number.
            ended = ::waitpid(pid, nullptr, WNOHANG) == pid;
            if (!ended)
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        // A server that is still running but never made its socket is stopped and reaped before
        // the next attempt.
        if (!ended) {
            ::kill(pid, SIGTERM);
            ::waitpid(pid, nullptr, 0);
        }
    }
}

// Only a server that actually started is stopped, and it is reaped so that no zombie remains.
XvfbServer::~XvfbServer()
{
    if (m_pid > 0) {
        ::kill(m_pid, SIGTERM);
        ::waitpid(m_pid, nullptr, 0);
    }
}
}
