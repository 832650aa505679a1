#pragma once

#include <vector>

#include "decor/RoundCornerStyle.h"
#include "frame/VxToolExport.h"
#include "platform/core/CString.h"

// Reading style attribute texts such as
//   color:(#FFC8D7F2,#FF7094D6,1);border:1px #FF9BB4E3;radius-top:10;
// into a RoundCornerStyle. Attributes named in the text overwrite their fields;
// all other fields keep their values, so texts can be applied one after another.

// What one reading of a text met.
struct StyleParseResult
{
    // Attributes skipped for a syntax error, one report each; the attributes
    // after the next ";" still applied.
    std::vector<CString> syntaxErrors;
    // A character that starts no token ended the reading here; the fields set
    // before it stay set. Empty when the text was read to its end.
    CString tokenError;
};

// Reads `text` into `style`. A token error shows the box "Error parsing the
// attribute string" (no owner); syntax errors show nothing.
VXTOOL_API void ParseStyle(RoundCornerStyle& style, const CString& text);

// The same without any box: the caller learns what went wrong.
VXTOOL_API StyleParseResult ParseStyleQuietly(RoundCornerStyle& style, const CString& text);

// One token as the scanner sees it (blanks dropped); the text of a STRING is
// its content without the quotes.
struct StyleToken
{
    int type = 0;
    CString text;
};

// The tokens of `text` up to its end or up to a token error, whose report then
// goes to `tokenError` when given.
VXTOOL_API std::vector<StyleToken> TokenizeStyle(const CString& text, CString* tokenError = nullptr);

// The vocabulary name of a token type ("SEMICOL", "\"radius\"", ...); null for a
// number outside the vocabulary.
VXTOOL_API const char* StyleTokenName(int type);
