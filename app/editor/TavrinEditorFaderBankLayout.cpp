#include "TavrinEditorFaderBankLayout.h"

#include <vector>

#include "TavrinHUI/TavrinHUIFaderBankLayout.h"

namespace TAVRIN {

namespace {

typedef TavrinHUIFaderBankLayout::Run Run;
typedef FaderBank::AbstractFaderBank::FaderBankChStripInfo Record;

const int E = TavrinChInfo::CHCAT_NONE;
const Run kEnd = {-1, 0, 0, 0};

// ST IN 0 and 2, FX RTN 0 and 2, three empty strips, STEREO 0.
const Run kMaster[] = {{5, 0, 2, 2}, {6, 0, 2, 2}, {E, -1, 3, 0}, {13, 0, 1, 1}, kEnd};

// The strips in front of the master section, by bank (input, output, group,
// custom) and model index (ZQ-RACK, ZQ8, ZQ6, ZQ4; the output bank's one row
// serves every model). The empty strips of the
// group and custom rows are worked out when a bank builds its list.
const Run kFront[4][4][7] = {
    {{{3, 0, 32, 1}, kEnd}, {{3, 0, 32, 1}, {4, 0, 8, 1}, kEnd}, {{3, 0, 32, 1}, {4, 0, 8, 1}, kEnd},
     {{3, 0, 32, 1}, kEnd}},
    {{{9, 0, 8, 1}, {10, 0, 6, 2}, {11, 0, 1, 1}, {12, 0, 1, 1}, {14, 0, 4, 1}, {E, -1, 4, 0}, kEnd}},
    {{{E, -1, 8, 0}, {7, 0, 8, 1}, kEnd}, {{E, -1, 24, 0}, {7, 0, 8, 1}, kEnd}, {{E, -1, 16, 0}, {7, 0, 8, 1}, kEnd},
     {{E, -1, 8, 0}, {7, 0, 8, 1}, kEnd}},
    {{{E, -1, 32, 0}, kEnd}, {{E, -1, 32, 0}, kEnd}, {{E, -1, 24, 0}, kEnd}, {{E, -1, 16, 0}, kEnd}},
};

struct Layouts {
    std::vector<TavrinChInfo> strips[4][4];
    Record records[4][4];

    Layouts()
    {
        for (int bank = 0; bank < 4; ++bank) {
            for (int row = 0; row < 4; ++row) {
                // The output bank has one row for every model.
                const Run* front = bank == 1 ? kFront[1][0] : kFront[bank][row];
                std::vector<TavrinChInfo>& list = strips[bank][row];
                TavrinHUIFaderBankLayout::appendRuns(front, list);
                TavrinHUIFaderBankLayout::appendRuns(kMaster, list);
                records[bank][row].strips = list.data();
                records[bank][row].num = static_cast<unsigned int>(list.size());
            }
        }
    }
};

const Layouts& layouts()
{
    static const Layouts instance;
    return instance;
}
// Built during static initialisation, before the program's main code runs.
const Layouts& kBuiltEarly = layouts();

} // namespace

const FaderBank::AbstractFaderBank::FaderBankChStripInfo* TavrinEditorFaderBankLayout::records(
    FaderBank::KindOfFaderBank kind)
{
    (void)kBuiltEarly;
    switch (kind) {
    case FaderBank::Input1:
    case FaderBank::Input2:
        return layouts().records[0];
    case FaderBank::Output:
        return layouts().records[1];
    case FaderBank::Group:
        return layouts().records[2];
    case FaderBank::Custom:
        return layouts().records[3];
    default:
        return nullptr;
    }
}

} // namespace TAVRIN
