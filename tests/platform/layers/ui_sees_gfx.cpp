#include "platform/gfx/Gdi.h"
#include "platform/ui/CWnd.h"
