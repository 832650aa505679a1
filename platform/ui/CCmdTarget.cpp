/*
 * Routes commands and notifications through message maps. The walk starts at the most derived map
 * and follows pfnGetBaseMap until a map has none, calling the first entry whose kind, family, code
 * and ID match. Plain entries claim the message once called. Ex entries claim it only when their
 * handler returns nonzero, except the reflected Ex kinds, which end the search with the handler's
 * result either way.
 */
#include "platform/ui/CCmdTarget.h"

IMPLEMENT_DYNAMIC(CCmdTarget, CObject)

const AFX_MSGMAP* CCmdTarget::GetThisMessageMap()
{
    // The root map holds only the end entry and has no base, so every chain of maps stops here.
    static const AFX_MSGMAP_ENTRY entries[] = {AFX_MSGMAP_ENTRY{}};
    static const AFX_MSGMAP map = {nullptr, &entries[0]};
    return &map;
}

const AFX_MSGMAP* CCmdTarget::GetMessageMap() const
{
    return GetThisMessageMap();
}

namespace
{
bool InRange(const AFX_MSGMAP_ENTRY& entry, UINT id)
{
    return id >= entry.nID && id <= entry.nLastID;
}

bool SameCode(const AFX_MSGMAP_ENTRY& entry, UINT code)
{
    // Only the low 16 bits take part, matching the code half that OnCmdMsg splits out of nCode.
    return (entry.nCode & 0xFFFF) == (code & 0xFFFF);
}
}

BOOL CCmdTarget::OnCmdMsg(UINT nID, int nCode, void* pExtra, void*)
{
    // The high word gives the family: 0 for a command, WM_NOTIFY for a notification,
    // WM_REFLECT_BASE plus either for a reflected one. A notification with code 5 arrives as
    // (WM_NOTIFY << 16) | 5.
    const UINT family = static_cast<UINT>(nCode) >> 16;
    const UINT code = static_cast<UINT>(nCode) & 0xFFFF;
    auto* notify = static_cast<AFX_NOTIFY*>(pExtra);
    // The notify header and result pointers reach handlers as wParam and lParam; both are zero
    // without pExtra.
    const WPARAM notifyHeader = notify ? reinterpret_cast<WPARAM>(notify->pNMHDR) : 0;
    const LPARAM notifyResult = notify ? reinterpret_cast<LPARAM>(notify->pResult) : 0;
    for (const AFX_MSGMAP* map = GetMessageMap(); map != nullptr;
         map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr) {
        for (const AFX_MSGMAP_ENTRY* entry = map->lpEntries; entry->kind != VxMsgKind::End; ++entry) {
            switch (entry->kind) {
            case VxMsgKind::Command:
            case VxMsgKind::CommandRange:
                // A plain entry claims the command whatever its handler does.
                if (family == 0 && SameCode(*entry, code) && InRange(*entry, nID)) {
                    entry->pfn(this, 0, 0, nID);
                    return TRUE;
                }
                break;
            case VxMsgKind::CommandEx:
                // A zero result lets the search go on to later entries and to the base maps.
                if (family == 0 && SameCode(*entry, code) && InRange(*entry, nID) && entry->pfn(this, 0, 0, nID))
                    return TRUE;
                break;
            case VxMsgKind::Notify:
            case VxMsgKind::NotifyRange:
                if (family == WM_NOTIFY && SameCode(*entry, code) && InRange(*entry, nID)) {
                    entry->pfn(this, notifyHeader, notifyResult, nID);
                    return TRUE;
                }
                break;
            case VxMsgKind::NotifyEx:
                if (family == WM_NOTIFY && SameCode(*entry, code) && InRange(*entry, nID)
                    && entry->pfn(this, notifyHeader, notifyResult, nID))
                    return TRUE;
                break;
            case VxMsgKind::ReflectCommand:
                // Reflected entries ignore nID and match on the family and code alone.
                if (family == WM_REFLECT_BASE + WM_COMMAND && SameCode(*entry, code)) {
                    entry->pfn(this, 0, 0, nID);
                    return TRUE;
                }
                break;
            case VxMsgKind::ReflectCommandEx:
                if (family == WM_REFLECT_BASE + WM_COMMAND && SameCode(*entry, code))
                    return entry->pfn(this, 0, 0, nID) ? TRUE : FALSE;
                break;
            case VxMsgKind::ReflectNotify:
                if (family == WM_REFLECT_BASE + WM_NOTIFY && SameCode(*entry, code)) {
                    entry->pfn(this, notifyHeader, notifyResult, nID);
                    return TRUE;
                }
                break;
            case VxMsgKind::ReflectNotifyEx:
                if (family == WM_REFLECT_BASE + WM_NOTIFY && SameCode(*entry, code))
                    return entry->pfn(this, notifyHeader, notifyResult, nID) ? TRUE : FALSE;
                break;
            default:
                break;
            }
        }
    }
    // No entry in any map claimed the message.
    return FALSE;
}
