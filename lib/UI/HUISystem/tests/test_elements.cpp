/*
 * Checks how switch and touch elements hand out their interfaces and whom they tell about a
 * change. Recorder keeps each face it is passed, so a test can count reports and see which
 * interface pointer arrived. The tests drive the elements through notify and compare the recorded
 * faces, with observers coming and going in between. The order of the steps matters, since each
 * count builds on the reports before it.
 */
#include "UI/HUISystem/hui_InputElements.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace HUISYSTEM;

class Recorder : public IHUIElementObserver {
public:
    unsigned int elementStateChanged(IHUIElement& element) override
    {
        faces.push_back(&element);
        return 0;
    }
    std::vector<IHUIElement*> faces;
};

TEST(InputElements, QueryByExactName)
{
    AppSwitchElement sw;
    // Starts as a non-null face so that the null expected below proves the refused query cleared
    // it.
    IHUIElement* face = reinterpret_cast<IHUIElement*>(&sw);
    EXPECT_EQ(kElementInvalid, sw.queryInterface("iswitchelement", face));
    EXPECT_EQ(nullptr, face);
    EXPECT_EQ(kElementInvalid, sw.queryInterface(nullptr, face));
    EXPECT_EQ(kElementInvalid, sw.queryInterface("IUnknownElement", face));
    EXPECT_EQ(0u, sw.queryInterface("ISwitchElement", face));
    EXPECT_EQ(static_cast<ISwitchElement*>(&sw), face);
    EXPECT_EQ(static_cast<ISwitchElement*>(&sw), sw.getElementAs<ISwitchElement>("ISwitchElement"));
    EXPECT_EQ(nullptr, sw.getElementAs<ISwitchElement>(nullptr));
    AppTouchElement touch;
    EXPECT_EQ(nullptr, touch.getElementAs<ISwitchElement>("ISwitchElement"));
    EXPECT_EQ(static_cast<ITouchElement*>(&touch), touch.getElementAs<ITouchElement>("ITouchElement"));
}

TEST(InputElements, SwitchReportsEdgesToOneObserver)
{
    AppSwitchElement sw;
    Recorder first;
    Recorder service;
    Recorder other;
    ASSERT_EQ(0u, sw.registerObserver(first));
    // Registering the same observer twice is accepted, while a different one is refused as long as
    // the place is taken.
    EXPECT_EQ(0u, sw.registerObserver(first));
    EXPECT_EQ(kElementInvalid, sw.registerObserver(other));
    EXPECT_EQ(kElementInvalid, sw.unregisterObserver(other));
    sw.notify(true, 100);
    // Repeating the same state is no edge: one report is made and the timestamp stays at 100, not
    // 200.
    sw.notify(true, 200);
    ASSERT_EQ(1u, first.faces.size());
    EXPECT_EQ(static_cast<ISwitchElement*>(&sw), first.faces[0]);
    unsigned int status = 7;
    EXPECT_EQ(100u, sw.timestamp(&status));
    EXPECT_EQ(0u, status);
    EXPECT_TRUE(sw.isConducted(nullptr));

    // Displacing: B pushes A aside; A comes back when B leaves.
    ASSERT_EQ(0u, sw.registerSecondObserver(service));
    ASSERT_EQ(0u, sw.registerSecondObserver(other));
    sw.notify(false, 300);
    EXPECT_EQ(1u, other.faces.size());
    EXPECT_EQ(0u, service.faces.size());
    ASSERT_EQ(0u, sw.unregisterSecondObserver(other));
    sw.notify(true, 400);
    EXPECT_EQ(1u, service.faces.size());
    EXPECT_EQ(1u, first.faces.size());
    // The displaced observer may leave on its own.
    ASSERT_EQ(0u, sw.registerSecondObserver(other));
    // Leaving while displaced also takes service out of the line, so it does not return when other
    // leaves.
    EXPECT_EQ(0u, sw.unregisterSecondObserver(service));
    EXPECT_EQ(0u, sw.unregisterSecondObserver(other));
    EXPECT_EQ(kElementInvalid, sw.unregisterSecondObserver(other));
    sw.notify(false, 500);
    // With no second observer left, reports go to first again: one from the start plus this edge
    // makes 2.
    EXPECT_EQ(2u, first.faces.size());
}

TEST(InputElements, TouchIsExclusiveAndTellsOnlyItsFirstObserver)
{
    AppTouchElement touch;
    Recorder a;
    Recorder b;
    ASSERT_EQ(0u, touch.registerSecondObserver(a));
    EXPECT_EQ(kElementInvalid, touch.registerSecondObserver(b));
    touch.notify(true);
    EXPECT_TRUE(a.faces.empty());
    EXPECT_TRUE(touch.isTouched(nullptr));
    ASSERT_EQ(0u, touch.registerObserver(b));
    // The element is already touched when b registers, so this call is no change; only the release
    // below is reported.
    touch.notify(true);
    EXPECT_TRUE(b.faces.empty());
    touch.notify(false);
    EXPECT_EQ(1u, b.faces.size());
}

}  // namespace
