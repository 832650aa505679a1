#pragma once

#include <vector>

#include "frame/VxToolExport.h"
#include "platform/core/CPoint.h"
#include "platform/core/CString.h"
#include "platform/core/WinTypes.h"

class CWnd;

// A popup menu that is tracked until the user picks an entry or dismisses
// it (a click elsewhere, Escape). Entries come from a menu resource of the
// library (one variant of it, that is one popup of the loaded menu) or are
// added in code; tracking hands them to the host's TrackPopupMenu, so the
// popup, its keys and its mouse handling are those of every menu. Keyboard
// input is taken by the menu while it is open, so the focus stays where it
// was.
class VXTOOL_API CTrackMenu
{
public:
    struct Item
    {
        UINT id = 0;              // 0: separator, or a submenu when it has entries
        CString text;             // code page 1252; "&" marks the key letter, a tab the shortcut
        bool enabled = true;
        bool checked = false;
        std::vector<Item> submenu;   // the entries of a POPUP of the resource
    };

    // Loads one variant of a menu resource (type "MENU"); false when the
    // resource or the variant is missing or malformed.
    bool LoadMenu(UINT resourceId, int variant);
    // Parses the text form of a menu resource (UTF-8); false when it is
    // malformed or lacks the variant.
    bool LoadFromText(const char* text, size_t length, int variant);
    void AddItem(UINT id, const char* text, bool enabled = true, bool checked = false);
    void AddSeparator();
    void EnableItem(UINT id, bool enabled);
    void CheckItem(UINT id, bool checked);
    const std::vector<Item>& Items() const { return m_items; }

    // Shows the menu with its top-left corner at the screen point (kept on
    // the screen) and runs until it closes. Returns the chosen command, 0
    // when dismissed. The owner's top-level window stays active.
    UINT Track(CPoint screenPoint, CWnd* owner);

    // The items of the menu tracked last (for the owner's tests).
    static const std::vector<Item>& LastTracked();

private:
    std::vector<Item> m_items;
};
