/*
 * Finds a plain-text version record between two marker lines anywhere in a module's bytes and
 * parses it into fixed file info, language blocks and string entries. GetFileVersionInfoSizeA and
 * GetFileVersionInfoA each read and serialise the file again, so the size and the data agree only
 * while the file is unchanged. Serialise lays the record out in a flat buffer with a tag and a
 * total size. VerQueryValueA walks that buffer against the total and returns pointers into it.
 */
#include "platform/sys/VersionInfo.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

#include "platform/core/Cp1252.h"
#include "platform/core/ModuleRegistry.h"
#include "platform/sys/DynamicLibrary.h"
#include "platform/sys/HostPath.h"
#include "platform/sys/WinError.h"

namespace
{
// The record is plain text between two marker lines. The markers are kept
// shifted by one here so that this reader's own file never seems to hold a
// record.
std::string Unshift(const char* shifted)
{
    // Lowers every character by one, which turns the stored form into the marker text at run time.
    std::string text;
    for (const char* p = shifted; *p != '\0'; ++p)
        text += static_cast<char>(*p - 1);
    return text;
}

const std::string& BeginMarker()
{
    static const std::string marker = Unshift("==WY.WFSTJPO.SFDPSE.2??\v");   // "<<VX-VERSION-RECORD-1>>\n"
    return marker;
}

const std::string& EndMarker()
{
    static const std::string marker = Unshift("==WY.WFSTJPO.FOE??");   // "<<VX-VERSION-END>>"
    return marker;
}

// The end marker must begin within this many bytes after the begin marker, or the candidate is
// skipped.
constexpr std::size_t kMaxRecord = 64 * 1024;
constexpr DWORD kTag = 0x49565856;   // "VXVI"

struct StringEntry
{
    std::string block;
    std::string key;
    std::string value;   // code page 1252
};

struct Record
{
    VS_FIXEDFILEINFO fixed {};
    std::vector<std::string> blocks;
    std::vector<StringEntry> strings;
};

bool ParseVersion(const std::string& text, DWORD& most, DWORD& least)
{
    // Missing parts stay zero, so "1.2" gives most 0x00010002 and least 0. The loop stops after
    // four parts, so anything after a fourth dot is ignored.
    unsigned parts[4] = {};
    int count = 0;
    std::size_t start = 0;
    while (count < 4) {
        std::size_t dot = text.find('.', start);
        std::string part = text.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        // Each part must be 1 to 5 decimal digits, which keeps strtoul within range. The check
        // below then limits the value to 16 bits, so "1.70000" fails.
        if (part.empty() || part.find_first_not_of("0123456789") != std::string::npos || part.size() > 5)
            return false;
        unsigned long number = std::strtoul(part.c_str(), nullptr, 10);
        if (number > 0xFFFF)
            return false;
        parts[count++] = static_cast<unsigned>(number);
        if (dot == std::string::npos)
            break;
        start = dot + 1;
    }
    most = (parts[0] << 16) | parts[1];
    least = (parts[2] << 16) | parts[3];
    return true;
}

bool IsBlockName(const std::string& text)
{
    return text.size() == 8 && text.find_first_not_of("0123456789abcdefABCDEF") == std::string::npos;
}

bool ParseRecord(std::string_view text, Record& record)
{
    // Fixed fields the record does not set keep these defaults or zero.
    record.fixed.dwSignature = VS_FFI_SIGNATURE;
    record.fixed.dwStrucVersion = 0x00010000;
    record.fixed.dwFileFlagsMask = 0x3F;
    record.fixed.dwFileOS = 0x00040004;
    bool haveFileVersion = false;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        std::string line(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        start = end == std::string_view::npos ? text.size() : end + 1;
        std::size_t equals = line.find('=');
        // Lines without '=' are skipped, and so is a trailing empty line after the last '\n'.
        if (line.empty() || equals == std::string::npos)
            continue;
        std::string name = line.substr(0, equals);
        std::string value = line.substr(equals + 1);
        // "block\key" names a string. A block that is not 8 hex digits fails the whole record.
        // Blocks are listed once, ignoring case, but each string keeps its block as written.
        std::size_t slash = name.find('\\');
        if (slash != std::string::npos) {
            std::string block = name.substr(0, slash);
            if (!IsBlockName(block))
                return false;
            bool known = false;
            for (const auto& existing : record.blocks)
                known = known || vx::EqualNoCase(existing, block);
            if (!known)
                record.blocks.push_back(block);
            record.strings.push_back({block, name.substr(slash + 1), vx::cp1252::FromUtf8(value)});
        } else if (name == "FileVersion") {
            // Only FileVersion decides success, and a later FileVersion line replaces an earlier
            // result. A ProductVersion that does not parse leaves those fields zero.
            haveFileVersion = ParseVersion(value, record.fixed.dwFileVersionMS, record.fixed.dwFileVersionLS);
        } else if (name == "ProductVersion") {
            ParseVersion(value, record.fixed.dwProductVersionMS, record.fixed.dwProductVersionLS);
        } else if (name == "FileType") {
            // Any text other than "APP" or "DLL" gives VFT_UNKNOWN.
            record.fixed.dwFileType = value == "APP" ? VFT_APP : value == "DLL" ? VFT_DLL : VFT_UNKNOWN;
        }
    }
    return haveFileVersion;
}

// Finds the record in the file's bytes. Every candidate must parse; a file
// without one fails with ERROR_RESOURCE_TYPE_NOT_FOUND.
bool ReadRecord(const char* fileName, Record& record)
{
    std::string host;
    if (!vx::VersionFileHostPath(fileName, host)) {
        SetLastError(ERROR_FILE_NOT_FOUND);
        return false;
    }
    int descriptor = ::open(host.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) {
        vx::SetLastErrorFromErrno(errno);
        return false;
    }
    struct stat info {};
    // An empty or non-regular file counts as having no record, which also keeps a zero-length mmap
    // from being attempted.
    if (::fstat(descriptor, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size == 0) {
        ::close(descriptor);
        SetLastError(ERROR_RESOURCE_TYPE_NOT_FOUND);
        return false;
    }
    auto size = static_cast<std::size_t>(info.st_size);
    void* mapping = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, descriptor, 0);
    ::close(descriptor);
    if (mapping == MAP_FAILED) {
        vx::SetLastErrorFromErrno(errno);
        return false;
    }
    std::string_view bytes(static_cast<const char*>(mapping), size);
    bool found = false;
    // Candidates are tried in file order, each search resuming one byte after the last begin
    // marker. The first candidate that parses ends the loop.
    for (std::size_t at = bytes.find(BeginMarker()); at != std::string_view::npos && !found;
         at = bytes.find(BeginMarker(), at + 1)) {
        std::size_t body = at + BeginMarker().size();
        std::size_t end = bytes.substr(body, kMaxRecord).find(EndMarker());
        if (end == std::string_view::npos)
            continue;
        // Cleared before each candidate so blocks and strings from one that failed to parse do not
        // carry over.
        record = Record{};
        found = ParseRecord(bytes.substr(body, end), record);
    }
    ::munmap(mapping, size);
    if (!found)
        SetLastError(ERROR_RESOURCE_TYPE_NOT_FOUND);
    return found;
}

void PutDword(std::vector<unsigned char>& buffer, DWORD value)
{
    unsigned char bytes[4];
    // Written in host byte order, which GetDword reads back the same way.
    std::memcpy(bytes, &value, 4);
    buffer.insert(buffer.end(), bytes, bytes + 4);
}

// The caller's buffer: tag, size, fixed info, translations, then the strings
// as (block, key, value) lengths followed by the three texts with NULs, each
// entry padded to four bytes.
std::vector<unsigned char> Serialise(const Record& record)
{
    std::vector<unsigned char> buffer;
    PutDword(buffer, kTag);
    // A placeholder for the total size, patched at the end once the buffer is complete.
    PutDword(buffer, 0);
    const auto* fixed = reinterpret_cast<const unsigned char*>(&record.fixed);
    buffer.insert(buffer.end(), fixed, fixed + sizeof record.fixed);
    PutDword(buffer, static_cast<DWORD>(record.blocks.size()));
    for (const auto& block : record.blocks) {
        // Halves are swapped: block "040904E4" parses to 0x040904E4 and is stored as 0x04E40409.
        unsigned long code = std::strtoul(block.c_str(), nullptr, 16);
        PutDword(buffer, static_cast<DWORD>(((code & 0xFFFF) << 16) | (code >> 16)));
    }
    PutDword(buffer, static_cast<DWORD>(record.strings.size()));
    for (const auto& entry : record.strings) {
        PutDword(buffer, static_cast<DWORD>(entry.block.size()));
        PutDword(buffer, static_cast<DWORD>(entry.key.size()));
        PutDword(buffer, static_cast<DWORD>(entry.value.size()));
        for (const auto* text : {&entry.block, &entry.key, &entry.value}) {
            buffer.insert(buffer.end(), text->begin(), text->end());
            buffer.push_back(0);
        }
        // Every field before the first entry is four bytes wide, so entries start aligned. An
        // entry at 100 with texts of 8, 11 and 5 bytes ends at 100+12+27=139 and is padded to 140.
        while (buffer.size() % 4 != 0)
            buffer.push_back(0);
    }
    DWORD total = static_cast<DWORD>(buffer.size());
    std::memcpy(buffer.data() + 4, &total, 4);
    return buffer;
}

DWORD GetDword(const unsigned char* data, std::size_t offset)
{
    DWORD value = 0;
    std::memcpy(&value, data + offset, 4);
    return value;
}

std::vector<std::string> SplitQuery(const char* query)
{
    // Empty parts are dropped, so "\" gives none and "\StringFileInfo\040904E4\CompanyName" gives
    // three.
    std::vector<std::string> parts;
    std::string current;
    for (const char* p = query;; ++p) {
        if (*p == '\\' || *p == '\0') {
            if (!current.empty())
                parts.push_back(current);
            current.clear();
            if (*p == '\0')
                break;
        } else {
            current += *p;
        }
    }
    return parts;
}
}

namespace vx
{
bool VersionFileHostPath(const char* fileName, std::string& hostPath)
{
    if (fileName == nullptr || *fileName == '\0')
        return false;
    std::string text = fileName;
    struct stat info {};
    // A name with '\', '/' or ':' is converted as a path and must exist on the host.
    if (text.find_first_of("\\/:") != std::string::npos)
        return TryToHostPath(fileName, hostPath) && ::stat(hostPath.c_str(), &info) == 0;
    // A bare name: a loaded module of that name, else a library as LoadLibraryA finds it.
    if (HINSTANCE module = ModuleRegistry::FindByName(fileName)) {
        hostPath = ModuleRegistry::Path(module);
        // A registered module without a path falls through to the library search.
        if (!hostPath.empty())
            return true;
    }
    return FindLibraryFile(fileName, hostPath);
}
}

DWORD GetFileVersionInfoSizeA(LPCSTR fileName, LPDWORD handle)
{
    if (handle)
        *handle = 0;
    Record record;
    if (!ReadRecord(fileName, record))
        return 0;
    // Serialised only to measure the size the caller's buffer needs.
    return static_cast<DWORD>(Serialise(record).size());
}

BOOL GetFileVersionInfoA(LPCSTR fileName, DWORD, DWORD size, LPVOID data)
{
    if (data == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    Record record;
    if (!ReadRecord(fileName, record))
        return FALSE;
    std::vector<unsigned char> buffer = Serialise(record);
    // Nothing is written when the buffer is too small.
    if (buffer.size() > size) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return FALSE;
    }
    std::memcpy(data, buffer.data(), buffer.size());
    return TRUE;
}

BOOL VerQueryValueA(LPCVOID block, LPCSTR subBlock, LPVOID* buffer, UINT* length)
{
    // These early failures, like all of this function's failures, do not set the last error.
    if (block == nullptr || subBlock == nullptr || buffer == nullptr)
        return FALSE;
    const auto* data = static_cast<const unsigned char*>(block);
    // The tag rejects buffers not filled by GetFileVersionInfoA; the stored total bounds every
    // read below.
    if (GetDword(data, 0) != kTag)
        return FALSE;
    const std::size_t total = GetDword(data, 4);
    constexpr std::size_t fixedOffset = 8;
    const std::size_t translationOffset = fixedOffset + sizeof(VS_FIXEDFILEINFO);
    if (total < translationOffset + 4)
        return FALSE;
    // The returned pointers are non-const and point into the caller's block, so they stay valid
    // only as long as that block does.
    auto* bytes = const_cast<unsigned char*>(data);

    std::vector<std::string> parts = SplitQuery(subBlock);
    if (parts.empty()) {
        *buffer = bytes + fixedOffset;
        if (length)
            *length = sizeof(VS_FIXEDFILEINFO);
        return TRUE;
    }

    std::size_t translations = GetDword(data, translationOffset);
    // With two translations the strings start at 8 + 52 + 4 + 8 = 72.
    std::size_t stringsOffset = translationOffset + 4 + translations * 4;
    if (stringsOffset + 4 > total)
        return FALSE;
    if (parts.size() == 2 && vx::EqualNoCase(parts[0], "VarFileInfo") && vx::EqualNoCase(parts[1], "Translation")) {
        *buffer = bytes + translationOffset + 4;
        if (length)
            *length = static_cast<UINT>(translations * 4);
        // The pointer is set either way, but the call succeeds only when at least one translation
        // exists.
        return translations > 0;
    }
    if (parts.size() != 3 || !vx::EqualNoCase(parts[0], "StringFileInfo"))
        return FALSE;

    std::size_t count = GetDword(data, stringsOffset);
    std::size_t offset = stringsOffset + 4;
    for (std::size_t i = 0; i < count; ++i) {
        if (offset + 12 > total)
            return FALSE;
        std::size_t blockLength = GetDword(data, offset);
        std::size_t keyLength = GetDword(data, offset + 4);
        std::size_t valueLength = GetDword(data, offset + 8);
        std::size_t texts = offset + 12;
        // The three lengths plus three NULs are rounded up to four, the same padding Serialise
        // adds, so `next` lands on the following entry.
        std::size_t next = texts + blockLength + keyLength + valueLength + 3;
        next = (next + 3) & ~static_cast<std::size_t>(3);
        if (next > total)
            return FALSE;
        std::string blockName(reinterpret_cast<const char*>(data + texts), blockLength);
        std::string key(reinterpret_cast<const char*>(data + texts + blockLength + 1), keyLength);
        if (vx::EqualNoCase(blockName, parts[1]) && vx::EqualNoCase(key, parts[2])) {
            *buffer = bytes + texts + blockLength + keyLength + 2;
            if (length)
                *length = static_cast<UINT>(valueLength + 1);
            return TRUE;
        }
        offset = next;
    }
    return FALSE;
}
