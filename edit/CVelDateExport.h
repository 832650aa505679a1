#pragma once

#include "edit/CVelDateEdit.h"

// The companion object of "VelDatum"/"VelDatum32" windows.
class VXTOOL_API CVelDateExport : public CVelDateEdit
{
public:
    CVelDateExport() { m_nType = TypeDate; }
};
