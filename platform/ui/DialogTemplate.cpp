/*
 * Turns a line-based text description of a dialog into a DialogTemplate, and caches templates
 * loaded from resources. Parse walks the text line by line and splits each statement with
 * Tokenize. It converts the words with ParseInt, ParseId, ParseStyle and Unquote, filling a local
 * template that replaces the result only when every line is accepted. Style words are looked up in
 * a fixed name table or read as numbers, and ids in a small table of standard button ids. Load
 * finds the resource bytes, parses them the first time, and keeps the result keyed by the data
 * address, so later calls share one const template.
 */
#include "platform/core/MisuseReport.h"
#include "platform/ui/DialogTemplate.h"

#include <cctype>
#include <charconv>
#include <cstdio>
#include <map>
#include <mutex>

#include "platform/core/Cp1252.h"
#include "platform/core/Resources.h"
#include "platform/sys/MessageBox.h"
#include "platform/ui/UiConstants.h"

namespace vx::ui
{
namespace
{
// Built on first use and kept for the life of the program; the keys are views of string literals,
// so they never dangle. Lookups are exact and case-sensitive. Window, extended, dialog and control
// style names share this one table, so any of them is accepted in STYLE, EXSTYLE or a control's
// style.
const std::map<std::string_view, DWORD>& StyleNames()
{
    static const std::map<std::string_view, DWORD> names = {
        {"WS_OVERLAPPED", WS_OVERLAPPED}, {"WS_POPUP", WS_POPUP}, {"WS_CHILD", WS_CHILD},
        {"WS_MINIMIZE", WS_MINIMIZE}, {"WS_VISIBLE", WS_VISIBLE}, {"WS_DISABLED", WS_DISABLED},
        {"WS_CLIPSIBLINGS", WS_CLIPSIBLINGS}, {"WS_CLIPCHILDREN", WS_CLIPCHILDREN}, {"WS_MAXIMIZE", WS_MAXIMIZE},
        {"WS_CAPTION", WS_CAPTION}, {"WS_BORDER", WS_BORDER}, {"WS_DLGFRAME", WS_DLGFRAME},
        {"WS_VSCROLL", WS_VSCROLL}, {"WS_HSCROLL", WS_HSCROLL}, {"WS_SYSMENU", WS_SYSMENU},
        {"WS_THICKFRAME", WS_THICKFRAME}, {"WS_GROUP", WS_GROUP}, {"WS_TABSTOP", WS_TABSTOP},
        {"WS_MINIMIZEBOX", WS_MINIMIZEBOX}, {"WS_MAXIMIZEBOX", WS_MAXIMIZEBOX},
        {"WS_OVERLAPPEDWINDOW", WS_OVERLAPPEDWINDOW}, {"WS_POPUPWINDOW", WS_POPUPWINDOW},
        {"WS_EX_DLGMODALFRAME", WS_EX_DLGMODALFRAME}, {"WS_EX_NOPARENTNOTIFY", WS_EX_NOPARENTNOTIFY},
        {"WS_EX_TOPMOST", WS_EX_TOPMOST}, {"WS_EX_TRANSPARENT", WS_EX_TRANSPARENT},
        {"WS_EX_TOOLWINDOW", WS_EX_TOOLWINDOW}, {"WS_EX_WINDOWEDGE", WS_EX_WINDOWEDGE},
        {"WS_EX_CLIENTEDGE", WS_EX_CLIENTEDGE}, {"WS_EX_CONTEXTHELP", WS_EX_CONTEXTHELP},
        {"WS_EX_RIGHT", WS_EX_RIGHT}, {"WS_EX_CONTROLPARENT", WS_EX_CONTROLPARENT},
        {"WS_EX_STATICEDGE", WS_EX_STATICEDGE}, {"WS_EX_APPWINDOW", WS_EX_APPWINDOW},
        {"DS_ABSALIGN", DS_ABSALIGN}, {"DS_SYSMODAL", DS_SYSMODAL}, {"DS_LOCALEDIT", DS_LOCALEDIT},
        {"DS_SETFONT", DS_SETFONT}, {"DS_MODALFRAME", DS_MODALFRAME}, {"DS_NOIDLEMSG", DS_NOIDLEMSG},
        {"DS_SETFOREGROUND", DS_SETFOREGROUND}, {"DS_3DLOOK", DS_3DLOOK}, {"DS_FIXEDSYS", DS_FIXEDSYS},
        {"DS_CONTROL", DS_CONTROL}, {"DS_CENTER", DS_CENTER}, {"DS_CENTERMOUSE", DS_CENTERMOUSE},
        {"DS_CONTEXTHELP", DS_CONTEXTHELP}, {"DS_SHELLFONT", DS_SHELLFONT},
        {"BS_PUSHBUTTON", BS_PUSHBUTTON}, {"BS_DEFPUSHBUTTON", BS_DEFPUSHBUTTON}, {"BS_CHECKBOX", BS_CHECKBOX},
        {"BS_AUTOCHECKBOX", BS_AUTOCHECKBOX}, {"BS_RADIOBUTTON", BS_RADIOBUTTON}, {"BS_3STATE", BS_3STATE},
        {"BS_AUTO3STATE", BS_AUTO3STATE}, {"BS_GROUPBOX", BS_GROUPBOX}, {"BS_AUTORADIOBUTTON", BS_AUTORADIOBUTTON},
        {"BS_OWNERDRAW", BS_OWNERDRAW}, {"BS_LEFTTEXT", BS_LEFTTEXT}, {"BS_ICON", BS_ICON},
        {"BS_BITMAP", BS_BITMAP}, {"BS_LEFT", BS_LEFT}, {"BS_RIGHT", BS_RIGHT}, {"BS_CENTER", BS_CENTER},
        {"BS_TOP", BS_TOP}, {"BS_BOTTOM", BS_BOTTOM}, {"BS_VCENTER", BS_VCENTER}, {"BS_PUSHLIKE", BS_PUSHLIKE},
        {"BS_MULTILINE", BS_MULTILINE}, {"BS_NOTIFY", BS_NOTIFY}, {"BS_FLAT", BS_FLAT},
        {"ES_LEFT", ES_LEFT}, {"ES_CENTER", ES_CENTER}, {"ES_RIGHT", ES_RIGHT}, {"ES_MULTILINE", ES_MULTILINE},
        {"ES_UPPERCASE", ES_UPPERCASE}, {"ES_LOWERCASE", ES_LOWERCASE}, {"ES_PASSWORD", ES_PASSWORD},
        {"ES_AUTOVSCROLL", ES_AUTOVSCROLL}, {"ES_AUTOHSCROLL", ES_AUTOHSCROLL}, {"ES_NOHIDESEL", ES_NOHIDESEL},
        {"ES_READONLY", ES_READONLY}, {"ES_WANTRETURN", ES_WANTRETURN}, {"ES_NUMBER", ES_NUMBER},
        {"SS_LEFT", SS_LEFT}, {"SS_CENTER", SS_CENTER}, {"SS_RIGHT", SS_RIGHT}, {"SS_ICON", SS_ICON},
        {"SS_BLACKRECT", SS_BLACKRECT}, {"SS_GRAYRECT", SS_GRAYRECT}, {"SS_WHITERECT", SS_WHITERECT},
        {"SS_BLACKFRAME", SS_BLACKFRAME}, {"SS_SIMPLE", SS_SIMPLE}, {"SS_LEFTNOWORDWRAP", SS_LEFTNOWORDWRAP},
        {"SS_OWNERDRAW", SS_OWNERDRAW}, {"SS_BITMAP", SS_BITMAP}, {"SS_ETCHEDFRAME", SS_ETCHEDFRAME},
        {"SS_NOPREFIX", SS_NOPREFIX}, {"SS_NOTIFY", SS_NOTIFY}, {"SS_CENTERIMAGE", SS_CENTERIMAGE},
        {"SS_SUNKEN", SS_SUNKEN}, {"SS_ENDELLIPSIS", SS_ENDELLIPSIS},
        {"CBS_SIMPLE", CBS_SIMPLE}, {"CBS_DROPDOWN", CBS_DROPDOWN}, {"CBS_DROPDOWNLIST", CBS_DROPDOWNLIST},
        {"CBS_OWNERDRAWFIXED", CBS_OWNERDRAWFIXED}, {"CBS_OWNERDRAWVARIABLE", CBS_OWNERDRAWVARIABLE},
        {"CBS_AUTOHSCROLL", CBS_AUTOHSCROLL}, {"CBS_SORT", CBS_SORT}, {"CBS_HASSTRINGS", CBS_HASSTRINGS},
        {"CBS_NOINTEGRALHEIGHT", CBS_NOINTEGRALHEIGHT}, {"CBS_DISABLENOSCROLL", CBS_DISABLENOSCROLL},
        {"LBS_NOTIFY", LBS_NOTIFY}, {"LBS_SORT", LBS_SORT}, {"LBS_NOREDRAW", LBS_NOREDRAW},
        {"LBS_MULTIPLESEL", LBS_MULTIPLESEL}, {"LBS_OWNERDRAWFIXED", LBS_OWNERDRAWFIXED},
        {"LBS_HASSTRINGS", LBS_HASSTRINGS}, {"LBS_USETABSTOPS", LBS_USETABSTOPS},
        {"LBS_NOINTEGRALHEIGHT", LBS_NOINTEGRALHEIGHT}, {"LBS_WANTKEYBOARDINPUT", LBS_WANTKEYBOARDINPUT},
        {"LBS_EXTENDEDSEL", LBS_EXTENDEDSEL}, {"LBS_STANDARD", LBS_STANDARD},
        {"SBS_HORZ", SBS_HORZ}, {"SBS_VERT", SBS_VERT},
        {"UDS_WRAP", UDS_WRAP}, {"UDS_SETBUDDYINT", UDS_SETBUDDYINT}, {"UDS_ALIGNRIGHT", UDS_ALIGNRIGHT},
        {"UDS_ALIGNLEFT", UDS_ALIGNLEFT}, {"UDS_AUTOBUDDY", UDS_AUTOBUDDY}, {"UDS_ARROWKEYS", UDS_ARROWKEYS},
        {"UDS_HORZ", UDS_HORZ}, {"UDS_NOTHOUSANDS", UDS_NOTHOUSANDS},
    };
    return names;
}

// Symbolic control ids accepted by ParseId before it tries a number; IDC_STATIC maps to -1.
const std::map<std::string_view, int>& IdNames()
{
    static const std::map<std::string_view, int> names = {
        {"IDOK", 1}, {"IDCANCEL", 2}, {"IDABORT", 3}, {"IDRETRY", 4}, {"IDIGNORE", 5},
        {"IDYES", 6}, {"IDNO", 7}, {"IDCLOSE", 8}, {"IDHELP", 9}, {"IDC_STATIC", -1},
    };
    return names;
}

// Strips leading and trailing whitespace without copying. The cast to unsigned char keeps
// std::isspace defined for bytes above 127, such as those in UTF-8 text.
std::string_view Trim(std::string_view text)
{
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    return text;
}

// Reads an optional sign, an optional 0x or 0X prefix for hex and an optional trailing L, then
// requires the rest to be digits of that base with nothing left over. The magnitude may be at most
// 0xFFFFFFFF and the sign is applied afterwards: "-0x10L" gives -16 and "4294967295" is accepted,
// while "12abc" and "" are rejected. On failure `value` is left as it was.
bool ParseNumber(std::string_view text, long long& value)
{
    text = Trim(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    int base = 10;
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        base = 16;
        text.remove_prefix(2);
    }
    if (!text.empty() && (text.back() == 'L' || text.back() == 'l'))
        text.remove_suffix(1);
    unsigned long long parsed = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed, base);
    // from_chars alone stops at the first non-digit and would accept "12" out of "12z", so the end
    // pointer must reach the end of the text. An empty remainder, such as a bare sign, is
    // rejected.
    if (error != std::errc() || end != text.data() + text.size() || text.empty() || parsed > 0xFFFFFFFFull)
        return false;
    value = negative ? -static_cast<long long>(parsed) : static_cast<long long>(parsed);
    return true;
}

// Splits a statement into its words; a quoted text is one word (kept with
// its quotes), "|"-joined style expressions are glued into one word.
bool Tokenize(std::string_view line, std::vector<std::string>& words, std::string& error)
{
    std::size_t i = 0;
    while (i < line.size()) {
        if (std::isspace(static_cast<unsigned char>(line[i]))) {
            ++i;
            continue;
        }
        if (line[i] == '"') {
            std::string word = "\"";
            ++i;
            bool closed = false;
            while (i < line.size()) {
                // Example: the text "Say ""hi""" becomes the word "Say "hi" with the opening quote
                // kept as a marker and the closing quote dropped. That is why Unquote removes only
                // the first character.
                if (line[i] == '"' && i + 1 < line.size() && line[i + 1] == '"') {
                    word += '"';   // "" inside a text stands for one quote
                    i += 2;
                    continue;
                }
                if (line[i] == '"') {
                    closed = true;
                    ++i;
                    break;
                }
                word += line[i++];
            }
            // A line ending inside a text fails the whole statement rather than taking the rest of
            // the line as text.
            if (!closed) {
                error = "unterminated text";
                return false;
            }
            words.push_back(word);
            continue;
        }
        // A bare word runs to the next space or quote, so abc"x" yields two words: abc and the
        // quoted x.
        std::string word;
        while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i])) && line[i] != '"')
            word += line[i++];
        // "NOT" belongs to the name after it.
        if (!words.empty() && words.back().size() >= 3
            && words.back().compare(words.back().size() - 3, 3, "NOT") == 0
            && (words.back().size() == 3 || words.back()[words.back().size() - 4] == '|')) {
            // The previous word is "NOT" or ends in "|NOT", so this name is appended after a
            // space. For example, "WS_CHILD|NOT" followed by "WS_VISIBLE" becomes "WS_CHILD|NOT
            // WS_VISIBLE", which ParseStyle splits at "|" and reads as a negated name.
            words.back() += " " + word;
            continue;
        }
        // A word touching a bar is glued to the previous word unless that word is a quoted text.
        // For example, "BS_DEFPUSHBUTTON", "|" and "WS_TABSTOP" become
        // "BS_DEFPUSHBUTTON|WS_TABSTOP", so a spaced style expression counts as one word and
        // CONTROL keeps fixed word positions.
        if (!words.empty() && (word.front() == '|' || (!words.back().empty() && words.back().back() == '|'))
            && words.back().front() != '"')
            words.back() += word;
        else
            words.push_back(word);
    }
    return true;
}

bool IsQuoted(const std::string& word)
{
    return !word.empty() && word.front() == '"';
}

// Drops the leading quote marker kept by Tokenize and converts the file's UTF-8 text to code page
// 1252.
std::string Unquote(const std::string& word)
{
    return vx::cp1252::FromUtf8(std::string_view(word).substr(1));
}

// Accepts a name from IdNames or a number from -32768 to 0xFFFF. This lets both signed ids like -1
// and unsigned 16-bit ids up to 65535 through.
bool ParseId(const std::string& word, int& id)
{
    auto names = IdNames();
    if (auto it = names.find(word); it != names.end()) {
        id = it->second;
        return true;
    }
    long long value = 0;
    if (!ParseNumber(word, value) || value < -32768 || value > 0xFFFF)
        return false;
    id = static_cast<int>(value);
    return true;
}

// Coordinates, sizes and point sizes must fit a signed 16-bit value. "40000" is rejected, while
// "-5" passes here and callers check signs themselves.
bool ParseInt(const std::string& word, int& number)
{
    long long value = 0;
    if (!ParseNumber(word, value) || value < -32768 || value > 32767)
        return false;
    number = static_cast<int>(value);
    return true;
}
}

// Starts from `base`, then applies each "|"-separated part in order, setting its bits, or clearing
// them after "NOT ". Order therefore matters: "WS_VISIBLE | NOT WS_VISIBLE" ends clear and the
// reverse ends set. An empty expression, an empty part between two bars, an unknown name or a
// negative number returns false, while a trailing bar is ignored. On failure `style` may already
// hold the parts before the bad one.
bool DialogTemplate::ParseStyle(std::string_view text, DWORD& style, DWORD base)
{
    style = base;
    text = Trim(text);
    if (text.empty())
        return false;
    while (!text.empty()) {
        const std::size_t bar = text.find('|');
        std::string_view part = Trim(text.substr(0, bar));
        text = bar == std::string_view::npos ? std::string_view() : text.substr(bar + 1);
        bool negate = false;
        // At least one character must follow "NOT ". The name is trimmed, so the space Tokenize
        // inserted and any extra spaces do not matter.
        if (part.size() > 4 && part.substr(0, 4) == "NOT ") {
            negate = true;
            part = Trim(part.substr(4));
        }
        DWORD bits = 0;
        const auto& names = StyleNames();
        if (auto it = names.find(part); it != names.end()) {
            bits = it->second;
        } else {
            long long value = 0;
            if (!ParseNumber(part, value) || value < 0)
                return false;
            bits = static_cast<DWORD>(value);
        }
        style = negate ? (style & ~bits) : (style | bits);
    }
    return true;
}

// Line numbers count every line, blank and comment lines included, so messages match the file; a
// carriage return before each newline is removed by Trim. Statements may come in any order.
// Header, caption, class, font and style statements overwrite earlier ones, while each CONTROL
// adds an item. At least one DIALOG or DIALOGEX line is required, and `result` is assigned only
// after the whole text is accepted, so on failure it keeps its old content.
bool DialogTemplate::Parse(std::string_view text, DialogTemplate& result, std::string* error)
{
    DialogTemplate parsed;
    bool haveHeader = false;
    int lineNumber = 0;
    auto fail = [&](const std::string& why) {
        if (error != nullptr)
            *error = "line " + std::to_string(lineNumber) + ": " + why;
        return false;
    };
    while (!text.empty()) {
        ++lineNumber;
        const std::size_t end = text.find('\n');
        std::string_view line = Trim(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (line.empty() || line.front() == '#' || line.substr(0, 2) == "//")
            continue;
        std::vector<std::string> words;
        std::string why;
        if (!Tokenize(line, words, why))
            return fail(why);
        // The trimmed line is not empty and starts with a non-space, so Tokenize has produced at
        // least one word here.
        const std::string& keyword = words.front();
        // DIALOGEX is read exactly like DIALOG; both need four numbers, and the width and height
        // must not be negative.
        if (keyword == "DIALOG" || keyword == "DIALOGEX") {
            if (words.size() != 5 || !ParseInt(words[1], parsed.x) || !ParseInt(words[2], parsed.y)
                || !ParseInt(words[3], parsed.cx) || !ParseInt(words[4], parsed.cy) || parsed.cx < 0 || parsed.cy < 0)
                return fail("DIALOG needs x y width height");
            haveHeader = true;
        } else if (keyword == "CAPTION" && words.size() == 2 && IsQuoted(words[1])) {
            // A CAPTION or CLASS whose argument is not a single quoted text falls through to the
            // unknown-statement error.
            parsed.caption = Unquote(words[1]);
        } else if (keyword == "CLASS" && words.size() == 2 && IsQuoted(words[1])) {
            parsed.className = Unquote(words[1]);
        } else if (keyword == "STYLE" && words.size() >= 2) {
            // The words are joined again with spaces so ParseStyle sees the whole expression.
            // Parsing starts from zero, so STYLE replaces the default popup style rather than
            // adding to it.
            std::string expression;
            for (std::size_t i = 1; i < words.size(); ++i)
                expression += words[i] + " ";
            if (!ParseStyle(expression, parsed.style))
                return fail("unknown style");
        } else if (keyword == "EXSTYLE" && words.size() >= 2) {
            std::string expression;
            for (std::size_t i = 1; i < words.size(); ++i)
                expression += words[i] + " ";
            if (!ParseStyle(expression, parsed.exStyle))
                return fail("unknown extended style");
        } else if (keyword == "FONT" && words.size() == 3 && IsQuoted(words[2])) {
            // Point sizes from 1 to 72 are accepted, and the font name must be quoted.
            if (!ParseInt(words[1], parsed.pointSize) || parsed.pointSize <= 0 || parsed.pointSize > 72)
                return fail("FONT needs a point size");
            parsed.fontName = Unquote(words[2]);
        } else if (keyword == "CONTROL") {
            // CONTROL "text" id class style x y cx cy [exstyle]
            if (words.size() < 9 || words.size() > 10 || !IsQuoted(words[1]))
                return fail("CONTROL needs \"text\" id class style x y width height [exstyle]");
            // Word positions are: 1 text, 2 id, 3 class, 4 style, 5 to 8 rectangle, and 9 the
            // optional extended style. For example, CONTROL "OK" IDOK BUTTON BS_DEFPUSHBUTTON |
            // WS_TABSTOP 40 80 50 14 has nine words because the style became one word.
            DialogItemTemplate item;
            item.text = Unquote(words[1]);
            // The class may be quoted, for names with spaces, or bare like BUTTON.
            item.className = IsQuoted(words[3]) ? Unquote(words[3]) : words[3];
            if (!ParseId(words[2], item.id))
                return fail("bad control id");
            // Control styles start from WS_VISIBLE, so a control is shown unless its expression
            // clears that bit with NOT WS_VISIBLE.
            if (!ParseStyle(words[4], item.style, WS_VISIBLE))
                return fail("unknown control style");
            if (!ParseInt(words[5], item.x) || !ParseInt(words[6], item.y) || !ParseInt(words[7], item.cx)
                || !ParseInt(words[8], item.cy) || item.cx < 0 || item.cy < 0)
                return fail("bad control rectangle");
            if (words.size() == 10 && !ParseStyle(words[9], item.exStyle))
                return fail("unknown control extended style");
            parsed.items.push_back(std::move(item));
        } else {
            return fail("unknown statement " + keyword);
        }
    }
    // A text holding only blank or comment lines fails here, with a message that carries no line
    // number.
    if (!haveHeader) {
        if (error != nullptr)
            *error = "no DIALOG statement";
        return false;
    }
    result = std::move(parsed);
    return true;
}

// Returns null for a null name, a missing resource or unreadable text. The resource is looked up
// under the textual type "DIALOG" first, then under RT_DIALOG. Only successful parses are cached,
// so a bad resource is reported through ReportMisuse on every call.
std::shared_ptr<const DialogTemplate> DialogTemplate::Load(HINSTANCE instance, LPCSTR name)
{
    if (name == nullptr)
        return nullptr;
    std::size_t size = 0;
    const unsigned char* data = VxFindResourceData(instance, name, "DIALOG", &size);
    if (data == nullptr)
        data = VxFindResourceData(instance, name, RT_DIALOG, &size);
    if (data == nullptr)
        return nullptr;
    // Parsed once per resource: the data lives as long as its module.
    static std::map<const unsigned char*, std::shared_ptr<const DialogTemplate>> cache;
    if (auto it = cache.find(data); it != cache.end())
        return it->second;
    // Parsing into a fresh object means a failed parse leaves nothing in the cache.
    auto parsed = std::make_shared<DialogTemplate>();
    std::string error;
    if (!Parse(std::string_view(reinterpret_cast<const char*>(data), size), *parsed, &error)) {
        vx::ReportMisuse("vxhost: dialog resource cannot be read: %s", error.c_str());
        return nullptr;
    }
    cache.emplace(data, parsed);
    return parsed;
}
}
