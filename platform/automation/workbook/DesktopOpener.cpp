#include "platform/automation/workbook/DesktopOpener.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

namespace vx::workbook
{
bool DesktopOpener::Open(const std::string& program, const std::string& hostPath)
{
    if (program.empty())
        return false;
    char* const arguments[] = {const_cast<char*>(program.c_str()), const_cast<char*>(hostPath.c_str()), nullptr};
    // A pipe tells whether the program started: it closes on a successful exec.
    int report[2];
    if (::pipe2(report, O_CLOEXEC) != 0)
        return false;
    const pid_t child = ::fork();
    if (child < 0) {
        ::close(report[0]);
        ::close(report[1]);
        return false;
    }
    if (child == 0) {
        // The middle process leaves at once, so the program belongs to init
        // and nobody has to wait for it.
        ::setsid();
        if (::fork() == 0) {
            ::execvp(arguments[0], arguments);
            const int error = errno;
            [[maybe_unused]] const ssize_t written = ::write(report[1], &error, sizeof error);
            ::_exit(127);
        }
        ::_exit(0);
    }
    ::close(report[1]);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    int error = 0;
    ssize_t got = 0;
    do {
        got = ::read(report[0], &error, sizeof error);
    } while (got < 0 && errno == EINTR);
    ::close(report[0]);
    return got == 0;
}
}
