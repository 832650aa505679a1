#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "edit/Edit.h"
#include "platform/sys/ScopedMessageBoxRecorder.h"
#include "platform/ui/Ui.h"

namespace edittest
{
// A parent window that records the notifications of its children.
class RecordingParent : public CWnd
{
public:
    struct Notification
    {
        int id;
        UINT code;
    };
    std::vector<Notification> m_notifications;
    int Count(UINT code) const;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
};

// A dialog parent (the control behaves as inside a form).
class RecordingDialog : public CDialog
{
public:
    std::vector<RecordingParent::Notification> m_notifications;
    int Count(UINT code) const;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
};

class EditTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;
    // A top-level parent with one edit of the mask, focused.
    CVelEdit& MakeEdit(const char* mask, DWORD style = WS_VISIBLE | WS_BORDER);
    CString Data(int trim = 0);

    std::unique_ptr<RecordingParent> m_parent;
    std::unique_ptr<CVelEdit> m_edit;
    vx::ScopedMessageBoxRecorder m_boxes;
};
}
