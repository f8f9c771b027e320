// The strips of every panel fader bank on every console model, one row
// per model index (0 ZQ-RACK, 1 ZQ8, 2 ZQ6, 3 ZQ4), built once and never
// changed.
#ifndef TAVRINHUI_TAVRINHUIFADERBANKLAYOUT_H
#define TAVRINHUI_TAVRINHUIFADERBANKLAYOUT_H

#include "FaderBank/faderbank_AbstractFaderBank.h"
#include "FaderBank/faderbank_KindOfFaderBank.h"

#include <vector>

namespace TAVRIN {

class TavrinHUIFaderBankLayout {
public:
    static const unsigned int kModelRows = 4;
    // A run of strips: count channels of one category from a first id on,
    // ids spaced by step (0 for the empty strip, which has no id). A row of
    // runs ends with a negative category.
    struct Run {
        int category;
        int first;
        int count;
        int step;
    };
    static void appendRuns(const Run* runs, std::vector<TavrinChInfo>& out);
    // The four rows of a bank kind 0 to 4; null for any other kind.
    static const FaderBank::AbstractFaderBank::FaderBankChStripInfo* records(FaderBank::KindOfFaderBank kind);
};

} // namespace TAVRIN

#endif
