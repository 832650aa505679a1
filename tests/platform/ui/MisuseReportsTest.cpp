// Misuse of the window classes is reported through the misuse channel (and
// so can be recorded), and handles that are not what they claim get no object.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/core/ScopedMisuseRecorder.h"
#include "platform/gfx/Gfx.h"
#include "tests/platform/ui/UiTestSupport.h"

namespace
{
// MakeTopLevel is made public so the case lambdas, which receive the fixture as a plain reference,
// can call it.
class MisuseReportsTest : public uitest::UiTest
{
public:
    using UiTest::MakeTopLevel;
};

TEST_F(MisuseReportsTest, MisuseOfTheWindowClassesIsReported)
{
    // Each case holds one misuse: name labels the trace, misuse performs it, and report is the
    // text the misuse recorder must have seen.
    struct Case
    {
        const char* name;
        std::function<void(MisuseReportsTest&)> misuse;
        const char* report;
    };
    const Case cases[] = {
        {"window object deleted first",
         [](MisuseReportsTest& t) {
             auto* wnd = new CWnd;
             wnd->Attach(t.MakeTopLevel());
             HWND hWnd = wnd->m_hWnd;
             // Deleting the object while its window still exists is the misuse here, and the
             // window is expected to go with it.
             delete wnd;
             EXPECT_FALSE(IsWindow(hWnd)) << "the window went with it";
         },
         "window object was deleted while its window still existed"},
        {"data exchange with an unknown control",
         [](MisuseReportsTest& t) {
             CWnd dialog;
             dialog.Attach(t.MakeTopLevel());
             CDataExchange exchange(&dialog, FALSE);
             CString text("Wert");
             try {
                 // Control id 4711 does not exist in this dialog. Any CException thrown by the
                 // exchange is caught and released with Delete.
                 DDX_Text(&exchange, 4711, text);
             } catch (CException* failure) {
                 failure->Delete();
             }
             // Detached before the object goes out of scope, since the first case shows that
             // destroying an object with a live window is itself reported.
             dialog.Detach();
         },
         "no control with id 4711"},
        {"message loop with nothing to wait for",
         [](MisuseReportsTest& t) {
             t.MakeTopLevel();
             vx::ui::sim::RunUntilIdle();
             MSG msg{};
             EXPECT_EQ(GetMessageA(&msg, nullptr, 0, 0), -1);
         },
         "no timer and no input source"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // With a misuse recorder in scope, the report is expected to reach the recorder, and
        // nothing should reach stderr.
        testing::internal::CaptureStderr();
        vx::ScopedMisuseRecorder recorder;
        c.misuse(*this);
        EXPECT_TRUE(recorder.Saw(c.report));
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    }
}

TEST_F(MisuseReportsTest, OnlyLiveDeviceContextsGetAnObject)
{
    HWND window = MakeTopLevel();
    HDC dc = GetDC(window);
    ASSERT_NE(dc, nullptr);
    CDC* object = CDC::FromHandle(dc);
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->GetSafeHdc(), dc);
    ReleaseDC(window, dc);
    // Clears the temporary CDC objects, so the released handle cannot be found through an old map
    // entry.
    CDC::DeleteTempMap();
    EXPECT_EQ(CDC::FromHandle(dc), nullptr) << "released";
    // Neither an arbitrary integer cast to an HDC nor a brush handle yields an object.
    EXPECT_EQ(CDC::FromHandle(reinterpret_cast<HDC>(static_cast<std::uintptr_t>(0x4712))), nullptr);
    HBRUSH brush = CreateSolidBrush(RGB(1, 2, 3));
    EXPECT_EQ(CDC::FromHandle(reinterpret_cast<HDC>(brush)), nullptr) << "a brush is no DC";
    DeleteObject(brush);
}
}
