/*
 * Checks that the console's collection is one shared object even when several threads ask
 * together, and that it holds the input-list layer's own expressions plus the automixer weight.
 */
#include "Expression/AutoMixerWeightExpression.h"
#include "Expression/PEELExpressionCollection.h"
#include "Expression/TavrinExpressionCollection.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

TEST(ConsoleExpressionCollection, InputListKindsPlusTheAutomixerWeight)
{
    // Asked first from several threads at once: filled once.
    std::vector<std::thread> threads;
    // Sized before the threads start, so each writes its own slot without a lock and no slot
    // moves.
    std::vector<Expression::IExpressionCollection*> seen(4, nullptr);
    for (size_t i = 0; i < seen.size(); ++i) {
        threads.emplace_back([&seen, i] { seen[i] = &TAVRIN::getExpressionCollection(); });
    }
    for (std::thread& t : threads) {
        t.join();
    }
    Expression::IExpressionCollection& collection = TAVRIN::getExpressionCollection();
    for (Expression::IExpressionCollection* one : seen) {
        EXPECT_EQ(&collection, one);
    }
    EXPECT_EQ(45u, collection.size());
    for (unsigned kind = 0; kind < 44; ++kind) {
        // Compares pointers, so an equal copy would fail.
        EXPECT_EQ(PEEL::getExpressionCollection().get(kind), collection.get(kind)) << kind;
    }
    EXPECT_NE(nullptr, dynamic_cast<Expression::AutoMixerWeightExpression*>(collection.get(44)));
    EXPECT_EQ(nullptr, collection.get(45));
    // Two kinds may share one expression object.
    EXPECT_EQ(collection.get(17), collection.get(38));
}

}  // namespace
