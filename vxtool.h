#pragma once

// The whole VxTool interface: the host layer and every subsystem. Each folder
// has an umbrella header of its own named after the folder.

#include "platform/core/Core.h"
#include "platform/sys/Sys.h"
#include "platform/xml/Xml.h"
#include "platform/gfx/Gfx.h"
#include "platform/ui/Ui.h"

#include "frame/Frame.h"
#include "date/Date.h"
#include "edit/Edit.h"
#include "sheet/Sheet.h"
#include "profile/Profile.h"
#include "files/Files.h"
#include "ident/Ident.h"
#include "decor/Decor.h"

#include "platform/core/Cp1252.h"
#include "platform/core/ResourceTable.h"
