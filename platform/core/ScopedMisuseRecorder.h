#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/core/MisuseReport.h"

namespace vx
{
// Records every misuse report made while it lives (nothing reaches standard
// error meanwhile) and puts the previous sink back when it goes.
class VXHOST_API ScopedMisuseRecorder
{
public:
    ScopedMisuseRecorder();
    ~ScopedMisuseRecorder();
    ScopedMisuseRecorder(const ScopedMisuseRecorder&) = delete;
    ScopedMisuseRecorder& operator=(const ScopedMisuseRecorder&) = delete;

    const std::vector<std::string>& Reports() const { return m_reports; }
    std::size_t Count() const { return m_reports.size(); }
    // Whether a report contains `part`.
    bool Saw(const std::string& part) const;
    void Clear() { m_reports.clear(); }

private:
    std::vector<std::string> m_reports;
    MisuseSink m_previous;
};
}
