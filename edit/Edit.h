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
#include "edit/CVelIntEdit.h"
#include "edit/CVelFloatEdit.h"
#include "edit/CVelTimeEdit.h"
#include "edit/CCurrencyButton.h"
#include "edit/CSelectButton.h"
#include "edit/CTrackMenu.h"
#include "edit/EditClassFactory.h"
