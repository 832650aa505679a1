#pragma once

#include "edit/CVelEdit.h"

class CDataExchange;

// The plain picture edit: the mask edit with a completeness check made when
// the user leaves the field (message 16210).
class VXTOOL_API CVelPicEdit : public CVelEdit
{
    DECLARE_DYNAMIC(CVelPicEdit)

public:
    CVelPicEdit();

    // Writes a text given in display form: each input position takes the
    // character at the same place of the text. 0 for an empty mask or a
    // null text.
    int SetText(const char* text);
    int SetText(CString text);
    // Every input position holds a character its placeholder accepts.
    int IsValid();

    static void InsertMode(int insert);
    void SetInsertMode(int insert) override;
    int GetInsertMode() override;

protected:
    void OnKillFocus(CWnd* pNewWnd) override;

private:
    static int s_bInsertMode;
};

// The companion object of "VelPic"/"VelPic32" windows.
class VXTOOL_API CVelPicExport : public CVelPicEdit
{
public:
    CVelPicExport() { m_nType = TypePicture; }
};

// Dialog data exchange of a picture edit: the input characters without
// literals (untrimmed), or the display text with literals.
VXTOOL_API void DDX_VelPicData(CDataExchange* pDX, int nIDC, CString& value);
VXTOOL_API void DDX_VelPicText(CDataExchange* pDX, int nIDC, CString& value);
