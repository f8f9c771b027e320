/*
 * Expands a compact table of channel runs into full strip lists, one for each pair of five bank
 * kinds and four models. Layouts does this once and keeps the lists together with records that
 * point into them. A bank asks records() for its kind and gets the four model rows, which stay in
 * static storage and are not the caller's to free.
 */
#include "TavrinHUI/TavrinHUIFaderBankLayout.h"

#include <vector>

namespace TAVRIN {

namespace {

typedef FaderBank::AbstractFaderBank::FaderBankChStripInfo Record;

typedef TavrinHUIFaderBankLayout::Run Run;

// Must not be negative, because appendRuns takes a negative category as the end of a row.
const int E = TavrinChInfo::CHCAT_NONE;

// Rows by model index: ZQ-RACK, ZQ8, ZQ6, ZQ4. Each row ends with {-1}.
const Run kRuns[5][4][9] = {
    // Input1
    {{{3, 0, 32, 1}, {13, 0, 1, 1}, {-1, 0, 0, 0}},
     {{3, 0, 32, 1}, {13, 0, 1, 1}, {-1, 0, 0, 0}},
     {{3, 0, 24, 1}, {13, 0, 1, 1}, {-1, 0, 0, 0}},
     {{3, 0, 16, 1}, {13, 0, 1, 1}, {-1, 0, 0, 0}}},
    // Input2
    {{{E, -1, 8, 0}, {-1, 0, 0, 0}},
     {{4, 0, 8, 1}, {5, 0, 2, 2}, {6, 0, 2, 2}, {E, -1, 20, 0}, {13, 0, 1, 1}, {-1, 0, 0, 0}},
     {{3, 24, 8, 1}, {4, 0, 8, 1}, {5, 0, 2, 2}, {6, 0, 2, 2}, {E, -1, 4, 0}, {13, 0, 1, 1}, {-1, 0, 0, 0}},
     {{3, 16, 16, 1}, {13, 0, 1, 1}, {-1, 0, 0, 0}}},
    // Output
    {{{9, 0, 8, 1}, {10, 0, 6, 2}, {11, 0, 1, 1}, {12, 0, 1, 1}, {13, 0, 1, 1}, {-1, 0, 0, 0}},
     {{E, -1, 8, 0}, {9, 0, 8, 1}, {10, 0, 6, 2}, {11, 0, 1, 1}, {12, 0, 1, 1}, {14, 0, 4, 1}, {E, -1, 4, 0},
      {13, 0, 1, 1}, {-1, 0, 0, 0}},
     {{9, 0, 8, 1}, {10, 0, 6, 2}, {11, 0, 1, 1}, {12, 0, 1, 1}, {14, 0, 4, 1}, {E, -1, 4, 0}, {13, 0, 1, 1},
      {-1, 0, 0, 0}},
     {{9, 0, 8, 1}, {10, 0, 6, 2}, {11, 0, 1, 1}, {12, 0, 1, 1}, {13, 0, 1, 1}, {-1, 0, 0, 0}}},
    // Group: the empty strips in front are the roll-out strips.
    {{{E, -1, 8, 0}, {7, 0, 8, 1}, {13, 0, 1, 1}, {-1, 0, 0, 0}},
     {{E, -1, 24, 0}, {7, 0, 8, 1}, {13, 0, 1, 1}, {-1, 0, 0, 0}},
     {{E, -1, 16, 0}, {7, 0, 8, 1}, {13, 0, 1, 1}, {-1, 0, 0, 0}},
     {{E, -1, 8, 0}, {7, 0, 8, 1}, {13, 0, 1, 1}, {-1, 0, 0, 0}}},
    // Custom: the strip sources take the place of the empty strips.
    {{{E, -1, 32, 0}, {13, 0, 1, 1}, {-1, 0, 0, 0}},
     {{E, -1, 32, 0}, {13, 0, 1, 1}, {-1, 0, 0, 0}},
     {{E, -1, 24, 0}, {13, 0, 1, 1}, {-1, 0, 0, 0}},
     {{E, -1, 16, 0}, {13, 0, 1, 1}, {-1, 0, 0, 0}}},
};

// The records point into the buffers of strips, so the lists must not change after construction,
// and a copy's records would still point into the original.
struct Layouts {
    std::vector<TavrinChInfo> strips[5][4];
    Record records[5][4];

    Layouts()
    {
        for (int kind = 0; kind < 5; ++kind) {
            for (int row = 0; row < 4; ++row) {
                std::vector<TavrinChInfo>& list = strips[kind][row];
                TavrinHUIFaderBankLayout::appendRuns(kRuns[kind][row], list);
                // The address is taken only after all runs are appended, since a growing vector
                // can move its buffer.
                records[kind][row].strips = list.data();
                // The ZQ8 group row, for example, gives 24 + 8 + 1 = 33 strips.
                records[kind][row].num = static_cast<unsigned int>(list.size());
            }
        }
    }
};

// Built during static initialisation, before the program's main code runs.
const Layouts& layouts()
{
    static const Layouts instance;
    return instance;
}
// This reference triggers the early build. If another static initialiser asks sooner, layouts()
// builds the tables at that first call instead.
const Layouts& kBuiltEarly = layouts();

} // namespace

// Appends to out without clearing it. The run {10, 0, 6, 2} gives category 10 with ids 0, 2, 4, 6,
// 8 and 10; a step of 0 repeats the same id, as the empty strips do with -1.
void TavrinHUIFaderBankLayout::appendRuns(const Run* runs, std::vector<TavrinChInfo>& out)
{
    for (const Run* run = runs; run->category >= 0; ++run) {
        for (int i = 0; i < run->count; ++i) {
            out.push_back(TavrinChInfo(run->category, run->first + i * run->step, false));
        }
    }
}

// Returns the first of four consecutive rows in model order, or null for a kind outside 0 to 4.
const FaderBank::AbstractFaderBank::FaderBankChStripInfo* TavrinHUIFaderBankLayout::records(
    FaderBank::KindOfFaderBank kind)
{
    (void)kBuiltEarly;
    const int index = static_cast<int>(kind);
    return index >= 0 && index < 5 ? layouts().records[index] : nullptr;
}

} // namespace TAVRIN
