/*
 * Builds the form fixture: a dialog created from a text template holding an integer, two amount, a
 * time and a plain edit field, plus a second top-level window to move the focus out of the dialog.
 * SetUp first writes the separators and registers the control classes, so the class names in the
 * template produce the velocity edits. Only then does it parse the template and create the dialog.
 * The accessors find each field by id and downcast its permanent MFC object. Enter and the two
 * Leave helpers move the focus and run pending messages, so each field's focus handling is
 * finished before a test checks.
 */
#include "tests/edit/FormEditTestSupport.h"

#include <utility>

#include "platform/sys/Sys.h"

namespace edittest
{
namespace sim = vx::ui::sim;

void RegisterWithGermanSeparators()
{
    for (const auto& [key, value] : {std::pair{"sDecimal", ","}, {"sThousand", "."}, {"sTime", ":"}})
        ::WriteProfileStringA("Intl", key, value);
    // Registration must come after the separators are written, and before any template names these
    // classes.
    ASSERT_EQ(CVelEdit::RegisterControlClasses(nullptr), 1);
}

void FormEditTest::SetUp()
{
    EditTest::SetUp();
    CVelIntEdit::InsertMode(1);
    CVelFloatEdit::InsertMode(1);
    CVelTimeEdit::InsertMode(1);
    RegisterWithGermanSeparators();
    vx::ui::DialogTemplate layout;
    std::string error;
    // On a failed parse the parser's error text is streamed into the assertion message.
    ASSERT_TRUE(vx::ui::DialogTemplate::Parse(
        "DIALOG 0 0 240 140\n"
        "STYLE WS_POPUP | WS_VISIBLE | WS_CAPTION\n"
        "CONTROL \"\" 201 VelInt WS_BORDER | WS_TABSTOP 5 5 80 12\n"
        "CONTROL \"9999999999,99\" 202 VelFloat WS_BORDER | WS_TABSTOP 5 25 100 12\n"
        "CONTROL \"\" 203 VelTime WS_BORDER | WS_TABSTOP 5 45 60 12\n"
        "CONTROL \"\" 204 EDIT WS_BORDER | WS_TABSTOP 5 65 60 12\n"
        "CONTROL \"99999,99\" 205 VelFloat32 WS_BORDER | WS_VSCROLL | WS_TABSTOP 5 85 100 14\n",
        layout, &error))
        << error;
    // A null parent makes the dialog a top-level window, so focus can pass to m_other outside it.
    ASSERT_TRUE(m_dialog.CreateIndirect(layout, nullptr));
    LPCSTR cls = AfxRegisterWndClass(CS_DBLCLKS);
    ASSERT_TRUE(m_other.CreateEx(0, cls, "Andere Anwendung", WS_OVERLAPPED | WS_VISIBLE, 400, 50, 200, 100,
                                 nullptr, nullptr));
    sim::RunUntilIdle();
    // Drops any boxes recorded while the dialog was being created.
    m_boxes.Clear();
}

void FormEditTest::TearDown()
{
    m_dialog.DestroyWindow();
    m_other.DestroyWindow();
    EditTest::TearDown();
}

namespace
{
template <class Control>
Control& ItemOf(CDialog& dialog, int id)
{
    // A missing item or one of another class yields null, which EXPECT_NE reports together with
    // the item id.
    auto* control = DYNAMIC_DOWNCAST(Control, CWnd::FromHandlePermanent(::GetDlgItem(dialog, id)));
    EXPECT_NE(control, nullptr) << id;
    return *control;
}
}

CVelIntEdit& FormEditTest::Integer()
{
    return ItemOf<CVelIntEdit>(m_dialog, IntegerItem);
}

CVelFloatEdit& FormEditTest::Amount()
{
    return ItemOf<CVelFloatEdit>(m_dialog, AmountItem);
}

CVelTimeEdit& FormEditTest::Time()
{
    return ItemOf<CVelTimeEdit>(m_dialog, TimeItem);
}

CVelFloatEdit& FormEditTest::SpinAmount()
{
    return ItemOf<CVelFloatEdit>(m_dialog, SpinAmountItem);
}

void FormEditTest::Enter(CVelEdit& edit, const char* text)
{
    edit.SetFocus();
    sim::RunUntilIdle();
    // Selecting everything makes the typed text replace the old contents rather than insert into
    // them.
    edit.SetSel(0, -1);   // as on coming into the field, also when it had the focus already
    sim::TypeText(text);
}

void FormEditTest::LeaveInDialog()
{
    ::SetFocus(Plain());
    sim::RunUntilIdle();
}

void FormEditTest::LeaveDialog()
{
    ::SetFocus(m_other.m_hWnd);
    sim::RunUntilIdle();
}

CString FormEditTest::Shown(const CVelEdit& edit)
{
    CString text;
    edit.GetText(text);
    text.TrimRight(' ');
    return text;
}
}
