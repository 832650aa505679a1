/*
 * Stores typed settings as text. Each writer formats its value into a string and hands it to
 * WriteSetting. Each reader gets text from ReadSetting, parses it, and returns its default when
 * the text is empty. Without a registry key (m_pszRegistryKey null), both go to CWinApp's profile
 * functions; with one, they go to a CVxProfileString addressed by SettingPath, where root -1 means
 * m_nDefaultRoot. Arrays use "count, v1, v2" text parsed by ParseCountedList, and list controls
 * are saved as numbered entries. The global functions use INI files under m_strGlobalSettingsDir.
 */
#include <cstdlib>
#include <cstring>

#include "frame/VXAppBase.h"
#include "platform/core/NumberText.h"
#include "platform/sys/PrivateProfile.h"
#include "platform/ui/MessageApi.h"
#include "platform/ui/UiConstants.h"
#include "profile/CVxProfileInt.h"
#include "profile/CVxProfileString.h"

namespace
{
// Position of the n-th occurrence of a character; -1 when there is none.
int FindNth(const CString& text, char ch, int n)
{
    // Each search starts one past the last hit. Example: FindNth("1.2.3", '.', 2) finds 1, then 3;
    // asking for a third dot gives -1.
    int position = -1;
    for (int i = 0; i < n; ++i) {
        position = text.Find(ch, position + 1);
        if (position < 0)
            return -1;
    }
    return position;
}

int CountOf(const CString& text, char ch)
{
    int count = 0;
    for (int i = 0; i < text.GetLength(); ++i)
        count += text[i] == ch ? 1 : 0;
    return count;
}

// Counted lists: "count, v1, v2, ...". The array is never made larger than the
// values the text holds, so a damaged count cannot ask for gigabytes.
template <typename Array, typename Element>
int ParseCountedList(const CString& text, Array& values, int maxCount)
{
    // Empty text returns 0 and leaves the caller's array untouched; every later exit clears it
    // first.
    if (text.IsEmpty())
        return 0;
    values.RemoveAll();
    const int firstComma = text.Find(',');
    // Text without a comma, such as the "0" written for an empty array, counts as success with an
    // empty array.
    if (firstComma < 0)
        return 1;
    // atol reads the leading count. Example: "5, 1, 2, 3, 4, 5" with maxCount 2 keeps only the
    // first two values and returns 1.
    long count = std::atol(text.Left(firstComma));
    if (maxCount > 0 && count > maxCount)
        count = maxCount;
    if (count < 1)
        return 0;
    const int present = CountOf(text, ',');
    // The size is the smaller of the count and the commas present. Example: "3, 10, 20" gives size
    // 2, stores 10 and 20, then finds no third comma and returns 0, before any index past the
    // array is used.
    values.SetSize(count <= present ? count : present);
    int position = firstComma;
    for (long i = 0; i < count; ++i) {
        if (position < 0)
            return 0;
        // atol skips the space after each comma, so ", 10" reads as 10; narrowing to WORD keeps
        // only the low bits of larger numbers.
        values[i] = static_cast<Element>(std::atol(text.GetString() + position + 1));
        position = text.Find(',', position + 1);
    }
    return 1;
}
}

CString CVXAppBase::SettingPath(LPCSTR section, LPCSTR entry, int root) const
{
    // Example: root -1 with m_nDefaultRoot 1, section "Main" and entry "Size" gives
    // "HKLM\Main\Size"; any root other than 1 gives HKCU.
    const int effectiveRoot = root == -1 ? m_nDefaultRoot : root;
    CString path = effectiveRoot == 1 ? "HKLM\\" : "HKCU\\";
    path += section != nullptr ? section : "";
    path += "\\";
    path += entry != nullptr ? entry : "";
    return path;
}

CString CVXAppBase::ReadSetting(LPCSTR section, LPCSTR entry, int root, LPCSTR defaultValue)
{
    // A missing section or entry returns the default, or an empty string when the default is null,
    // without touching any store.
    if (section == nullptr || entry == nullptr)
        return CString(defaultValue != nullptr ? defaultValue : "");
    if (m_pszRegistryKey == nullptr)
        return CWinApp::GetProfileString(section, entry, defaultValue != nullptr ? defaultValue : "");
    CVxProfileString item(SettingPath(section, entry, root), defaultValue, 0);
    item.Load();
    return CString(static_cast<const char*>(item));
}

BOOL CVXAppBase::WriteSetting(LPCSTR section, LPCSTR entry, LPCSTR text, int root)
{
    // Null or empty text is refused with FALSE and nothing is written, so an empty string can
    // never replace a stored value through these functions.
    if (section == nullptr || entry == nullptr || text == nullptr || *text == '\0')
        return FALSE;
    if (m_pszRegistryKey == nullptr)
        return CWinApp::WriteProfileString(section, entry, text);
    CVxProfileString item(SettingPath(section, entry, root), "", 0);
    item = text;
    return item.Save() ? TRUE : FALSE;
}

int CVXAppBase::GetProfileIntA(LPCSTR section, LPCSTR entry, int defaultValue, int root)
{
    // Null section or entry returns the default; without a registry key the value comes from
    // CWinApp::GetProfileInt, otherwise from a CVxProfileInt at the same path the other readers
    // use.
    if (m_pszRegistryKey == nullptr || section == nullptr || entry == nullptr)
        return section != nullptr && entry != nullptr
                   ? static_cast<int>(CWinApp::GetProfileInt(section, entry, defaultValue))
                   : defaultValue;
    CVxProfileInt item(SettingPath(section, entry, root), defaultValue, 0);
    item.Load();
    return static_cast<int>(static_cast<long>(item));
}

BOOL CVXAppBase::WriteProfileInt(LPCSTR section, LPCSTR entry, int value, int root)
{
    // Ints are written as decimal text through the long writer; nothing is stored as a binary
    // number.
    return WriteProfileLong(section, entry, value, root);
}

CString CVXAppBase::GetProfileStringA(LPCSTR section, LPCSTR entry, LPCSTR defaultValue, int root)
{
    return ReadSetting(section, entry, root, defaultValue);
}

BOOL CVXAppBase::WriteProfileStringA(LPCSTR section, LPCSTR entry, LPCSTR value, int root)
{
    return WriteSetting(section, entry, value, root);
}

long CVXAppBase::GetProfileLong(LPCSTR section, LPCSTR entry, long defaultValue, int root)
{
    const CString text = ReadSetting(section, entry, root, "");
    // atol gives 0 for text that does not start with a number, so such text yields 0 rather than
    // the default.
    return text.IsEmpty() ? defaultValue : std::atol(text);
}

BOOL CVXAppBase::WriteProfileLong(LPCSTR section, LPCSTR entry, long value, int root)
{
    CString text;
    text.Format("%ld", value);
    return WriteSetting(section, entry, text, root);
}

unsigned long CVXAppBase::GetProfileColorref(LPCSTR section, LPCSTR entry, unsigned long defaultValue, int root)
{
    const CString text = ReadSetting(section, entry, root, "");
    // Read back from the signed decimal the writer stores. Example: 0x00FF0000 is stored as
    // "16711680".
    return text.IsEmpty() ? defaultValue : static_cast<unsigned long>(std::atol(text));
}

BOOL CVXAppBase::WriteProfileColorref(LPCSTR section, LPCSTR entry, unsigned long value, int root)
{
    CString text;
    text.Format("%ld", static_cast<long>(value));
    return WriteSetting(section, entry, text, root);
}

double CVXAppBase::GetProfileFloat(LPCSTR section, LPCSTR entry, double defaultValue, int root)
{
    const CString text = ReadSetting(section, entry, root, "");
    if (text.IsEmpty())
        return defaultValue;
    // Stored with a point ("%lf"); read the same way whatever the locale.
    double value = 0;
    // value starts at 0, the result returned if ParseDWord... ParseDouble leaves it unchanged.
    vx::ParseDouble(text.GetString(), value);
    return value;
}

BOOL CVXAppBase::WriteProfileFloat(LPCSTR section, LPCSTR entry, double value, int root)
{
    CString text;
    text.Format("%lf", value);
    return WriteSetting(section, entry, text, root);
}

VX_DATE CVXAppBase::ParseProfileDate(const CString& text)
{
    VX_DATE date {};
    const int firstDot = FindNth(text, '.', 1);
    const int secondDot = FindNth(text, '.', 2);
    if (firstDot < 0 || secondDot < 0)
        return date;
    const int day = std::atoi(text.Left(firstDot));
    const int month = std::atoi(text.Mid(firstDot + 1, secondDot - firstDot - 1));
    int year = std::atoi(text.Mid(secondDot + 1));
    // Two-digit years are put in the 1900s. Example: "3.4.98" gives 3 April 1998.
    if (year >= 0 && year < 100)
        year += 1900;
    // Numbers that name no date would wrap in the packed fields and become
    // some other date: they give the zero date instead.
    if (day < 1 || day > 31 || month < 1 || month > 12 || year < 1800 || year > 3000)
        return date;
    const CDate candidate(static_cast<short>(day), static_cast<short>(month), static_cast<short>(year));
    // The date is also refused when CDate holds a day other than the one parsed.
    if (!candidate.IstGueltig() || candidate.m_bTag != day)
        return date;
    date.m_bTag = static_cast<unsigned char>(day);
    date.m_bMonat = static_cast<unsigned char>(month);
    date.m_uiJahr = static_cast<unsigned short>(year);
    return date;
}

VX_DATE CVXAppBase::GetProfileDate(LPCSTR section, LPCSTR entry, VX_DATE defaultValue, int root)
{
    const CString text = ReadSetting(section, entry, root, "");
    return text.IsEmpty() ? defaultValue : ParseProfileDate(text);
}

CDate CVXAppBase::GetProfileDate(LPCSTR section, LPCSTR entry, const CDate& defaultValue, int root)
{
    return CDate(GetProfileDate(section, entry, static_cast<VX_DATE>(defaultValue), root));
}

BOOL CVXAppBase::WriteProfileDate(LPCSTR section, LPCSTR entry, VX_DATE value, int root)
{
    return WriteProfileDate(section, entry, CDate(value), root);
}

BOOL CVXAppBase::WriteProfileDate(LPCSTR section, LPCSTR entry, const CDate& value, int root)
{
    char text[32] = {};
    // The date is written in CDate's text form 4; the reader above accepts it only if that form
    // separates day, month and year with dots.
    value.String(text, sizeof text, 4);
    return WriteSetting(section, entry, text, root);
}

int CVXAppBase::ParseWordArray(const CString& text, CWordArray& values, int maxCount)
{
    return ParseCountedList<CWordArray, WORD>(text, values, maxCount);
}

int CVXAppBase::ParseDWordArray(const CString& text, CDWordArray& values, int maxCount)
{
    return ParseCountedList<CDWordArray, DWORD>(text, values, maxCount);
}

int CVXAppBase::GetProfileWordArray(LPCSTR section, LPCSTR entry, CWordArray& values, int maxCount, int root)
{
    return ParseWordArray(ReadSetting(section, entry, root, ""), values, maxCount);
}

BOOL CVXAppBase::WriteProfileWordArray(LPCSTR section, LPCSTR entry, const CWordArray& values, int root)
{
    CString text;
    // Example: a word array {7, 9} is stored as "2, 7, 9", the count first, as ParseCountedList
    // expects.
    text.Format("%d", static_cast<int>(values.GetSize()));
    for (INT_PTR i = 0; i < values.GetSize(); ++i)
        text.AppendFormat(", %d", static_cast<int>(values[i]));
    return WriteSetting(section, entry, text, root);
}

int CVXAppBase::GetProfileDWordArray(LPCSTR section, LPCSTR entry, CDWordArray& values, int maxCount, int root)
{
    return ParseDWordArray(ReadSetting(section, entry, root, ""), values, maxCount);
}

BOOL CVXAppBase::WriteProfileDWordArray(LPCSTR section, LPCSTR entry, const CDWordArray& values, int root)
{
    CString text;
    text.Format("%d", static_cast<int>(values.GetSize()));
    for (INT_PTR i = 0; i < values.GetSize(); ++i)
        text.AppendFormat(", %ld", static_cast<long>(values[i]));
    return WriteSetting(section, entry, text, root);
}

int CVXAppBase::WriteProfileList(LPCSTR section, LPCSTR prefix, CWnd* control, int isCombo, int maxEntries, int root)
{
    if (control == nullptr || control->GetSafeHwnd() == nullptr)
        return 0;
    const CString entryPrefix = prefix != nullptr ? prefix : "";
    int written = 0;
    // The entry number is taken from the count of successful writes, so the names stay prefix1,
    // prefix2, ... without gaps even when a write fails. maxEntries -1 means no limit.
    auto write = [&](const CString& text) {
        if (maxEntries != -1 && written >= maxEntries)
            return;
        CString entry;
        entry.Format("%s%d", entryPrefix.GetString(), written + 1);
        if (WriteSetting(section, entry, text, root))
            ++written;
    };
    CString editText;
    if (isCombo) {
        // For a combo box, the edit text is saved first as entry 1. List items equal to it are
        // skipped later, so it is stored only once.
        control->GetWindowText(editText);
        if (!editText.IsEmpty())
            write(editText);
    }
    const UINT countMessage = isCombo ? CB_GETCOUNT : LB_GETCOUNT;
    const UINT lengthMessage = isCombo ? CB_GETLBTEXTLEN : LB_GETTEXTLEN;
    const UINT textMessage = isCombo ? CB_GETLBTEXT : LB_GETTEXT;
    const LRESULT count = control->SendMessage(countMessage, 0, 0);
    for (LRESULT i = 0; i < count; ++i) {
        const LRESULT length = control->SendMessage(lengthMessage, static_cast<WPARAM>(i), 0);
        if (length <= 0)
            continue;
        CString item;
        const LRESULT got = control->SendMessage(textMessage, static_cast<WPARAM>(i),
                                                 reinterpret_cast<LPARAM>(item.GetBuffer(static_cast<int>(length) + 1)));
        // The string's length is set to the count of characters the control copied, or to 0 when
        // the call fails and returns a negative value.
        item.ReleaseBuffer(got >= 0 ? static_cast<int>(got) : 0);
        if (item.IsEmpty() || (isCombo && item == editText))
            continue;
        write(item);
    }
    return written;
}

int CVXAppBase::GetProfileList(LPCSTR section, LPCSTR prefix, CWnd* control, int isCombo, int maxEntries,
                               int selectFirst, int root)
{
    if (control == nullptr || control->GetSafeHwnd() == nullptr)
        return 0;
    const CString entryPrefix = prefix != nullptr ? prefix : "";
    CString first;
    int read = 0;
    // Reading stops at the first missing or empty numbered entry; maxEntries 0 reads nothing, and
    // -1 reads until such an entry.
    while (maxEntries == -1 || read < maxEntries) {
        CString entry;
        entry.Format("%s%d", entryPrefix.GetString(), read + 1);
        const CString value = ReadSetting(section, entry, root, "");
        if (value.IsEmpty())
            break;
        control->SendMessage(isCombo ? CB_ADDSTRING : LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(value.GetString()));
        if (read == 0)
            first = value;
        ++read;
    }
    if (selectFirst && read > 0)
        control->SendMessage(isCombo ? CB_SELECTSTRING : LB_SELECTSTRING, static_cast<WPARAM>(-1),
                             reinterpret_cast<LPARAM>(first.GetString()));
    return read;
}

CString CVXAppBase::GlobalFilePath(LPCSTR file) const
{
    CString path = m_strGlobalSettingsDir;
    if (file == nullptr)
        return path;
    // A separator is added only when the directory is not empty and does not already end in one.
    // Example: "settings" and "app.ini" give "settings\app.ini"; a null file gives the directory
    // alone.
    if (!path.IsEmpty() && path[path.GetLength() - 1] != '\\' && path[path.GetLength() - 1] != '/')
        path += '\\';
    return path + file;
}

long CVXAppBase::GetGlobalLong(LPCSTR file, LPCSTR section, LPCSTR entry, long defaultValue)
{
    CString fallback;
    // The default is passed as text, so a missing entry is returned as the default through the
    // same atol.
    fallback.Format("%ld", defaultValue);
    char buffer[32] = {};
    GetPrivateProfileStringA(section, entry, fallback, buffer, sizeof buffer, GlobalFilePath(file));
    return std::atol(buffer);
}

CString CVXAppBase::GetGlobalString(LPCSTR file, LPCSTR section, LPCSTR entry, LPCSTR defaultValue)
{
    // A value of 256 characters or more comes back cut to fit the buffer.
    char buffer[256] = {};
    GetPrivateProfileStringA(section, entry, defaultValue != nullptr ? defaultValue : "", buffer, sizeof buffer,
                             GlobalFilePath(file));
    return CString(buffer);
}

BOOL CVXAppBase::WriteGlobalLong(LPCSTR file, LPCSTR section, LPCSTR entry, long value)
{
    CString text;
    text.Format("%ld", value);
    return WritePrivateProfileStringA(section, entry, text, GlobalFilePath(file));
}

BOOL CVXAppBase::WriteGlobalString(LPCSTR file, LPCSTR section, LPCSTR entry, LPCSTR value)
{
    return WritePrivateProfileStringA(section, entry, value, GlobalFilePath(file));
}
