/*
 * Tests message boxes that are answered without a screen. A ScopedMessageBoxRecorder captures
 * every box and beep while it lives. It answers from its queue first, and then from a fixed answer
 * or the box's default button. Without a recorder, a box is written to stderr in UTF-8 and gets
 * its default answer. Recorders nest, and AfxMessageBox reaches MessageBoxA through a handler that
 * can be replaced.
 */
#include <gtest/gtest.h>

#include "platform/sys/MessageBox.h"
#include "platform/sys/ScopedMessageBoxRecorder.h"

namespace
{
TEST(MessageBoxTest, RecorderKeepsEveryBoxAsShown)
{
    vx::ScopedMessageBoxRecorder recorder(IDNO);
    // A made-up handle that the recorder must hand back unchanged.
    HWND owner = reinterpret_cast<HWND>(0x1234);
    EXPECT_EQ(MessageBoxA(owner, "Datei fehlt", "Fehler", MB_YESNO | MB_ICONHAND), IDNO);
    EXPECT_EQ(MessageBoxA(nullptr, "Zweite", nullptr, MB_OK), IDNO);

    ASSERT_EQ(recorder.Count(), 2u);
    EXPECT_STREQ(recorder.Boxes()[0].text, "Datei fehlt");
    EXPECT_STREQ(recorder.Boxes()[0].caption, "Fehler");
    EXPECT_EQ(recorder.Boxes()[0].style, MB_YESNO | MB_ICONHAND);
    EXPECT_EQ(recorder.Boxes()[0].owner, owner);
    // A box without caption gets the system's title.
    EXPECT_STREQ(recorder.Last().caption, "Fehler");
}

TEST(MessageBoxTest, QueuedAnswersComeFirstThenTheDefaultButton)
{
    vx::ScopedMessageBoxRecorder recorder(std::deque<int>{IDCANCEL, IDRETRY});
    EXPECT_EQ(MessageBoxA(nullptr, "1", "t", MB_YESNOCANCEL), IDCANCEL);
    EXPECT_EQ(MessageBoxA(nullptr, "2", "t", MB_RETRYCANCEL), IDRETRY);
    // Once the queue is empty, MB_DEFBUTTON2 on Yes/No makes No the answer.
    EXPECT_EQ(MessageBoxA(nullptr, "3", "t", MB_YESNO | MB_DEFBUTTON2), IDNO);
}

TEST(MessageBoxTest, DefaultAnswerFollowsTheDefaultButton)
{
    struct Case
    {
        UINT style;
        int answer;
    };
    const Case cases[] = {
        {MB_OK, IDOK},
        {MB_OKCANCEL | MB_DEFBUTTON2, IDCANCEL},
        {MB_YESNOCANCEL | MB_DEFBUTTON3, IDCANCEL},
        {MB_ABORTRETRYIGNORE | MB_DEFBUTTON2, IDRETRY},
        {MB_CANCELTRYCONTINUE | MB_DEFBUTTON3, IDCONTINUE},
        // A default button the box does not have falls back to the first.
        {MB_YESNO | MB_DEFBUTTON3, IDYES},
        {MB_OK | MB_DEFBUTTON4 | MB_ICONEXCLAMATION, IDOK},
    };
    for (const auto& c : cases)
        EXPECT_EQ(vx::MessageBoxDefaultAnswer(c.style), c.answer) << std::hex << c.style;
}

TEST(MessageBoxTest, HeadlessBoxIsLoggedInUtf8AndAnsweredByDefault)
{
    // No recorder is active, so the box goes to stderr, which is captured here.
    testing::internal::CaptureStderr();
    int answer = MessageBoxA(nullptr, "Gr\xFC\xDF" "e", "\xC4nderung", MB_YESNO | MB_DEFBUTTON2);
    std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(answer, IDNO);
    // The single-byte text must appear converted to UTF-8 in the log.
    EXPECT_NE(log.find("Grüße"), std::string::npos) << log;
    EXPECT_NE(log.find("Änderung"), std::string::npos) << log;
}

TEST(MessageBoxTest, RecordersNestAndRestoreTheOuterOne)
{
    vx::ScopedMessageBoxRecorder outer(IDYES);
    {
        vx::ScopedMessageBoxRecorder inner(IDNO);
        EXPECT_EQ(MessageBoxA(nullptr, "innen", "t", MB_YESNO), IDNO);
        EXPECT_EQ(inner.Count(), 1u);
    }
    // The inner recorder has gone, so the outer one answers again and has seen only this box.
    EXPECT_EQ(MessageBoxA(nullptr, "aussen", "t", MB_YESNO), IDYES);
    ASSERT_EQ(outer.Count(), 1u);
    EXPECT_STREQ(outer.Last().text, "aussen");
}

TEST(MessageBoxTest, BeepsAreRecorded)
{
    vx::ScopedMessageBoxRecorder recorder;
    EXPECT_TRUE(MessageBeep(MB_ICONEXCLAMATION));
    ASSERT_EQ(recorder.Beeps().size(), 1u);
    EXPECT_EQ(recorder.Beeps()[0], MB_ICONEXCLAMATION);
}

TEST(MessageBoxTest, AfxMessageBoxGoesThroughTheApplicationHandler)
{
    vx::ScopedMessageBoxRecorder recorder;
    // Without an application handler, MB_OKCANCEL gets its first button, and the box still
    // receives a non-empty caption.
    EXPECT_EQ(AfxMessageBox("ohne Anwendung", MB_OKCANCEL), IDOK);
    ASSERT_EQ(recorder.Count(), 1u);
    EXPECT_STREQ(recorder.Last().text, "ohne Anwendung");
    EXPECT_FALSE(recorder.Last().caption.IsEmpty());

    // The handler receives the text, the type and a third UINT. The previous handler is returned
    // so the test can put it back at the end.
    auto previous = vx::SetAfxMessageBoxHandler([](LPCSTR text, UINT type, UINT) {
        return MessageBoxA(nullptr, text, "Buchhaltung", type);
    });
    AfxMessageBox("mit Anwendung", MB_OK);
    EXPECT_STREQ(recorder.Last().caption, "Buchhaltung");
    vx::SetAfxMessageBoxHandler(previous);
}
}
