/*
 * Loads the VxBasics250 library at run time, looks up its two dialog entry points, and calls them
 * while a ScopedMessageBoxRecorder answers every message box with IDOK. The test then checks the
 * caption, text and icon that were recorded.
 */
#include <gtest/gtest.h>

#include "platform/sys/DynamicLibrary.h"
#include "platform/sys/ScopedMessageBoxRecorder.h"

namespace
{
using ShowErrorDialogFunction = int (*)(int, const char*, const char*);
using ShowErrorDialogWithOwnerFunction = int (*)(int, const char*, const char*, HWND);

TEST(VxBasics250Test, DialogShowsTitleNumberAndDetails)
{
    HMODULE library = LoadLibraryA("VxBasics250.dll");
    ASSERT_NE(library, nullptr);
    auto show = reinterpret_cast<ShowErrorDialogFunction>(reinterpret_cast<void (*)()>(GetProcAddress(library, "ShowErrorDialog")));
    auto showWithOwner =
        reinterpret_cast<ShowErrorDialogWithOwnerFunction>(reinterpret_cast<void (*)()>(GetProcAddress(library, "ShowErrorDialogWithOwner")));
    ASSERT_NE(show, nullptr);
    ASSERT_NE(showWithOwner, nullptr);

    vx::ScopedMessageBoxRecorder boxes(IDOK);
    EXPECT_EQ(show(12, "Titel", "Einzelheiten"), IDOK);
    ASSERT_EQ(boxes.Count(), 1u);
    EXPECT_STREQ(boxes.Last().caption, "Titel");
    // The expected text puts the number after "Fehlernummer: " and the details after a blank line,
    // so 12 and "Einzelheiten" give "Fehlernummer: 12\n\nEinzelheiten".
    EXPECT_STREQ(boxes.Last().text, "Fehlernummer: 12\n\nEinzelheiten");
    EXPECT_EQ(boxes.Last().style & MB_ICONMASK, MB_ICONHAND);

    // With a null caption, null details and no owner, the test expects the caption to fall back to
    // "Fehler".
    EXPECT_EQ(showWithOwner(3, nullptr, nullptr, nullptr), IDOK);
    EXPECT_STREQ(boxes.Last().caption, "Fehler");
    FreeLibrary(library);
}
}
