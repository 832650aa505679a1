#pragma once

// The formatted input controls.
#include "edit/CVelEdit.h"
#include "edit/CVelPicEdit.h"
#include "edit/CVelDateEdit.h"
#include "edit/CVelGebDateEdit.h"
#include "edit/CVelDateExport.h"
#include "edit/CVelGebDateExport.h"
#include "edit/CVelDateComboExport.h"
#include "edit/CVelDateDropDown.h"
#include "edit/CTrackMenu.h"
#include "edit/EditClassFactory.h"
