#include "platform/core/CString.h"
