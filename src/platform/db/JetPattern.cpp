#include "platform/db/JetPattern.h"

#include <QList>
#include <vector>

namespace db {

namespace {

enum class TokenKind { Literal, AnyOne, AnyRun, Digit, Set };

struct Token {
    TokenKind kind;
    QChar ch;                        // Literal
    bool negated = false;            // Set
    QList<QPair<QChar, QChar>> ranges; // Set: inclusive ranges of folded characters
};

QChar fold(QChar c)
{
    return c.toCaseFolded();
}

bool compile(const QString& pattern, std::vector<Token>& out)
{
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern.at(i);
        if (c == QLatin1Char('*')) {
            if (out.empty() || out.back().kind != TokenKind::AnyRun)
                out.push_back({TokenKind::AnyRun, {}});
        } else if (c == QLatin1Char('?')) {
            out.push_back({TokenKind::AnyOne, {}});
        } else if (c == QLatin1Char('#')) {
            out.push_back({TokenKind::Digit, {}});
        } else if (c == QLatin1Char('[')) {
            const qsizetype close = pattern.indexOf(QLatin1Char(']'), i + 1);
            if (close < 0)
                return false;
            Token t{TokenKind::Set, {}};
            qsizetype j = i + 1;
            if (j < close && pattern.at(j) == QLatin1Char('!')) {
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
                QChar from = fold(pattern.at(j));
                QChar to = from;
                if (j + 2 < close && pattern.at(j + 1) == QLatin1Char('-')) {
                    to = fold(pattern.at(j + 2));
                    j += 3;
                } else {
                    ++j;
                }
                if (to < from)
                    return false;
                t.ranges.append({from, to});
            }
            out.push_back(t);
            i = close;
        } else {
            out.push_back({TokenKind::Literal, fold(c)});
        }
    }
    return true;
}

bool matchOne(const Token& t, QChar folded, QChar raw)
{
    switch (t.kind) {
    case TokenKind::Literal: return t.ch == folded;
    case TokenKind::AnyOne: return true;
    case TokenKind::Digit: return raw.isDigit();
    case TokenKind::Set: {
        bool in = false;
        for (const auto& r : t.ranges)
            if (folded >= r.first && folded <= r.second) {
                in = true;
                break;
            }
        return in != t.negated;
    }
    case TokenKind::AnyRun: break;
    }
    return false;
}

bool matchTokens(const std::vector<Token>& tokens, const QString& value)
{
    QString folded;
    folded.reserve(value.size());
    for (QChar c : value)
        folded.append(fold(c));

    // Greedy match with backtracking to the last "*".
    qsizetype v = 0, p = 0;
    qsizetype starP = -1, starV = 0;
    const qsizetype n = folded.size();
    const qsizetype m = qsizetype(tokens.size());
    while (v < n) {
        if (p < m && tokens[size_t(p)].kind == TokenKind::AnyRun) {
            starP = p++;
            starV = v;
        } else if (p < m && matchOne(tokens[size_t(p)], folded.at(v), value.at(v))) {
            ++p;
            ++v;
        } else if (starP >= 0) {
            p = starP + 1;
            v = ++starV;
        } else {
            return false;
        }
    }
    while (p < m && tokens[size_t(p)].kind == TokenKind::AnyRun)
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
    if (compile(pattern, t->tokens))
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
