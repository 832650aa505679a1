#include "platform/gfx/Gdi.h"
