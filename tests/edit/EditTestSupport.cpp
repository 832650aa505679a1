/*
 * Provides the shared fixture for the edit tests and parent windows that log each command
 * notification their children send. RecordingParent and RecordingDialog record the id and code of
 * every control notification and count entries by code. SetUp pins the host clock, empties the
 * message queue and sets insert mode. MakeEdit creates a parent with one masked, focused edit and
 * then clears the log, so tests see only what they cause. TearDown releases the edit before its
 * parent, then empties the queue and temporary window map and releases the clock.
 */
#include "tests/edit/EditTestSupport.h"

#include "platform/sys/HostClock.h"

namespace edittest
{
int RecordingParent::Count(UINT code) const
{
    int count = 0;
    for (const auto& n : m_notifications)
        count += n.code == code ? 1 : 0;
    return count;
}

BOOL RecordingParent::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // In WM_COMMAND a zero lParam means a menu or accelerator command, so only control
    // notifications are logged.
    if (lParam != 0)
        m_notifications.push_back({LOWORD(wParam), HIWORD(wParam)});
    return CWnd::OnCommand(wParam, lParam);
}

int RecordingDialog::Count(UINT code) const
{
    int count = 0;
    for (const auto& n : m_notifications)
        count += n.code == code ? 1 : 0;
    return count;
}

BOOL RecordingDialog::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (lParam != 0)
        m_notifications.push_back({LOWORD(wParam), HIWORD(wParam)});
    return CDialog::OnCommand(wParam, lParam);
}

void EditTest::SetUp()
{
    // A frozen clock gives every run the same time for anything that reads it.
    vx::HostClock::Freeze(1700000000000);
    vx::ui::ResetMessageQueue();
    CVelEdit::InsertMode(1);
    CVelPicEdit::InsertMode(1);
}

void EditTest::TearDown()
{
    m_edit.reset();
    m_parent.reset();
    vx::ui::ResetMessageQueue();
    CWnd::DeleteTempMap();
    vx::HostClock::Release();
}

CVelEdit& EditTest::MakeEdit(const char* mask, DWORD style)
{
    m_parent = std::make_unique<RecordingParent>();
    LPCSTR cls = AfxRegisterWndClass(CS_DBLCLKS);
    EXPECT_TRUE(m_parent->CreateEx(0, cls, "Eltern", WS_OVERLAPPED | WS_VISIBLE, 50, 50, 400, 200, nullptr, nullptr));
    m_edit = std::make_unique<CVelEdit>();
    EXPECT_TRUE(m_edit->Create(style, CRect(10, 10, 210, 34), m_parent.get(), 100));
    m_edit->SetMask(mask);
    m_edit->SetFocus();
    vx::ui::sim::RunUntilIdle();
    // Clearing after RunUntilIdle drops the creation and focus notifications.
    m_parent->m_notifications.clear();
    return *m_edit;
}

CString EditTest::Data(int trim)
{
    CString data;
    m_edit->GetData(data, trim);
    return data;
}
}
