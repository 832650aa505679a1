// The sums footer keeps one running figure per column. Value changes report
// to it before they are stored; without a footer there is nothing to keep up
// to date.
#include "sheet/CVelSheet.h"

void CVelSheet::vAdjustSumForValue(long col, long row, double newValue)
{
    if (m_pSumTable == nullptr)
        return;
}

void CVelSheet::vAdjustSumForMissing(long col, long row)
{
    if (m_pSumTable == nullptr)
        return;
}

void CVelSheet::vAdjustSumForEndedChildRelation(long col, long row)
{
    if (m_pSumTable == nullptr)
        return;
}
