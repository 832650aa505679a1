#include "ident/IdentStrings.h"

#include "platform/core/ResourceTable.h"

// The library's compiled resource table.
const VxResourceTable& VxToolResources();

CString LoadIdentString(UINT id)
{
    CString text;
    if (text.LoadString(id))
        return text;
    // The library's own table answers even before it joined the chain.
    const VxResourceTable& table = VxToolResources();
    for (std::size_t i = 0; i < table.stringCount; ++i) {
        if (table.strings[i].id == id)
            return CString(table.strings[i].text, static_cast<int>(table.strings[i].length));
    }
    return CString();
}
