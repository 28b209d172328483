#pragma once
#include <QString>
#include <functional>

namespace db {

// Whether the database files may be changed now is the program's rule (a
// user's rights): the program installs it, and every statement that would
// change a file asks it before it runs, whichever window or routine runs the
// statement. The rule gives the empty text when the write may go on, else
// the refusal's text: the statement then throws DbError Refused carrying that
// text, and nothing is written. Without a rule every write goes on.
using WriteRule = std::function<QString()>;
void setWriteRule(WriteRule rule);

// The refusal's text when the rule refuses a write now; empty when it may go
// on (no rule, or inside a housekeeping scope). A connection may have a rule
// of its own in place of this one (Database::setWriteRule).
QString writeRefusal();
// The same with another rule in place of the program's.
QString writeRefusal(const WriteRule& rule);

// The writes the program makes for itself rather than as the user's edits
// (its audit records, the links it keeps, the rows it seeds): while a scope
// lives, neither this rule nor a recordset's row rule is asked. Scopes nest.
bool housekeepingScope();
class Housekeeping {
public:
    Housekeeping();
    ~Housekeeping();
    Housekeeping(const Housekeeping&) = delete;
    Housekeeping& operator=(const Housekeeping&) = delete;
};

} // namespace db
