/*
 * Numbers distinct cell styles by a text key built from all their fields, so equal styles share
 * one id. The constructor interns the default style first, which makes it id 0.
 */
#include "platform/automation/workbook/StyleTable.h"

#include "platform/core/NumberText.h"

namespace vx::workbook
{
StyleTable::StyleTable()
{
    Intern(CellStyle {});
}

std::uint32_t StyleTable::Intern(const CellStyle& style)
{
    std::string key = Key(style);
    if (auto it = m_ids.find(key); it != m_ids.end())
        return it->second;
    // A new id is the next index, so At(id) reads the style just pushed.
    const auto id = static_cast<std::uint32_t>(m_styles.size());
    m_styles.push_back(style);
    m_ids.emplace(std::move(key), id);
    return id;
}

std::string StyleTable::Key(const CellStyle& style)
{
    std::string key = style.numberFormat;
    key += '\x1F';
    key += std::to_string(style.horizontalAlignment);
    key += style.bold ? "|b|" : "|-|";
    key += vx::FormatShortest(style.fontSize);
    key += '|';
    key += std::to_string(style.colorIndex);
    key += '|';
    key += std::to_string(style.pattern);
    return key;
}
}
