#include "platform/xml/internal/XmlLegacyOperators.h"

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

std::string Folded(const std::string& operand)
{
    return "translate(" + operand + ",'ABCDEFGHIJKLMNOPQRSTUVWXYZ','abcdefghijklmnopqrstuvwxyz')";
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
