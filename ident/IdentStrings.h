#pragma once

#include "frame/VxToolExport.h"
#include "platform/core/CString.h"

// String resources of the identifier checks (resources/ident.rc).
enum IdentStringId : UINT
{
    IDS_IBAN_LENGTH = 27401,
    IDS_IBAN_COUNTRY = 27402,
    IDS_IBAN_CHECKSUM = 27403,
    IDS_ASK_STORE_ANYWAY = 27404,
    IDS_BIC_LENGTH = 27405,
    IDS_BIC_COUNTRY = 27406,
    IDS_CREDITOR_LENGTH = 27407,
    IDS_CREDITOR_COUNTRY = 27408,
    IDS_CREDITOR_CHECKSUM = 27409,
    IDS_ETIN_MULTIBYTE = 27420,
    IDS_ETIN_LENGTH = 27421,
    IDS_ETIN_SPECIAL_CHARS = 27422,
    IDS_ETIN_LETTERS = 27423,
    IDS_ETIN_YEAR_DIGITS = 27424,
    IDS_ETIN_MONTH_LETTER = 27425,
    IDS_ETIN_DAY = 27426,
    IDS_ETIN_CHECK_LETTER = 27427,
};

// The text of one of these resources, through the resource chain when an
// application overrides it, else from the library's own table.
VXTOOL_API CString LoadIdentString(UINT id);
