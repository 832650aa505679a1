#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/automation/workbook/CellStyle.h"

namespace vx::workbook
{
// The distinct styles of a workbook, numbered from 0 (the default look).
// Cells keep a number, so a style shared by a million cells exists once.
class StyleTable
{
public:
    StyleTable();

    std::uint32_t Intern(const CellStyle& style);
    const CellStyle& At(std::uint32_t id) const { return m_styles[id]; }
    std::size_t Count() const { return m_styles.size(); }

private:
    static std::string Key(const CellStyle& style);

    std::vector<CellStyle> m_styles;
    std::unordered_map<std::string, std::uint32_t> m_ids;
};
}
