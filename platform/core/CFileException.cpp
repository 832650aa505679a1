/*
 * Turns file errors into readable text and into thrown CFileException objects. ErrnoToException
 * folds host errno values into the class's cause codes. ThrowErrno and ThrowOsError pass cause,
 * raw error number and file name to AfxThrowFileException. GetErrorMessage later formats the
 * cause's template with the stored file name and copies it out through CopyMessage.
 */
#include "platform/core/CFileException.h"

#include <cerrno>

#include "platform/core/AfxExceptions.h"

IMPLEMENT_DYNAMIC(CFileException, CException)

namespace
{
// The German text of each cause; %s stands for the file name.
const char* CauseMessage(int cause) noexcept
{
    // Causes without their own template fall to the default text. These include genericException
    // and any value outside the enum.
    switch (cause) {
    case CFileException::none: return "Kein Fehler bei der Datei %s.";
    case CFileException::fileNotFound: return "Die Datei %s wurde nicht gefunden.";
    case CFileException::badPath: return "Der Pfad der Datei %s ist ung\xFCltig.";
    case CFileException::tooManyOpenFiles: return "Zu viele ge\xF6" "ffnete Dateien beim \xD6" "ffnen von %s.";
    case CFileException::accessDenied: return "Der Zugriff auf %s wurde verweigert.";
    case CFileException::invalidFile: return "Ung\xFCltiges Dateihandle f\xFCr %s.";
    case CFileException::removeCurrentDir: return "Das aktuelle Verzeichnis %s kann nicht entfernt werden.";
    case CFileException::directoryFull: return "Das Verzeichnis f\xFCr %s ist voll.";
    case CFileException::badSeek: return "Fehler beim Positionieren in %s.";
    case CFileException::hardIO: return "Hardwarefehler beim Zugriff auf %s.";
    case CFileException::sharingViolation: return "Freigabeverletzung beim Zugriff auf %s.";
    case CFileException::lockViolation: return "Sperrverletzung beim Zugriff auf %s.";
    case CFileException::diskFull: return "Der Datentr\xE4ger ist voll beim Schreiben von %s.";
    case CFileException::endOfFile: return "Das Dateiende von %s wurde unerwartet erreicht.";
    default: return "Unbekannter Fehler beim Zugriff auf %s.";
    }
}
} // namespace

CFileException::CFileException(int cause, LONG osError, const char* fileName)
    : m_cause(cause)
    , m_lOsError(osError)
    , m_strFileName(fileName)
{
}

CFileException::~CFileException() = default;

BOOL CFileException::GetErrorMessage(LPSTR buffer, UINT maxLength, UINT* helpContext) const
{
    if (helpContext != nullptr)
        *helpContext = 0;
    CString text;
    // Each template has exactly one %s, filled with the file name or a placeholder when no name
    // was stored.
    text.Format(CauseMessage(m_cause), m_strFileName.IsEmpty() ? "(unbekannt)" : m_strFileName.GetString());
    return CopyMessage(text.GetString(), buffer, maxLength);
}

int CFileException::ErrnoToException(int errorNumber) noexcept
{
    // Several errno values share one cause, for example ENOENT and ENXIO both give fileNotFound.
    // Any errno not listed becomes genericException rather than none, so a real error is never
    // reported as success.
    switch (errorNumber) {
    case 0: return none;
    case ENOENT: case ENXIO: return fileNotFound;
    case ENOTDIR: case ENAMETOOLONG: case ELOOP: case EINVAL: case EXDEV: return badPath;
    case EMFILE: case ENFILE: return tooManyOpenFiles;
    case EACCES: case EPERM: case EROFS: case EEXIST: case EISDIR: case ETXTBSY: return accessDenied;
    case EBADF: return invalidFile;
    case EBUSY: return sharingViolation;
    case ENOTEMPTY: return removeCurrentDir;
    case EMLINK: return directoryFull;
    case ESPIPE: case EOVERFLOW: return badSeek;
    case EIO: return hardIO;
    case EDEADLK: case ENOLCK: return lockViolation;
    case ENOSPC: case EDQUOT: case EFBIG: return diskFull;
    default: return genericException;
    }
}

void CFileException::ThrowErrno(int errorNumber, const char* fileName)
{
    // Zero means success, so the call returns without throwing. Otherwise the raw errno is kept as
    // the exception's OS error beside the mapped cause.
    if (errorNumber != 0)
        AfxThrowFileException(ErrnoToException(errorNumber), errorNumber, fileName);
}

void CFileException::ThrowOsError(LONG osError, const char* fileName)
{
    // The OS error is treated as an errno value, so 0 is likewise a no-op.
    ThrowErrno(static_cast<int>(osError), fileName);
}
