#include "platform/ui/CWnd.h"
