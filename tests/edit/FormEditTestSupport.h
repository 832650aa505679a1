#pragma once

#include "tests/edit/EditTestSupport.h"

namespace edittest
{
// Writes German separators to WIN.INI and registers the edit classes, which
// read them (whatever an earlier test left there).
void RegisterWithGermanSeparators();

// A dialog made from a template with an integer (201), an amount (202), a
// time (203), a plain edit (204) and an amount with spin arrows (205), each
// made by its window class; and a second top-level window for leaving the
// dialog.
class FormEditTest : public EditTest
{
protected:
    enum Item
    {
        IntegerItem = 201,
        AmountItem = 202,
        TimeItem = 203,
        PlainItem = 204,
        SpinAmountItem = 205,
    };

    void SetUp() override;
    void TearDown() override;

    CVelIntEdit& Integer();
    CVelFloatEdit& Amount();
    CVelTimeEdit& Time();
    CVelFloatEdit& SpinAmount();
    HWND Plain() const { return ::GetDlgItem(m_dialog, PlainItem); }

    // Focuses the control with everything selected, then types the text.
    void Enter(CVelEdit& edit, const char* text);
    // The focus goes to the plain edit of the dialog.
    void LeaveInDialog();
    // The focus goes to another top-level window.
    void LeaveDialog();
    // The display text without the empty places at its end.
    static CString Shown(const CVelEdit& edit);

    RecordingDialog m_dialog;
    CWnd m_other;
};
}
