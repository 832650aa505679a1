#pragma once

// The formatted input controls.
#include "edit/CVelEdit.h"
#include "edit/CVelPicEdit.h"
#include "edit/CTrackMenu.h"
#include "edit/EditClassFactory.h"
