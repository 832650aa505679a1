/*
 * Supplies the fixed message reported for out-of-memory exceptions that carry no other text.
 */
#include "platform/core/CMemoryException.h"

IMPLEMENT_DYNAMIC(CMemoryException, CSimpleException)

CMemoryException::~CMemoryException() = default;

const char* CMemoryException::DefaultMessage() const noexcept
{
    return "Nicht gen\xFCgend Arbeitsspeicher.";
}
