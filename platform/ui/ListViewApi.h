/*
 * Declares the report-view list control for callers: its class name, style bits, message and
 * notification codes, and the structures those messages carry. Each message is LVM_FIRST plus an
 * offset and each notification counts down from LVN_FIRST. Every structure that takes data has a
 * mask or flags field saying which of its fields count, so a caller fills the mask together with
 * those fields. Only the ANSI forms exist; each plain name is a typedef or macro for the A form.
 */
#pragma once

// The list-view control ("SysListView32") in report view: columns with a
// header row drawn by the control itself, items with sub-items, selection,
// and the notifications it sends its parent. Values are those callers rely on.

#include "platform/core/WinTypes.h"
#include "platform/ui/UiStructs.h"

#define WC_LISTVIEWA "SysListView32"
#define WC_LISTVIEW WC_LISTVIEWA

// Colours the control resolves itself (LVM_SETBKCOLOR, LVM_SETTEXTCOLOR).
#ifndef CLR_NONE
#define CLR_NONE    0xFFFFFFFF
// Both colours are defined together, and only when CLR_NONE is not yet defined, so an earlier
// definition of CLR_NONE also keeps this CLR_DEFAULT out.
#define CLR_DEFAULT 0xFF000000
#endif

// Styles.
#define LVS_ICON            0x0000
// The four view values share the two low bits and exclude each other: test (style & LVS_TYPEMASK)
// == LVS_REPORT rather than a single bit, since LVS_LIST is 0x0003 and would also pass a test for
// bit 0x0001.
#define LVS_REPORT          0x0001
#define LVS_SMALLICON       0x0002
#define LVS_LIST            0x0003
#define LVS_TYPEMASK        0x0003
#define LVS_SINGLESEL       0x0004
#define LVS_SHOWSELALWAYS   0x0008
#define LVS_NOCOLUMNHEADER  0x4000
#define LVS_NOSORTHEADER    0x8000

// Extended styles (LVM_SETEXTENDEDLISTVIEWSTYLE).
#define LVS_EX_GRIDLINES     0x00000001
#define LVS_EX_FULLROWSELECT 0x00000020

// Messages.
#define LVM_FIRST                    0x1000
// Offsets from LVM_FIRST, so LVM_SETBKCOLOR is 0x1001 and LVM_SETSELECTIONMARK is 0x1043.
#define LVM_GETBKCOLOR               (LVM_FIRST + 0)
#define LVM_SETBKCOLOR               (LVM_FIRST + 1)
#define LVM_GETITEMCOUNT             (LVM_FIRST + 4)
#define LVM_GETITEMA                 (LVM_FIRST + 5)
#define LVM_SETITEMA                 (LVM_FIRST + 6)
#define LVM_INSERTITEMA              (LVM_FIRST + 7)
#define LVM_DELETEITEM               (LVM_FIRST + 8)
#define LVM_DELETEALLITEMS           (LVM_FIRST + 9)
#define LVM_GETNEXTITEM              (LVM_FIRST + 12)
#define LVM_FINDITEMA                (LVM_FIRST + 13)
#define LVM_GETITEMRECT              (LVM_FIRST + 14)
#define LVM_HITTEST                  (LVM_FIRST + 18)
#define LVM_ENSUREVISIBLE            (LVM_FIRST + 19)
#define LVM_SCROLL                   (LVM_FIRST + 20)
#define LVM_GETCOLUMNA               (LVM_FIRST + 25)
#define LVM_SETCOLUMNA               (LVM_FIRST + 26)
#define LVM_INSERTCOLUMNA            (LVM_FIRST + 27)
#define LVM_DELETECOLUMN             (LVM_FIRST + 28)
#define LVM_GETCOLUMNWIDTH           (LVM_FIRST + 29)
#define LVM_SETCOLUMNWIDTH           (LVM_FIRST + 30)
#define LVM_GETHEADER                (LVM_FIRST + 31)
#define LVM_GETTEXTCOLOR             (LVM_FIRST + 35)
#define LVM_SETTEXTCOLOR             (LVM_FIRST + 36)
#define LVM_GETTEXTBKCOLOR           (LVM_FIRST + 37)
#define LVM_SETTEXTBKCOLOR           (LVM_FIRST + 38)
#define LVM_GETTOPINDEX              (LVM_FIRST + 39)
#define LVM_GETCOUNTPERPAGE          (LVM_FIRST + 40)
#define LVM_SETITEMSTATE             (LVM_FIRST + 43)
#define LVM_GETITEMSTATE             (LVM_FIRST + 44)
#define LVM_GETITEMTEXTA             (LVM_FIRST + 45)
#define LVM_SETITEMTEXTA             (LVM_FIRST + 46)
#define LVM_SORTITEMS                (LVM_FIRST + 48)
#define LVM_GETSELECTEDCOUNT         (LVM_FIRST + 50)
#define LVM_SETEXTENDEDLISTVIEWSTYLE (LVM_FIRST + 54)
#define LVM_GETEXTENDEDLISTVIEWSTYLE (LVM_FIRST + 55)
#define LVM_GETSUBITEMRECT           (LVM_FIRST + 56)
#define LVM_SUBITEMHITTEST           (LVM_FIRST + 57)
#define LVM_GETSELECTIONMARK         (LVM_FIRST + 66)
#define LVM_SETSELECTIONMARK         (LVM_FIRST + 67)

// Notifications (WM_NOTIFY codes).
#define LVN_FIRST          (0U - 100U)
// LVN_FIRST wraps in unsigned arithmetic to 0U - 100U, and the codes count downward from it:
// LVN_ITEMCHANGED is 0U - 101U and LVN_KEYDOWN is 0U - 155U.
#define LVN_ITEMCHANGING   (LVN_FIRST - 0)
#define LVN_ITEMCHANGED    (LVN_FIRST - 1)
#define LVN_INSERTITEM     (LVN_FIRST - 2)
#define LVN_DELETEITEM     (LVN_FIRST - 3)
#define LVN_DELETEALLITEMS (LVN_FIRST - 4)
#define LVN_COLUMNCLICK    (LVN_FIRST - 8)
#define LVN_KEYDOWN        (LVN_FIRST - 55)

// Columns.
#define LVCF_FMT     0x0001
#define LVCF_WIDTH   0x0002
#define LVCF_TEXT    0x0004
#define LVCF_SUBITEM 0x0008
#define LVCF_ORDER   0x0020

#define LVCFMT_LEFT     0x0000
#define LVCFMT_RIGHT    0x0001
#define LVCFMT_CENTER   0x0002
// The alignment is the low two bits of fmt, so (fmt & LVCFMT_JUSTIFYMASK) for fmt 0x0002 gives
// LVCFMT_CENTER.
#define LVCFMT_JUSTIFYMASK 0x0003

#define LVSCW_AUTOSIZE           (-1)
// Negative widths passed as the column width in place of a pixel count.
#define LVSCW_AUTOSIZE_USEHEADER (-2)

// Only the fields whose LVCF_ bit is set in mask are read or filled; with LVCF_TEXT, cchTextMax
// bounds pszText when text is fetched.
struct LVCOLUMNA
{
    UINT mask;
    int fmt;
    int cx;
    LPSTR pszText;
    int cchTextMax;
    int iSubItem;
    int iImage;
    int iOrder;
};
typedef LVCOLUMNA LVCOLUMN;
typedef LVCOLUMNA* LPLVCOLUMNA;
typedef LVCOLUMNA* LPLVCOLUMN;

// Items.
#define LVIF_TEXT   0x0001
#define LVIF_IMAGE  0x0002
#define LVIF_PARAM  0x0004
#define LVIF_STATE  0x0008

#define LVIS_FOCUSED  0x0001
#define LVIS_SELECTED 0x0002

#define LVNI_ALL      0x0000
#define LVNI_FOCUSED  0x0001
#define LVNI_SELECTED 0x0002
#define LVNI_ABOVE    0x0100
#define LVNI_BELOW    0x0200

#define LVIR_BOUNDS 0
#define LVIR_ICON   1
#define LVIR_LABEL  2

// A marker pointer value, not an address: compare pszText against it and never read through it.
#define LPSTR_TEXTCALLBACKA ((LPSTR)-1L)

// mask picks the valid fields with LVIF_ bits; with LVIF_STATE, only the bits also set in
// stateMask are meant, so state 0 with stateMask LVIS_SELECTED names a selection that is clear.
struct LVITEMA
{
    UINT mask;
    int iItem;
    int iSubItem;
    UINT state;
    UINT stateMask;
    LPSTR pszText;
    int cchTextMax;
    int iImage;
    LPARAM lParam;
    int iIndent;
};
typedef LVITEMA LVITEM;
typedef LVITEMA* LPLVITEMA;
typedef LVITEMA* LPLVITEM;

// Hit tests.
#define LVHT_NOWHERE        0x0001
#define LVHT_ONITEMICON     0x0002
#define LVHT_ONITEMLABEL    0x0004
#define LVHT_ONITEMSTATEICON 0x0008
#define LVHT_ONITEM         (LVHT_ONITEMICON | LVHT_ONITEMLABEL | LVHT_ONITEMSTATEICON)
#define LVHT_ABOVE          0x0008
#define LVHT_BELOW          0x0010
#define LVHT_TORIGHT        0x0020
#define LVHT_TOLEFT         0x0040

// pt is the point to test; flags takes LVHT_ bits, and iItem and iSubItem name what lies there.
struct LVHITTESTINFO
{
    POINT pt;
    UINT flags;
    int iItem;
    int iSubItem;
    int iGroup;
};
typedef LVHITTESTINFO* LPLVHITTESTINFO;

// Finding items.
#define LVFI_PARAM   0x0001
#define LVFI_STRING  0x0002
#define LVFI_PARTIAL 0x0008
#define LVFI_WRAP    0x0020

// flags chooses whether psz or lParam is matched; LVFI_PARTIAL goes with LVFI_STRING to match a
// leading part of the text.
struct LVFINDINFOA
{
    UINT flags;
    LPCSTR psz;
    LPARAM lParam;
    POINT pt;
    UINT vkDirection;
};
typedef LVFINDINFOA LVFINDINFO;

// Compares two items by their data (LVM_SORTITEMS): negative, zero, positive.
typedef int (*PFNLVCOMPARE)(LPARAM first, LPARAM second, LPARAM sortData);

// LVN_ITEMCHANGING, LVN_ITEMCHANGED, LVN_INSERTITEM, LVN_DELETEITEM,
// LVN_DELETEALLITEMS, LVN_COLUMNCLICK.
struct NMLISTVIEW
{
    // NMHDR comes first so the lParam of WM_NOTIFY can be read as an NMHDR, its code checked, and
    // then the same pointer read as this structure.
    NMHDR hdr;
    int iItem;
    int iSubItem;
    UINT uNewState;
    UINT uOldState;
    UINT uChanged;
    POINT ptAction;
    LPARAM lParam;
};
typedef NMLISTVIEW* LPNMLISTVIEW;

// NM_CLICK, NM_DBLCLK, NM_RCLICK.
struct NMITEMACTIVATE
{
    // Same fields in the same order as NMLISTVIEW, plus uKeyFlags at the end, so code reading only
    // the shared fields can use either structure.
    NMHDR hdr;
    int iItem;
    int iSubItem;
    UINT uNewState;
    UINT uOldState;
    UINT uChanged;
    POINT ptAction;
    LPARAM lParam;
    UINT uKeyFlags;
};
typedef NMITEMACTIVATE* LPNMITEMACTIVATE;

// LVN_KEYDOWN.
struct NMLVKEYDOWN
{
    NMHDR hdr;
    WORD wVKey;
    UINT flags;
};
typedef NMLVKEYDOWN* LPNMLVKEYDOWN;
