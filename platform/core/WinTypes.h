#pragma once

// The basic Win32 types and macros plus the geometry classes built on them.
#include "platform/core/BasicTypes.h"
#include "platform/core/CSize.h"
#include "platform/core/CPoint.h"
#include "platform/core/CRect.h"
