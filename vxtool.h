#pragma once

// The whole VxTool interface: the host layer and every subsystem.
#include "platform/core/Cp1252.h"
#include "platform/core/ResourceTable.h"
