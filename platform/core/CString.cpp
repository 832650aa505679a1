/*
 * Implements CString on a std::string member, m_text. A const char pointer that is an integer
 * resource id loads a string table entry instead of being read as text. Positions from callers are
 * mostly clamped into range rather than rejected; GetAt, SetAt, Truncate and the buffer calls
 * throw through AfxThrowInvalidArgException instead. Case mapping follows code page 1252 rather
 * than the process locale. Collation turns each byte into weighted elements and compares them
 * level by level, and CollationKey writes the same elements out as a byte string.
 */
#include "platform/core/CString.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/core/AfxExceptions.h"
#include "platform/core/NumberText.h"

namespace
{
std::size_t SafeLength(const char* text) noexcept
{
    return text == nullptr ? 0 : std::strlen(text);
}

bool Contains(const char* charSet, char ch) noexcept
{
    // A NUL byte is never counted as a member, since strchr would otherwise match the set's
    // terminator.
    return charSet != nullptr && ch != '\0' && std::strchr(charSet, ch) != nullptr;
}

// Clamps a caller's position into [0, length].
std::size_t ClampPosition(int position, std::size_t length) noexcept
{
    // Negative positions become 0 and positions past the end become the length: position 9 with
    // length 5 gives 5.
    if (position <= 0)
        return 0;
    return std::min(static_cast<std::size_t>(position), length);
}

std::string FormatToString(const char* format, va_list args)
{
    if (format == nullptr)
        AfxThrowInvalidArgException();
    // Number texts of the library never follow the process locale.
    const vx::ScopedCLocale cLocale;
    // The first vsnprintf call only measures the output; it works on a copy because a va_list can
    // be consumed only once and the real pass still needs the original.
    va_list measure;
    va_copy(measure, args);
    const int needed = std::vsnprintf(nullptr, 0, format, measure);
    va_end(measure);
    if (needed < 0)
        AfxThrowInvalidArgException();
    // One extra byte holds the terminator that vsnprintf writes; the resize afterwards drops it.
    std::string result(static_cast<std::size_t>(needed) + 1, '\0');
    std::vsnprintf(result.data(), result.size(), format, args);
    result.resize(static_cast<std::size_t>(needed));
    return result;
}

// --- German collation -----------------------------------------------------
// Each byte becomes one or two collation elements: a primary weight (the base
// letter; all letters after digits and symbols), a secondary weight (0 for the
// plain letter, the folded byte for an accented one) and a tertiary weight (case).
struct CollationElement
{
    unsigned primary;
    unsigned secondary;
    // Set to 1 when ToLower changed the byte, so the upper-case form sorts after the lower-case
    // one.
    unsigned tertiary;
};

// Letter weights start at 256, above every raw byte value that non-letters use as their primary
// weight, so every letter sorts after digits and symbols.
constexpr unsigned kLetterBase = 256;

unsigned LetterWeight(char letter) noexcept
{
    // For example, 'c' gets weight 258.
    return kLetterBase + static_cast<unsigned>(letter - 'a');
}

// The base letters of an accented code page 1252 letter in lower case, or
// nullptr when the byte is not such a letter.
const char* BaseLetters(unsigned char lowerByte) noexcept
{
    switch (lowerByte) {
    case 0xE0: case 0xE1: case 0xE2: case 0xE3: case 0xE4: case 0xE5: return "a";
    case 0xE6: return "ae";
    case 0xE7: return "c";
    case 0xE8: case 0xE9: case 0xEA: case 0xEB: return "e";
    case 0xEC: case 0xED: case 0xEE: case 0xEF: return "i";
    case 0xF0: return "d";
    case 0xF1: return "n";
    case 0xF2: case 0xF3: case 0xF4: case 0xF5: case 0xF6: case 0xF8: return "o";
    case 0xF9: case 0xFA: case 0xFB: case 0xFC: return "u";
    case 0xFD: case 0xFF: return "y";
    case 0xFE: return "th";
    case 0xDF: return "ss";
    case 0x9A: return "s";
    case 0x9C: return "oe";
    case 0x9E: return "z";
    case 0x83: return "f";
    default: return nullptr;
    }
}

void AppendCollationElements(std::vector<CollationElement>& out, char ch)
{
    // Folding to lower case first gives both cases of a letter the same primary and secondary
    // weights; only the tertiary weight keeps them apart.
    const char lower = CString::ToLower(ch);
    const unsigned tertiary = lower != ch ? 1u : 0u;
    const auto lowerByte = static_cast<unsigned char>(lower);
    if (lower >= 'a' && lower <= 'z') {
        out.push_back({LetterWeight(lower), 0, tertiary});
        return;
    }
    // An accented letter takes its base letters' primary weights and its lowered byte as the
    // secondary weight; a two-letter base such as "ss" adds two elements.
    if (const char* base = BaseLetters(lowerByte)) {
        for (const char* letter = base; *letter != '\0'; ++letter)
            out.push_back({LetterWeight(*letter), lowerByte, tertiary});
        return;
    }
    // Any other byte keeps its raw value as the primary weight and takes no accent or case weight.
    out.push_back({static_cast<unsigned char>(ch), 0, 0});
}

std::vector<CollationElement> CollationElements(std::string_view text)
{
    std::vector<CollationElement> elements;
    // This is only a lower bound, since some bytes expand to two elements.
    elements.reserve(text.size());
    for (char ch : text)
        AppendCollationElements(elements, ch);
    return elements;
}

template <typename Projection>
int CompareLevel(const std::vector<CollationElement>& left, const std::vector<CollationElement>& right, Projection weight)
{
    // Elements are compared pairwise first; if one list is a prefix of the other, the shorter
    // sorts first.
    const std::size_t common = std::min(left.size(), right.size());
    for (std::size_t i = 0; i < common; ++i) {
        const unsigned a = weight(left[i]);
        const unsigned b = weight(right[i]);
        if (a != b)
            return a < b ? -1 : 1;
    }
    if (left.size() != right.size())
        return left.size() < right.size() ? -1 : 1;
    return 0;
}

// The levels one after the other, each weight as two bytes one above its
// value and each level closed by two zero bytes, then the text itself: a
// shorter level then sorts first, exactly as CompareLevel has it.
std::string CollationKeyOf(std::string_view text)
{
    const auto elements = CollationElements(text);
    std::string key;
    key.reserve(elements.size() * 6 + 6 + text.size());
    const auto appendLevel = [&](auto weight) {
        for (const CollationElement& element : elements) {
            // Adding 1 means no weight is written as two zero bytes, which leaves 0x0000 free to
            // mark the end of a level; weight 0 is written as 0x00 0x01.
            const unsigned value = weight(element) + 1;
            key += static_cast<char>(value >> 8);
            key += static_cast<char>(value & 0xFF);
        }
        key.append(2, '\0');
    };
    appendLevel([](const CollationElement& e) { return e.primary; });
    appendLevel([](const CollationElement& e) { return e.secondary; });
    appendLevel([](const CollationElement& e) { return e.tertiary; });
    // The raw text comes last and separates texts whose weights are the same on every level.
    key.append(text);
    return key;
}

int CollateTexts(std::string_view left, std::string_view right, bool withCase)
{
    const auto a = CollationElements(left);
    const auto b = CollationElements(right);
    // Accents and case count only when all base letters match: "Bach" against "bach" ties on the
    // primary and secondary levels, and the tertiary level then returns 1.
    if (int result = CompareLevel(a, b, [](const CollationElement& e) { return e.primary; }))
        return result;
    if (int result = CompareLevel(a, b, [](const CollationElement& e) { return e.secondary; }))
        return result;
    // Without case, texts that differ only in case compare equal.
    if (!withCase)
        return 0;
    if (int result = CompareLevel(a, b, [](const CollationElement& e) { return e.tertiary; }))
        return result;
    // Distinct texts never collate equal with case: fall back to the bytes.
    const int bytes = left.compare(right);
    return bytes < 0 ? -1 : (bytes > 0 ? 1 : 0);
}
} // namespace

// --- Construction ------------------------------------------------------------

CString::CString(const char* text)
{
    // IS_INTRESOURCE picks out a pointer value that is really a resource id, and that id is loaded
    // as a string table entry.
    if (text != nullptr && IS_INTRESOURCE(text)) {
        LoadString(static_cast<UINT>(reinterpret_cast<ULONG_PTR>(text)));
        return;
    }
    SetString(text);
}

CString::CString(const unsigned char* text)
    : CString(reinterpret_cast<const char*>(text))
{
}

CString::CString(const char* text, int length)
{
    SetString(text, length);
}

CString::CString(char ch, int repeat)
{
    // A repeat count of zero or less leaves the string empty.
    if (repeat > 0)
        m_text.assign(static_cast<std::size_t>(repeat), ch);
}

CString::CString(std::string_view text)
    : m_text(text)
{
}

CString::CString(const std::string& text)
    : m_text(text)
{
}

CString& CString::operator=(const char* text)
{
    if (text != nullptr && IS_INTRESOURCE(text)) {
        CString loaded;
        loaded.LoadString(static_cast<UINT>(reinterpret_cast<ULONG_PTR>(text)));
        *this = std::move(loaded);
        return *this;
    }
    SetString(text);
    return *this;
}

CString& CString::operator=(const unsigned char* text)
{
    return *this = reinterpret_cast<const char*>(text);
}

CString& CString::operator=(char ch)
{
    m_text.assign(1, ch);
    return *this;
}

void CString::SetString(const char* text)
{
    // The source may point into this very string.
    if (text == nullptr) {
        m_text.clear();
        return;
    }
    // The copy reads the whole source before m_text changes, so a source inside this string stays
    // valid.
    std::string copy(text);
    m_text.swap(copy);
}

void CString::SetString(const char* text, int length)
{
    if (text == nullptr || length <= 0) {
        m_text.clear();
        return;
    }
    // Stop at a NUL inside the given length rather than read past a short text.
    const void* nul = std::memchr(text, '\0', static_cast<std::size_t>(length));
    // The first NUL inside the given length ends the copy: "ab\0cd" with length 5 copies 2 bytes.
    const std::size_t size = nul != nullptr ? static_cast<std::size_t>(static_cast<const char*>(nul) - text)
                                            : static_cast<std::size_t>(length);
    std::string copy(text, size);
    m_text.swap(copy);
}

// --- Access ------------------------------------------------------------------

char CString::GetAt(int index) const
{
    // Index equal to the length is allowed and reads as the terminating '\0'.
    if (index < 0 || index > GetLength())
        AfxThrowInvalidArgException();
    return index == GetLength() ? '\0' : m_text[static_cast<std::size_t>(index)];
}

void CString::SetAt(int index, char ch)
{
    if (index < 0 || index >= GetLength())
        AfxThrowInvalidArgException();
    m_text[static_cast<std::size_t>(index)] = ch;
}

// --- Extraction --------------------------------------------------------------

CString CString::Mid(int first) const
{
    return Mid(first, GetLength());
}

CString CString::Mid(int first, int count) const
{
    // "abcdef" with Mid(2,10) gives start 2, available 4 and length 4, so the result is "cdef"; a
    // negative first becomes 0.
    const std::size_t start = ClampPosition(first, m_text.size());
    const std::size_t available = m_text.size() - start;
    const std::size_t length = count <= 0 ? 0 : std::min(static_cast<std::size_t>(count), available);
    return CString(std::string_view(m_text).substr(start, length));
}

CString CString::Left(int count) const
{
    return CString(std::string_view(m_text).substr(0, ClampPosition(count, m_text.size())));
}

CString CString::Right(int count) const
{
    const std::size_t length = ClampPosition(count, m_text.size());
    // A count above the length gives the whole text; Right(3) of "abcde" gives "cde".
    return CString(std::string_view(m_text).substr(m_text.size() - length));
}

CString CString::SpanIncluding(const char* charSet) const
{
    std::size_t length = 0;
    while (length < m_text.size() && Contains(charSet, m_text[length]))
        ++length;
    return Left(static_cast<int>(length));
}

CString CString::SpanExcluding(const char* charSet) const
{
    std::size_t length = 0;
    while (length < m_text.size() && !Contains(charSet, m_text[length]))
        ++length;
    return Left(static_cast<int>(length));
}

CString CString::Tokenize(const char* delimiters, int& start) const
{
    // A start of -1 or past the end returns empty and keeps start at -1, which tells the caller
    // the tokens are finished.
    if (start < 0 || start >= GetLength()) {
        start = -1;
        return CString();
    }
    auto position = static_cast<std::size_t>(start);
    if (delimiters == nullptr || *delimiters == '\0') {
        // Without delimiters the rest is the one token; moving to the end makes
        // the next call finish instead of returning the same text forever.
        start = GetLength();
        return CString(std::string_view(m_text).substr(position));
    }
    // Leading delimiters are skipped; if only delimiters remain, the token run ends.
    while (position < m_text.size() && Contains(delimiters, m_text[position]))
        ++position;
    if (position >= m_text.size()) {
        start = -1;
        return CString();
    }
    std::size_t end = position;
    while (end < m_text.size() && !Contains(delimiters, m_text[end]))
        ++end;
    // Start moves past the delimiter that ended the token: "a,b" yields "a" with start 2, then "b"
    // with start 3, then empty with start -1.
    start = static_cast<int>(std::min(end + 1, m_text.size()));
    return CString(std::string_view(m_text).substr(position, end - position));
}

// --- Search ------------------------------------------------------------------

int CString::Find(char ch, int start) const noexcept
{
    // A start equal to the length finds nothing here, while the substring form below still accepts
    // it.
    if (start >= GetLength())
        return -1;
    const std::size_t found = m_text.find(ch, ClampPosition(start, m_text.size()));
    return found == std::string::npos ? -1 : static_cast<int>(found);
}

int CString::Find(const char* sub, int start) const noexcept
{
    if (sub == nullptr || start > GetLength())
        return -1;
    const std::size_t found = m_text.find(sub, ClampPosition(start, m_text.size()));
    return found == std::string::npos ? -1 : static_cast<int>(found);
}

int CString::ReverseFind(char ch) const noexcept
{
    const std::size_t found = m_text.rfind(ch);
    return found == std::string::npos ? -1 : static_cast<int>(found);
}

int CString::FindOneOf(const char* charSet) const noexcept
{
    // An empty or null set matches nothing.
    if (charSet == nullptr || *charSet == '\0')
        return -1;
    const std::size_t found = m_text.find_first_of(charSet);
    return found == std::string::npos ? -1 : static_cast<int>(found);
}

// --- Modification ------------------------------------------------------------

int CString::Replace(char oldChar, char newChar)
{
    // Equal characters return 0 even when they occur in the text.
    if (oldChar == newChar)
        return 0;
    int count = 0;
    for (char& ch : m_text) {
        if (ch == oldChar) {
            ch = newChar;
            ++count;
        }
    }
    return count;
}

int CString::Replace(const char* oldText, const char* newText)
{
    const std::size_t oldLength = SafeLength(oldText);
    // An empty search text would match at one position forever, because the position never
    // advances, so it returns 0.
    if (oldLength == 0)
        return 0;
    const std::string from(oldText, oldLength);
    const std::string to(newText == nullptr ? "" : newText);
    std::string result;
    int count = 0;
    std::size_t position = 0;
    for (;;) {
        const std::size_t found = m_text.find(from, position);
        if (found == std::string::npos)
            break;
        result.append(m_text, position, found - position);
        result += to;
        // The search resumes after the match, so matches never overlap and inserted text is not
        // searched again: replacing "aa" in "aaa" makes one replacement.
        position = found + oldLength;
        ++count;
    }
    // With no match, m_text is left untouched.
    if (count == 0)
        return 0;
    result.append(m_text, position, std::string::npos);
    m_text.swap(result);
    return count;
}

int CString::Remove(char ch)
{
    const auto newEnd = std::remove(m_text.begin(), m_text.end(), ch);
    // std::remove packs the kept bytes to the front; the leftover tail length is the number
    // removed.
    const auto count = static_cast<int>(m_text.end() - newEnd);
    m_text.erase(newEnd, m_text.end());
    return count;
}

int CString::Insert(int index, char ch)
{
    // An out-of-range index is clamped, so a large index appends at the end; the return value is
    // the new length.
    m_text.insert(ClampPosition(index, m_text.size()), 1, ch);
    return GetLength();
}

int CString::Insert(int index, const char* text)
{
    if (text != nullptr) {
        // Copying first keeps a source inside this string valid while the insert runs.
        const std::string copy(text);
        m_text.insert(ClampPosition(index, m_text.size()), copy);
    }
    return GetLength();
}

int CString::Delete(int index, int count)
{
    const std::size_t start = ClampPosition(index, m_text.size());
    if (count > 0 && start < m_text.size())
        m_text.erase(start, std::min(static_cast<std::size_t>(count), m_text.size() - start));
    return GetLength();
}

bool CString::IsSpace(char ch) noexcept
{
    // Only these six ASCII characters count as white space, whatever the locale.
    return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\r' || ch == '\v' || ch == '\f';
}

CString& CString::Trim()
{
    // The right side is trimmed first; the result is the same either way.
    return TrimRight().TrimLeft();
}

CString& CString::Trim(char target)
{
    return TrimRight(target).TrimLeft(target);
}

CString& CString::Trim(const char* targets)
{
    return TrimRight(targets).TrimLeft(targets);
}

CString& CString::TrimLeft()
{
    std::size_t start = 0;
    while (start < m_text.size() && IsSpace(m_text[start]))
        ++start;
    m_text.erase(0, start);
    return *this;
}

CString& CString::TrimLeft(char target)
{
    std::size_t start = 0;
    while (start < m_text.size() && m_text[start] == target)
        ++start;
    m_text.erase(0, start);
    return *this;
}

CString& CString::TrimLeft(const char* targets)
{
    std::size_t start = 0;
    while (start < m_text.size() && Contains(targets, m_text[start]))
        ++start;
    m_text.erase(0, start);
    return *this;
}

CString& CString::TrimRight()
{
    std::size_t end = m_text.size();
    while (end > 0 && IsSpace(m_text[end - 1]))
        --end;
    m_text.resize(end);
    return *this;
}

CString& CString::TrimRight(char target)
{
    std::size_t end = m_text.size();
    while (end > 0 && m_text[end - 1] == target)
        --end;
    m_text.resize(end);
    return *this;
}

CString& CString::TrimRight(const char* targets)
{
    std::size_t end = m_text.size();
    while (end > 0 && Contains(targets, m_text[end - 1]))
        --end;
    m_text.resize(end);
    return *this;
}

char CString::ToUpper(char ch) noexcept
{
    const auto byte = static_cast<unsigned char>(ch);
    if (byte >= 'a' && byte <= 'z')
        return static_cast<char>(byte - 0x20);
    switch (byte) {
    case 0x9A: return static_cast<char>(0x8A); // š
    case 0x9C: return static_cast<char>(0x8C); // œ
    case 0x9E: return static_cast<char>(0x8E); // ž
    case 0xFF: return static_cast<char>(0x9F); // ÿ
    default: break;
    }
    // à..þ except ÷; ß has no capital in the code page and stays.
    if (byte >= 0xE0 && byte <= 0xFE && byte != 0xF7)
        return static_cast<char>(byte - 0x20);
    // Bytes with no upper-case partner in the ranges above are returned as they are.
    return ch;
}

char CString::ToLower(char ch) noexcept
{
    const auto byte = static_cast<unsigned char>(ch);
    if (byte >= 'A' && byte <= 'Z')
        return static_cast<char>(byte + 0x20);
    switch (byte) {
    case 0x8A: return static_cast<char>(0x9A); // Š
    case 0x8C: return static_cast<char>(0x9C); // Œ
    case 0x8E: return static_cast<char>(0x9E); // Ž
    case 0x9F: return static_cast<char>(0xFF); // Ÿ
    default: break;
    }
    // À..Þ except ×.
    if (byte >= 0xC0 && byte <= 0xDE && byte != 0xD7)
        return static_cast<char>(byte + 0x20);
    return ch;
}

CString& CString::MakeUpper()
{
    for (char& ch : m_text)
        ch = ToUpper(ch);
    return *this;
}

CString& CString::MakeLower()
{
    for (char& ch : m_text)
        ch = ToLower(ch);
    return *this;
}

CString& CString::MakeReverse()
{
    std::reverse(m_text.begin(), m_text.end());
    return *this;
}

void CString::Append(const char* text)
{
    if (text != nullptr) {
        const std::string copy(text);
        m_text += copy;
    }
}

void CString::Append(const char* text, int length)
{
    CString part(text, length);
    m_text += part.m_text;
}

void CString::Truncate(int length)
{
    if (length < 0)
        AfxThrowInvalidArgException();
    if (static_cast<std::size_t>(length) < m_text.size())
        m_text.resize(static_cast<std::size_t>(length));
}

// --- Comparison --------------------------------------------------------------

int CString::Compare(const char* other) const noexcept
{
    const std::string_view right(other == nullptr ? "" : other);
    const int result = std::string_view(m_text).compare(right);
    // The result is reduced to -1, 0 or 1.
    return result < 0 ? -1 : (result > 0 ? 1 : 0);
}

int CString::CompareNoCase(const char* other) const noexcept
{
    const std::string_view right(other == nullptr ? "" : other);
    const std::size_t common = std::min(m_text.size(), right.size());
    for (std::size_t i = 0; i < common; ++i) {
        // The lowered bytes are compared unsigned, so bytes above 0x7F sort after ASCII.
        const auto a = static_cast<unsigned char>(ToLower(m_text[i]));
        const auto b = static_cast<unsigned char>(ToLower(right[i]));
        if (a != b)
            return a < b ? -1 : 1;
    }
    if (m_text.size() != right.size())
        return m_text.size() < right.size() ? -1 : 1;
    return 0;
}

int CString::Collate(const char* other) const noexcept
{
    // Building the element vectors can throw; since the method is noexcept, a failure falls back
    // to a plain byte comparison.
    try {
        return CollateTexts(m_text, other == nullptr ? "" : other, true);
    } catch (...) {
        return Compare(other);
    }
}

std::string CString::CollationKey(std::string_view text)
{
    return CollationKeyOf(text);
}

int CString::CollateNoCase(const char* other) const noexcept
{
    try {
        return CollateTexts(m_text, other == nullptr ? "" : other, false);
    } catch (...) {
        return CompareNoCase(other);
    }
}

// --- Formatting --------------------------------------------------------------

void CString::Format(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    // va_end must also run when formatting throws, so the exception is caught, va_end is called
    // and the exception is rethrown.
    try {
        m_text = FormatToString(format, args);
    } catch (...) {
        va_end(args);
        throw;
    }
    va_end(args);
}

void CString::Format(UINT formatId, ...)
{
    CString format;
    // An id whose string cannot be loaded throws rather than formatting an empty pattern.
    if (!format.LoadString(formatId))
        AfxThrowInvalidArgException();
    va_list args;
    va_start(args, formatId);
    try {
        m_text = FormatToString(format.GetString(), args);
    } catch (...) {
        va_end(args);
        throw;
    }
    va_end(args);
}

void CString::FormatV(const char* format, va_list args)
{
    // The caller owns the va_list, including va_start and va_end; the list is consumed here.
    m_text = FormatToString(format, args);
}

void CString::AppendFormat(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    try {
        m_text += FormatToString(format, args);
    } catch (...) {
        va_end(args);
        throw;
    }
    va_end(args);
}

void CString::AppendFormatV(const char* format, va_list args)
{
    m_text += FormatToString(format, args);
}

// --- Buffer ------------------------------------------------------------------

char* CString::GetBuffer(int minLength)
{
    if (minLength < 0)
        AfxThrowInvalidArgException();
    // The string grows with NUL bytes to reach minLength, but it is never shrunk.
    if (static_cast<std::size_t>(minLength) > m_text.size())
        m_text.resize(static_cast<std::size_t>(minLength), '\0');
    return m_text.data();
}

char* CString::GetBufferSetLength(int length)
{
    if (length < 0)
        AfxThrowInvalidArgException();
    // Unlike GetBuffer, this sets the length exactly, shrinking the string when needed.
    m_text.resize(static_cast<std::size_t>(length), '\0');
    return m_text.data();
}

void CString::ReleaseBuffer(int newLength)
{
    if (newLength < 0) {
        // A negative length keeps the text up to the first NUL the caller wrote.
        m_text.resize(std::strlen(m_text.c_str()));
        return;
    }
    // A length above the current size keeps the current size, so releasing the buffer never grows
    // the string.
    m_text.resize(std::min(static_cast<std::size_t>(newLength), m_text.size()));
}

void CString::Preallocate(int length)
{
    // Only capacity is reserved; the length stays the same.
    if (length > 0)
        m_text.reserve(static_cast<std::size_t>(length));
}

// --- Concatenation -----------------------------------------------------------

CString operator+(const CString& left, const CString& right)
{
    CString result(left);
    result += right;
    return result;
}

CString operator+(const CString& left, const char* right)
{
    CString result(left);
    // A null right operand is ignored, so the result equals left.
    result.Append(right);
    return result;
}

CString operator+(const char* left, const CString& right)
{
    CString result(left);
    result += right;
    return result;
}

CString operator+(const CString& left, char right)
{
    CString result(left);
    result += right;
    return result;
}

CString operator+(char left, const CString& right)
{
    CString result(left);
    result += right;
    return result;
}
