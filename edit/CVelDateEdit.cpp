/*
 * Implements the plain date edit on the shared base: values go in through ShowValue and come out
 * through GetDate with no day or month outputs. The insert mode is one class-wide flag.
 */
#include "edit/CVelDateEdit.h"

IMPLEMENT_DYNAMIC(CVelDateEdit, CVelDateEditBase)

int CVelDateEdit::m_fInsertMode = 1;

CVelDateEdit::CVelDateEdit()
{
    m_nType = TypeDate;
}

int CVelDateEdit::SetValue(CDate date)
{
    ShowValue(date);
    return 1;
}

int CVelDateEdit::SetValue(VX_DATE date)
{
    return SetValue(CDate(date));
}

int CVelDateEdit::GetValue(CDate* date, int validate)
{
    return GetDate(date, nullptr, nullptr, validate);
}

int CVelDateEdit::GetValue(VX_DATE* date, int validate)
{
    CDate value;
    const int result = GetValue(&value, validate);
    if (date != nullptr)
        *date = value;
    return result;
}

void CVelDateEdit::InsertMode(int insert)
{
    // Any nonzero input stores 1, and since the flag is static it holds for every date edit.
    m_fInsertMode = insert ? 1 : 0;
}

void CVelDateEdit::SetInsertMode(int insert)
{
    m_fInsertMode = insert ? 1 : 0;
}

int CVelDateEdit::GetInsertMode()
{
    return m_fInsertMode;
}
