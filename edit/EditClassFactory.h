#pragma once

#include "frame/VxToolExport.h"
#include "platform/core/WinTypes.h"

class CVelEdit;

// The companion objects of the edit window classes. Each control family
// installs the maker of its companion (CVelFloatExport, CVelDateExport, ...);
// a family without one gets the plain mask edit with its type code.
namespace vx::edit
{
using EditFactory = CVelEdit* (*)();
// Type is the family's type code (1, 2, 4, 8, 16, 32). Returns the previous maker.
VXTOOL_API EditFactory SetEditFactory(int type, EditFactory factory);
}

// Registers "VelGebDatum"/"VelGebDatum32" (used by the birth-date edit's own
// registration function).
VXTOOL_API int VxRegisterGebDatumPair(HINSTANCE instance);
