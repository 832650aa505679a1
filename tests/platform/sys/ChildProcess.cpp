/*
 * Lets a test program rerun itself as a child in a named role. Roles are registered into a map,
 * the environment variable VX_SYS_CHILD selects one in the child, and the parent waits for the
 * child's exit code.
 */
#include "tests/platform/sys/ChildProcess.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <map>
#include <vector>

extern char** environ;

namespace vxtest
{
namespace
{
std::map<std::string, ChildRole>& Roles()
{
    // A function-local map is built on first use, so registrations made from other files' static
    // initialisers never reach an unconstructed map.
    static std::map<std::string, ChildRole> roles;
    return roles;
}
}

bool RegisterChildRole(const std::string& name, ChildRole role)
{
    Roles()[name] = std::move(role);
    // In a child the role runs at once, before the test framework (and its
    // fresh settings home) starts; the settings home is the parent's.
    const char* wanted = std::getenv("VX_SYS_CHILD");
    if (wanted && name == wanted)
        _exit(Roles()[name]());
    return true;
}

pid_t StartChild(const std::string& role)
{
    std::vector<std::string> environment;
    for (char** entry = environ; *entry; ++entry) {
        if (std::string(*entry).rfind("VX_SYS_CHILD=", 0) != 0)
            environment.push_back(*entry);
    }
    environment.push_back("VX_SYS_CHILD=" + role);
    std::vector<char*> envp;
    for (auto& entry : environment)
        envp.push_back(entry.data());
    envp.push_back(nullptr);

    char self[4096] = {};
    // readlink does not terminate its result; the zeroed buffer and the size minus 1 keep it
    // terminated.
    ssize_t length = ::readlink("/proc/self/exe", self, sizeof self - 1);
    if (length <= 0)
        return -1;
    char* argv[] = {self, nullptr};
    pid_t child = -1;
    if (::posix_spawn(&child, self, nullptr, nullptr, argv, envp.data()) != 0)
        return -1;
    return child;
}

int WaitChild(pid_t child)
{
    int status = 0;
    if (child <= 0 || ::waitpid(child, &status, 0) != child)
        return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int RunChild(const std::string& role)
{
    return WaitChild(StartChild(role));
}
}
