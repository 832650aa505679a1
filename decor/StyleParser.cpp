/*
 * Runs the generated lexer and parser over a style text and feeds what they recognise to a
 * StyleAttributeWriter bound to the target record, then gathers the errors. ParseStyle wraps
 * ParseStyleQuietly and acts only on a token error; TokenizeStyle runs the lexer alone;
 * StyleTokenName asks the parser's vocabulary.
 */
#include "decor/StyleParser.h"

#include <antlr/CharInputBuffer.hpp>
#include <antlr/TokenStreamException.hpp>

#include "RoundCornerStyleLexer.hpp"
#include "RoundCornerStyleParser.hpp"
#include "RoundCornerStyleTokenTypes.hpp"
#include "decor/internal/StyleAttributeWriter.h"
#include "platform/sys/MessageBox.h"

namespace
{
// The runtime reads from a byte buffer it does not own and never writes to it.
class TextInput
{
public:
    // The bytes are copied first because m_bytes is declared before m_buffer and so is built
    // before it; an empty text gives the buffer a null pointer and a length of 0.
    explicit TextInput(const CString& text)
        : m_bytes(text.GetString(), text.GetString() + text.GetLength()),
          m_buffer(m_bytes.empty() ? nullptr : m_bytes.data(), m_bytes.size())
    {
    }

    antlr::CharInputBuffer& Buffer() { return m_buffer; }

private:
    std::vector<unsigned char> m_bytes;
    antlr::CharInputBuffer m_buffer;
};

CString TokenText(const antlr::RefToken& token)
{
    std::string text = token->getText();
    if (token->getType() == vxstyle::RoundCornerStyleTokenTypes::STRING)
        text = StyleAttributeWriter::StringValue(text);
    return CString(text);
}
}

StyleParseResult ParseStyleQuietly(RoundCornerStyle& style, const CString& text)
{
    StyleParseResult result;
    TextInput input(text);
    vxstyle::RoundCornerStyleLexer lexer(input.Buffer());
    vxstyle::RoundCornerStyleParser parser(lexer);
    StyleAttributeWriter writer(style);
    parser.SetWriter(&writer);
    try {
        // The writer changes `style` while this runs, so fields set before an exception stay set.
        parser.style();
    } catch (const antlr::ANTLRException& error) {
        // Only a token error gets here: syntax errors end in the attribute
        // that holds them.
        result.tokenError = CString(error.toString());
    }
    // Read after the try, so syntax reports are kept even when a token error stopped the reading.
    for (const std::string& report : parser.SyntaxErrors())
        result.syntaxErrors.push_back(CString(report));
    return result;
}

void ParseStyle(RoundCornerStyle& style, const CString& text)
{
    const StyleParseResult result = ParseStyleQuietly(style, text);
    if (result.tokenError.IsEmpty())
        return;
    // The report is followed by the whole input in single quotes, e.g. the runtime's text, then "
    // in the string'radius:1'".
    CString message = result.tokenError;
    message += " in the string'";
    message += text;
    message += "'";
    MessageBoxA(nullptr, message, "Error parsing the attribute string", MB_OK);
}

std::vector<StyleToken> TokenizeStyle(const CString& text, CString* tokenError)
{
    std::vector<StyleToken> tokens;
    TextInput input(text);
    vxstyle::RoundCornerStyleLexer lexer(input.Buffer());
    try {
        for (antlr::RefToken token = lexer.nextToken(); token->getType() != antlr::Token::EOF_TYPE;
             token = lexer.nextToken())
            tokens.push_back(StyleToken{token->getType(), TokenText(token)});
    } catch (const antlr::ANTLRException& error) {
        // The tokens read before the error are still returned; without `tokenError` the report is
        // dropped.
        if (tokenError)
            *tokenError = CString(error.toString());
    }
    return tokens;
}

const char* StyleTokenName(int type)
{
    // The parser knows the vocabulary; it needs a token stream to exist.
    static TextInput emptyInput{CString()};
    // Built once on the first call; emptyInput is declared first, so it outlives the lexer and the
    // parser that read from it.
    static vxstyle::RoundCornerStyleLexer lexer(emptyInput.Buffer());
    static vxstyle::RoundCornerStyleParser parser(lexer);
    if (type < 0 || type >= static_cast<int>(parser.getNumTokens()))
        return nullptr;
    return parser.getTokenName(type);
}
