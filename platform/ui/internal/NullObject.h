#pragma once

// GetSafeHwnd and GetSafeHmenu answer null when called through a null object
// pointer, because application code written for the framework does that
// (pWnd->GetSafeHwnd() with no window). That call is undefined behaviour in
// C++: this test is kept out of line so that the compiler cannot fold it
// away, and it exists only for such applications. The library itself never
// calls a member through a pointer it has not checked.
namespace vx::ui
{
__attribute__((noinline)) inline bool IsNullObject(const volatile void* object) noexcept
{
    return object == nullptr;
}
}
