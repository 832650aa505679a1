/*
 * Birth-date edit on the shared date base. Values go in through ShowValue and come out through
 * GetDate, with the typed day and month beside the date, and the VX_DATE overloads convert through
 * CDate.
 */
#include "edit/CVelGebDateEdit.h"

#include "edit/EditClassFactory.h"

IMPLEMENT_DYNAMIC(CVelGebDateEdit, CVelDateEditBase)

int CVelGebDateEdit::m_fInsertMode = 1;

CVelGebDateEdit::CVelGebDateEdit()
{
    m_nType = TypeBirthDate;
}

int CVelGebDateEdit::SetValue(CDate date, long day, long month)
{
    ShowValue(date, day, month);
    return 1;
}

int CVelGebDateEdit::SetValue(VX_DATE date, long day, long month)
{
    return SetValue(CDate(date), day, month);
}

int CVelGebDateEdit::GetValue(CDate* date, long& day, long& month, int validate)
{
    return GetDate(date, &day, &month, validate);
}

int CVelGebDateEdit::GetValue(VX_DATE* date, long& day, long& month, int validate)
{
    CDate value;
    // The day and month are filled in even when no date pointer is given; only the copy to VX_DATE
    // is skipped.
    const int result = GetValue(&value, day, month, validate);
    if (date != nullptr)
        *date = value;
    return result;
}

int CVelGebDateEdit::RegisterGebDatumClass()
{
    return VxRegisterGebDatumPair(nullptr);
}

void CVelGebDateEdit::InsertMode(int insert)
{
    // One flag shared by all instances, stored as 0 or 1; SetInsertMode writes the same flag.
    m_fInsertMode = insert ? 1 : 0;
}

void CVelGebDateEdit::SetInsertMode(int insert)
{
    m_fInsertMode = insert ? 1 : 0;
}

int CVelGebDateEdit::GetInsertMode()
{
    return m_fInsertMode;
}
