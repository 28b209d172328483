#include "platform/db/LastAggregate.h"

#include <sqlite3.h>

namespace {

struct LastState {
    sqlite3_value* value;
};

void lastStep(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    auto* state = static_cast<LastState*>(sqlite3_aggregate_context(ctx, sizeof(LastState)));
    if (!state)
        return;
    sqlite3_value_free(state->value);
    state->value = sqlite3_value_dup(argv[0]);
}

void lastFinal(sqlite3_context* ctx)
{
    auto* state = static_cast<LastState*>(sqlite3_aggregate_context(ctx, 0));
    if (!state || !state->value) {
        sqlite3_result_null(ctx);
        return;
    }
    sqlite3_result_value(ctx, state->value);
    sqlite3_value_free(state->value);
    state->value = nullptr;
}

} // namespace

extern "C" int polvex_register_last(sqlite3* db)
{
    return sqlite3_create_function_v2(db, "last", 1, SQLITE_UTF8, nullptr, nullptr, lastStep, lastFinal, nullptr);
}
