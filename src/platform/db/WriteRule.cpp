/*
 * Holds the program's write rule and answers whether a write is refused now.
 */
#include "platform/db/WriteRule.h"

namespace db {

namespace {
WriteRule& rule()
{
    static WriteRule r;
    return r;
}
// A count, so that an inner scope's end leaves the outer one in force.
int housekeeping = 0;
} // namespace

void setWriteRule(WriteRule r)
{
    rule() = std::move(r);
}

bool housekeepingScope()
{
    return housekeeping > 0;
}

QString writeRefusal()
{
    return writeRefusal(rule());
}

QString writeRefusal(const WriteRule& own)
{
    // Calling an empty std::function would throw.
    if (housekeeping > 0 || !own)
        return {};
    return own();
}

Housekeeping::Housekeeping()
{
    ++housekeeping;
}

Housekeeping::~Housekeeping()
{
    --housekeeping;
}

} // namespace db
