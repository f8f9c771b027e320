/*
 * Expands the hook list into a dispatch table and searches it for an answer's kind, giving 0 for a
 * known kind and 0x80000000 for an unknown one or a null record.
 */
#include "bca_ctrl/BcaCallback.h"

namespace BCA_CTRL {

#define BCA_CTRL_DEFINE_HOOK(name, ...) \
    uint32_t CBCA_CALLBACK::name(short, bca_api_param_t*) { return 0; }
BCA_CTRL_HOOKS(BCA_CTRL_DEFINE_HOOK)
#undef BCA_CTRL_DEFINE_HOOK

namespace {

// One row per kind of a hook's list.
#define BCA_CTRL_ROWS_1(h, a) {a, h},
#define BCA_CTRL_ROWS_2(h, a, b) {a, h}, {b, h},
#define BCA_CTRL_ROWS_3(h, a, b, c) {a, h}, {b, h}, {c, h},
#define BCA_CTRL_ROWS_4(h, a, b, c, d) {a, h}, {b, h}, {c, h}, {d, h},
// Selects by position: the two kinds 0x104, 0x204 push BCA_CTRL_ROWS_2 into the fifth place, which
// is name. A hook with five kinds would need a longer pick and a BCA_CTRL_ROWS_5.
#define BCA_CTRL_PICK(_1, _2, _3, _4, name, ...) name
#define BCA_CTRL_ROWS(name, ...) \
    BCA_CTRL_PICK(__VA_ARGS__, BCA_CTRL_ROWS_4, BCA_CTRL_ROWS_3, BCA_CTRL_ROWS_2, BCA_CTRL_ROWS_1, unused) \
    (&IBCA_CALLBACK::name, __VA_ARGS__)

const CBCA_CALLBACK::Row kHookRows[] = {
    BCA_CTRL_HOOKS(BCA_CTRL_ROWS)
    {0, nullptr},
};

#undef BCA_CTRL_ROWS
#undef BCA_CTRL_PICK
#undef BCA_CTRL_ROWS_1
#undef BCA_CTRL_ROWS_2
#undef BCA_CTRL_ROWS_3
#undef BCA_CTRL_ROWS_4

}  // namespace

const CBCA_CALLBACK::Row* CBCA_CALLBACK::table() { return kHookRows; }

unsigned int CBCA_CALLBACK::rowCount() { return sizeof(kHookRows) / sizeof(kHookRows[0]) - 1; }

uint32_t CBCA_CALLBACK::BcaCallbackHandler(short result, bca_api_param_t* rec)
{
    if (rec == nullptr) {
        return 0x80000000u;
    }
    // The null hook ends the search, not the kind 0; if a kind were listed twice, the first row
    // would win.
    for (const Row* row = kHookRows; row->hook != nullptr; ++row) {
        if (row->kind == rec->api_id) {
            (void)(this->*(row->hook))(result, rec);
            return 0;
        }
    }
    return 0x80000000u;
}

}  // namespace BCA_CTRL
