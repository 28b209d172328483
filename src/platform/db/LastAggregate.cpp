#include "platform/db/LastAggregate.h"

#include <sqlite3.h>

#include <cstdlib>
#include <cstring>

namespace {

// The value an aggregate keeps for its group: a copy of a row's value of
// any kind, its bytes in the group's state itself when they are few, so that
// a group's rows cost no allocation of their own. Zeroed: nothing kept.
struct Kept {
    static constexpr int kInline = 40;
    int type; // 0: nothing kept, else SQLITE_INTEGER ... SQLITE_NULL
    sqlite3_int64 whole;
    double real;
    int length;
    char small[kInline];
    char* big;          // the bytes of a longer text or blob
    int bigCapacity;

    void keep(sqlite3_value* v)
    {
        type = sqlite3_value_type(v);
        length = 0;
        if (type == SQLITE_INTEGER) {
            whole = sqlite3_value_int64(v);
        } else if (type == SQLITE_FLOAT) {
            real = sqlite3_value_double(v);
        } else if (type == SQLITE_TEXT || type == SQLITE_BLOB) {
            const void* p = type == SQLITE_TEXT ? static_cast<const void*>(sqlite3_value_text(v)) : sqlite3_value_blob(v);
            length = sqlite3_value_bytes(v);
            char* to = small;
            if (length > kInline) {
                if (length > bigCapacity) {
                    std::free(big);
                    big = static_cast<char*>(std::malloc(size_t(length)));
                    bigCapacity = big ? length : 0;
                }
                to = big;
            }
            if (!to) {
                type = SQLITE_NULL; // out of memory: the statement fails at the result
                length = -1;
                return;
            }
            if (length > 0)
                std::memcpy(to, p, size_t(length));
        }
    }

    const char* bytes() const { return length > kInline ? big : small; }

    // The kept value as the group's result (Null when nothing was kept),
    // and the bytes given back.
    void result(sqlite3_context* ctx)
    {
        switch (type) {
        case SQLITE_INTEGER: sqlite3_result_int64(ctx, whole); break;
        case SQLITE_FLOAT: sqlite3_result_double(ctx, real); break;
        case SQLITE_TEXT: sqlite3_result_text64(ctx, bytes(), sqlite3_uint64(length), SQLITE_TRANSIENT, SQLITE_UTF8); break;
        case SQLITE_BLOB: sqlite3_result_blob64(ctx, bytes(), sqlite3_uint64(length), SQLITE_TRANSIENT); break;
        default:
            if (length < 0)
                sqlite3_result_error_nomem(ctx);
            else
                sqlite3_result_null(ctx);
        }
        std::free(big);
        big = nullptr;
        bigCapacity = 0;
    }
};

struct LastState {
    Kept value;
};

void lastStep(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    if (auto* state = static_cast<LastState*>(sqlite3_aggregate_context(ctx, sizeof(LastState))))
        state->value.keep(argv[0]);
}

// The value an aggregate kept for its group, or Null when it kept none.
template <class State>
void keptValueFinal(sqlite3_context* ctx)
{
    auto* state = static_cast<State*>(sqlite3_aggregate_context(ctx, 0));
    if (!state) {
        sqlite3_result_null(ctx);
        return;
    }
    state->value.result(ctx);
}

// FIRST_BY(key, x) and LAST_BY(key, x): the x of the group's row with the
// lowest, the highest key (a row id), whatever order the statement reads the
// rows in; Null when the group has no row with a key.
struct ByKeyState {
    sqlite3_int64 key;
    Kept value;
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
    if (state->value.type != 0 && (Last ? key <= state->key : key >= state->key))
        return;
    state->key = key;
    state->value.keep(argv[1]);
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
