#pragma once

#include "platform/core/CObject.h"
#include "platform/core/VxHostExport.h"
#include "platform/core/WinTypes.h"
#include "platform/ui/UiConstants.h"
#include "platform/ui/UiStructs.h"

// Message maps. A class that handles private (WM_USER + n), registered or
// command messages lists them in a map:
//
//     // header                         // source
//     class CMyCtrl : public CWnd       BEGIN_MESSAGE_MAP(CMyCtrl, CWnd)
//     {                                     ON_MESSAGE(WM_USER + 5, OnPing)
//         LRESULT OnPing(WPARAM, LPARAM);   ON_REGISTERED_MESSAGE(g_msgWheel, OnWheel)
//         DECLARE_MESSAGE_MAP()             ON_BN_CLICKED(IDOK, OnOkClicked)
//     };                                END_MESSAGE_MAP()
//
// The standard window messages need no entry: CWnd dispatches them to its
// typed virtual handlers (OnPaint, OnKeyDown, ...), which a class overrides.
// Map entries win over the typed handlers, so a class may still route a
// standard message (WM_SETFONT, WM_SETTEXT, ...) to a handler of its own.
// Each entry calls its handler through a small function made by the macro, so
// no member-pointer casts between classes are needed.

class CCmdTarget;

enum class VxMsgKind : int
{
    End = 0,
    Message,            // LRESULT fn(WPARAM, LPARAM)
    RegisteredMessage,  // the same, message number read from a variable
    Command,            // WM_COMMAND with a code: void fn()
    CommandRange,       // void fn(UINT id)
    CommandEx,          // BOOL fn(UINT id): FALSE lets the search go on
    Notify,             // WM_NOTIFY: void fn(NMHDR*, LRESULT*)
    NotifyRange,        // void fn(UINT id, NMHDR*, LRESULT*)
    NotifyEx,           // BOOL fn(UINT id, NMHDR*, LRESULT*)
    ReflectCommand,     // a child's own WM_COMMAND code, reflected: void fn()
    ReflectCommandEx,   // BOOL fn(): TRUE keeps the parent from seeing it
    ReflectNotify,      // a child's own WM_NOTIFY code, reflected: void fn(NMHDR*, LRESULT*)
    ReflectNotifyEx,    // BOOL fn(NMHDR*, LRESULT*)
};

// One call of a handler: wParam/lParam as received, the control id and the
// notification code where they apply.
using VxMsgThunk = LRESULT (*)(CCmdTarget* target, WPARAM wParam, LPARAM lParam, UINT id);

struct AFX_MSGMAP_ENTRY
{
    UINT nMessage = 0;                       // WM_... (WM_COMMAND / WM_NOTIFY for those kinds)
    UINT nCode = 0;                          // notification code
    UINT nID = 0;                            // first control id
    UINT nLastID = 0;                        // last control id of a range
    const UINT* pRegisteredMessage = nullptr; // the variable of a registered message
    VxMsgKind kind = VxMsgKind::End;
    VxMsgThunk pfn = nullptr;
};

struct AFX_MSGMAP
{
    const AFX_MSGMAP* (*pfnGetBaseMap)();    // null for the root
    const AFX_MSGMAP_ENTRY* lpEntries;
};

#ifndef afx_msg
#define afx_msg
#endif

#define DECLARE_MESSAGE_MAP() \
protected: \
    static const AFX_MSGMAP* GetThisMessageMap(); \
    const AFX_MSGMAP* GetMessageMap() const override; \
public:

#define BEGIN_MESSAGE_MAP(theClass, baseClass) \
    const AFX_MSGMAP* theClass::GetMessageMap() const { return GetThisMessageMap(); } \
    const AFX_MSGMAP* theClass::GetThisMessageMap() \
    { \
        typedef theClass ThisClass; \
        typedef baseClass TheBaseClass; \
        static_assert(sizeof(ThisClass) > 0); \
        static const AFX_MSGMAP_ENTRY vxMessageEntries[] = {

#define END_MESSAGE_MAP() \
            AFX_MSGMAP_ENTRY{} \
        }; \
        static const AFX_MSGMAP vxMessageMap = {&TheBaseClass::GetThisMessageMap, &vxMessageEntries[0]}; \
        return &vxMessageMap; \
    }

#define VX_MSG_ENTRY(message, code, first, last, variable, kind, body) \
    AFX_MSGMAP_ENTRY{(message), static_cast<UINT>(code), static_cast<UINT>(first), static_cast<UINT>(last), (variable), (kind), \
        [](CCmdTarget* vxTarget, WPARAM wParam, LPARAM lParam, UINT vxId) -> LRESULT { \
            ThisClass* vxThis = static_cast<ThisClass*>(vxTarget); \
            (void)vxThis; (void)wParam; (void)lParam; (void)vxId; \
            body; \
        }},

// LRESULT memberFxn(WPARAM, LPARAM)
#define ON_MESSAGE(message, memberFxn) \
    VX_MSG_ENTRY(message, 0, 0, 0, nullptr, VxMsgKind::Message, return vxThis->memberFxn(wParam, lParam))
// nMessageVariable: a UINT holding the number from RegisterWindowMessageA.
#define ON_REGISTERED_MESSAGE(nMessageVariable, memberFxn) \
    VX_MSG_ENTRY(0, 0, 0, 0, &(nMessageVariable), VxMsgKind::RegisteredMessage, return vxThis->memberFxn(wParam, lParam))

// void memberFxn()
#define ON_CONTROL(code, id, memberFxn) \
    VX_MSG_ENTRY(WM_COMMAND, code, id, id, nullptr, VxMsgKind::Command, vxThis->memberFxn(); return TRUE)
#define ON_COMMAND(id, memberFxn) ON_CONTROL(0, id, memberFxn)
// void memberFxn(UINT id)
#define ON_CONTROL_RANGE(code, firstId, lastId, memberFxn) \
    VX_MSG_ENTRY(WM_COMMAND, code, firstId, lastId, nullptr, VxMsgKind::CommandRange, vxThis->memberFxn(vxId); return TRUE)
#define ON_COMMAND_RANGE(firstId, lastId, memberFxn) ON_CONTROL_RANGE(0, firstId, lastId, memberFxn)
// BOOL memberFxn(UINT id)
#define ON_COMMAND_EX(id, memberFxn) \
    VX_MSG_ENTRY(WM_COMMAND, 0, id, id, nullptr, VxMsgKind::CommandEx, return vxThis->memberFxn(vxId))

#define ON_BN_CLICKED(id, memberFxn) ON_CONTROL(BN_CLICKED, id, memberFxn)
#define ON_BN_DOUBLECLICKED(id, memberFxn) ON_CONTROL(BN_DOUBLECLICKED, id, memberFxn)
#define ON_BN_SETFOCUS(id, memberFxn) ON_CONTROL(BN_SETFOCUS, id, memberFxn)
#define ON_BN_KILLFOCUS(id, memberFxn) ON_CONTROL(BN_KILLFOCUS, id, memberFxn)
#define ON_EN_CHANGE(id, memberFxn) ON_CONTROL(EN_CHANGE, id, memberFxn)
#define ON_EN_UPDATE(id, memberFxn) ON_CONTROL(EN_UPDATE, id, memberFxn)
#define ON_EN_SETFOCUS(id, memberFxn) ON_CONTROL(EN_SETFOCUS, id, memberFxn)
#define ON_EN_KILLFOCUS(id, memberFxn) ON_CONTROL(EN_KILLFOCUS, id, memberFxn)
#define ON_CBN_SELCHANGE(id, memberFxn) ON_CONTROL(CBN_SELCHANGE, id, memberFxn)
#define ON_CBN_CLOSEUP(id, memberFxn) ON_CONTROL(CBN_CLOSEUP, id, memberFxn)
#define ON_CBN_DROPDOWN(id, memberFxn) ON_CONTROL(CBN_DROPDOWN, id, memberFxn)
#define ON_CBN_KILLFOCUS(id, memberFxn) ON_CONTROL(CBN_KILLFOCUS, id, memberFxn)
#define ON_CBN_SETFOCUS(id, memberFxn) ON_CONTROL(CBN_SETFOCUS, id, memberFxn)
#define ON_CBN_EDITCHANGE(id, memberFxn) ON_CONTROL(CBN_EDITCHANGE, id, memberFxn)
#define ON_CBN_SELENDOK(id, memberFxn) ON_CONTROL(CBN_SELENDOK, id, memberFxn)
#define ON_LBN_SELCHANGE(id, memberFxn) ON_CONTROL(LBN_SELCHANGE, id, memberFxn)
#define ON_LBN_DBLCLK(id, memberFxn) ON_CONTROL(LBN_DBLCLK, id, memberFxn)
#define ON_STN_CLICKED(id, memberFxn) ON_CONTROL(STN_CLICKED, id, memberFxn)

// void memberFxn(NMHDR*, LRESULT*)
#define ON_NOTIFY(code, id, memberFxn) \
    VX_MSG_ENTRY(WM_NOTIFY, code, id, id, nullptr, VxMsgKind::Notify, \
                 vxThis->memberFxn(reinterpret_cast<NMHDR*>(wParam), reinterpret_cast<LRESULT*>(lParam)); return TRUE)
// void memberFxn(UINT id, NMHDR*, LRESULT*)
#define ON_NOTIFY_RANGE(code, firstId, lastId, memberFxn) \
    VX_MSG_ENTRY(WM_NOTIFY, code, firstId, lastId, nullptr, VxMsgKind::NotifyRange, \
                 vxThis->memberFxn(vxId, reinterpret_cast<NMHDR*>(wParam), reinterpret_cast<LRESULT*>(lParam)); return TRUE)
// BOOL memberFxn(UINT id, NMHDR*, LRESULT*)
#define ON_NOTIFY_EX(code, id, memberFxn) \
    VX_MSG_ENTRY(WM_NOTIFY, code, id, id, nullptr, VxMsgKind::NotifyEx, \
                 return vxThis->memberFxn(vxId, reinterpret_cast<NMHDR*>(wParam), reinterpret_cast<LRESULT*>(lParam)))

// Reflected notifications: the control handles its own notification before
// (or instead of) its parent. void memberFxn() / void memberFxn(NMHDR*, LRESULT*)
#define ON_CONTROL_REFLECT(code, memberFxn) \
    VX_MSG_ENTRY(WM_COMMAND, code, 0, 0, nullptr, VxMsgKind::ReflectCommand, vxThis->memberFxn(); return TRUE)
#define ON_CONTROL_REFLECT_EX(code, memberFxn) \
    VX_MSG_ENTRY(WM_COMMAND, code, 0, 0, nullptr, VxMsgKind::ReflectCommandEx, return vxThis->memberFxn())
#define ON_NOTIFY_REFLECT(code, memberFxn) \
    VX_MSG_ENTRY(WM_NOTIFY, code, 0, 0, nullptr, VxMsgKind::ReflectNotify, \
                 vxThis->memberFxn(reinterpret_cast<NMHDR*>(wParam), reinterpret_cast<LRESULT*>(lParam)); return TRUE)
#define ON_NOTIFY_REFLECT_EX(code, memberFxn) \
    VX_MSG_ENTRY(WM_NOTIFY, code, 0, 0, nullptr, VxMsgKind::ReflectNotifyEx, \
                 return vxThis->memberFxn(reinterpret_cast<NMHDR*>(wParam), reinterpret_cast<LRESULT*>(lParam)))
#define ON_BN_CLICKED_REFLECT(memberFxn) ON_CONTROL_REFLECT(BN_CLICKED, memberFxn)

// The standard messages reach the typed virtual handlers without an entry;
// these keep maps written in the classic style compiling.
#define ON_WM_CREATE()
#define ON_WM_NCCREATE()
#define ON_WM_DESTROY()
#define ON_WM_NCDESTROY()
#define ON_WM_PAINT()
#define ON_WM_ERASEBKGND()
#define ON_WM_SIZE()
#define ON_WM_SIZING()
#define ON_WM_MOVE()
#define ON_WM_WINDOWPOSCHANGING()
#define ON_WM_WINDOWPOSCHANGED()
#define ON_WM_GETMINMAXINFO()
#define ON_WM_KEYDOWN()
#define ON_WM_KEYUP()
#define ON_WM_CHAR()
#define ON_WM_SYSKEYDOWN()
#define ON_WM_SYSKEYUP()
#define ON_WM_SYSCHAR()
#define ON_WM_LBUTTONDOWN()
#define ON_WM_LBUTTONUP()
#define ON_WM_LBUTTONDBLCLK()
#define ON_WM_RBUTTONDOWN()
#define ON_WM_RBUTTONUP()
#define ON_WM_RBUTTONDBLCLK()
#define ON_WM_MBUTTONDOWN()
#define ON_WM_MBUTTONUP()
#define ON_WM_MOUSEMOVE()
#define ON_WM_MOUSEWHEEL()
#define ON_WM_MOUSELEAVE()
#define ON_WM_MOUSEHOVER()
#define ON_WM_MOUSEACTIVATE()
#define ON_WM_NCMOUSEMOVE()
#define ON_WM_NCMOUSELEAVE()
#define ON_WM_NCMOUSEHOVER()
#define ON_WM_ACTIVATE()
#define ON_WM_NCACTIVATE()
#define ON_WM_SETFOCUS()
#define ON_WM_KILLFOCUS()
#define ON_WM_TIMER()
#define ON_WM_HSCROLL()
#define ON_WM_VSCROLL()
#define ON_WM_SETCURSOR()
#define ON_WM_NCHITTEST()
#define ON_WM_NCPAINT()
#define ON_WM_NCCALCSIZE()
#define ON_WM_NCLBUTTONDOWN()
#define ON_WM_NCLBUTTONUP()
#define ON_WM_NCLBUTTONDBLCLK()
#define ON_WM_NCRBUTTONDOWN()
#define ON_WM_GETDLGCODE()
#define ON_WM_CTLCOLOR()
#define ON_WM_CTLCOLOR_REFLECT()
#define ON_WM_DRAWITEM()
#define ON_WM_MEASUREITEM()
#define ON_WM_DRAWITEM_REFLECT()
#define ON_WM_CONTEXTMENU()
#define ON_WM_SHOWWINDOW()
#define ON_WM_ENABLE()
#define ON_WM_CLOSE()
#define ON_WM_CAPTURECHANGED()
#define ON_WM_SETTINGCHANGE()
#define ON_WM_STYLECHANGING()
#define ON_WM_STYLECHANGED()
#define ON_WM_SYSCOLORCHANGE()
#define ON_WM_CANCELMODE()
#define ON_WM_PARENTNOTIFY()

// The base of every class that receives messages or commands.
class VXHOST_API CCmdTarget : public CObject
{
    DECLARE_DYNAMIC(CCmdTarget)

public:
    CCmdTarget() = default;
    ~CCmdTarget() override = default;

    // Routes a command through the message maps. nCode: the notification
    // code of a WM_COMMAND (0 for menu and accelerator commands), or
    // MAKELONG(code, WM_NOTIFY) for a WM_NOTIFY with pExtra pointing to an
    // AFX_NOTIFY; a reflected notification carries WM_REFLECT_BASE + WM_COMMAND
    // or WM_REFLECT_BASE + WM_NOTIFY in the high word. TRUE when a handler
    // took it.
    virtual BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, void* pHandlerInfo);

protected:
    static const AFX_MSGMAP* GetThisMessageMap();
    virtual const AFX_MSGMAP* GetMessageMap() const;
};

struct AFX_NOTIFY
{
    LRESULT* pResult;
    NMHDR* pNMHDR;
};
