/*
 * Installs a sink that appends each report to m_reports while the object lives and hands the
 * previous sink back on destruction; Saw searches the reports for a substring.
 */
#include "platform/core/ScopedMisuseRecorder.h"

namespace vx
{
ScopedMisuseRecorder::ScopedMisuseRecorder()
{
    m_previous = SetMisuseSink([this](const std::string& report) { m_reports.push_back(report); });
}

ScopedMisuseRecorder::~ScopedMisuseRecorder()
{
    SetMisuseSink(std::move(m_previous));
}

bool ScopedMisuseRecorder::Saw(const std::string& part) const
{
    for (const std::string& report : m_reports)
        if (report.find(part) != std::string::npos)
            return true;
    return false;
}
}
