/*
 * Converts between characters and keys in both directions: KeyFor turns a character into a virtual
 * key and a flag for the shifted column, and CharacterFor turns a key plus modifier states back
 * into a character. ScanCode and IsExtended give the hardware code and extended flag for a key.
 * Letters and keypad digits are worked out by arithmetic on their codes. The main-row digits and
 * every other character key come from the shared kSymbolKeys table, so editing one row changes
 * both directions at once.
 */
#include "platform/ui/internal/KeyboardLayout.h"

#include "platform/ui/UiConstants.h"

namespace vx::ui
{
namespace
{
// One table row: the key, the character it types without Shift and the character it types with
// Shift.
struct KeyCharacters
{
    UINT virtualKey;
    unsigned char plain;
    unsigned char shifted;
};

// Keys whose characters are not simply their letter or digit.
constexpr KeyCharacters kSymbolKeys[] = {
    {'0', '0', '='},  {'1', '1', '!'},  {'2', '2', '"'},  {'3', '3', 0xA7}, {'4', '4', '$'},
    {'5', '5', '%'},  {'6', '6', '&'},  {'7', '7', '/'},  {'8', '8', '('},  {'9', '9', ')'},
    {VK_OEM_4, 0xDF, '?'},          // ß ?
    {VK_OEM_6, 0xB4, '`'},          // ´ `
    {VK_OEM_1, 0xFC, 0xDC},         // ü Ü
    {VK_OEM_PLUS, '+', '*'},
    {VK_OEM_3, 0xF6, 0xD6},         // ö Ö
    {VK_OEM_7, 0xE4, 0xC4},         // ä Ä
    {VK_OEM_2, '#', '\''},
    {VK_OEM_5, '^', 0xB0},          // ^ °
    {VK_OEM_102, '<', '>'},
    {VK_OEM_COMMA, ',', ';'},
    {VK_OEM_PERIOD, '.', ':'},
    {VK_OEM_MINUS, '-', '_'},
    {VK_SPACE, ' ', ' '},
    {VK_RETURN, '\r', '\r'},
    {VK_TAB, '\t', '\t'},
    {VK_BACK, '\b', '\b'},
    {VK_ESCAPE, 0x1B, 0x1B},
    {VK_MULTIPLY, '*', '*'},
    {VK_ADD, '+', '+'},
    {VK_SUBTRACT, '-', '-'},
    {VK_DIVIDE, '/', '/'},
    {VK_DECIMAL, ',', ','},         // the German keypad gives a comma
};

// Only ASCII letters count, so the table bytes above 0x7F, such as the umlauts, are found through
// the table lookup instead.
bool IsLetter(unsigned char ch)
{
    return (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z');
}
}

KeyboardLayout::Stroke KeyboardLayout::KeyFor(unsigned char character)
{
    // A letter maps to its upper-case key code, and the flag is set only for upper case: 'q' gives
    // key 'Q' unshifted, while 'Q' gives key 'Q' shifted.
    if (IsLetter(character)) {
        const bool upper = character >= 'A' && character <= 'Z';
        return Stroke{static_cast<UINT>(upper ? character : character - 'a' + 'A'), upper};
    }
    // A newline is typed with Return, although the table lists '\r' for that key.
    if (character == '\n')
        return Stroke{VK_RETURN, false};
    // Rows are scanned in table order and the first match wins, with the plain column checked
    // before the shifted one, so '/' comes out as Shift+7 and '*' as Shift plus the plus key.
    for (const auto& key : kSymbolKeys) {
        if (key.virtualKey >= VK_MULTIPLY && key.virtualKey <= VK_DECIMAL)
            continue;    // the main block is preferred over the keypad
        if (key.plain == character)
            return Stroke{key.virtualKey, false};
        if (key.shifted == character)
            return Stroke{key.virtualKey, true};
    }
    return Stroke{};
}

unsigned char KeyboardLayout::CharacterFor(UINT virtualKey, bool shift, bool capsLock, bool control)
{
    // Ctrl plus a letter gives codes 1 to 26 (Ctrl+A is 1, Ctrl+Z is 26). Otherwise Shift and Caps
    // Lock cancel each other, so Shift with Caps Lock on types lower case.
    if (virtualKey >= 'A' && virtualKey <= 'Z') {
        if (control)
            return static_cast<unsigned char>(virtualKey - 'A' + 1);
        const bool upper = shift != capsLock;
        return static_cast<unsigned char>(upper ? virtualKey : virtualKey - 'A' + 'a');
    }
    // Keypad digits ignore Shift and Caps Lock and give 0 with Ctrl.
    if (virtualKey >= VK_NUMPAD0 && virtualKey <= VK_NUMPAD9)
        return control ? 0 : static_cast<unsigned char>('0' + virtualKey - VK_NUMPAD0);
    if (control) {
        // Control gives the classic control characters only for these keys.
        if (virtualKey == VK_RETURN)
            return '\n';
        if (virtualKey == VK_BACK)
            return 0x7F;
        if (virtualKey == VK_ESCAPE)
            return 0x1B;
        return 0;
    }
    for (const auto& key : kSymbolKeys) {
        if (key.virtualKey != virtualKey)
            continue;
        // Caps lock also shifts the umlaut keys.
        const bool umlaut = key.plain == 0xFC || key.plain == 0xF6 || key.plain == 0xE4;
        // Other rows ignore Caps Lock: Caps Lock plus '1' still types '1', while Caps Lock plus
        // the ü key gives Ü.
        const bool shifted = umlaut ? shift != capsLock : shift;
        return shifted ? key.shifted : key.plain;
    }
    return 0;
}

UINT KeyboardLayout::ScanCode(UINT virtualKey)
{
    // Searched linearly, and unlisted keys give 0. The navigation keys share their values with the
    // keypad digits (Home and keypad 7 give the same code), and IsExtended is what tells them
    // apart.
    static constexpr struct { UINT vk; UINT scan; } kScan[] = {
        {VK_ESCAPE, 0x01}, {'1', 0x02}, {'2', 0x03}, {'3', 0x04}, {'4', 0x05}, {'5', 0x06}, {'6', 0x07},
        {'7', 0x08}, {'8', 0x09}, {'9', 0x0A}, {'0', 0x0B}, {VK_OEM_4, 0x0C}, {VK_OEM_6, 0x0D}, {VK_BACK, 0x0E},
        {VK_TAB, 0x0F}, {'Q', 0x10}, {'W', 0x11}, {'E', 0x12}, {'R', 0x13}, {'T', 0x14}, {'Z', 0x15},
        {'U', 0x16}, {'I', 0x17}, {'O', 0x18}, {'P', 0x19}, {VK_OEM_1, 0x1A}, {VK_OEM_PLUS, 0x1B},
        {VK_RETURN, 0x1C}, {VK_CONTROL, 0x1D}, {'A', 0x1E}, {'S', 0x1F}, {'D', 0x20}, {'F', 0x21},
        {'G', 0x22}, {'H', 0x23}, {'J', 0x24}, {'K', 0x25}, {'L', 0x26}, {VK_OEM_3, 0x27}, {VK_OEM_7, 0x28},
        {VK_OEM_5, 0x29}, {VK_SHIFT, 0x2A}, {VK_OEM_2, 0x2B}, {'Y', 0x2C}, {'X', 0x2D}, {'C', 0x2E},
        {'V', 0x2F}, {'B', 0x30}, {'N', 0x31}, {'M', 0x32}, {VK_OEM_COMMA, 0x33}, {VK_OEM_PERIOD, 0x34},
        {VK_OEM_MINUS, 0x35}, {VK_MULTIPLY, 0x37}, {VK_MENU, 0x38}, {VK_SPACE, 0x39}, {VK_CAPITAL, 0x3A},
        {VK_F1, 0x3B}, {VK_F2, 0x3C}, {VK_F3, 0x3D}, {VK_F4, 0x3E}, {VK_F5, 0x3F}, {VK_F6, 0x40},
        {VK_F7, 0x41}, {VK_F8, 0x42}, {VK_F9, 0x43}, {VK_F10, 0x44}, {VK_NUMLOCK, 0x45}, {VK_SCROLL, 0x46},
        {VK_HOME, 0x47}, {VK_UP, 0x48}, {VK_PRIOR, 0x49}, {VK_SUBTRACT, 0x4A}, {VK_LEFT, 0x4B},
        {VK_RIGHT, 0x4D}, {VK_ADD, 0x4E}, {VK_END, 0x4F}, {VK_DOWN, 0x50}, {VK_NEXT, 0x51},
        {VK_INSERT, 0x52}, {VK_DELETE, 0x53}, {VK_OEM_102, 0x56}, {VK_F11, 0x57}, {VK_F12, 0x58},
        {VK_NUMPAD7, 0x47}, {VK_NUMPAD8, 0x48}, {VK_NUMPAD9, 0x49}, {VK_NUMPAD4, 0x4B}, {VK_NUMPAD5, 0x4C},
        {VK_NUMPAD6, 0x4D}, {VK_NUMPAD1, 0x4F}, {VK_NUMPAD2, 0x50}, {VK_NUMPAD3, 0x51}, {VK_NUMPAD0, 0x52},
        {VK_DECIMAL, 0x53}, {VK_DIVIDE, 0x35}, {VK_APPS, 0x5D},
    };
    for (const auto& entry : kScan) {
        if (entry.vk == virtualKey)
            return entry.scan;
    }
    return 0;
}

bool KeyboardLayout::IsExtended(UINT virtualKey)
{
    // True for the navigation block and keypad divide, whose ScanCode values equal those of keypad
    // digits or the minus key, and for the right Ctrl, right Alt and menu keys.
    switch (virtualKey) {
    case VK_INSERT: case VK_DELETE: case VK_HOME: case VK_END: case VK_PRIOR: case VK_NEXT:
    case VK_LEFT: case VK_RIGHT: case VK_UP: case VK_DOWN: case VK_DIVIDE: case VK_RCONTROL:
    case VK_RMENU: case VK_APPS:
        return true;
    default:
        return false;
    }
}
}
