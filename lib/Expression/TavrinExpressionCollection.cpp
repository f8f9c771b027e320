/*
 * Builds the console's collection on the first call: the input-list layer's entry table is
 * registered up to its end mark, null expressions are skipped, and the automixer weight held here
 * is added last.
 */
#include "Expression/TavrinExpressionCollection.h"

#include "Expression/AutoMixerWeightExpression.h"
#include "Expression/ExpressionCollection.h"
#include "Expression/PEELExpressionCollection.h"

namespace TAVRIN {

namespace {
Expression::AutoMixerWeightExpression s_autoMixerWeight;
}  // namespace

Expression::IExpressionCollection& getExpressionCollection()
{
    static Expression::ExpressionCollection s_collection;
    // The initialiser of a local static runs once while other callers wait, so nobody sees a
    // half-filled collection.
    static const bool s_filled = [] {
        for (const PEEL::ExpressionEntry& entry : PEEL::kExpressionEntries) {
            if (entry.id == PEEL::kEndOfEntries) {
                break;
            }
            if (entry.expression != nullptr) {
                s_collection.add(entry.id, *entry.expression);
            }
        }
        s_collection.add(44, s_autoMixerWeight);
        return true;
    }();
    (void)s_filled;
    return s_collection;
}

}  // namespace TAVRIN
