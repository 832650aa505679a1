#pragma once

#include "edit/CVelGebDateEdit.h"

// The companion object of "VelGebDatum"/"VelGebDatum32" windows.
class VXTOOL_API CVelGebDateExport : public CVelGebDateEdit
{
public:
    CVelGebDateExport() { m_nType = TypeBirthDate; }
};
