#include "platform/sys/MessageBox.h"

#include <cerrno>
#include <cstdio>
#include <mutex>
#include <string>
#include <utility>

#include "platform/core/CoreHooks.h"
#include "platform/core/Cp1252.h"

namespace vx
{
namespace
{
// The hooks of the service. Callbacks are copied out under the lock and called
// without it, so a responder may itself show a box or swap the hooks.
struct MessageBoxService
{
    std::mutex lock;
    MessageBoxResponder responder;
    MessageBoxPresenter presenter;
    MessageBeepListener beepListener;
    AfxMessageBoxHandler afxHandler;
};

MessageBoxService& Service()
{
    static MessageBoxService service;
    return service;
}

template <typename Hook>
Hook Swap(Hook MessageBoxService::*member, Hook replacement)
{
    auto& service = Service();
    std::lock_guard guard(service.lock);
    return std::exchange(service.*member, std::move(replacement));
}

template <typename Hook>
Hook Get(Hook MessageBoxService::*member)
{
    auto& service = Service();
    std::lock_guard guard(service.lock);
    return service.*member;
}

const char* AnswerName(int answer)
{
    switch (answer) {
    case IDOK: return "OK";
    case IDCANCEL: return "Abbrechen";
    case IDABORT: return "Abbrechen";
    case IDRETRY: return "Wiederholen";
    case IDIGNORE: return "Ignorieren";
    case IDYES: return "Ja";
    case IDNO: return "Nein";
    case IDTRYAGAIN: return "Wiederholen";
    case IDCONTINUE: return "Weiter";
    default: return "?";
    }
}

// Headless and without a responder nobody can click: the box goes to the log
// and its default button answers, as Enter would.
int WriteToStandardError(const MessageBoxRecord& box)
{
    int answer = MessageBoxDefaultAnswer(box.style);
    std::string caption = cp1252::ToUtf8(std::string_view(box.caption.GetString(), box.caption.GetLength()));
    std::string text = cp1252::ToUtf8(std::string_view(box.text.GetString(), box.text.GetLength()));
    std::fprintf(stderr, "[Meldung] %s\n%s\n[Antwort] %s\n", caption.c_str(), text.c_str(), AnswerName(answer));
    std::fflush(stderr);
    return answer;
}

const char* ProgramName()
{
    return program_invocation_short_name ? program_invocation_short_name : "";
}
}

MessageBoxResponder SetMessageBoxResponder(MessageBoxResponder responder)
{
    return Swap(&MessageBoxService::responder, std::move(responder));
}

MessageBoxPresenter SetMessageBoxPresenter(MessageBoxPresenter presenter)
{
    return Swap(&MessageBoxService::presenter, std::move(presenter));
}

MessageBeepListener SetMessageBeepListener(MessageBeepListener listener)
{
    return Swap(&MessageBoxService::beepListener, std::move(listener));
}

AfxMessageBoxHandler SetAfxMessageBoxHandler(AfxMessageBoxHandler handler)
{
    return Swap(&MessageBoxService::afxHandler, std::move(handler));
}

std::vector<int> MessageBoxButtons(UINT style)
{
    switch (style & MB_TYPEMASK) {
    case MB_OKCANCEL: return {IDOK, IDCANCEL};
    case MB_ABORTRETRYIGNORE: return {IDABORT, IDRETRY, IDIGNORE};
    case MB_YESNOCANCEL: return {IDYES, IDNO, IDCANCEL};
    case MB_YESNO: return {IDYES, IDNO};
    case MB_RETRYCANCEL: return {IDRETRY, IDCANCEL};
    case MB_CANCELTRYCONTINUE: return {IDCANCEL, IDTRYAGAIN, IDCONTINUE};
    default: return {IDOK};
    }
}

int MessageBoxDefaultAnswer(UINT style)
{
    std::vector<int> buttons = MessageBoxButtons(style);
    std::size_t index = (style & MB_DEFMASK) >> 8;
    return index < buttons.size() ? buttons[index] : buttons.front();
}

}

int MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT type)
{
    vx::MessageBoxRecord box;
    box.text = text ? text : "";
    // A box without caption is titled as the system titles it.
    box.caption = caption ? caption : "Fehler";
    box.style = type;
    box.owner = owner;

    if (auto responder = vx::Get(&vx::MessageBoxService::responder))
        return responder(box);
    if (auto presenter = vx::Get(&vx::MessageBoxService::presenter))
        return presenter(box);
    return vx::WriteToStandardError(box);
}

BOOL MessageBeep(UINT type)
{
    if (auto listener = vx::Get(&vx::MessageBoxService::beepListener))
        listener(type);
    return TRUE;
}

namespace
{
// CException::ReportError shows its text as a framework box.
[[maybe_unused]] const bool kErrorBoxInstalled =
    (vx::InstallErrorBox([](const char* text, UINT type) { return AfxMessageBox(text, type, 0); }), true);
}

int AfxMessageBox(LPCSTR text, UINT type, UINT helpId)
{
    if (auto handler = vx::Get(&vx::MessageBoxService::afxHandler))
        return handler(text, type, helpId);
    // Without an application object the program's name stands as the title.
    return MessageBoxA(nullptr, text, vx::ProgramName(), type);
}

int AfxMessageBox(UINT promptId, UINT type, UINT helpId)
{
    CString text;
    if (!AfxLoadString(promptId, text)) {
        // A missing string still tells which message was meant.
        text.Format("Meldung %u", promptId);
    }
    return AfxMessageBox(text.GetString(), type, helpId == static_cast<UINT>(-1) ? promptId : helpId);
}
