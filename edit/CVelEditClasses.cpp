/*
 * Registers the window classes of the edit families and turns each window of those classes into a
 * CVelEdit control on its first message. RegisterControlClasses reads the regional separators
 * first, then registers five class pairs; the birth-date pair has its own entry point. Every class
 * in a pair uses one FamilyProc instantiation, which builds the control through MakeControl.
 * MakeControl uses a factory installed through SetEditFactory when there is one and a built-in
 * class otherwise. The g_families table is the state shared by SetEditFactory and window creation,
 * so the factory set before a window's first message decides that window's control.
 */
#include <cstdlib>

#include "edit/CVelDateExport.h"
#include "edit/CVelEdit.h"
#include "edit/CVelGebDateExport.h"
#include "edit/CVelPicEdit.h"
#include "edit/EditClassFactory.h"
#include "frame/ClassRegistration.h"
#include "frame/ModuleFrame.h"
#include "platform/core/Resources.h"
#include "platform/gfx/Gfx.h"
#include "platform/sys/Sys.h"
#include "platform/ui/Ui.h"

// The window-class pairs of the edit families. A window of one of these
// classes gets its control object on its first message: the family's
// companion object is made, attached, the window switches to the framework's
// procedure and the message goes on.

namespace
{
constexpr int kIconResource = 16132;

// One row per family: the class name, the type code written into each control, and an optional
// factory that replaces the built-in control class.
struct Family
{
    const char* name;
    int type;
    // Null until SetEditFactory installs a factory; MakeControl then falls back to the built-in
    // choice.
    vx::edit::EditFactory factory = nullptr;
};

Family g_families[] = {
    {"VelFloat", CVelEdit::TypeAmount},   {"VelInt", CVelEdit::TypeInteger},
    {"VelDatum", CVelEdit::TypeDate},     {"VelGebDatum", CVelEdit::TypeBirthDate},
    {"VelTime", CVelEdit::TypeTime},      {"VelPic", CVelEdit::TypePicture},
};

// Linear search by type code that returns the first matching row, or null for a type without a
// row.
Family* FindFamily(int type)
{
    for (auto& family : g_families)
        if (family.type == type)
            return &family;
    return nullptr;
}

// An installed factory wins. Otherwise picture, date and birth-date get their export classes and
// every other type gets the plain CVelEdit. Type and auto-delete are set on whatever was made, so
// a factory need not set them. For example, TypeTime with no factory yields a CVelEdit whose
// m_nType is TypeTime.
CVelEdit* MakeControl(int type)
{
    Family* family = FindFamily(type);
    CVelEdit* edit = nullptr;
    if (family != nullptr && family->factory != nullptr)
        edit = family->factory();
    else if (type == CVelEdit::TypePicture)
        edit = new CVelPicExport;
    else if (type == CVelEdit::TypeDate)
        edit = new CVelDateExport;
    else if (type == CVelEdit::TypeBirthDate)
        edit = new CVelGebDateExport;
    else
        edit = new CVelEdit;   // a family whose control is not linked in: the plain mask edit
    edit->m_nType = type;
    edit->m_bAutoDelete = 1;
    return edit;
}

// One instantiation per type. A control is created and attached only while no permanent CWnd is
// mapped to the handle. After the switch, later messages go straight to AfxWndProc, and the
// message that triggered creation is routed through AfxCallWndProc so the new control handles it
// too.
template <int Type>
LRESULT FamilyProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (CWnd::FromHandlePermanent(hWnd) == nullptr) {
        CVelEdit* edit = MakeControl(Type);
        // If Attach fails, the object is deleted and the message gets default handling, so the
        // next message tries again.
        if (!edit->Attach(hWnd)) {
            delete edit;
            return ::DefWindowProcA(hWnd, message, wParam, lParam);
        }
        ::SetWindowLongPtrA(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&AfxWndProc));
        return AfxCallWndProc(edit, hWnd, message, wParam, lParam);
    }
    return ::DefWindowProcA(hWnd, message, wParam, lParam);
}

// Registers two classes with the same procedure, icon, cursor and brush: the bare name with
// CS_PARENTDC, and the name plus "32", which also redraws on resize and receives double clicks. A
// null instance falls back to the resource handle. The result is always 1.
int RegisterPair(HINSTANCE instance, const char* name, WNDPROC procedure)
{
    if (instance == nullptr)
        instance = AfxGetResourceHandle();
    HICON icon = ::LoadIconA(GetVxToolDll(), MAKEINTRESOURCEA(kIconResource));
    HCURSOR cursor = ::LoadCursorA(nullptr, IDC_IBEAM);
    auto brush = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(5));
    VxRegisterOwnClass(instance, name, CS_PARENTDC, procedure, icon, cursor, brush, true);
    // For example, "VelFloat" also registers "VelFloat32".
    const CString wide = CString(name) + "32";
    VxRegisterOwnClass(instance, wide, CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS | CS_PARENTDC, procedure, icon, cursor,
                       brush, true);
    return 1;
}

// A separator the user's settings do not name keeps its default (a missing
// key must not turn the separator into a placeholder text).
char FirstCharOf(const char* key, char fallback)
{
    // Only the first character of the Intl entry is used, and an empty entry leaves the fallback.
    char value[16] = {};
    ::GetProfileStringA("Intl", key, "", value, sizeof value);
    return value[0] != 0 ? value[0] : fallback;
}
}

namespace vx::edit
{
// Returns the factory it replaces. An unknown type changes nothing and also returns null, the same
// as a type that had no factory before. Passing null restores the built-in choice. Only controls
// created afterwards are affected.
EditFactory SetEditFactory(int type, EditFactory factory)
{
    Family* family = FindFamily(type);
    if (family == nullptr)
        return nullptr;
    EditFactory previous = family->factory;
    family->factory = factory;
    return previous;
}
}

// Updates the separator members in place; each call reads the settings again.
void CVelEdit::ReadSeparators()
{
    m_cDez = FirstCharOf("sDecimal", m_cDez);
    m_cSeparator = FirstCharOf("sThousand", m_cSeparator);
    m_cDateSep = FirstCharOf("sDate", m_cDateSep);
    m_cTimeSep = FirstCharOf("sTime", m_cTimeSep);
}

// Separators are read before any class exists. The chain stops at the first registration that
// returns 0; the birth-date pair is not part of it.
int CVelEdit::RegisterControlClasses(HINSTANCE instance)
{
    ReadSeparators();
    return RegisterFloatClass(instance) && RegisterIntClass(instance) && RegisterDatumClass(instance) &&
                   RegisterTimeClass(instance) && RegisterPicClass(instance)
               ? 1
               : 0;
}

int CVelEdit::RegisterFloatClass(HINSTANCE instance)
{
    return RegisterPair(instance, "VelFloat", &FamilyProc<TypeAmount>);
}

int CVelEdit::RegisterIntClass(HINSTANCE instance)
{
    return RegisterPair(instance, "VelInt", &FamilyProc<TypeInteger>);
}

int CVelEdit::RegisterDatumClass(HINSTANCE instance)
{
    return RegisterPair(instance, "VelDatum", &FamilyProc<TypeDate>);
}

int CVelEdit::RegisterTimeClass(HINSTANCE instance)
{
    return RegisterPair(instance, "VelTime", &FamilyProc<TypeTime>);
}

int CVelEdit::RegisterPicClass(HINSTANCE instance)
{
    return RegisterPair(instance, "VelPic", &FamilyProc<TypePicture>);
}

// The birth-date pair is registered only through this function, not through
// RegisterControlClasses.
int VxRegisterGebDatumPair(HINSTANCE instance)
{
    return RegisterPair(instance, "VelGebDatum", &FamilyProc<CVelEdit::TypeBirthDate>);
}
