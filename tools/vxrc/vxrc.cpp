// vxrc: compiles resource manifests into a C++ resource table.
//
// A manifest is UTF-8 text, one resource per line:
//   STRING 11045 "Sonntag"            text with C escapes (\n \t \" \\ \xNN)
//   BITMAP 16003 @bitmaps/up.png      a file, relative to the manifest
//   BITMAP IDB_FILTER_BITMAP_GO @bitmaps/go.png
//   MENU 16120 @menus/edit.menu
// Blank lines and lines starting with '#' are skipped. Texts are stored in code
// page 1252. Usage: vxrc <symbol> <output.cpp> <manifest>...
#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/Cp1252.h"

namespace
{
struct Binary
{
    std::string type;
    unsigned id = 0;
    std::string name;
    std::string data;
};

[[noreturn]] void Fail(const std::string& where, const std::string& why)
{
    std::cerr << where << ": " << why << "\n";
    std::exit(1);
}

// A resource number: decimal digits only, at most 65535.
unsigned ParseId(const std::string& key, const std::string& where)
{
    unsigned value = 0;
    const auto read = std::from_chars(key.data(), key.data() + key.size(), value);
    if (key.empty() || read.ec != std::errc() || read.ptr != key.data() + key.size() || value > 65535)
        Fail(where, "\"" + key + "\" is no resource number (0 to 65535)");
    return value;
}

std::string ParseQuoted(const std::string& line, std::size_t pos, const std::string& where)
{
    if (pos >= line.size() || line[pos] != '"')
        Fail(where, "expected a quoted text");
    std::string out;
    for (std::size_t i = pos + 1; i < line.size(); ++i) {
        char c = line[i];
        if (c == '"')
            return out;
        if (c != '\\') {
            out += c;
            continue;
        }
        if (++i >= line.size())
            break;
        switch (line[i]) {
        case 'n': out += '\n'; break;
        case 't': out += '\t'; break;
        case 'r': out += '\r'; break;
        case '0': out += '\0'; break;
        case 'x': {
            unsigned value = 0;
            const char* begin = line.data() + i + 1;
            const char* end = line.data() + std::min(line.size(), i + 3);
            const auto read = std::from_chars(begin, end, value, 16);
            if (read.ec != std::errc() || read.ptr != end || end - begin != 2)
                Fail(where, "\\x needs two hexadecimal digits");
            out += static_cast<char>(value);
            i += 2;
            break;
        }
        default: out += line[i]; break;
        }
    }
    Fail(where, "unterminated text");
}

std::string ReadFile(const std::string& path, const std::string& where)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        Fail(where, "cannot read " + path);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string CEscape(const std::string& bytes)
{
    std::string out;
    char buf[8];
    for (unsigned char c : bytes) {
        if (c == '\\' || c == '"') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c >= 0x20 && c < 0x7F && c != '?') {
            out += static_cast<char>(c);
        } else {
            std::snprintf(buf, sizeof buf, "\\%03o", c);
            out += buf;
        }
    }
    return out;
}
}

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::cerr << "usage: vxrc <symbol> <output.cpp> <manifest>...\n";
        return 2;
    }
    const std::string symbol = argv[1];
    std::map<unsigned, std::string> strings;
    std::vector<Binary> binaries;

    for (int a = 3; a < argc; ++a) {
        const std::string manifest = argv[a];
        const auto slash = manifest.find_last_of('/');
        const std::string dir = slash == std::string::npos ? "." : manifest.substr(0, slash);
        std::ifstream in(manifest);
        if (!in)
            Fail(manifest, "cannot open");
        std::string line;
        int lineNo = 0;
        while (std::getline(in, line)) {
            ++lineNo;
            const std::string where = manifest + ":" + std::to_string(lineNo);
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            std::size_t p = line.find_first_not_of(" \t");
            if (p == std::string::npos || line[p] == '#')
                continue;
            std::istringstream words(line.substr(p));
            std::string type, key;
            words >> type >> key;
            std::size_t rest = line.find(key, p + type.size()) + key.size();
            rest = line.find_first_not_of(" \t", rest);
            if (type == "STRING") {
                const unsigned id = ParseId(key, where);
                if (strings.count(id))
                    Fail(where, "string " + key + " defined twice");
                strings[id] = vx::cp1252::FromUtf8(ParseQuoted(line, rest, where));
                continue;
            }
            Binary b;
            b.type = type;
            if (std::isdigit(static_cast<unsigned char>(key[0])))
                b.id = ParseId(key, where);
            else
                b.name = key;
            if (rest == std::string::npos)
                Fail(where, "missing content");
            if (line[rest] == '@')
                b.data = ReadFile(dir + "/" + line.substr(rest + 1), where);
            else
                b.data = vx::cp1252::FromUtf8(ParseQuoted(line, rest, where));
            binaries.push_back(std::move(b));
        }
    }

    std::ofstream out(argv[2], std::ios::binary);
    out << "// Generated by vxrc. Do not edit.\n#include \"platform/core/ResourceTable.h\"\n\nnamespace {\n";
    out << "const VxStringResource kStrings[] = {\n";
    for (auto& [id, text] : strings)
        out << "    {" << id << "u, \"" << CEscape(text) << "\", " << text.size() << "u},\n";
    if (strings.empty())
        out << "    {0u, \"\", 0u},\n";
    out << "};\n";
    for (std::size_t i = 0; i < binaries.size(); ++i) {
        out << "const unsigned char kBlob" << i << "[] = {";
        const auto& d = binaries[i].data;
        for (std::size_t k = 0; k < d.size(); ++k)
            out << (k % 24 == 0 ? "\n    " : "") << static_cast<unsigned>(static_cast<unsigned char>(d[k])) << ",";
        out << (d.empty() ? "0" : "") << "\n};\n";
    }
    out << "const VxBinaryResource kBinaries[] = {\n";
    for (std::size_t i = 0; i < binaries.size(); ++i) {
        const auto& b = binaries[i];
        out << "    {\"" << b.type << "\", " << b.id << "u, "
            << (b.name.empty() ? "nullptr" : "\"" + b.name + "\"") << ", kBlob" << i << ", "
            << b.data.size() << "u},\n";
    }
    if (binaries.empty())
        out << "    {\"\", 0u, nullptr, nullptr, 0u},\n";
    out << "};\n}\n\n";
    out << "const VxResourceTable& " << symbol << "()\n{\n    static const VxResourceTable table{kStrings, "
        << strings.size() << "u, kBinaries, " << binaries.size() << "u};\n    return table;\n}\n";
    return out ? 0 : 1;
}
