/*
 * Runs the application's message loop step by step: AfxPumpMessage waits for one message, and
 * RunUntilIdle drains what is already queued without waiting. Each message first goes to the
 * application's PreTranslateMessage, or to AfxPreTranslateMessage when there is no application
 * object. It is translated and dispatched only if that step did not take it. Both keep WM_QUIT
 * queued for the outermost loop instead of handling it.
 */
#include "platform/ui/CWinApp.h"
#include "platform/ui/MessageApi.h"
#include "platform/ui/internal/MessageQueue.h"

BOOL AfxPumpMessage()
{
    MSG msg{};
    const BOOL got = GetMessageA(&msg, nullptr, 0, 0);
    if (got == 0) {
        // WM_QUIT stays for the outermost loop.
        PostQuitMessage(static_cast<int>(msg.wParam));
        return FALSE;
    }
    // Per GetMessageA, a negative result means no message can ever arrive again, so nothing is
    // dispatched and the caller's loop stops.
    if (got < 0)
        return FALSE;
    CWinApp* app = AfxGetApp();
    const BOOL taken = app != nullptr ? app->PreTranslateMessage(&msg) : AfxPreTranslateMessage(&msg);
    if (!taken) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return TRUE;
}

int vx::ui::RunUntilIdle(int limit)
{
    int handled = 0;
    bool quit = false;
    int quitCode = 0;
    // A WM_QUIT also counts toward the limit and the result, because continue still runs
    // ++handled.
    for (; handled < limit; ++handled) {
        MSG msg{};
        if (!PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
            break;
        if (msg.message == WM_QUIT) {
            quit = true;
            quitCode = static_cast<int>(msg.wParam);
            continue;
        }
        CWinApp* app = AfxGetApp();
        const BOOL taken = app != nullptr ? app->PreTranslateMessage(&msg) : AfxPreTranslateMessage(&msg);
        if (!taken) {
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
    }
    // WM_QUIT is posted back only after the loop: done inside it, PeekMessageA would take it again
    // on every pass until the limit ran out. Several quits collapse into one carrying the last
    // code.
    if (quit)
        PostQuitMessage(quitCode);
    return handled;
}
