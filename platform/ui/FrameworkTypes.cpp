/*
 * Registers runtime class information for CFormView and COleControl, both derived from CWnd.
 */
#include "platform/ui/CFormView.h"
#include "platform/ui/COleControl.h"

IMPLEMENT_DYNAMIC(CFormView, CWnd)
IMPLEMENT_DYNAMIC(COleControl, CWnd)
