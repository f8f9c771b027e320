#include "TavrinGUI/TavrinExpressionTable.h"

#include <vector>

#include "Expression/AutoMixerWeightExpression.h"
#include "Expression/FadeTimeExpression.h"
#include "Expression/PEELExpressionCollection.h"

namespace TAVRIN {

namespace {

// Kinds 0 to 43 convert exactly as in the input list, so both use the same
// objects; only the console screen shows these two kinds.
Expression::AutoMixerWeightExpression s_autoMixerWeight;
Expression::FadeTimeExpression s_fadeTime;

std::vector<TavrinExpressionRow> makeRows()
{
    std::vector<TavrinExpressionRow> rows;
    for (const PEEL::ExpressionEntry& entry : PEEL::kExpressionEntries) {
        if (entry.id == PEEL::kEndOfEntries) {
            break;
        }
        rows.push_back({entry.id, entry.expression});
    }
    rows.push_back({44, &s_autoMixerWeight});
    rows.push_back({45, &s_fadeTime});
    rows.push_back({0, nullptr});
    return rows;
}

}  // namespace

const TavrinExpressionRow* getExpressionTable(unsigned int& rowCount)
{
    static const std::vector<TavrinExpressionRow> s_rows = makeRows();
    rowCount = static_cast<unsigned int>(s_rows.size() - 1);
    return s_rows.data();
}

}  // namespace TAVRIN
