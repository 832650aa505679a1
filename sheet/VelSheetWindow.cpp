// The steps of the data model that concern the window. Without a window they
// do nothing: the grid works as a plain table until it is shown.
#include "sheet/CVelSheet.h"

void CVelSheet::vInvalidateCell(long col, long row)
{
    if (GetSafeHwnd() == nullptr || !m_bRedrawOn)
        return;
    // The cell rectangles come with the layout; until then the whole client
    // area is repainted.
    Invalidate(FALSE);
}

BOOL CVelSheet::bRedrawOff()
{
    if (GetSafeHwnd() == nullptr || !m_bRedrawOn)
        return FALSE;
    SendMessage(WM_SETREDRAW, FALSE, 0);
    m_bRedrawOn = FALSE;
    return TRUE;
}

void CVelSheet::vRedrawOn(BOOL wasOn)
{
    if (!wasOn || GetSafeHwnd() == nullptr)
        return;
    SendMessage(WM_SETREDRAW, TRUE, 0);
    m_bRedrawOn = TRUE;
    Invalidate(TRUE);
    UpdateWindow();
}
