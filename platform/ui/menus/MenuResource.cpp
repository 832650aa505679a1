/*
 * Turns the text of a MENU resource into a menu. ParseMenu splits the text into trimmed lines,
 * skips blank lines and lines starting with '#', and feeds the rest in order to a MenuBuilder.
 * VARIANT lines pick a popup of the root menu by number. ITEM, SEPARATOR and POPUP lines add to
 * the innermost open popup, and END closes one nested popup. The first bad line makes the whole
 * parse fail, and the builder destroys what it had built; LoadMenuA and LoadMenuFromText both
 * report that as ERROR_INVALID_DATA.
 */
#include <charconv>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Cp1252.h"
#include "platform/core/Resources.h"
#include "platform/sys/WinError.h"
#include "platform/ui/MenuApi.h"

// LoadMenuA: the text form of a menu resource, built into a menu whose
// popup n holds variant n.

namespace
{
// VARIANT numbers run from 0 to 255, and the root gets one popup for each number up to the largest
// one used.
constexpr int kMaxVariants = 256;
// A POPUP is refused once the open stack, the variant included, already holds more than this many
// menus.
constexpr size_t kMaxNesting = 16;

// Only spaces and tabs are stripped from the front, but a trailing carriage return is also
// stripped, so text with CRLF line ends parses the same as LF.
std::string_view Trim(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
        text.remove_suffix(1);
    return text;
}

// Splits the first word off `rest`.
std::string_view Word(std::string_view& rest)
{
    // Leading blanks go first, and the word ends at the next space or tab, which `rest` keeps: "
    // ITEM 5" yields "ITEM" and leaves " 5". An empty or all-blank `rest` yields an empty word,
    // which callers treat as the end of the line.
    rest = Trim(rest);
    const size_t end = rest.find_first_of(" \t");
    const std::string_view word = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end);
    return word;
}

// Parses the whole word as a decimal number. "12x" fails because from_chars stops before 'x', and
// values out of range for long fail through the error code. A leading '-' is accepted, so callers
// check the range themselves.
bool Number(std::string_view word, long& value)
{
    if (word.empty())
        return false;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    return error == std::errc() && end == word.data() + word.size();
}

// A quoted UTF-8 text with the escapes \t, \" and \\ (any other escaped
// character stands for itself), taken off the front of `rest`.
bool Quoted(std::string_view& rest, std::string& out)
{
    rest = Trim(rest);
    if (rest.empty() || rest.front() != '"')
        return false;
    // Escapes are resolved into a UTF-8 buffer, which is passed to vx::cp1252::FromUtf8 only when
    // the closing quote is found. A missing closing quote, or a backslash as the very last
    // character, fails and leaves `out` untouched.
    std::string utf8;
    for (size_t i = 1; i < rest.size(); ++i) {
        if (rest[i] == '"') {
            rest = rest.substr(i + 1);
            out = vx::cp1252::FromUtf8(utf8);
            return true;
        }
        if (rest[i] != '\\') {
            utf8 += rest[i];
            continue;
        }
        if (++i >= rest.size())
            return false;
        // For example, backslash-t gives a tab and backslash-q gives q.
        utf8 += rest[i] == 't' ? '\t' : rest[i];
    }
    return false;
}

// The state words after a text; false for any other word.
bool StateWords(std::string_view rest, UINT allowed, UINT& flags)
{
    // Every remaining word must be a state word; an empty tail succeeds with `flags` unchanged.
    // CHECKED counts only when `allowed` has MF_CHECKED, so POPUP lines reject it, while GRAYED is
    // taken on both ITEM and POPUP lines.
    for (std::string_view word = Word(rest); !word.empty(); word = Word(rest)) {
        if (word == "CHECKED" && (allowed & MF_CHECKED))
            flags |= MF_CHECKED;
        else if (word == "GRAYED")
            flags |= MF_GRAYED;
        else
            return false;
    }
    return true;
}

// Owns m_root until Finish hands it over. On any earlier exit the destructor destroys it, and
// DestroyMenu takes its popups with it.
class MenuBuilder
{
public:
    ~MenuBuilder()
    {
        if (m_root != nullptr)
            DestroyMenu(m_root);
    }

    bool Line(std::string_view line)
    {
        std::string_view rest = line;
        const std::string_view keyword = Word(rest);
        if (keyword == "VARIANT")
            return Variant(rest);
        if (m_open.empty())
            return false;   // items before the first variant
        if (keyword == "ITEM")
            return Item(rest);
        // SEPARATOR and END take no operands; anything after them fails the line.
        if (keyword == "SEPARATOR")
            return Trim(rest).empty() && AppendMenuA(m_open.back(), MF_SEPARATOR, 0, nullptr);
        if (keyword == "POPUP")
            return Popup(rest);
        if (keyword == "END")
            return Trim(rest).empty() && m_open.size() > 1 && (m_open.pop_back(), true);
        return false;
    }

    // The finished menu, now the caller's; null when a popup was left open.
    HMENU Finish()
    {
        // Also null when no VARIANT line was ever seen.
        if (m_root == nullptr || m_open.size() > 1)
            return nullptr;
        HMENU root = m_root;
        m_root = nullptr;
        return root;
    }

private:
    bool Variant(std::string_view rest)
    {
        long number = 0;
        // A new VARIANT is refused while a POPUP is still open. Naming a variant seen before
        // reopens its popup, and further items are added after its existing ones.
        if (m_open.size() > 1 || !Number(Word(rest), number) || !Trim(rest).empty() || number < 0
            || number >= kMaxVariants)
            return false;
        if (m_root == nullptr)
            m_root = CreateMenu();
        // Variants left out stay empty popups, so GetSubMenu(n) is variant n.
        while (GetMenuItemCount(m_root) <= number)
            AppendMenuA(m_root, MF_POPUP, reinterpret_cast<UINT_PTR>(CreatePopupMenu()), "");
        m_open.assign(1, GetSubMenu(m_root, static_cast<int>(number)));
        return true;
    }

    bool Item(std::string_view rest)
    {
        long id = 0;
        std::string text;
        UINT flags = MF_STRING;
        // Ids must be 1 to 65535. For example, ITEM 7 "&Open" CHECKED appends a string item with
        // id 7 that starts checked.
        if (!Number(Word(rest), id) || id <= 0 || id > 0xFFFF || !Quoted(rest, text)
            || !StateWords(rest, MF_CHECKED, flags))
            return false;
        return AppendMenuA(m_open.back(), flags, static_cast<UINT_PTR>(id), text.c_str()) != FALSE;
    }

    bool Popup(std::string_view rest)
    {
        std::string text;
        UINT flags = MF_POPUP;
        // The popup is created only after the line has parsed, and it is destroyed again if
        // appending fails, so no unattached popup is left behind.
        if (m_open.size() > kMaxNesting || !Quoted(rest, text) || !StateWords(rest, 0, flags))
            return false;
        HMENU sub = CreatePopupMenu();
        if (!AppendMenuA(m_open.back(), flags, reinterpret_cast<UINT_PTR>(sub), text.c_str())) {
            DestroyMenu(sub);
            return false;
        }
        m_open.push_back(sub);
        return true;
    }

    HMENU m_root = nullptr;
    std::vector<HMENU> m_open;   // the variant, then each POPUP not yet closed by END
};

HMENU ParseMenu(std::string_view text)
{
    MenuBuilder builder;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        // Lines are split at '\n' and trimmed; a last line without a newline is still handled.
        const std::string_view line = Trim(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        // Returning here leaves the partial root to the builder's destructor, which destroys it.
        if (!line.empty() && line.front() != '#' && !builder.Line(line))
            return nullptr;
    }
    return builder.Finish();
}
}

HMENU LoadMenuA(HINSTANCE instance, LPCSTR name)
{
    std::size_t size = 0;
    // A null instance lets AfxFindResourceHandle choose the module that holds the MENU resource.
    HINSTANCE module = instance != nullptr ? instance : AfxFindResourceHandle(name, "MENU");
    const unsigned char* data = VxFindResourceData(module, name, "MENU", &size);
    if (data == nullptr) {
        SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
        return nullptr;
    }
    HMENU menu = ParseMenu(std::string_view(reinterpret_cast<const char*>(data), size));
    // A missing resource and unparsable text get different last-error codes.
    if (menu == nullptr)
        SetLastError(ERROR_INVALID_DATA);
    return menu;
}

namespace vx::ui
{
HMENU LoadMenuFromText(const char* text, size_t length)
{
    // A null text returns null without setting a last-error code.
    if (text == nullptr)
        return nullptr;
    HMENU menu = ParseMenu(std::string_view(text, length));
    if (menu == nullptr)
        SetLastError(ERROR_INVALID_DATA);
    return menu;
}
}
