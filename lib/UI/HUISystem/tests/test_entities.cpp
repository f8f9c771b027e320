// Entities and the element registry: priorities, the first visible entity
// connected, boards removed, keys registered again, entities destroyed
// while connected.
#include "UI/HUISystem/hui_HUIEntity.h"
#include "UI/HUISystem/hui_HUISystem.h"
#include "UI/HUISystem/hui_InputElements.h"

#include "PanelTestSupport.h"
#include "zqtest/LogCapture.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace HUISYSTEM;

// Gives the entities a view that can be shown and hidden. Its faderMoved reports success and
// leaves the flag it is passed untouched.
class PlainView : public HUIView {
public:
    PlainView(ViewInfo& info, HUIObject* parent) : HUIView(info, parent) {}
    unsigned int faderMoved(const HUIFader&, bool&) override { return RES_NONE; }
};

// Records what reaches it.
class TraceEntity : public HUIEntity {
public:
    TraceEntity(HUIView* view, const char* name) : HUIEntity(view), m_Name(name) {}
    // Unregistering here, not in a base destructor, matters: the object is still a TraceEntity, so
    // any elementsMoved call made on the way out still reaches the override and m_Name still
    // exists.
    ~TraceEntity() override { (void)unregist(); }
    unsigned int elementsMoved(const std::vector<IUnknownElement*>& elements) override
    {
        // The switch is asked for anew on every move, and a null answer is logged as disconnected.
        // The number is the size of the list passed in, so losing one element logs
        // "first:disconnected1", not 0.
        sw = getElementAs<ISwitchElement>("ISwitchElement", 0);
        log().push_back(m_Name + (sw != nullptr ? ":connected" : ":disconnected") + std::to_string(elements.size()));
        // The line is logged before the failure is returned, so a failed move still shows in the
        // log.
        return failMove ? ERR_GENERAL : RES_NONE;
    }
    unsigned int updateElement(IHUIElement&) override
    {
        log().push_back(m_Name + ":input");
        return RES_NONE;
    }
    static std::vector<std::string>& log()
    {
        // One list is shared by all entities, which makes the order of events between two entities
        // visible.
        static std::vector<std::string> lines;
        return lines;
    }
    ISwitchElement* sw = nullptr;
    bool failMove = false;

private:
    std::string m_Name;
};

class EntityTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The list is static and outlives each test, so lines left by an earlier one have to go
        // first.
        TraceEntity::log().clear();
        ASSERT_EQ(RES_NONE, panel.initialized);
        ASSERT_EQ(RES_NONE, panel.system.show());
        ASSERT_EQ(0, _registElements("TESTA", "Home", {&keyA}));
    }
    void TearDown() override
    {
        // Boards are registered through free functions, not through the fixture, so they are
        // removed by name. This runs before the fixture's members are destroyed, while keyA still
        // exists. Results are ignored because not every test registers every board.
        for (const char* board : {"TESTA", "TESTB", "TESTA2", "TESTX"}) {
            (void)_unregistElements(board);
        }
    }
    std::unique_ptr<PlainView> view(const char* name)
    {
        // Each ViewInfo is allocated on its own, so its address stays the same when the vector
        // grows. The view is built from a reference to it, and the fixture keeps it until after
        // the test body has dropped the view.
        infos.emplace_back(new ViewInfo(name));
        std::unique_ptr<PlainView> made(new PlainView(*infos.back(), &panel.system));
        (void)made->show();
        return made;
    }
    std::vector<std::string> takeLog()
    {
        std::vector<std::string> out;
        // Swapping empties the shared list, so each check sees only what happened since the last
        // one.
        out.swap(TraceEntity::log());
        return out;
    }
    paneltest::PanelSystem panel;
    std::vector<std::unique_ptr<ViewInfo>> infos;
    AppSwitchElement keyA;
};

TEST_F(EntityTest, EqualPrioritiesLastRegisteredWins)
{
    auto base = view("base");
    TraceEntity first(base.get(), "first");
    TraceEntity second(base.get(), "second");
    ASSERT_EQ(0, first.initialize("TESTA/Home", 5));
    ASSERT_EQ(0, second.initialize("TESTA/Home", 5));
    EXPECT_TRUE(second.isConnected());
    EXPECT_FALSE(first.isConnected());
    // The newcomer of equal priority takes the key at once, and the old holder is told of its loss
    // before the new one is connected.
    EXPECT_EQ((std::vector<std::string>{"first:connected1", "first:disconnected1", "second:connected1"}), takeLog());
    // An entity already in the stack is not added twice; the call answers RES_IGNORED, which is
    // not a failure code.
    EXPECT_EQ(RES_IGNORED, _getEntityStack("TESTA/Home")->registEntity(second));
    (void)keyA.notify(true, 1);
    EXPECT_EQ((std::vector<std::string>{"second:input"}), takeLog());
}

TEST_F(EntityTest, AHiddenViewHandsTheKeyDownTheStack)
{
    auto top = view("top");
    auto base = view("base");
    TraceEntity high(top.get(), "high");
    TraceEntity low(base.get(), "low");
    ASSERT_EQ(0, high.initialize("TESTA/Home", 3));
    ASSERT_EQ(0, low.initialize("TESTA/Home", 0));
    const std::list<HUIEntity*>& order = _getEntityStack("TESTA/Home")->entities();
    // The stack is ordered by falling priority: 3 stands before 0.
    EXPECT_EQ((std::list<HUIEntity*>{&high, &low}), order);
    EXPECT_TRUE(high.isConnected());
    (void)takeLog();

    // Hiding the view disconnects high, and the key moves to the next entity whose view is
    // visible, in that order.
    ASSERT_EQ(RES_NONE, top->hide());
    EXPECT_TRUE(low.isConnected());
    EXPECT_EQ((std::vector<std::string>{"high:disconnected1", "low:connected1"}), takeLog());
    // With both views hidden nobody holds the key, although both entities are still in the stack.
    ASSERT_EQ(RES_NONE, base->hide());
    EXPECT_FALSE(low.isConnected());
    EXPECT_FALSE(high.isConnected());
    // Showing the view is enough to connect high again; no new initialize is needed.
    ASSERT_EQ(RES_NONE, top->show());
    EXPECT_TRUE(high.isConnected());
    // A disconnected entity ignores its parameters.
    EXPECT_EQ(RES_NONE, low.setParameterName("Knob:0", 0, false));
    ASSERT_EQ(0u, panel.model.write("Knob:0", JVariant(9)));
    ASSERT_EQ(0u, panel.model.core->notify());
    // Four ways to get null: an entity without elements, an index past the single element, a null
    // name, and an interface the switch does not have.
    EXPECT_EQ(nullptr, low.getElementAs<ISwitchElement>("ISwitchElement", 0));
    EXPECT_EQ(nullptr, high.getElementAs<ISwitchElement>("ISwitchElement", 1));
    EXPECT_NE(nullptr, high.getElementAs<ISwitchElement>("ISwitchElement", 0));
    EXPECT_EQ(nullptr, high.getElementAs<ISwitchElement>(nullptr, 0));
    EXPECT_EQ(nullptr, high.getElementAs<ITouchElement>("ITouchElement", 0));
}

TEST_F(EntityTest, ADestroyedConnectedEntityLeavesTheKeyToTheNext)
{
    auto base = view("base");
    TraceEntity low(base.get(), "low");
    ASSERT_EQ(0, low.initialize("TESTA/Home", 0));
    {
        // The inner scope destroys high while it holds the key; the unregist in its destructor
        // must hand the key to low.
        TraceEntity high(base.get(), "high");
        ASSERT_EQ(0, high.initialize("TESTA/Home", 9));
        EXPECT_TRUE(high.isConnected());
    }
    EXPECT_TRUE(low.isConnected());
    (void)takeLog();
    (void)keyA.notify(true, 1);
    EXPECT_EQ((std::vector<std::string>{"low:input"}), takeLog());
}

TEST_F(EntityTest, RemovingABoardUnbindsItsEntitiesOnExactNames)
{
    AppSwitchElement other;
    ASSERT_EQ(0, _registElements("TESTB", "Home", {&other}));
    ASSERT_EQ(0, _registElements("TESTA2", "Home", {&other}));
    auto base = view("base");
    TraceEntity entity(base.get(), "a");
    ASSERT_EQ(0, entity.initialize("TESTA/Home", 0));
    ASSERT_TRUE(entity.isConnected());

    // A longer board name that begins with this one is another board.
    ASSERT_EQ(0, _unregistElements("TESTA2"));
    EXPECT_NE(nullptr, _getEntityStack("TESTA/Home"));
    EXPECT_EQ(nullptr, _getEntityStack("TESTA2/Home"));
    // "TEST" is only the beginning of "TESTA". Removing it returns 0 and leaves the longer names
    // registered.
    ASSERT_EQ(0, _unregistElements("TEST"));
    EXPECT_NE(nullptr, _getEntityStack("TESTA/Home"));
    (void)takeLog();
    ASSERT_EQ(0, _unregistElements("TESTA"));
    EXPECT_EQ(nullptr, _getEntityStack("TESTA/Home"));
    EXPECT_NE(nullptr, _getEntityStack("TESTB/Home"));
    EXPECT_FALSE(entity.isConnected());
    EXPECT_FALSE(entity.isBound());
    // The entity is told once that its element is gone, and afterwards it is neither connected nor
    // bound.
    EXPECT_EQ((std::vector<std::string>{"a:disconnected1"}), takeLog());
    // Nothing reaches the gone stack: showing, hiding, binding again.
    EXPECT_EQ(RES_NONE, entity.checkVisibleState());
    EXPECT_EQ(ERR_NOT_FOUND, entity.connectElements());
    EXPECT_EQ(RES_NONE, entity.unregist());
    (void)keyA.notify(true, 2);
    EXPECT_TRUE(takeLog().empty());
    ASSERT_EQ(0, _registElements("TESTA", "Home", {&keyA}));
    // Once the board is back, the entity is bound to the key with a new initialize call.
    ASSERT_EQ(0, entity.initialize("TESTA/Home", 0));
    EXPECT_TRUE(entity.isConnected());

    EXPECT_EQ(nullptr, _getEntityStack(""));
    EXPECT_EQ(nullptr, _getEntityStack("TESTX/None"));
    // A null name is refused and leaves the existing binding as it was. The cast is needed because
    // initialize returns int while the code is unsigned.
    EXPECT_EQ(static_cast<int>(ERR_OUT_OF_RANGE), entity.initialize(nullptr, 0));
    EXPECT_TRUE(entity.isBound());
}

TEST_F(EntityTest, NewElementsForAKeyReachItsConnectedEntity)
{
    // Elements outlive the entities bound to them.
    AppSwitchElement replacement;
    auto base = view("base");
    TraceEntity entity(base.get(), "a");
    ASSERT_EQ(0, entity.initialize("TESTA/Home", 0));
    (void)takeLog();
    // Registering a key again replaces its elements under the bound entity: it loses the old one,
    // then gets the new list. The null entry counts too, hence "a:connected2".
    ASSERT_EQ(0, _registElements("TESTA", "Home", {&replacement, nullptr}));
    EXPECT_TRUE(entity.isConnected());
    EXPECT_EQ(static_cast<ISwitchElement*>(&replacement), entity.sw);
    EXPECT_EQ((std::vector<std::string>{"a:disconnected1", "a:connected2"}), takeLog());
    (void)keyA.notify(true, 1);
    // The replaced key no longer reaches the entity, even though keyA itself still exists and is
    // notified.
    EXPECT_TRUE(takeLog().empty());
    (void)replacement.notify(true, 1);
    EXPECT_EQ((std::vector<std::string>{"a:input"}), takeLog());
}

TEST_F(EntityTest, UnknownNamesAndFailedMovesAreReported)
{
    auto base = view("base");
    TraceEntity entity(base.get(), "a");
    // An unknown name is no error for initialize; it returns 0 and leaves the entity unbound. Only
    // connecting or disconnecting answers ERR_NOT_FOUND.
    ASSERT_EQ(0, entity.initialize("TESTX/Nothing", 0));
    EXPECT_FALSE(entity.isBound());
    EXPECT_EQ(ERR_NOT_FOUND, entity.connectElements());
    EXPECT_EQ(ERR_NOT_FOUND, entity.disconnectElements());
    EXPECT_EQ(RES_NONE, entity.regist());
    EXPECT_EQ(1u, entity.objectKind());

    entity.failMove = true;
    // The flush inside the lambda pushes buffered output through before the capture ends. An
    // ASSERT in here leaves only the lambda, not the test.
    const std::string printed = zqtest::captureLog([&] {
        ASSERT_EQ(0, entity.initialize("TESTA/Home", 0));
        std::fflush(stdout);
    });
    // A failing elementsMoved does not undo the connection; the failure only shows up in the
    // printed log.
    EXPECT_TRUE(entity.isConnected());
    EXPECT_NE(std::string::npos, printed.find("lib/UI/HUISystem/hui_HUIEntity")) << printed;

    HUIEntityStack stack;
    // A null element list with a count of 3 is refused, while the same call with one real element
    // succeeds.
    EXPECT_EQ(ERR_GENERAL, stack.initialize(nullptr, 3));
    AppSwitchElement one;
    ASSERT_EQ(RES_NONE, stack.initialize(&one, 1));
    EXPECT_EQ((std::vector<IUnknownElement*>{&one}), stack.getElements());
}

}  // namespace
