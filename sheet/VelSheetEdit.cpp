// In-cell editing. The grid has no editor of its own yet, so there is never
// an open edit to close before the table changes shape.
#include "sheet/CVelSheet.h"

void CVelSheet::vCloseEdit()
{
}
