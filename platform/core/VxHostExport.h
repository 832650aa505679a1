#pragma once

// Symbols of the host layer that other modules may use.
#if defined(VXHOST_BUILDING)
#define VXHOST_API __attribute__((visibility("default")))
#else
#define VXHOST_API __attribute__((visibility("default")))
#endif
