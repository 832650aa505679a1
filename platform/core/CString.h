#pragma once

#include <compare>
#include <concepts>
#include <cstdarg>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/core/BasicTypes.h"
#include "platform/core/VxHostExport.h"

// The system's string: 8-bit text in code page 1252. Positions and lengths are
// `int` as callers expect; arguments out of range are clamped the way callers
// of the classic string class rely on, and never read or write outside the text.
// Case mapping and comparison without case know the code page's letters
// (umlauts, accented letters, Š, Œ, Ž, Ÿ) and do not depend on the C locale.
class VXHOST_API CString
{
public:
    CString() = default;
    CString(const CString&) = default;
    CString(CString&&) noexcept = default;
    // A null pointer makes an empty string; a resource id made with
    // MAKEINTRESOURCE loads that string through the resource chain.
    CString(const char* text);
    CString(const unsigned char* text);
    CString(const char* text, int length);
    CString(char ch, int repeat = 1);
    explicit CString(std::string_view text);
    explicit CString(const std::string& text);
    ~CString() = default;

    CString& operator=(const CString&) = default;
    CString& operator=(CString&&) noexcept = default;
    CString& operator=(const char* text);
    CString& operator=(const unsigned char* text);
    CString& operator=(char ch);

    // Length and access
    int GetLength() const noexcept { return static_cast<int>(m_text.size()); }
    bool IsEmpty() const noexcept { return m_text.empty(); }
    void Empty() noexcept { m_text.clear(); }
    // Reading at GetLength() yields the terminating NUL; anything else outside
    // the text throws CInvalidArgException.
    char GetAt(int index) const;
    void SetAt(int index, char ch);
    template <std::integral Index>
    char operator[](Index index) const { return GetAt(static_cast<int>(ClampIndex(index))); }
    operator LPCSTR() const noexcept { return m_text.c_str(); }
    LPCSTR GetString() const noexcept { return m_text.c_str(); }
    const std::string& Std() const noexcept { return m_text; }
    std::string_view View() const noexcept { return m_text; }

    // Extraction
    CString Mid(int first) const;
    CString Mid(int first, int count) const;
    CString Left(int count) const;
    CString Right(int count) const;
    CString SpanIncluding(const char* charSet) const;
    CString SpanExcluding(const char* charSet) const;
    // Returns the next token from `start` on and moves `start` behind its
    // delimiter; at the end `start` becomes -1 and the result is empty.
    CString Tokenize(const char* delimiters, int& start) const;

    // Search; -1 when absent.
    int Find(char ch, int start = 0) const noexcept;
    int Find(const char* sub, int start = 0) const noexcept;
    int ReverseFind(char ch) const noexcept;
    int FindOneOf(const char* charSet) const noexcept;

    // Modification; the counting ones return the number of changes or the new length.
    int Replace(char oldChar, char newChar);
    int Replace(const char* oldText, const char* newText);
    int Remove(char ch);
    int Insert(int index, char ch);
    int Insert(int index, const char* text);
    int Delete(int index, int count = 1);
    CString& Trim();
    CString& Trim(char target);
    CString& Trim(const char* targets);
    CString& TrimLeft();
    CString& TrimLeft(char target);
    CString& TrimLeft(const char* targets);
    CString& TrimRight();
    CString& TrimRight(char target);
    CString& TrimRight(const char* targets);
    CString& MakeUpper();
    CString& MakeLower();
    CString& MakeReverse();
    void Append(const char* text);
    void Append(const char* text, int length);
    void Append(const CString& text) { m_text += text.m_text; }
    void AppendChar(char ch) { m_text += ch; }
    void SetString(const char* text);
    void SetString(const char* text, int length);
    void Truncate(int length);

    // Comparison: negative, zero or positive.
    int Compare(const char* other) const noexcept;
    int CompareNoCase(const char* other) const noexcept;
    // German dictionary order: umlauts and accented letters sort with their
    // base letter, ß as "ss", and case decides only between otherwise equal texts.
    int Collate(const char* other) const noexcept;
    int CollateNoCase(const char* other) const noexcept;
    // Bytes whose plain comparison (std::string::compare) orders texts as
    // Collate does, for sorting many texts without collating pairs again and again.
    static std::string CollationKey(std::string_view text);

    // printf formatting. A null format throws CInvalidArgException. String
    // arguments are passed as GetString() (the compiler checks the arguments).
    void Format(const char* format, ...) __attribute__((format(printf, 2, 3)));
    void Format(UINT formatId, ...);
    void FormatV(const char* format, va_list args) __attribute__((format(printf, 2, 0)));
    void AppendFormat(const char* format, ...) __attribute__((format(printf, 2, 3)));
    void AppendFormatV(const char* format, va_list args) __attribute__((format(printf, 2, 0)));

    // Direct buffer access. The buffer holds at least `minLength` bytes plus a
    // NUL; ReleaseBuffer(-1) takes the length up to the first NUL, a given length
    // is clamped to the buffer.
    char* GetBuffer(int minLength = 0);
    char* GetBufferSetLength(int length);
    void ReleaseBuffer(int newLength = -1);
    void ReleaseBufferSetLength(int newLength) { ReleaseBuffer(newLength); }
    void FreeExtra() { m_text.shrink_to_fit(); }
    int GetAllocLength() const noexcept { return static_cast<int>(m_text.capacity()); }
    void Preallocate(int length);

    // Loads the string resource `id` through the resource chain; FALSE (and the
    // string unchanged) when no module has it.
    BOOL LoadString(UINT id);
    BOOL LoadString(HINSTANCE module, UINT id);

    // Concatenation
    CString& operator+=(const CString& other) { m_text += other.m_text; return *this; }
    CString& operator+=(const char* text) { Append(text); return *this; }
    CString& operator+=(char ch) { m_text += ch; return *this; }
    CString& operator+=(unsigned char ch) { m_text += static_cast<char>(ch); return *this; }

    friend VXHOST_API CString operator+(const CString& left, const CString& right);
    friend VXHOST_API CString operator+(const CString& left, const char* right);
    friend VXHOST_API CString operator+(const char* left, const CString& right);
    friend VXHOST_API CString operator+(const CString& left, char right);
    friend VXHOST_API CString operator+(char left, const CString& right);

    friend bool operator==(const CString& left, const CString& right) noexcept { return left.m_text == right.m_text; }
    friend bool operator==(const CString& left, const char* right) noexcept { return left.Compare(right) == 0; }
    friend bool operator==(const CString& left, char right) noexcept { return left.m_text.size() == 1 && left.m_text[0] == right; }
    friend std::strong_ordering operator<=>(const CString& left, const CString& right) noexcept { return left.Compare(right.GetString()) <=> 0; }
    friend std::strong_ordering operator<=>(const CString& left, const char* right) noexcept { return left.Compare(right) <=> 0; }

    // The code page's case mapping of a single byte.
    static char ToUpper(char ch) noexcept;
    static char ToLower(char ch) noexcept;
    static bool IsSpace(char ch) noexcept;

private:
    template <std::integral Index>
    static long long ClampIndex(Index index) noexcept
    {
        if constexpr (std::is_signed_v<Index>) {
            if (index < 0)
                return -1;
        }
        return static_cast<unsigned long long>(index) > 0x7FFFFFFFull ? 0x7FFFFFFFll : static_cast<long long>(index);
    }

    std::string m_text;
};

typedef CString CStringA;

template <>
struct std::hash<CString>
{
    std::size_t operator()(const CString& text) const noexcept { return std::hash<std::string_view>()(text.View()); }
};

// Free helpers around the string class.
VXHOST_API BOOL AfxLoadString(UINT id, LPSTR buffer, UINT bufferSize);
VXHOST_API BOOL AfxLoadString(UINT id, CString& text);
