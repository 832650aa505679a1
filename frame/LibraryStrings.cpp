/*
 * Looks up a string id first through the resource chain, then by a linear search of the library's
 * compiled table; an id found in neither gives an empty string.
 */
#include "frame/LibraryStrings.h"

#include "platform/core/ResourceTable.h"

// The library's compiled resource table.
const VxResourceTable& VxToolResources();

CString LoadLibraryString(UINT id)
{
    CString text;
    if (text.LoadString(id))
        return text;
    const VxResourceTable& table = VxToolResources();
    for (std::size_t i = 0; i < table.stringCount; ++i) {
        if (table.strings[i].id == id)
            return CString(table.strings[i].text, static_cast<int>(table.strings[i].length));
    }
    return CString();
}
