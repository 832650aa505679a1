#pragma once

#include <string>
#include <vector>

#include "platform/core/VxHostExport.h"

namespace vx
{
// An INI file in memory, as the profile functions read and change it: the
// lines are kept as written so that a change touches only its own line.
// Sections and keys compare without case; blanks around names and values do
// not count; a value in matching quotes loses them; of several equal sections
// or keys the first one counts. Text is code page 1252.
class VXHOST_API IniFile
{
public:
    // A file without any line.
    static const IniFile& Empty();

    // Parses file content (CR LF or LF lines; a UTF-8 byte order mark makes
    // the text UTF-8, which is converted).
    void Parse(const std::string& content);
    // The content to store: code page 1252, CR LF after every line.
    std::string Serialise() const;

    // The value of a key, false when the section or the key is missing.
    bool GetValue(const std::string& section, const std::string& key, std::string& value) const;
    // Section names, first occurrence of each, in file order.
    std::vector<std::string> SectionNames() const;
    // The keys of a section, first occurrence of each, in file order. A line
    // without "=" is no key, here and for the values.
    std::vector<std::string> KeyNames(const std::string& section) const;
    // The "key=value" lines of a section (values as read), and the lines
    // without "=" as they stand.
    std::vector<std::string> SectionLines(const std::string& section) const;

    // Each returns whether the file changed.
    bool SetValue(const std::string& section, const std::string& key, const std::string& value);
    bool DeleteKey(const std::string& section, const std::string& key);
    bool DeleteSection(const std::string& section);

private:
    enum class Kind { Other, Section, Entry };
    struct Line
    {
        Kind kind = Kind::Other;
        std::string text;    // as written, without the line end
        std::string name;    // section name or key, trimmed
        std::string value;   // entry value, trimmed and unquoted
        bool hasValue = false;
    };

    static Line ParseLine(const std::string& text);
    // Index of the header of the first section of that name, or npos.
    std::size_t FindSection(const std::string& section) const;
    // One past the last line of the section that starts at `header`.
    std::size_t SectionEnd(std::size_t header) const;
    std::size_t FindKey(std::size_t header, const std::string& key) const;

    std::vector<Line> m_lines;
};
}
