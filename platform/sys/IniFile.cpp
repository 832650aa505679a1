/*
 * Holds an INI file as a vector of parsed lines that keep their written text, so Serialise writes
 * every untouched line back unchanged. Parse splits content into lines and runs each through
 * ParseLine, which sorts it into section header, entry or other. Lookups use FindSection to find
 * the first header whose folded name matches. SectionEnd and FindKey then scan only the lines up
 * to the next header. The writers edit m_lines in place: SetValue replaces, inserts or appends
 * lines, and the two deletes erase them.
 */
#include "platform/sys/IniFile.h"

#include "platform/core/Cp1252.h"
#include "platform/sys/HostPath.h"

namespace vx
{
namespace
{
constexpr std::size_t npos = std::string::npos;

// Strips only spaces and tabs, so "  a b\t" gives "a b"; an all-blank string gives an empty
// string.
std::string Trim(const std::string& text)
{
    std::size_t first = text.find_first_not_of(" \t");
    if (first == npos)
        return {};
    std::size_t last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

// Removes one pair of matching quotes of the same kind: a value quoted as "x" gives x, while a
// value opened with " and closed with ' stays as it is, and so does a lone quote.
std::string Unquote(const std::string& value)
{
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}
}

// One shared instance with no lines, for readers that have no file to parse.
const IniFile& IniFile::Empty()
{
    static const IniFile empty;
    return empty;
}

IniFile::Line IniFile::ParseLine(const std::string& text)
{
    Line line;
    line.text = text;
    std::string trimmed = Trim(text);
    // Blank lines and lines starting with ';' stay Kind::Other and keep only their text.
    if (trimmed.empty() || trimmed[0] == ';')
        return line;
    if (trimmed[0] == '[') {
        std::size_t close = trimmed.find(']');
        line.kind = Kind::Section;
        // A header without ']' takes the rest of the line as its name, and text after ']' is
        // dropped, so "[ Ab ] x" names the section "Ab".
        line.name = Trim(trimmed.substr(1, close == npos ? npos : close - 1));
        return line;
    }
    line.kind = Kind::Entry;
    std::size_t equals = trimmed.find('=');
    // Without '=', substr takes the whole line as the name and hasValue stays false.
    line.name = Trim(trimmed.substr(0, equals));
    if (equals != npos) {
        line.hasValue = true;
        line.value = Unquote(Trim(trimmed.substr(equals + 1)));
    }
    return line;
}

void IniFile::Parse(const std::string& content)
{
    std::string text = content;
    // Only content that starts with the UTF-8 byte order mark is converted; any other content is
    // taken as it is.
    if (text.compare(0, 3, "\xEF\xBB\xBF") == 0)
        text = cp1252::FromUtf8(text.substr(3));
    m_lines.clear();
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        std::string raw = text.substr(start, end == npos ? npos : end - start);
        if (!raw.empty() && raw.back() == '\r')
            raw.pop_back();
        m_lines.push_back(ParseLine(raw));
        // A final newline ends the loop without adding an empty line, so "a\nb\n" gives two lines
        // and empty content gives none.
        if (end == npos)
            break;
        start = end + 1;
    }
}

// Writes each line's stored text, so a line rebuilt by SetValue is written in its rebuilt form and
// every other line as read.
std::string IniFile::Serialise() const
{
    std::string content;
    for (const auto& line : m_lines) {
        content += line.text;
        content += "\r\n";
    }
    return content;
}

std::size_t IniFile::FindSection(const std::string& section) const
{
    // Both sides go through FoldCase before the compare; the first matching header wins.
    std::string wanted = FoldCase(Trim(section));
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        if (m_lines[i].kind == Kind::Section && FoldCase(m_lines[i].name) == wanted)
            return i;
    }
    return npos;
}

// Stops at the next header or at the end, so for the last section it returns m_lines.size().
std::size_t IniFile::SectionEnd(std::size_t header) const
{
    std::size_t i = header + 1;
    while (i < m_lines.size() && m_lines[i].kind != Kind::Section)
        ++i;
    return i;
}

std::size_t IniFile::FindKey(std::size_t header, const std::string& key) const
{
    // A line without "=" names no key.
    std::string wanted = FoldCase(Trim(key));
    std::size_t end = SectionEnd(header);
    for (std::size_t i = header + 1; i < end; ++i) {
        if (m_lines[i].kind == Kind::Entry && m_lines[i].hasValue && FoldCase(m_lines[i].name) == wanted)
            return i;
    }
    return npos;
}

bool IniFile::GetValue(const std::string& section, const std::string& key, std::string& value) const
{
    std::size_t header = FindSection(section);
    if (header == npos)
        return false;
    std::size_t entry = FindKey(header, key);
    if (entry == npos)
        return false;
    value = m_lines[entry].value;
    return true;
}

std::vector<std::string> IniFile::SectionNames() const
{
    std::vector<std::string> names;
    std::vector<std::string> seen;
    for (const auto& line : m_lines) {
        if (line.kind != Kind::Section)
            continue;
        std::string folded = FoldCase(line.name);
        bool duplicate = false;
        for (const auto& other : seen)
            duplicate = duplicate || other == folded;
        if (!duplicate) {
            seen.push_back(folded);
            names.push_back(line.name);
        }
    }
    return names;
}

std::vector<std::string> IniFile::KeyNames(const std::string& section) const
{
    std::vector<std::string> names;
    std::size_t header = FindSection(section);
    if (header == npos)
        return names;
    std::vector<std::string> seen;
    std::size_t end = SectionEnd(header);
    for (std::size_t i = header + 1; i < end; ++i) {
        // Lines without '=' and entries with an empty name, such as "=x", are left out of the
        // list.
        if (m_lines[i].kind != Kind::Entry || !m_lines[i].hasValue || m_lines[i].name.empty())
            continue;
        std::string folded = FoldCase(m_lines[i].name);
        bool duplicate = false;
        for (const auto& other : seen)
            duplicate = duplicate || other == folded;
        if (!duplicate) {
            seen.push_back(folded);
            names.push_back(m_lines[i].name);
        }
    }
    return names;
}

std::vector<std::string> IniFile::SectionLines(const std::string& section) const
{
    std::vector<std::string> lines;
    std::size_t header = FindSection(section);
    if (header == npos)
        return lines;
    std::size_t end = SectionEnd(header);
    for (std::size_t i = header + 1; i < end; ++i) {
        const Line& line = m_lines[i];
        if (line.kind != Kind::Entry)
            continue;
        // Entries are rebuilt from name and value, so blanks around '=' and matching quotes are
        // gone; comment and blank lines are skipped.
        lines.push_back(line.hasValue ? line.name + "=" + line.value : line.name);
    }
    return lines;
}

bool IniFile::SetValue(const std::string& section, const std::string& key, const std::string& value)
{
    std::size_t header = FindSection(section);
    if (header == npos) {
        // A missing section is appended, together with its key, at the very end of the file.
        m_lines.push_back(ParseLine("[" + Trim(section) + "]"));
        m_lines.push_back(ParseLine(Trim(key) + "=" + value));
        return true;
    }
    std::size_t entry = FindKey(header, key);
    if (entry != npos) {
        // The key keeps the spelling it was written with.
        Line replacement = ParseLine(m_lines[entry].name + "=" + value);
        // Rebuilding the line drops its original spacing: "Key = 5" set to 5 becomes "Key=5" and
        // counts as a change, while "Key=5" set to 5 returns false.
        if (replacement.text == m_lines[entry].text)
            return false;
        m_lines[entry] = replacement;
        return true;
    }
    // A new key goes after the last non-blank line of the section.
    std::size_t end = SectionEnd(header);
    std::size_t insert = end;
    // Trailing blank lines stay between this section and the next one. With the header at 0, "a=1"
    // at 1, a blank at 2 and the next header at 3, insert goes from 3 to 2.
    while (insert > header + 1 && Trim(m_lines[insert - 1].text).empty())
        --insert;
    m_lines.insert(m_lines.begin() + static_cast<std::ptrdiff_t>(insert), ParseLine(Trim(key) + "=" + value));
    return true;
}

bool IniFile::DeleteKey(const std::string& section, const std::string& key)
{
    std::size_t header = FindSection(section);
    if (header == npos)
        return false;
    // Later duplicates go too: a deleted key must not come back with an old value.
    bool changed = false;
    // FindKey restarts from the header after each erase, because erasing shifts the indices of the
    // later lines.
    for (std::size_t entry = FindKey(header, key); entry != npos; entry = FindKey(header, key)) {
        m_lines.erase(m_lines.begin() + static_cast<std::ptrdiff_t>(entry));
        changed = true;
    }
    return changed;
}

bool IniFile::DeleteSection(const std::string& section)
{
    std::size_t header = FindSection(section);
    if (header == npos)
        return false;
    std::size_t end = SectionEnd(header);
    // Erases the header and every line up to the next header, comments and blank lines included.
    m_lines.erase(m_lines.begin() + static_cast<std::ptrdiff_t>(header),
                  m_lines.begin() + static_cast<std::ptrdiff_t>(end));
    return true;
}
}
