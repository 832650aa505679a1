#include "platform/xml/internal/XmlLegacyOperators.h"

#include "platform/core/Cp1252.h"
#include "platform/core/NumberText.h"

#include <cstddef>
#include <string_view>
#include <utility>
#include <vector>

// A legacy operator needs its operands: the text on each side up to the next
// blank, comparison, comma, "and"/"or" or unmatched bracket at the same depth.
// That covers the forms the pattern language was written in
// ("Col3 $ieq$ 'x'", "string(@a)$ine$'y'") without a full parser.

namespace
{
enum class Kind
{
    Literal,
    Space,
    Open,
    Close,
    Comma,
    Compare,
    Legacy,
    Word,
};

struct Token
{
    Token(Kind kind, std::string text, std::string name = {})
        : kind(kind), text(std::move(text)), name(std::move(name))
    {
    }

    Kind kind;
    std::string text;   // as written
    std::string name;   // legacy operators: the name between the '$'
};

bool IsNameChar(char ch)
{
    return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == '_'
           || ch == '-' || ch == '.' || static_cast<unsigned char>(ch) >= 0x80;
}

bool Tokenise(std::string_view query, std::vector<Token>& tokens)
{
    for (std::size_t pos = 0; pos < query.size();) {
        const char ch = query[pos];
        if (ch == '\'' || ch == '"') {
            const std::size_t close = query.find(ch, pos + 1);
            if (close == std::string_view::npos)
                return false;
            tokens.push_back({Kind::Literal, std::string(query.substr(pos, close - pos + 1))});
            pos = close + 1;
        } else if (ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n') {
            std::size_t end = pos;
            while (end < query.size() && (query[end] == ' ' || query[end] == '\t' || query[end] == '\r' || query[end] == '\n'))
                ++end;
            tokens.push_back({Kind::Space, std::string(query.substr(pos, end - pos))});
            pos = end;
        } else if (ch == '(' || ch == '[') {
            tokens.push_back({Kind::Open, std::string(1, ch)});
            ++pos;
        } else if (ch == ')' || ch == ']') {
            tokens.push_back({Kind::Close, std::string(1, ch)});
            ++pos;
        } else if (ch == ',') {
            tokens.push_back({Kind::Comma, ","});
            ++pos;
        } else if (ch == '=' || ch == '<' || ch == '>' || (ch == '!' && pos + 1 < query.size() && query[pos + 1] == '=')) {
            const std::size_t length = (ch != '=' && pos + 1 < query.size() && query[pos + 1] == '=') ? 2 : 1;
            tokens.push_back({Kind::Compare, std::string(query.substr(pos, length))});
            pos += length;
        } else if (ch == '$') {
            std::size_t end = pos + 1;
            while (end < query.size() && IsNameChar(query[end]))
                ++end;
            if (end < query.size() && query[end] == '$' && end > pos + 1) {
                tokens.push_back({Kind::Legacy, std::string(query.substr(pos, end - pos + 1)),
                                  std::string(query.substr(pos + 1, end - pos - 1))});
                pos = end + 1;
            } else {
                tokens.push_back({Kind::Word, std::string(query.substr(pos, end - pos))});
                pos = end;
            }
        } else {
            // Names, numbers, paths and the remaining operators; adjacent
            // pieces of one operand stay in separate tokens, which is fine
            // because operands are collected token by token.
            std::size_t end = pos + 1;
            while (end < query.size() && IsNameChar(query[end]) && IsNameChar(ch))
                ++end;
            tokens.push_back({Kind::Word, std::string(query.substr(pos, end - pos))});
            pos = end;
        }
    }
    return true;
}

bool IsConnective(const Token& token)
{
    return token.kind == Kind::Word && (token.text == "and" || token.text == "or");
}

// The first token of the operand that ends just before `at`, or -1.
long LeftOperand(const std::vector<Token>& tokens, long at)
{
    long pos = at - 1;
    while (pos >= 0 && tokens[pos].kind == Kind::Space)
        --pos;
    long first = -1;
    while (pos >= 0) {
        const Token& token = tokens[pos];
        if (token.kind == Kind::Close) {
            int depth = 0;
            for (; pos >= 0; --pos) {
                if (tokens[pos].kind == Kind::Close)
                    ++depth;
                else if (tokens[pos].kind == Kind::Open && --depth == 0)
                    break;
            }
            if (pos < 0)
                return -1;
        } else if ((token.kind != Kind::Word && token.kind != Kind::Literal) || IsConnective(token)) {
            break;
        }
        first = pos--;
    }
    return first;
}

// One past the last token of the operand that starts after `at`, or -1.
long RightOperand(const std::vector<Token>& tokens, long at)
{
    const long count = static_cast<long>(tokens.size());
    long pos = at + 1;
    while (pos < count && tokens[pos].kind == Kind::Space)
        ++pos;
    const long start = pos;
    while (pos < count) {
        const Token& token = tokens[pos];
        if (token.kind == Kind::Open) {
            int depth = 0;
            for (; pos < count; ++pos) {
                if (tokens[pos].kind == Kind::Open)
                    ++depth;
                else if (tokens[pos].kind == Kind::Close && --depth == 0)
                    break;
            }
            if (pos >= count)
                return -1;
        } else if ((token.kind != Kind::Word && token.kind != Kind::Literal) || IsConnective(token)) {
            break;
        }
        ++pos;
    }
    return pos > start ? pos : -1;
}

std::string Join(const std::vector<Token>& tokens, long from, long to)
{
    std::string out;
    for (long i = from; i < to; ++i)
        out += tokens[i].text;
    return out;
}

// The letters of code page 1252 with a case, as UTF-8: capitals and their
// small letters in the same order.
constexpr const char* kCapitals = "ABCDEFGHIJKLMNOPQRSTUVWXYZ\u00C0\u00C1\u00C2\u00C3\u00C4\u00C5\u00C6\u00C7"
                                  "\u00C8\u00C9\u00CA\u00CB\u00CC\u00CD\u00CE\u00CF\u00D0\u00D1\u00D2\u00D3"
                                  "\u00D4\u00D5\u00D6\u00D8\u00D9\u00DA\u00DB\u00DC\u00DD\u00DE\u0160\u0152"
                                  "\u017D\u0178";
constexpr const char* kSmallLetters = "abcdefghijklmnopqrstuvwxyz\u00E0\u00E1\u00E2\u00E3\u00E4\u00E5\u00E6\u00E7"
                                      "\u00E8\u00E9\u00EA\u00EB\u00EC\u00ED\u00EE\u00EF\u00F0\u00F1\u00F2"
                                      "\u00F3\u00F4\u00F5\u00F6\u00F8\u00F9\u00FA\u00FB\u00FC\u00FD\u00FE"
                                      "\u0161\u0153\u017E\u00FF";

std::string Folded(const std::string& operand)
{
    return "translate(" + operand + ",'" + kCapitals + "','" + kSmallLetters + "')";
}

// The XPath comparison of a legacy operator ("eq" -> "="), and whether it
// ignores case; empty for the operators that are no comparison.
std::string Comparison(std::string name, bool& ignoreCase)
{
    ignoreCase = name.size() == 3 && name[0] == 'i';
    if (ignoreCase)
        name.erase(0, 1);
    if (name == "eq") return "=";
    if (name == "ne") return "!=";
    if (name == "lt") return "<";
    if (name == "le") return "<=";
    if (name == "gt") return ">";
    if (name == "ge") return ">=";
    ignoreCase = false;
    return {};
}

// Rewrites the first legacy operator of `tokens` into `out`; false when it
// cannot be written.
bool RewriteFirst(const std::vector<Token>& tokens, long at, std::string& out)
{
    const std::string& name = tokens[at].name;
    const long count = static_cast<long>(tokens.size());
    if (name == "and" || name == "or") {
        out = Join(tokens, 0, at) + " " + name + " " + Join(tokens, at + 1, count);
        return true;
    }
    if (name == "not") {
        const long end = RightOperand(tokens, at);
        if (end < 0)
            return false;
        out = Join(tokens, 0, at) + "not(" + Join(tokens, at + 1, end) + ")" + Join(tokens, end, count);
        return true;
    }
    bool ignoreCase = false;
    const std::string comparison = Comparison(name, ignoreCase);
    if (comparison.empty())
        return false;
    const long first = LeftOperand(tokens, at);
    const long end = RightOperand(tokens, at);
    if (first < 0 || end < 0)
        return false;
    std::string left = Join(tokens, first, at);
    while (!left.empty() && (left.back() == ' ' || left.back() == '\t'))
        left.pop_back();
    std::string right = Join(tokens, at + 1, end);
    right.erase(0, right.find_first_not_of(" \t"));
    if (ignoreCase) {
        left = Folded(left);
        right = Folded(right);
    }
    out = Join(tokens, 0, first) + left + comparison + right + Join(tokens, end, count);
    return true;
}

// The 14 digits YYYYMMDDhhmmss of a date-time literal ('2023-12-31',
// '2023-12-31T08:15', '2023-12-31T08:15:00.000', a blank in place of the
// 'T'); false for any other literal.
bool DateTimeKey(const std::string& literal, std::string& key)
{
    if (literal.size() < 12 || (literal.front() != '\'' && literal.front() != '"'))
        return false;
    const std::string text = literal.substr(1, literal.size() - 2);
    auto digits = [&](std::size_t from, std::size_t count) {
        if (from + count > text.size())
            return false;
        for (std::size_t i = from; i < from + count; ++i)
            if (text[i] < '0' || text[i] > '9')
                return false;
        return true;
    };
    if (!digits(0, 4) || text[4] != '-' || !digits(5, 2) || text[7] != '-' || !digits(8, 2))
        return false;
    const int month = (text[5] - '0') * 10 + (text[6] - '0');
    const int day = (text[8] - '0') * 10 + (text[9] - '0');
    if (month < 1 || month > 12 || day < 1 || day > 31)
        return false;
    key = text.substr(0, 4) + text.substr(5, 2) + text.substr(8, 2);
    std::size_t pos = 10;
    if (pos < text.size()) {
        if ((text[pos] != 'T' && text[pos] != ' ') || !digits(pos + 1, 2) || pos + 3 >= text.size()
            || text[pos + 3] != ':' || !digits(pos + 4, 2))
            return false;
        key += text.substr(pos + 1, 2) + text.substr(pos + 4, 2);
        pos += 6;
        if (pos < text.size()) {
            if (text[pos] != ':' || !digits(pos + 1, 2))
                return false;
            key += text.substr(pos + 1, 2);
            pos += 3;
            if (pos < text.size() && (text[pos] != '.' || !digits(pos + 1, text.size() - pos - 1)
                                      || pos + 1 == text.size()))
                return false;
        }
    }
    key.resize(14, '0');
    return true;
}

// The number YYYYMMDDhhmmss of an operand's text when that reads as a date
// (time and fraction optional), else NaN, so that no comparison holds.
std::string DateTimeKeyOf(const std::string& operand)
{
    return "number(substring(concat(translate(" + operand + ",'-:T. ',''),'000000'),1,14*starts-with(translate("
           + operand + ",'123456789','000000000'),'0000-00-00')))";
}

// ---- Text order ----
// XPath 1.0 has no order of strings, so "X < 'text'" is spelled out
// character by character: X is less when, at the first character where it
// differs, its character comes earlier in the code page, or when it ends
// first. Literals longer than this stay numeric comparisons.
constexpr std::size_t kLongestOrderedLiteral = 128;

// A literal holding exactly `text` (UTF-8), whatever quotes it contains.
std::string QuotedLiteral(const std::string& text)
{
    if (text.find('\'') == std::string::npos)
        return "'" + text + "'";
    if (text.find('"') == std::string::npos)
        return "\"" + text + "\"";
    std::string joined = "concat(";
    std::size_t start = 0;
    for (std::size_t quote = text.find('\''); ; quote = text.find('\'', start)) {
        joined += "'" + text.substr(start, quote == std::string::npos ? std::string::npos : quote - start) + "'";
        if (quote == std::string::npos)
            return joined + ")";
        joined += ",\"'\",";
        start = quote + 1;
    }
}

// The characters (UTF-8) of text split one by one; false for text that is
// no valid UTF-8.
bool SplitCharacters(const std::string& text, std::vector<std::string>& characters)
{
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
        if (length == 0 || at + length > text.size())
            return false;
        characters.push_back(text.substr(at, length));
        at += length;
    }
    return true;
}

// Every character of the code page that comes before `character`.
std::string CharactersBefore(const std::string& character)
{
    const std::string inPage = vx::cp1252::FromUtf8(character, 0);
    const unsigned limit = inPage.size() == 1 ? static_cast<unsigned char>(inPage[0]) : 256u;
    std::string before;
    for (unsigned byte = 1; byte < limit; ++byte)
        before += vx::cp1252::ToUtf8(std::string(1, static_cast<char>(byte)));
    return before;
}

// "operand comes before the text" as XPath.
std::string TextBefore(const std::string& operand, const std::vector<std::string>& text)
{
    std::string condition = "false()";
    for (std::size_t i = text.size(); i-- > 0;) {
        const std::string character = "substring(" + operand + "," + std::to_string(i + 1) + ",1)";
        condition = "(contains(" + QuotedLiteral(CharactersBefore(text[i])) + "," + character + ") or (" + character
                    + "=" + QuotedLiteral(text[i]) + " and " + condition + "))";
    }
    return condition;
}

// The comparison of an operand with a text literal in text order; empty
// when the literal is too long or no text.
std::string TextOrder(const std::string& operand, std::string literal, const std::string& op, bool literalLeft)
{
    literal = literal.substr(1, literal.size() - 2);
    std::vector<std::string> characters;
    if (!SplitCharacters(literal, characters) || characters.size() > kLongestOrderedLiteral)
        return {};
    // With the literal on the left the operator turns round.
    std::string turned = op;
    if (literalLeft)
        turned = op == "<" ? ">" : op == "<=" ? ">=" : op == ">" ? "<" : "<=";
    const std::string before = TextBefore(operand, characters);
    const std::string equal = "string(" + operand + ")=" + QuotedLiteral(literal);
    const std::string exists = "boolean(" + operand + ")";
    if (turned == "<")
        return "(" + exists + " and " + before + ")";
    if (turned == "<=")
        return "(" + exists + " and (" + before + " or " + equal + "))";
    if (turned == ">")
        return "(" + exists + " and not(" + before + " or " + equal + "))";
    return "(" + exists + " and not(" + before + "))";
}

bool IsSingleLiteral(const std::vector<Token>& tokens, long from, long to)
{
    while (from < to && tokens[from].kind == Kind::Space)
        ++from;
    while (to > from && tokens[to - 1].kind == Kind::Space)
        --to;
    return to == from + 1 && tokens[from].kind == Kind::Literal;
}

// Rewrites the first comparison of an operand with a date-time literal into a
// comparison of their date-time numbers, or the first order comparison with
// a text into text order; false when there is none.
bool RewriteFirstTypedComparison(const std::vector<Token>& tokens, std::string& out)
{
    const long count = static_cast<long>(tokens.size());
    for (long at = 0; at < count; ++at) {
        if (tokens[at].kind != Kind::Compare)
            continue;
        const long first = LeftOperand(tokens, at);
        const long end = RightOperand(tokens, at);
        if (first < 0 || end < 0)
            continue;
        const bool leftLiteral = IsSingleLiteral(tokens, first, at);
        const bool rightLiteral = IsSingleLiteral(tokens, at + 1, end);
        if (leftLiteral == rightLiteral)
            continue;
        std::string key;
        const std::string literal = leftLiteral ? Join(tokens, first, at) : Join(tokens, at + 1, end);
        std::string trimmed = literal;
        trimmed.erase(0, trimmed.find_first_not_of(" \t"));
        trimmed.erase(trimmed.find_last_not_of(" \t") + 1);
        const std::string& op = tokens[at].text;
        if (!DateTimeKey(trimmed, key)) {
            // A text that reads as a number keeps comparing as a number.
            double ignored = 0;
            std::size_t used = 0;
            const std::string inner = trimmed.substr(1, trimmed.size() - 2);
            if (op == "=" || op == "!=" || (vx::ParseDouble(inner, ignored, &used) && used == inner.size()))
                continue;
            const std::string operand = leftLiteral ? Join(tokens, at + 1, end) : Join(tokens, first, at);
            const std::string ordered = TextOrder(operand, trimmed, op, leftLiteral);
            if (ordered.empty())
                continue;
            out = Join(tokens, 0, first) + ordered + Join(tokens, end, count);
            return true;
        }
        const std::string left = leftLiteral ? key : DateTimeKeyOf(Join(tokens, first, at));
        const std::string right = rightLiteral ? key : DateTimeKeyOf(Join(tokens, at + 1, end));
        out = Join(tokens, 0, first) + left + tokens[at].text + right + Join(tokens, end, count);
        return true;
    }
    return false;
}
}

bool XmlRewriteLegacyOperators(const std::string& query, std::string& xpath)
{
    xpath = query;
    // Each round removes one operator; the rewritten text holds no '$' pair.
    for (;;) {
        if (xpath.find('$') == std::string::npos)
            return true;
        std::vector<Token> tokens;
        if (!Tokenise(xpath, tokens))
            return true;   // an open literal: let the XPath parser report it
        long at = -1;
        for (long i = 0; i < static_cast<long>(tokens.size()); ++i) {
            if (tokens[i].kind == Kind::Legacy) {
                at = i;
                break;
            }
        }
        if (at < 0)
            return true;
        std::string rewritten;
        if (!RewriteFirst(tokens, at, rewritten))
            return false;
        xpath = std::move(rewritten);
    }
}

bool XmlRewriteTypedComparisons(const std::string& xpath, std::string& typed)
{
    typed = xpath;
    // Each round turns one literal of a typed comparison into digits or a
    // spelled-out order, so the rounds end.
    for (;;) {
        std::vector<Token> tokens;
        if (!Tokenise(typed, tokens))
            return true;
        std::string rewritten;
        if (!RewriteFirstTypedComparison(tokens, rewritten))
            return true;
        typed = std::move(rewritten);
    }
}
