#pragma once
#include <QString>
#include <memory>

namespace db {

// The pattern match of the original engine's LIKE and of find criteria:
//   *  any run of characters      ?  any one character      #  one of 0-9
//   [abc] [a-z]  one of the characters     [!abc]  none of them
// A range runs in the order of the collation HU, so "á" lies in [a-z]; "?"
// and a set take one character, even one that UTF-16 writes in two units.
// Every other character stands for itself ("%" and "_" too). Letters match
// without regard to case, accented ones too ("árp*" matches "ÁRPÁD Kft").
// A malformed pattern (an unclosed "[") matches nothing; it never throws.
bool jetLike(const QString& value, const QString& pattern);

// A pattern compiled once, for matching many values.
class JetPattern {
public:
    explicit JetPattern(const QString& pattern);
    bool matches(const QString& value) const;

private:
    struct Tokens;
    std::shared_ptr<const Tokens> m_tokens; // null: malformed
};

} // namespace db
