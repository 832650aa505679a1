/*
 * Stores word arrays as semicolon-separated decimal text in the text base: default and assigned
 * arrays go through ToText, and GetWordArray parses the current text with FromText.
 */
#include "profile/CVxProfileWordArray.h"

#include <cstdlib>

IMPLEMENT_DYNCREATE(CVxProfileWordArray, CVxProfileStrBase)

CVxProfileWordArray::CVxProfileWordArray(const char* path, CWordArray* defaultValue, int immediate)
    : CVxProfileStrBase(path, ToText(defaultValue), immediate)
{
}

// A null array gives empty text; {3, 7, 11} gives "3;7;11".
CString CVxProfileWordArray::ToText(const CWordArray* array)
{
    CString text;
    if (array == nullptr)
        return text;
    for (INT_PTR i = 0; i < array->GetSize(); ++i) {
        if (i > 0)
            text += ';';
        text.AppendFormat("%d", static_cast<int>(array->GetAt(i)));
    }
    return text;
}

void CVxProfileWordArray::FromText(const CString& text, CWordArray& array)
{
    array.RemoveAll();
    CString rest = text;
    while (!rest.IsEmpty()) {
        const int separator = rest.Find(';');
        const CString part = separator < 0 ? rest : rest.Left(separator);
        // An empty part, as in "3;;7", gives 0; 70000 wraps to 4464.
        array.Add(static_cast<WORD>(std::atol(part)));
        // A trailing ';' ends the loop without adding a 0.
        rest = separator < 0 ? CString() : rest.Mid(separator + 1);
    }
}

void CVxProfileWordArray::GetWordArray(CWordArray* array)
{
    if (array != nullptr)
        FromText(ReadText(), *array);
}

const CWordArray& CVxProfileWordArray::operator=(const CWordArray& array)
{
    SetCurrentText(ToText(&array));
    return array;
}
