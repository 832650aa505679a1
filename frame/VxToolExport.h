#pragma once

// Classes and functions the library exports to applications.
#define VXTOOL_API __attribute__((visibility("default")))

// Plain C linkage for the few entry points applications look up by name.
#define VXTOOL_C_API extern "C" __attribute__((visibility("default")))
