/*
 * Serves FormatMessageA from a fixed table of German system texts. The code is looked up in the
 * table, the text is converted from UTF-8 to code page 1252, "\r\n" is appended, and the result is
 * copied into the caller's buffer. Each failure sets the last error and returns 0.
 */
#include "platform/sys/SystemMessages.h"

#include <cstring>
#include <string>

#include "platform/core/Cp1252.h"
#include "platform/sys/WinError.h"

namespace
{
struct SystemMessage
{
    DWORD code;
    const char* utf8;   // written in UTF-8 here, handed out as code page 1252
};

// Looked up by a linear first-match search, so the order of the rows does not matter; codes not
// listed fail with ERROR_MR_MID_NOT_FOUND.
constexpr SystemMessage kMessages[] = {
    {ERROR_SUCCESS, "Der Vorgang wurde erfolgreich beendet."},
    {ERROR_FILE_NOT_FOUND, "Das System kann die angegebene Datei nicht finden."},
    {ERROR_PATH_NOT_FOUND, "Das System kann den angegebenen Pfad nicht finden."},
    {ERROR_ACCESS_DENIED, "Zugriff verweigert"},
    {ERROR_CURRENT_DIRECTORY, "Das Verzeichnis kann nicht entfernt werden."},
    {ERROR_WRITE_PROTECT, "Der Datenträger ist schreibgeschützt."},
    {ERROR_SHARING_VIOLATION,
     "Der Prozess kann nicht auf die Datei zugreifen, da sie von einem anderen Prozess verwendet wird."},
    {ERROR_DIR_NOT_EMPTY, "Das Verzeichnis ist nicht leer."},
    {ERROR_DIRECTORY, "Der Verzeichnisname ist ungültig."},
    {ERROR_INVALID_NAME, "Die Syntax für den Dateinamen, Verzeichnisnamen oder die Datenträgerbezeichnung ist falsch."},
};

const SystemMessage* Find(DWORD code)
{
    for (const SystemMessage& message : kMessages)
        if (message.code == code)
            return &message;
    return nullptr;
}
}

DWORD FormatMessageA(DWORD flags, const void*, DWORD messageId, DWORD, LPSTR buffer, DWORD size, va_list*)
{
    const DWORD known = FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS | FORMAT_MESSAGE_MAX_WIDTH_MASK;
    // The insert and width bits are accepted but have no effect; any other bit, a missing
    // FROM_SYSTEM or a null buffer is rejected.
    if (!(flags & FORMAT_MESSAGE_FROM_SYSTEM) || (flags & ~known) != 0 || buffer == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    const SystemMessage* message = Find(messageId);
    if (message == nullptr) {
        SetLastError(ERROR_MR_MID_NOT_FOUND);
        return 0;
    }
    const std::string text = vx::cp1252::FromUtf8(message->utf8) + "\r\n";
    // `size` has to hold the terminating zero too: a 20-byte text with "\r\n" needs size 21. When
    // it is too small, a non-empty buffer is still left as an empty string.
    if (text.size() + 1 > size) {
        if (size > 0)
            buffer[0] = '\0';
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return 0;
    }
    std::memcpy(buffer, text.c_str(), text.size() + 1);
    // The count leaves out the terminating zero, as the header states.
    return static_cast<DWORD>(text.size());
}
