// Panel objects: the byte string, the tree, parameter slots bound to a real
// model, "$" local collections, model notices and object lifetimes.
#include "UI/HUISystem/hui_HUIObject.h"
#include "UI/HUISystem/hui_HUIString.h"

#include "ModelFramework/TempModelData.h"
#include "PanelTestSupport.h"
#include "zqtest/LogCapture.h"
#include "zqtest/SteppedClock.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using namespace HUISYSTEM;
using paneltest::PanelModel;

TEST(HUIStringTest, TextsCompareAndJoinByteWise)
{
    // A string never given a text acts as an empty one: a failed search gives 0xFFFFFFFF, and
    // reading past the end gives the null character.
    HUIString never;
    EXPECT_STREQ("", never.c_str());
    EXPECT_EQ(0xFFFFFFFFu, never.indexOf('a'));
    EXPECT_EQ('\0', never[3]);
    HUIString fromNull(static_cast<const char*>(nullptr));
    EXPECT_TRUE(fromNull.isEmpty());

    HUIString board("PNCOM");
    const HUIString key = board + "/" + HUIString("Home");
    EXPECT_STREQ("PNCOM/Home", key.c_str());
    EXPECT_EQ(10u, key.size());
    EXPECT_EQ(5u, key.indexOf('/'));
    EXPECT_STREQ("x/PNCOM", ("x/" + board).c_str());
    board += HUIString("2");
    EXPECT_STREQ("PNCOM2", board.c_str());
    // Shorter assignments reuse the buffer; clearing keeps it too.
    board = "AB";
    EXPECT_STREQ("AB", board.c_str());
    EXPECT_EQ(0u, board.clear());
    EXPECT_TRUE(board.isEmpty());
    board = std::string("long enough text");
    EXPECT_STREQ("long enough text", board.c_str());

    // A prefix orders before every longer text beginning with it, and the
    // empty text before all.
    EXPECT_TRUE(HUIString("PNCOM") < HUIString("PNCOM/Home"));
    EXPECT_TRUE(HUIString("") < HUIString("A"));
    EXPECT_TRUE(HUIString("B") > HUIString("A"));
    EXPECT_TRUE(HUIString("A") <= HUIString("A"));
    EXPECT_TRUE(HUIString("A") >= HUIString("A"));
    EXPECT_TRUE(HUIString("A") != HUIString("B"));
    // The ordering has to work for map keys: "" sorts first although it was inserted second, so
    // begin holds 0.
    std::map<HUIString, int> keys{{"b", 2}, {"", 0}, {"a/b", 1}};
    EXPECT_EQ(0, keys.begin()->second);
}

// Records the object's hooks.
class Probe : public HUIObject {
public:
    explicit Probe(HUIObject* parent) : HUIObject(parent) {}
    unsigned int update(bool forced, bool treeWide) override
    {
        // The first letter is F for a forced update, the second T for one through the whole tree;
        // "Ft" is forced but for this object alone.
        updates.push_back(std::string(forced ? "F" : "f") + (treeWide ? "T" : "t"));
        return RES_NONE;
    }
    unsigned int modelValueChanged(unsigned int slot, const ModelFramework::IModelData& data) override
    {
        changes.push_back(slot);
        lastValue = data.value(false, nullptr, nullptr).toInt32();
        return RES_NONE;
    }
    // Not an override: it is reached only once a test installs it with
    // setModelValueChangedHandler. Returning true consumes the change.
    bool intercept(HUIObject&, unsigned int slot, const ModelFramework::IModelData&)
    {
        intercepted.push_back(slot);
        return consume;
    }
    unsigned int onTimer(unsigned int timerId, unsigned int) override
    {
        timers.push_back(timerId);
        return RES_NONE;
    }
    std::vector<std::string> updates;
    std::vector<unsigned int> changes;
    std::vector<unsigned int> intercepted;
    std::vector<unsigned int> timers;
    int lastValue = 0;
    bool consume = true;
};

// A root holding the model, as the panel system does.
struct Tree {
    // The model is declared before the root, so it is built first and destroyed last; the
    // collections the root is given here outlive it. Swapping the two members would break that.
    Tree() : root(nullptr) { (void)root.setCollections(model.core.get(), &model.expressions); }
    PanelModel model;
    Probe root;
};

TEST(PanelObjects, SlotsStopAtFiftyAndSkipEmptyNames)
{
    Tree tree;
    Probe object(&tree.root);
    std::string printed = zqtest::captureLog([&] {
        // Slot 49 is the last one allowed, and naming it on an empty object grows the list to 50
        // in one step.
        EXPECT_EQ(RES_NONE, object.setParameterName("Wide:0", 49, false));
        EXPECT_EQ(50u, object.parameterList().size());
        EXPECT_EQ(ERR_GENERAL, object.setParameterName("Wide:0", 50, false));
        // The list is already 50 long and yet 50 is refused: the argument acts as the highest slot
        // index, not as a length.
        EXPECT_EQ(ERR_OUT_OF_RANGE, object.resizeParameterList(50));
        EXPECT_EQ(50u, object.parameterList().size());
        // Flushed inside the capture, as text still buffered in stdout could otherwise miss it.
        std::fflush(stdout);
    });
    EXPECT_NE(std::string::npos, printed.find("lib/UI/HUISystem/hui_HUIObject")) << printed;

    Probe fresh(&tree.root);
    // Naming slot 5 makes a list of six. Slots 0 to 4 are filled with empty names and have no
    // model data, and the true asks for the one forced update checked below.
    ASSERT_EQ(RES_NONE, fresh.setParameterName("Knob:0", 5, true));
    ASSERT_EQ(6u, fresh.parameterList().size());
    EXPECT_TRUE(fresh.parameterName(0).isEmpty());
    EXPECT_EQ(nullptr, fresh.modelData(0));
    ASSERT_NE(nullptr, fresh.modelData(5));
    EXPECT_EQ((std::vector<std::string>{"Ft"}), fresh.updates);
    // Giving the object its own list back must not cost it the binding in slot 5.
    EXPECT_EQ(RES_NONE, fresh.setParameterList(fresh.parameterList()));
    EXPECT_NE(nullptr, fresh.modelData(5));
    EXPECT_EQ(nullptr, fresh.modelData(60));
    printed = zqtest::captureLog([&] {
        EXPECT_EQ(nullptr, fresh.expression(6));
        EXPECT_TRUE(fresh.parameterName(6).isEmpty());
        EXPECT_EQ(ERR_OUT_OF_RANGE, fresh.setExpression(nullptr, 6, true));
        std::fflush(stdout);
    });
    // Slot 6 is one past the end of the six, and each of the three calls above reports that once.
    EXPECT_EQ(3u, zqtest::countOf(printed, "hui_HUIObject"));
    // An empty name is an error when set directly, although the skipped slots hold empty names. An
    // empty list is refused as well.
    EXPECT_EQ(ERR_GENERAL, fresh.setParameterName("", 1, true));
    EXPECT_EQ(ERR_GENERAL, fresh.setParameterList({}));
}

TEST(PanelObjects, ExpressionFollowsTheKindAndTheSameNameResolvesOnce)
{
    Tree tree;
    Probe object(&tree.root);
    ASSERT_EQ(RES_NONE, object.setParameterName("Gain:0", 0, false));
    ASSERT_EQ(RES_NONE, object.setParameterName("/Panel/Wide:0", 1, false));
    // The slot finds its expression together with the model data; the second parameter has none,
    // so its slot gives null even though the name was accepted.
    EXPECT_EQ(&tree.model.expression, object.expression(0));
    EXPECT_EQ(nullptr, object.expression(1));
    ModelFramework::IModelData* first = object.modelData(0);
    ASSERT_NE(nullptr, first);
    // Setting the name a slot already has keeps the same data object. A second registration would
    // show up below as two entries for one change.
    ASSERT_EQ(RES_NONE, object.setParameterName("Gain:0", 0, false));
    EXPECT_EQ(first, object.modelData(0));
    // Still one registration: one notice per change.
    ASSERT_EQ(0u, tree.model.write("Gain:0", JVariant(7)));
    ASSERT_EQ(0u, tree.model.core->notify());
    EXPECT_EQ((std::vector<unsigned int>{0}), object.changes);
    EXPECT_EQ(7, object.lastValue);
    // An unknown parameter leaves its slot unbound.
    EXPECT_EQ(RES_NONE, object.setParameterName("Nothing:0", 2, false));
    EXPECT_EQ(nullptr, object.modelData(2));
}

TEST(PanelObjects, OneParameterInTwoSlotsOutlivesEitherRebinding)
{
    Tree tree;
    Probe object(&tree.root);
    ASSERT_EQ(RES_NONE, object.setParameterName("Gain:0", 0, false));
    ASSERT_EQ(RES_NONE, object.setParameterName("Gain:0", 4, false));
    ModelFramework::IModelData* gain = object.modelData(0);
    ASSERT_NE(nullptr, gain);
    // Both slots share one data object, so neither may give it up for the other.
    EXPECT_EQ(gain, object.modelData(4));

    // Slot 0 moves on: slot 4 still holds the gain and hears it.
    ASSERT_EQ(RES_NONE, object.setParameterName("Knob:0", 0, false));
    ASSERT_EQ(gain, object.modelData(4));
    // Reading through the old pointer shows that rebinding slot 0 did not release what slot 4
    // still uses.
    EXPECT_EQ(0, gain->value(false, nullptr, nullptr).toInt32());
    ASSERT_EQ(0u, tree.model.write("Gain:0", JVariant(7)));
    ASSERT_EQ(0u, tree.model.core->notify());
    // Slot 0 now stands for another parameter, so the change is reported for slot 4 alone.
    EXPECT_EQ((std::vector<unsigned int>{4}), object.changes);
    EXPECT_EQ(7, object.lastValue);

    // Both slots on one parameter again, then the object goes.
    ASSERT_EQ(RES_NONE, object.setParameterName("Knob:0", 4, false));
    EXPECT_EQ(object.modelData(0), object.modelData(4));
    ASSERT_EQ(RES_NONE, object.setParameterName("Gain:0", 0, false));
    ASSERT_EQ(0u, tree.model.write("Knob:0", JVariant(3)));
    ASSERT_EQ(0u, tree.model.core->notify());
    // Slot 0 left the knob this time, so the write adds a second 4 and nothing for slot 0.
    EXPECT_EQ((std::vector<unsigned int>{4, 4}), object.changes);
}

TEST(PanelObjects, DollarAddressesUseTheNearestLocalCollection)
{
    Tree tree;
    PanelModel local;
    Probe section(&tree.root);
    Probe strip(&section);
    const HUIString address = "$/Panel/Key:2/On:0";
    // A "$" address with no local collection to look in is accepted, but the slot stays unbound.
    ASSERT_EQ(RES_NONE, strip.setParameterName(address, 0, false));
    EXPECT_EQ(nullptr, strip.modelData(0));  // no local collection yet
    // The root's global expressions stand in while there is none.
    EXPECT_EQ(&tree.model.expressions, strip.localExpressionCollection());

    ASSERT_EQ(RES_NONE, section.setLocalCollections(local.core.get(), &local.expressions));
    // The first attempt bound nothing, so the same name is set again. The strip has no collection
    // of its own and takes the one of its parent, the section.
    ASSERT_EQ(RES_NONE, strip.setParameterName(address, 0, false));
    ASSERT_NE(nullptr, strip.modelData(0));
    // The same parameter gets 3 in the local model and 4 in the global one, so the value that
    // arrives tells which model the slot listens to.
    ASSERT_EQ(0u, local.write("Key:2/On:0", JVariant(3)));
    ASSERT_EQ(0u, tree.model.write("Key:2/On:0", JVariant(4)));
    // Notices from the global model must pass the strip by.
    ASSERT_EQ(0u, tree.model.core->notify());
    EXPECT_TRUE(strip.changes.empty());
    ASSERT_EQ(0u, local.core->notify());
    EXPECT_EQ((std::vector<unsigned int>{0}), strip.changes);
    EXPECT_EQ(3, strip.lastValue);

    // One-off access takes the same road.
    ModelFramework::TempModelData temp;
    ASSERT_EQ(RES_NONE, strip.modelData(temp, address));
    ASSERT_TRUE(temp.isValid());
    EXPECT_EQ(3, temp.value(false, nullptr, nullptr).toInt32());
    const std::string printed = zqtest::captureLog([&] {
        // An address without indices names no single parameter. The call answers RES_NONE but
        // leaves temp invalid, dropping the 3 it held, so callers have to check isValid before
        // reading.
        EXPECT_EQ(RES_NONE, strip.modelData(temp, "Key/On"));
        std::fflush(stdout);
    });
    EXPECT_FALSE(temp.isValid());
    EXPECT_NE(std::string::npos, printed.find("hui_ParameterAddressCache")) << printed;
    EXPECT_EQ(ERR_GENERAL, strip.modelData(temp, ""));
}

TEST(PanelObjects, NoticesByKindHandlerAndNode)
{
    Tree tree;
    Probe object(&tree.root);
    ASSERT_EQ(RES_NONE, object.setParameterName("Knob:0", 0, false));
    ModelFramework::IModelData* knob = object.modelData(0);
    ASSERT_NE(nullptr, knob);
    // A notice with 2 as its second argument is accepted without reaching modelValueChanged; the
    // later ones with 1 do get through.
    EXPECT_EQ(RES_NONE, object.dataChanged(*knob, 2));
    // This data is bound to none of the object's slots, so even a notice of kind 1 is dropped. The
    // test obtained it directly and has to release it itself.
    ModelFramework::IModelData* other = tree.model.data("Wide:0");
    EXPECT_EQ(RES_NONE, object.dataChanged(*other, 1));
    (void)other->release();
    EXPECT_TRUE(object.changes.empty());

    // A handler that consumes keeps the change from the object.
    Probe target(&tree.root);
    object.setCallbackTarget(&target);
    // The cast turns a Probe member into one of HUIObject, which is valid only as long as the
    // callback target really is a Probe.
    object.setModelValueChangedHandler(static_cast<HUIObject::ModelValueChangedHandler>(&Probe::intercept));
    EXPECT_EQ(RES_NONE, object.dataChanged(*knob, 1));
    EXPECT_TRUE(object.changes.empty());
    EXPECT_EQ((std::vector<unsigned int>{0}), target.intercepted);
    // When the handler declines, the change goes on to the object's own modelValueChanged.
    target.consume = false;
    EXPECT_EQ(RES_NONE, object.dataChanged(*knob, 1));
    EXPECT_EQ((std::vector<unsigned int>{0}), object.changes);

    // A node slot hears every change below it.
    Probe node(&tree.root);
    ASSERT_EQ(RES_NONE, node.setParameterName("Key/On", 3, false));
    // A node has no single value and so no model data, yet the write to Key:1/On:0 arrives in slot
    // 3 with the data of the parameter that changed.
    EXPECT_EQ(nullptr, node.modelData(3));
    ASSERT_EQ(0u, tree.model.write("Key:1/On:0", JVariant(9)));
    ASSERT_EQ(0u, tree.model.core->notify());
    EXPECT_EQ((std::vector<unsigned int>{3}), node.changes);
    EXPECT_EQ(9, node.lastValue);
    EXPECT_EQ(ERR_OUT_OF_RANGE, node.dataChanged(*tree.model.core, nullptr, 0, 1));
}

TEST(PanelObjects, TagsVisibilityAndDebugFlagFollowTheTree)
{
    Tree tree;
    Probe parent(&tree.root);
    Probe a(&parent);
    Probe b(&parent);
    Probe grandchild(&a);
    ASSERT_EQ(RES_NONE, a.setTag(0x0223));
    ASSERT_EQ(RES_NONE, b.setTag(0x0123));
    ASSERT_EQ(RES_NONE, grandchild.setTag(0x0100));
    // Under the mask 0x0223 becomes 0x0200 and 0x0123 becomes 0x0100, so b matches and a does not.
    // The grandchild matches too, but it sits a level deeper and is not the answer.
    EXPECT_EQ(&b, parent.findChildByTag(0x0100, 0xFF00));
    EXPECT_EQ(nullptr, parent.findChildByTag(0x0300, 0xFF00));
    // Setting the tag brought one update, neither forced nor tree-wide.
    EXPECT_EQ((std::vector<std::string>{"ft"}), b.updates);

    ASSERT_EQ(RES_NONE, parent.hide());
    // Visibility follows the ancestors: a was never hidden itself.
    EXPECT_FALSE(a.isVisible());
    ASSERT_EQ(RES_NONE, parent.show());
    EXPECT_TRUE(grandchild.isVisible());

    ASSERT_EQ(RES_NONE, parent.setDebuggable(false));
    EXPECT_FALSE(grandchild.debuggable());
    // An object made after the flag was cleared is covered too, and it finds the model collection
    // that was set on the root alone.
    Probe late(&parent);
    EXPECT_FALSE(late.debuggable());
    EXPECT_EQ(late.modelDataCollection(), tree.model.core.get());

    // Moving an object leaves the old parent's list.
    ASSERT_EQ(RES_NONE, late.setParent(&a));
    // The parent is back to a and b, while a now holds the grandchild and the moved object.
    EXPECT_EQ(2u, parent.children().size());
    EXPECT_EQ(2u, a.children().size());
    EXPECT_EQ(ERR_GENERAL, a.addChild(nullptr));
}

TEST(PanelObjects, AnObjectOutsideASystemReachesTheNullSystem)
{
    Probe lonely(nullptr);
    std::string printed = zqtest::captureLog([&] {
        EXPECT_EQ(&NullHUISystem::getInstance(), &lonely.getHUISystem());
        EXPECT_EQ(ERR_GENERAL, lonely.addTimer(1, 10, true));
        EXPECT_TRUE(lonely.getTimer(1).isNull());
        std::fflush(stdout);
    });
    EXPECT_NE(std::string::npos, printed.find("hui_HUIObject")) << printed;
    NullHUISystem& none = NullHUISystem::getInstance();
    // The cast only supplies a non-null starting value, so the null found afterwards must come
    // from getComponent.
    UIComponents::IUIComponent* component = reinterpret_cast<UIComponents::IUIComponent*>(&none);
    EXPECT_EQ(RES_NONE, none.getComponent(component, "x"));
    EXPECT_EQ(nullptr, component);
    bool ok = true;
    EXPECT_EQ(JVariant::TYPE_INVALID, none.getCondition("x", &ok).getType());
    // The flag stays true although the variant is invalid, so it cannot be used to tell that there
    // was no condition.
    EXPECT_TRUE(ok);
    EXPECT_EQ(RES_NONE, none.sendOpenViewEvent("v", {}, true));
}

TEST(PanelObjects, DestroyedObjectsLeaveNoDanglingTimersOrParents)
{
    zqtest::SteppedClock clock(5000);
    paneltest::PanelSystem panel;
    ASSERT_EQ(RES_NONE, panel.initialized);
    Probe survivor(&panel.system);
    ASSERT_EQ(RES_NONE, survivor.addTimer(2, 10, false));
    ASSERT_EQ(RES_NONE, survivor.getTimer(2).start());
    // Made on the heap so that it outlives its parent. The parent must clear the child's link as
    // it goes, or the child would keep pointing at a dead object.
    Probe* child = nullptr;
    {
        Probe doomed(&panel.system);
        ASSERT_EQ(RES_NONE, doomed.addTimer(1, 10, false));
        ASSERT_EQ(RES_NONE, doomed.getTimer(1).start());
        child = new Probe(&doomed);
        ASSERT_EQ(RES_NONE, child->setParameterName("Wide:0", 0, false));
        EXPECT_EQ(2u, panel.system.timerManager()->size());
    }
    // The destroyed object's timer went with it; its child lost its parent.
    EXPECT_EQ(1u, panel.system.timerManager()->size());
    EXPECT_EQ(nullptr, child->parent());
    // At 25 the survivor's timer has been due at 10 and 20, hence two calls. A timer left behind
    // by the destroyed object would call into freed memory here.
    clock.advance(25);
    EXPECT_EQ(RES_NONE, panel.system.run());
    EXPECT_EQ((std::vector<unsigned int>{2, 2}), survivor.timers);
    delete child;
}

}  // namespace
