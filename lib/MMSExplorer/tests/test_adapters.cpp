// The explorer's adapters over a real model core: types, states, values,
// observers (also ones that leave during a notice) and the collection's
// node walk.
#include "ExplorerTestSupport.h"

using explorertest::Desk;
using explorertest::Watcher;

TEST(ExplorerAdapters, TypesStatesAndValuesOfTheModel)
{
    Desk desk;
    struct Case {
        const char* address;
        unsigned type;
    } cases[] = {{"/Desk/Types:0/S8:0", UI::kTypeS8},     {"/Desk/Types:0/S16:0", UI::kTypeS16},
                 {"/Desk/Types:0/S32:0", UI::kTypeS32},   {"/Desk/Types:0/U8:0", UI::kTypeU8},
                 {"/Desk/Types:0/U16:0", UI::kTypeU16},   {"/Desk/Types:0/U32:0", UI::kTypeU32},
                 {"/Desk/Types:0/Text:0", UI::kTypeString}, {"Types:0/Gain:0", UI::kTypeFloat}};
    for (const Case& c : cases) {
        UI::IExplorerModelData* data = desk.data(c.address);
        ASSERT_NE(nullptr, data) << c.address;
        unsigned err = 1;
        EXPECT_EQ(c.type, data->valueType(&err)) << c.address;
        EXPECT_EQ(0u, err);
        EXPECT_EQ(3u, data->state());
        EXPECT_EQ(std::string(c.address[0] == '/' ? c.address : "/Desk/Types:0/Gain:0"), data->address(nullptr));
        (void)data->release();
    }
    UI::IExplorerModelData* level = desk.data("/Desk/InputChannel:2/Fader:1/Level:0");
    EXPECT_EQ(3, level->value(nullptr).toInt32());
    EXPECT_EQ(-10, level->minimumValue(nullptr).toInt32());
    EXPECT_EQ(10, level->maximumValue(nullptr).toInt32());
    EXPECT_EQ(3, level->defaultValue(nullptr).toInt32());
    EXPECT_EQ(0u, level->setValue(JVariant(-4)));
    EXPECT_EQ(-4, desk.read("InputChannel/Fader/Level", {2, 1, 0}).toInt32());
    (void)level->release();

    // A collection node: no value type, its own state.
    UI::IExplorerModelData* node = desk.data("/Desk/InputChannel:0");
    unsigned err = 0;
    EXPECT_EQ(UI::kTypeNone, node->valueType(&err));
    EXPECT_TRUE(UI::failed(err));
    EXPECT_EQ(19u, node->state());
    (void)node->release();

    // Guards without an item or a model.
    UI::ExplorerModelData empty(nullptr);
    EXPECT_EQ(UI::kTypeNone, empty.valueType(&err));
    EXPECT_EQ(0x80000000u, err);
    EXPECT_EQ(0u, empty.state());
    EXPECT_EQ("", empty.address(&err));
    EXPECT_EQ(0x80000000u, empty.setValue(JVariant(1)));
    UI::ExplorerModelDataCollection none(nullptr);
    UI::IExplorerModelData* out = nullptr;
    EXPECT_STREQ("", none.name());
    EXPECT_EQ(0x80000000u, none.getModelData("/Desk/Types:0/S8:0", out));
}

TEST(ExplorerAdapters, UnknownAddressesAndNodeWalk)
{
    Desk desk;
    UI::IExplorerModelData* kept = reinterpret_cast<UI::IExplorerModelData*>(0x1);
    EXPECT_TRUE(UI::failed(desk.collection.getModelData("/Desk/Nothing:0", kept)));
    EXPECT_EQ(reinterpret_cast<UI::IExplorerModelData*>(0x1), kept);

    unsigned err = 1;
    EXPECT_EQ(3u, desk.collection.sizeOfChildNodes("", &err));
    EXPECT_EQ(0u, err);
    std::string name;
    EXPECT_EQ(0u, desk.collection.childNodeName("", 1, &name));
    EXPECT_EQ("InputChannel", name);
    EXPECT_EQ(2u, desk.collection.sizeOfChildNodes("InputChannel/Fader/", nullptr));
    EXPECT_TRUE(UI::failed(desk.collection.childNodeName("", 7, &name)));
    EXPECT_EQ("", name);

    EXPECT_EQ(4u, desk.collection.sizeOfAddressNumber("InputChannel:0", 1, &err));
    EXPECT_EQ(2u, desk.collection.sizeOfAddressNumber("InputChannel:0/Fader:0", 2, &err));
    EXPECT_EQ(0u, desk.collection.sizeOfAddressNumber("InputChannel:9/Fader:0", 2, &err));
    EXPECT_TRUE(UI::failed(err));

    // Two adapters of one address agree.
    UI::IExplorerModelData* a = desk.data("/Desk/Master:0/Level:1");
    UI::IExplorerModelData* b = desk.data("/Desk/Master:0/Level:1");
    ASSERT_NE(a, b);
    EXPECT_EQ(0u, a->setValue(JVariant(7)));
    EXPECT_EQ(7, b->value(nullptr).toInt32());
    (void)a->release();
    (void)b->release();
}

TEST(ExplorerAdapters, ObserversHearValueChangesOnceEach)
{
    Desk desk;
    UI::IExplorerModelData* data = desk.data("/Desk/InputChannel:1/Fader:0/On:0");
    Watcher first;
    Watcher second;
    EXPECT_EQ(0u, data->registerObserver(&first));
    EXPECT_EQ(0u, data->registerObserver(&first));
    EXPECT_EQ(0u, data->registerObserver(&second));
    EXPECT_EQ(0x80000000u, data->registerObserver(nullptr));
    desk.write("InputChannel/Fader/On", {1, 0, 0}, JVariant(0u));
    EXPECT_EQ(std::vector<unsigned>{1}, first.seen);
    EXPECT_EQ(std::vector<unsigned>{1}, second.seen);
    EXPECT_EQ(data, first.last);

    // One unregistration removes the single entry; a release while someone
    // still watches keeps the adapter usable.
    EXPECT_EQ(0u, data->unregisterObserver(&first));
    EXPECT_EQ(0u, data->release());
    desk.write("InputChannel/Fader/On", {1, 0, 0}, JVariant(1u));
    EXPECT_EQ(1u, first.seen.size());
    EXPECT_EQ(2u, second.seen.size());
    EXPECT_EQ(1, data->value(nullptr).toInt32());
    EXPECT_EQ(0u, data->unregisterObserver(&second));
    EXPECT_EQ(0u, data->release());  // gone now; the sanitizers would see a leak otherwise
}

TEST(ExplorerAdapters, AnObserverLeavingDuringANoticeIsNotCalledAgain)
{
    Desk desk;
    UI::IExplorerModelData* data = desk.data("/Desk/Types:0/U8:0");
    Watcher first;
    std::unique_ptr<Watcher> second(new Watcher);
    Watcher third;
    (void)data->registerObserver(&first);
    (void)data->registerObserver(second.get());
    (void)data->registerObserver(&third);
    // The first one's notice takes the second away and destroys it.
    first.action = [&] {
        EXPECT_EQ(0u, data->unregisterObserver(second.get()));
        second.reset();
        EXPECT_EQ(0u, data->release());  // kept: others watch, a notice is under way
    };
    desk.write("Types/U8", {0, 0}, JVariant(9u));
    EXPECT_EQ(1u, first.seen.size());
    EXPECT_EQ(1u, third.seen.size());  // the walk went on past the cleared entry

    // The last observers leave inside a notice and release: the adapter goes
    // once the notice is over (the sanitizers check it is neither leaked nor
    // used after).
    first.action = [&] {
        (void)data->unregisterObserver(&first);
        (void)data->unregisterObserver(&third);
        (void)data->release();
    };
    desk.write("Types/U8", {0, 0}, JVariant(10u));
    EXPECT_EQ(2u, first.seen.size());
    EXPECT_EQ(1u, third.seen.size());
}
