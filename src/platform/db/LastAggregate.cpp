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

// The value an aggregate kept for its group, or Null when it kept none.
template <class State>
void keptValueFinal(sqlite3_context* ctx)
{
    auto* state = static_cast<State*>(sqlite3_aggregate_context(ctx, 0));
    if (!state || !state->value) {
        sqlite3_result_null(ctx);
        return;
    }
    sqlite3_result_value(ctx, state->value);
    sqlite3_value_free(state->value);
    state->value = nullptr;
}

// FIRST_BY(key, x) and LAST_BY(key, x): the x of the group's row with the
// lowest, the highest key (a row id), whatever order the statement reads the
// rows in; Null when the group has no row with a key.
struct ByKeyState {
    sqlite3_int64 key;
    sqlite3_value* value;
};

template <bool Last>
void byKeyStep(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL)
        return;
    auto* state = static_cast<ByKeyState*>(sqlite3_aggregate_context(ctx, sizeof(ByKeyState)));
    if (!state)
        return;
    const sqlite3_int64 key = sqlite3_value_int64(argv[0]);
    if (state->value && (Last ? key <= state->key : key >= state->key))
        return;
    sqlite3_value_free(state->value);
    state->key = key;
    state->value = sqlite3_value_dup(argv[1]);
}

} // namespace

extern "C" int polvex_register_by_key(sqlite3* db)
{
    const int rc = sqlite3_create_function_v2(db, "first_by", 2, SQLITE_UTF8, nullptr, nullptr, byKeyStep<false>,
                                              keptValueFinal<ByKeyState>, nullptr);
    return rc != SQLITE_OK ? rc
                           : sqlite3_create_function_v2(db, "last_by", 2, SQLITE_UTF8, nullptr, nullptr, byKeyStep<true>,
                                                        keptValueFinal<ByKeyState>, nullptr);
}

extern "C" int polvex_register_last(sqlite3* db)
{
    return sqlite3_create_function_v2(db, "last", 1, SQLITE_UTF8, nullptr, nullptr, lastStep, keptValueFinal<LastState>, nullptr);
}
