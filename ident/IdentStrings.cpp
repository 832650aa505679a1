/*
 * Loads the identifier checks' texts through the library's string lookup.
 */
#include "ident/IdentStrings.h"

#include "frame/LibraryStrings.h"

CString LoadIdentString(UINT id)
{
    return LoadLibraryString(id);
}
