#include "platform/db/JetPattern.h"
#include "platform/db/HuCollation.h"

#include <QList>
#include <vector>

namespace db {

namespace {

// The value and the pattern are read by characters (code points), so that
// "?" takes one character even where UTF-16 needs two units for it.
enum class TokenKind { Literal, AnyOne, AnyRun, Digit, Set };

struct Range {
    char32_t from, to; // folded
};

struct Token {
    explicit Token(TokenKind k, char32_t c = 0) : kind(k), ch(c) {}
    TokenKind kind;
    char32_t ch;          // Literal, folded
    bool negated = false; // Set
    QList<Range> ranges;  // Set: single characters have from == to
};

char32_t fold(char32_t c)
{
    return QChar::toCaseFolded(c);
}

bool isAsciiAlnum(char32_t c)
{
    return (c >= U'0' && c <= U'9') || (c >= U'a' && c <= U'z');
}

// The order of a range is the order of the collation: "á" lies between "a"
// and "z". Folded ASCII letters and digits sort there as their codes do.
int compareChars(char32_t a, char32_t b)
{
    if (a == b)
        return 0;
    if (isAsciiAlnum(a) && isAsciiAlnum(b))
        return a < b ? -1 : 1;
    return compareHu(QString::fromUcs4(&a, 1), QString::fromUcs4(&b, 1));
}

bool compile(const std::u32string& pattern, std::vector<Token>& out)
{
    const size_t n = pattern.size();
    for (size_t i = 0; i < n; ++i) {
        const char32_t c = pattern[i];
        if (c == U'*') {
            if (out.empty() || out.back().kind != TokenKind::AnyRun)
                out.emplace_back(TokenKind::AnyRun);
        } else if (c == U'?') {
            out.emplace_back(TokenKind::AnyOne);
        } else if (c == U'#') {
            out.emplace_back(TokenKind::Digit);
        } else if (c == U'[') {
            const size_t close = pattern.find(U']', i + 1);
            if (close == std::u32string::npos)
                return false;
            Token t(TokenKind::Set);
            size_t j = i + 1;
            if (j < close && pattern[j] == U'!') {
                t.negated = true;
                ++j;
            }
            if (j == close && !t.negated) {
                // "[]" is the empty text in the original engine: matches nothing here
                // as a character; treat it as a zero-length token.
                i = close;
                continue;
            }
            while (j < close) {
                const char32_t from = fold(pattern[j]);
                char32_t to = from;
                if (j + 2 < close && pattern[j + 1] == U'-') {
                    to = fold(pattern[j + 2]);
                    j += 3;
                    if (compareChars(to, from) < 0)
                        return false;
                } else {
                    ++j;
                }
                t.ranges.append({from, to});
            }
            out.push_back(t);
            i = close;
        } else {
            out.emplace_back(TokenKind::Literal, fold(c));
        }
    }
    return true;
}

bool matchOne(const Token& t, char32_t folded)
{
    switch (t.kind) {
    case TokenKind::Literal: return t.ch == folded;
    case TokenKind::AnyOne: return true;
    case TokenKind::Digit: return folded >= U'0' && folded <= U'9';
    case TokenKind::Set: {
        bool in = false;
        for (const Range& r : t.ranges) {
            if (r.from == r.to ? folded == r.from
                               : compareChars(r.from, folded) <= 0 && compareChars(folded, r.to) <= 0) {
                in = true;
                break;
            }
        }
        return in != t.negated;
    }
    case TokenKind::AnyRun: break;
    }
    return false;
}

bool matchTokens(const std::vector<Token>& tokens, const QString& value)
{
    std::u32string folded = value.toStdU32String();
    for (char32_t& c : folded)
        c = fold(c);

    // Greedy match with backtracking to the last "*".
    size_t v = 0, p = 0;
    size_t starP = 0, starV = 0;
    bool star = false;
    const size_t n = folded.size();
    const size_t m = tokens.size();
    while (v < n) {
        if (p < m && tokens[p].kind == TokenKind::AnyRun) {
            star = true;
            starP = p++;
            starV = v;
        } else if (p < m && matchOne(tokens[p], folded[v])) {
            ++p;
            ++v;
        } else if (star) {
            p = starP + 1;
            v = ++starV;
        } else {
            return false;
        }
    }
    while (p < m && tokens[p].kind == TokenKind::AnyRun)
        ++p;
    return p == m;
}

} // namespace

struct JetPattern::Tokens {
    std::vector<Token> tokens;
};

JetPattern::JetPattern(const QString& pattern)
{
    auto t = std::make_shared<Tokens>();
    if (compile(pattern.toStdU32String(), t->tokens))
        m_tokens = std::move(t);
}

bool JetPattern::matches(const QString& value) const
{
    return m_tokens && matchTokens(m_tokens->tokens, value);
}

bool jetLike(const QString& value, const QString& pattern)
{
    return JetPattern(pattern).matches(value);
}

} // namespace db
