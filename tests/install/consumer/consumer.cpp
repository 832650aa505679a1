// A program outside the tree, built against the installed library.
#include <cstdio>

#include <vxtool/vxtool.h>

int main()
{
    if (LinkVxToolLibrary() != 1 || GetVxToolDll() == nullptr)
        return 1;
    CString text;
    if (!text.LoadString(57345) || text != "Bereit")
        return 2;
    CStringArray words;
    words.Add(text);
    if (COleDateTime(1900, 1, 1, 0, 0, 0).m_dt != 2.0 || words.GetSize() != 1)
        return 3;
    std::printf("VxTool ok\n");
    return 0;
}
