#pragma once

#include <functional>
#include <string>
#include <sys/types.h>

// Second processes for the tests of shared stores: the test program starts
// itself again with VX_SYS_CHILD naming a role; the role runs before the test
// framework starts and its result is the exit code.
namespace vxtest
{
using ChildRole = std::function<int()>;

// Registers a role (at static initialisation) under `name`.
bool RegisterChildRole(const std::string& name, ChildRole role);

// Starts this program in `role` with the same settings home; returns its id.
pid_t StartChild(const std::string& role);
// Waits for the child; its exit code, or -1 when it did not exit normally.
int WaitChild(pid_t child);
// Starts and waits.
int RunChild(const std::string& role);
}
