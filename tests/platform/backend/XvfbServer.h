#pragma once

#include <string>

#include <sys/types.h>

// A private virtual X server for the SDL tests; empty display when Xvfb is
// not installed or does not start (the tests then skip).
namespace backendtest
{
class XvfbServer
{
public:
    XvfbServer();
    ~XvfbServer();
    XvfbServer(const XvfbServer&) = delete;
    XvfbServer& operator=(const XvfbServer&) = delete;

    // ":N", or empty without a server.
    const std::string& Display() const { return m_display; }

private:
    pid_t m_pid = -1;
    std::string m_display;
};
}
