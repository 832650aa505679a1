#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/WinTypes.h"
#include "platform/ui/UiStructs.h"
#include "platform/ui/internal/WindowRecord.h"

namespace vx::ui
{
// Registered window classes and the atom table they share with registered
// window messages. Names compare without case.
class WindowClassTable
{
public:
    // Registers a class; null with the last error set when the name is taken
    // for that instance (or globally) or the record is unusable.
    std::shared_ptr<WindowClass> Register(const WNDCLASSEXA& wndClass, bool system = false);
    bool Unregister(const char* name, HINSTANCE instance);
    // The instance's class, a global class, or a standard class, in that order.
    std::shared_ptr<WindowClass> Find(const char* name, HINSTANCE instance) const;
    // A class of that name registered by any instance (creation falls back to
    // it so a template of one module can name another module's class).
    std::shared_ptr<WindowClass> FindAnyInstance(const char* name) const;

    // Atoms 0xC000..0xFFFF, one per distinct name.
    ATOM AddAtom(const char* name);
    ATOM FindAtom(const char* name) const;
    std::string AtomName(ATOM atom) const;

    static std::string Fold(const char* name);

private:
    // The key of a class name given as an atom (MAKEINTATOM) or a text.
    std::string NameKey(const char* name) const;

    std::vector<std::shared_ptr<WindowClass>> m_classes;
    std::map<std::string, ATOM> m_atoms;           // folded name -> atom
    std::map<ATOM, std::string> m_atomNames;
    ATOM m_nextAtom = 0xC000;
};
}
