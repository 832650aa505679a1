#pragma once

#include <string>
#include <vector>

#include "platform/core/BasicTypes.h"
#include "platform/core/ResourceTable.h"
#include "platform/core/VxHostExport.h"

namespace vx
{
// The modules of the process (the main program and the libraries that
// register themselves), identified by HINSTANCE, and the resource chain: the
// ordered list of modules searched for a string, bitmap, menu or dialog.
//
// The chain starts with the application module; libraries append themselves.
// A search looks at the current resource handle first (the application unless
// changed), then along the chain. Handles that were never registered are
// rejected, never dereferenced.
class VXHOST_API ModuleRegistry
{
public:
    // Registers a module under `name` with its compiled resources (may be null).
    // `addressInside` is any address of the module's code or data; it locates
    // the module's file. Registering a name again returns the existing handle
    // (and attaches the resources if it had none).
    static HINSTANCE Register(const char* name, const VxResourceTable* resources, const void* addressInside);
    // Removes the module from the registry and the chain; the handle becomes invalid.
    static bool Unregister(HINSTANCE module);

    // The main program, registered on first use from /proc/self/exe under the
    // file's base name.
    static HINSTANCE Application();
    // Gives the main program its own resources (they then win over the libraries').
    static void SetApplicationResources(const VxResourceTable* resources);
    static bool SetResources(HINSTANCE module, const VxResourceTable* resources);

    static bool IsModule(HINSTANCE module);
    // By registered name or file base name, without regard to case; a trailing
    // ".dll", ".so" or ".exe" in `name` is ignored. Null when unknown.
    static HINSTANCE FindByName(const char* name);
    static std::string Name(HINSTANCE module);
    // The module's file as a host path; empty for an unknown handle.
    static std::string Path(HINSTANCE module);
    static const VxResourceTable* Resources(HINSTANCE module);

    // --- The resource chain ---
    // Appends a module (appending one already there adds nothing); false for an
    // unknown handle.
    static bool AppendToChain(HINSTANCE module);
    static bool RemoveFromChain(HINSTANCE module);
    static std::vector<HINSTANCE> Chain();
    // The module searched first; null restores the application.
    static HINSTANCE ResourceHandle();
    static void SetResourceHandle(HINSTANCE module);

    // The string of that id: from `module` first when given, then along the
    // chain. Null when no module has it; `foundIn` receives the module.
    static const VxStringResource* FindString(UINT id, HINSTANCE module = nullptr, HINSTANCE* foundIn = nullptr);
    // A binary resource by type ("BITMAP", or a MAKEINTRESOURCE resource type)
    // and by id (MAKEINTRESOURCE) or name (without regard to case); searched
    // like strings.
    static const VxBinaryResource* FindBinary(const char* type, const char* nameOrId, HINSTANCE module = nullptr,
                                              HINSTANCE* foundIn = nullptr);
    // Whether `entry` is an entry of a registered module's table, so a resource
    // handle can be checked before it is used.
    static bool IsBinaryEntry(const VxBinaryResource* entry);
    // Whether the module has any string of the 16-string block `blockId`
    // (id / 16 + 1), the way string resources are found by type.
    static bool HasStringBlock(HINSTANCE module, UINT blockId);
};
}
