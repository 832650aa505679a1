#pragma once

// Private to the XML module: the encodings a document file may declare, and
// the conversion of serialised text into them.

#include <string>
#include <string_view>

enum class XmlEncoding
{
    Utf8,
    Utf16,
    Latin1,       // "ISO-8859-1": read as code page 1252, written strictly
    Windows1252,
    Ascii,
    Unsupported,
};

// The encoding a declaration names (compared without case); no name is UTF-8.
XmlEncoding XmlEncodingFromName(std::string_view name);

// The encoding named in the declaration at the start of raw file bytes, empty
// when there is no declaration or it names none. Files with a byte order mark
// or in UTF-16 are left to the parser's own detection (`hasMark`).
std::string XmlDeclaredEncoding(std::string_view bytes, bool& hasMark);

// The offset of the first byte that does not belong to well-formed UTF-8
// (overlong forms, surrogates and values above U+10FFFF included), or npos
// when all of `bytes` is UTF-8.
std::size_t XmlFirstInvalidUtf8(std::string_view bytes);

// Writes the serialised UTF-8 document `utf8` in `encoding`. Characters the
// encoding cannot hold become character references in text and attribute
// values; in names, comments and instructions they make the call fail
// (`failure` names the character), since no reference can stand there.
bool XmlEncodeSerialised(std::string_view utf8, XmlEncoding encoding, std::string& out, std::string& failure);
