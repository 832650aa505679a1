/*
 * Keeps the registered window classes and a table that maps class names to small numeric atoms and
 * back. Names are compared without regard to ASCII letter case. NameKey turns an integer-resource
 * pointer into the name recorded for that atom, so a class can be given either by text or by atom.
 * Register checks a WNDCLASSEXA, rejects name clashes under the local, global and system rules,
 * gives the class an atom and appends a shared record. Unregister, Find and FindAnyInstance scan
 * that same list in order.
 */
#include "platform/ui/internal/WindowClassTable.h"

#include <algorithm>

#include "platform/sys/WinError.h"
#include "platform/ui/UiConstants.h"
#include "platform/ui/WindowApi.h"

namespace vx::ui
{
// Only 'A' to 'Z' are lowered and every other byte passes through unchanged, so "Edit" and "EDIT"
// give the same key. A null name gives an empty key.
std::string WindowClassTable::Fold(const char* name)
{
    std::string folded = name ? name : "";
    for (char& ch : folded) {
        if (ch >= 'A' && ch <= 'Z')
            ch = static_cast<char>(ch - 'A' + 'a');
    }
    return folded;
}

// An IS_INTRESOURCE pointer carries an atom in its value. It is resolved through m_atomNames, so
// an atom that was never added gives an empty key, which the callers treat as invalid or as no
// match.
std::string WindowClassTable::NameKey(const char* name) const
{
    if (name == nullptr)
        return {};
    if (IS_INTRESOURCE(name))
        return Fold(AtomName(static_cast<ATOM>(reinterpret_cast<std::uintptr_t>(name))).c_str());
    return Fold(name);
}

// A name that is already present returns its existing atom, so adding the same name twice is
// harmless. The text kept for reverse lookup is the original-case name from the first add. An
// empty name, or a counter that has reached 0xFFFF, returns 0.
ATOM WindowClassTable::AddAtom(const char* name)
{
    const std::string key = Fold(name);
    if (key.empty())
        return 0;
    if (auto it = m_atoms.find(key); it != m_atoms.end())
        return it->second;
    if (m_nextAtom == 0xFFFF)
        return 0;
    const ATOM atom = m_nextAtom++;
    m_atoms.emplace(key, atom);
    m_atomNames.emplace(atom, name);
    return atom;
}

// The lookup ignores case and returns 0 when the name is absent.
ATOM WindowClassTable::FindAtom(const char* name) const
{
    auto it = m_atoms.find(Fold(name));
    return it == m_atoms.end() ? 0 : it->second;
}

std::string WindowClassTable::AtomName(ATOM atom) const
{
    auto it = m_atomNames.find(atom);
    return it == m_atomNames.end() ? std::string() : it->second;
}

// On failure it returns null and sets the last error. Each extra-byte count must lie between 0 and
// 40 * 1024 = 40960 inclusive.
std::shared_ptr<WindowClass> WindowClassTable::Register(const WNDCLASSEXA& wndClass, bool system)
{
    if (wndClass.lpszClassName == nullptr || wndClass.lpfnWndProc == nullptr || wndClass.cbClsExtra < 0
        || wndClass.cbWndExtra < 0 || wndClass.cbClsExtra > 40 * 1024 || wndClass.cbWndExtra > 40 * 1024) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    const std::string key = NameKey(wndClass.lpszClassName);
    if (key.empty()) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    const bool global = (wndClass.style & CS_GLOBALCLASS) != 0;
    // Clashes are checked only among classes of the same kind, so a system class and an
    // application class can share a name; Find then prefers the application one.
    for (const auto& existing : m_classes) {
        if (Fold(existing->name.c_str()) != key || existing->system != system)
            continue;
        // A global class blocks the name for everyone; a local one only for
        // its own instance.
        if (system || global || (existing->style & CS_GLOBALCLASS) || existing->instance == wndClass.hInstance) {
            SetLastError(ERROR_CLASS_ALREADY_EXISTS);
            return nullptr;
        }
    }
    auto record = std::make_shared<WindowClass>();
    // The record stores the class name as text even when the caller registered it by atom, so the
    // later Fold comparisons always have a string to work on.
    record->name = IS_INTRESOURCE(wndClass.lpszClassName)
        ? AtomName(static_cast<ATOM>(reinterpret_cast<std::uintptr_t>(wndClass.lpszClassName)))
        : std::string(wndClass.lpszClassName);
    // A name reused by another instance gets the atom it already holds, so both classes share one
    // atom.
    record->atom = AddAtom(record->name.c_str());
    record->style = wndClass.style;
    record->proc = wndClass.lpfnWndProc;
    record->classExtraBytes = wndClass.cbClsExtra;
    record->windowExtraBytes = wndClass.cbWndExtra;
    record->instance = wndClass.hInstance;
    record->icon = wndClass.hIcon;
    record->smallIcon = wndClass.hIconSm;
    record->cursor = wndClass.hCursor;
    record->background = wndClass.hbrBackground;
    // A menu given as a resource number is dropped; only a menu given as a string name is kept.
    if (wndClass.lpszMenuName != nullptr && !IS_INTRESOURCE(wndClass.lpszMenuName))
        record->menuName = wndClass.lpszMenuName;
    record->system = system;
    record->classExtra.assign(static_cast<std::size_t>(wndClass.cbClsExtra), 0);
    m_classes.push_back(record);
    return record;
}

// Only an application class whose instance matches exactly can be removed, so a global class
// registered by another instance is not found here. A class that still has windows is refused.
// Setting the unregistered flag marks the record for any shared_ptr that is still held elsewhere.
bool WindowClassTable::Unregister(const char* name, HINSTANCE instance)
{
    const std::string key = NameKey(name);
    for (auto it = m_classes.begin(); it != m_classes.end(); ++it) {
        const auto& record = *it;
        if (record->system || Fold(record->name.c_str()) != key || record->instance != instance)
            continue;
        if (record->windowCount > 0) {
            SetLastError(ERROR_CLASS_HAS_WINDOWS);
            return false;
        }
        record->unregistered = true;
        m_classes.erase(it);
        return true;
    }
    SetLastError(ERROR_CLASS_DOES_NOT_EXIST);
    return false;
}

// Matches are ranked. A local class of this instance returns at once; otherwise the result is a
// global class, and failing that a system class. When several global classes match, the last one
// in the list wins. For example, if "button" exists both as a system class and as a global class,
// the global one is returned.
std::shared_ptr<WindowClass> WindowClassTable::Find(const char* name, HINSTANCE instance) const
{
    const std::string key = NameKey(name);
    if (key.empty())
        return nullptr;
    std::shared_ptr<WindowClass> global;
    std::shared_ptr<WindowClass> standard;
    for (const auto& record : m_classes) {
        if (Fold(record->name.c_str()) != key)
            continue;
        if (record->system) {
            standard = record;
        } else if (record->instance == instance && !(record->style & CS_GLOBALCLASS)) {
            return record;
        } else if (record->style & CS_GLOBALCLASS) {
            global = record;
        }
    }
    return global ? global : standard;
}

// Returns the first application class with this name, whatever its instance or global flag; system
// classes are skipped.
std::shared_ptr<WindowClass> WindowClassTable::FindAnyInstance(const char* name) const
{
    const std::string key = NameKey(name);
    for (const auto& record : m_classes) {
        if (!record->system && Fold(record->name.c_str()) == key)
            return record;
    }
    return nullptr;
}
}
