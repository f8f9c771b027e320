// The effect, compressor, ducker and DCA member thumbnails: which thumbnail
// the bars build for each module, what each shows of the tree for the
// channels it serves and how it follows a change.
#include "GuiConsole.h"

#include <QFontMetrics>

#include <atomic>
#include <cstring>
#include <chrono>
#include <future>
#include <thread>

#include "FaderBank/faderbank_DCAChList.h"
#include "TavrinGUI/Common/ModuleThumbFactory.h"
#include "TavrinGUI/Common/Widget_ChBar.h"
#include "TavrinGUI/Common/Widget_ModuleThumbFX.h"
#include "TavrinGUI/Common/Widget_ModuleThumbGateComp.h"
#include "TavrinGUI/Common/Widget_ModuleThumbMember.h"
#include "FxAPI/EffectType.h"
#include "UI/GUIWidget/StyleCollection.h"

using TAVRIN::ModuleThumbFactory;
using TAVRIN::TavrinChInfo;
using TAVRIN::Widget_AbstractModuleThumb;
using TAVRIN::Widget_ModuleThumbFX;

namespace {

const unsigned char kOff = 0;
const unsigned char kOn = 1;

JVariant text(const char* value)
{
    return JVariant(value, static_cast<unsigned int>(std::strlen(value)));
}

QString resolvedSlot(const UIWidgets::PAWidget& widget, unsigned int slot)
{
    return widget.bindingCount() > slot ? widget.binding(slot).resolvedAddress() : QString("(none)");
}

class FxMemberThumbs : public guitest::WidgetTest {
protected:
    void SetUp() override { makeBase(800, 480); }
    static QString path(const TavrinChInfo& channel, const char* rest)
    {
        return QString::fromStdString(channel.toString(TavrinChInfo::STR_ADDRESS_WITH_ROOT)) + QLatin1String(rest);
    }
    template <class T>
    std::unique_ptr<T> make(
        unsigned int module, const TavrinChInfo& channel,
        Widget_AbstractModuleThumb::THUMBNAIL_TYPE type = Widget_AbstractModuleThumb::THUMBNAIL_CH_BAR)
    {
        Widget_AbstractModuleThumb* thumb = ModuleThumbFactory::create(base.get(), module, channel, type);
        T* typed = qobject_cast<T*>(thumb);
        EXPECT_NE(nullptr, typed) << "module " << module;
        if (typed == nullptr) {
            delete thumb;
            return nullptr;
        }
        (void)typed->setChInfo(channel);
        typed->show();
        gui.notify();
        return std::unique_ptr<T>(typed);
    }
};

// Every module a bar or the channel view shows, except the input and the
// fader, gets its own thumbnail; the compressor's meter images follow the
// room above it in the bar.
TEST_F(FxMemberThumbs, BarsBuildTheRealThumbnailOfEachModule)
{
    struct Case {
        unsigned int module;
        const char* className;
        const char* objectName;
    };
    const TavrinChInfo group(TavrinChInfo::CHCAT_GROUP, 3, false);
    const Case cases[] = {
        {1, "TAVRIN::Widget_ModuleThumbMember", "Member"},
        {7, "TAVRIN::Widget_ModuleThumbComp", "Comp"},
        {8, "TAVRIN::Widget_ModuleThumbFX", "FX2"},
        {9, "TAVRIN::Widget_ModuleThumbFX", "FX1"},
        {10, "TAVRIN::Widget_ModuleThumbFX", "FX2"},
        {11, "TAVRIN::Widget_ModuleThumbFX", "InsFX2"},
        {14, "TAVRIN::Widget_ModuleThumbDucker", "Ducker"},
        {ModuleThumbFactory::THUMB_MEMBER_LIST, "TAVRIN::Widget_ModuleThumbMemberList", "MemberList"}};
    for (const Case& c : cases) {
        std::unique_ptr<Widget_AbstractModuleThumb> thumb(ModuleThumbFactory::create(base.get(), c.module, group));
        ASSERT_NE(nullptr, thumb) << c.module;
        EXPECT_STREQ(c.className, thumb->metaObject()->className()) << c.module;
        EXPECT_EQ(QString(c.objectName), thumb->objectName()) << c.module;
    }
    struct Room {
        int above;
        const char* image;
    };
    const Room rooms[] = {{0, ":/ModuleThumb/Comp/Comp_1_In_fg"},   {200, ":/ModuleThumb/Comp/Comp_1_In_fg"},
                          {201, ":/ModuleThumb/Comp/Comp_2_In_fg"}, {247, ":/ModuleThumb/Comp/Comp_2_In_fg"},
                          {248, ":/ModuleThumb/Comp/Comp_3_In_fg"}};
    for (const Room& room : rooms) {
        std::unique_ptr<Widget_AbstractModuleThumb> thumb(ModuleThumbFactory::create(
            base.get(), 7, group, Widget_AbstractModuleThumb::THUMBNAIL_CH_BAR, room.above));
        auto* comp = qobject_cast<TAVRIN::Widget_ModuleThumbComp*>(thumb.get());
        ASSERT_NE(nullptr, comp);
        EXPECT_STREQ(room.image, comp->getImgMeterInFg()) << room.above;
    }
    // A bar of a DCA, a group, an input channel and an effect return holds
    // real thumbnails only: a plain one is a spacer.
    const TavrinChInfo channels[] = {TavrinChInfo(TavrinChInfo::CHCAT_DCA, 0, false), group,
                                     TavrinChInfo(TavrinChInfo::CHCAT_INPUT, 0, false),
                                     TavrinChInfo(TavrinChInfo::CHCAT_FX_RTN, 2, false)};
    for (const TavrinChInfo& channel : channels) {
        TAVRIN::Widget_ChBar bar(base.get(), channel, TAVRIN::Widget_ChBar::TypeOverview);
        for (Widget_AbstractModuleThumb* thumb : bar.findChildren<Widget_AbstractModuleThumb*>()) {
            if (thumb->metaObject() == &Widget_AbstractModuleThumb::staticMetaObject) {
                EXPECT_EQ(QString("Spacer"), thumb->objectName()) << channel.getCategory() << " module " << thumb->tag();
                EXPECT_GE(thumb->tag(), unsigned(ModuleThumbFactory::THUMB_SPACER_62));
            }
        }
    }
}

// A send to an effect rack from each kind of input-side channel shows the
// send level and follows it; a pre-fader bar ends at the marker; the level
// reaching the effect never draws past the bar.
TEST_F(FxMemberThumbs, SendShowsTheLevelReachingTheEffectWithinItsBar)
{
    const TavrinChInfo channels[] = {TavrinChInfo(TavrinChInfo::CHCAT_INPUT, 4, false),
                                     TavrinChInfo(TavrinChInfo::CHCAT_ST_IN, 1, false),
                                     TavrinChInfo(TavrinChInfo::CHCAT_GROUP, 2, false)};
    for (const TavrinChInfo& channel : channels) {
        SCOPED_TRACE(channel.getCategory());
        auto fx = make<Widget_ModuleThumbFX>(10, channel);
        ASSERT_NE(nullptr, fx);
        EXPECT_TRUE(fx->isSendMode());
        EXPECT_EQ(path(channel, "/ToFX:1/Level:0"), resolvedSlot(*fx, Widget_ModuleThumbFX::MODEL_SEND_LEVEL));
        EXPECT_EQ(QString("/Mixing/FxRtnChannel:2/Label:0/Color:0"),
                  resolvedSlot(*fx, Widget_ModuleThumbFX::MODEL_RETURN_COLOR));
        EXPECT_EQ(QString("/FX/FX:1/Param:0/PluginName:0"), resolvedSlot(*fx, Widget_ModuleThumbFX::MODEL_EFFECT_NAME));

        ASSERT_EQ(0u, gui.set(path(channel, "/ToFX:1/Level:0"), JVariant(static_cast<short>(-1000))));
        ASSERT_EQ(0u, gui.set(path(channel, "/ToFX:1/Pre:0"), JVariant(kOn)));
        gui.notify();
        EXPECT_EQ(-1000, fx->modelValueInt(Widget_ModuleThumbFX::MODEL_SEND_LEVEL));
        const unsigned int pre = fx->actualSendLevelPOS();
        EXPECT_GT(pre, 0u);
        EXPECT_LT(pre, 62u);

        // Post-fader: send, fader and an assigned DCA all at +10 dB add up
        // past the fader's top; the bar stops at its end.
        ASSERT_EQ(0u, gui.set(path(channel, "/ToFX:1/Pre:0"), JVariant(kOff)));
        ASSERT_EQ(0u, gui.set(path(channel, "/ToFX:1/Level:0"), JVariant(static_cast<short>(1000))));
        ASSERT_EQ(0u, gui.set(path(channel, "/Fader:0/Level:0"), JVariant(static_cast<short>(1000))));
        // A group has no DCA assignment.
        const bool dca = channel.getCategory() != TavrinChInfo::CHCAT_GROUP;
        if (dca) {
            ASSERT_EQ(0u, gui.set(path(channel, "/DCAGroup:3/Assign:0"), JVariant(kOn)));
        }
        ASSERT_EQ(0u, gui.set("/Mixing/DCA:3/Fader:0/Level:0", JVariant(static_cast<short>(1000))));
        gui.notify();
        EXPECT_LE(fx->actualSendLevelPOS(), 62u);
        EXPECT_GE(fx->actualSendLevelPOS(), 60u);
        // All at minus infinity: an empty bar, never a negative width.
        ASSERT_EQ(0u, gui.set(path(channel, "/ToFX:1/Level:0"), JVariant(static_cast<short>(-32768))));
        ASSERT_EQ(0u, gui.set(path(channel, "/Fader:0/Level:0"), JVariant(static_cast<short>(-32768))));
        gui.notify();
        EXPECT_EQ(0u, fx->actualSendLevelPOS());

        if (dca) {
            (void)gui.set(path(channel, "/DCAGroup:3/Assign:0"), JVariant(kOff));
        }
        (void)gui.set("/Mixing/DCA:3/Fader:0/Level:0", JVariant(static_cast<short>(-32768)));
        (void)gui.set(path(channel, "/Fader:0/Level:0"), JVariant(static_cast<short>(-32768)));
        gui.notify();
    }
}

// A thumbnail given a channel without DCA assignments drops the DCA
// bindings of the channel before, so it never reads another channel's.
TEST_F(FxMemberThumbs, SendRebindsWhenItsChannelKindChanges)
{
    auto fx = make<Widget_ModuleThumbFX>(9, TavrinChInfo(TavrinChInfo::CHCAT_INPUT, 1, false));
    ASSERT_NE(nullptr, fx);
    EXPECT_EQ(QString("/Mixing/InputChannel:1/DCAGroup:2/Assign:0"),
              resolvedSlot(*fx, Widget_ModuleThumbFX::MODEL_DCA_ASSIGN + 4));
    (void)fx->setChInfo(TavrinChInfo(TavrinChInfo::CHCAT_GROUP, 1, false));
    gui.notify();
    EXPECT_EQ(QString(), resolvedSlot(*fx, Widget_ModuleThumbFX::MODEL_DCA_ASSIGN + 4));
    EXPECT_EQ(nullptr, fx->modelData(Widget_ModuleThumbFX::MODEL_DCA_ASSIGN + 4));
    EXPECT_EQ(QString("/Mixing/Group:1/ToFX:0/Level:0"), resolvedSlot(*fx, Widget_ModuleThumbFX::MODEL_SEND_LEVEL));
}

// Resolves "#SEL_CH" with a channel of its own, as a bar does.
class BarHost : public UIWidgets::PAWidget {
public:
    explicit BarHost(QWidget* parent) : UIWidgets::PAWidget(parent) {}
    bool evaluateParameterAddress(const UIWidgets::PAWidget&, QString& address) const override
    {
        address.replace(QLatin1String("#SEL_CH"), QStringLiteral("/Mixing/InputChannel:0"));
        return true;
    }
};

// A thumbnail whose channel is not valid reads nothing, not the channel of
// the widget above it.
TEST_F(FxMemberThumbs, SendWithoutAChannelReadsNothing)
{
    BarHost host(base.get());
    std::unique_ptr<Widget_ModuleThumbFX> fx(
        new Widget_ModuleThumbFX(&host, Widget_ModuleThumbFX::KIND_FX1, "FX1", 0,
                                 Widget_AbstractModuleThumb::THUMBNAIL_CH_BAR));
    (void)fx->setChInfo(TavrinChInfo(-1, -1, false));
    EXPECT_EQ(nullptr, fx->modelData(Widget_ModuleThumbFX::MODEL_SEND_LEVEL));
    EXPECT_EQ(nullptr, fx->modelData(Widget_ModuleThumbFX::MODEL_CH_LEVEL));
    EXPECT_EQ(0u, fx->actualSendLevelPOS());
}

TEST_F(FxMemberThumbs, SendBarImageFollowsSendReturnColourAndBypass)
{
    const TavrinChInfo channel(TavrinChInfo::CHCAT_INPUT, 2, false);
    auto fx = make<Widget_ModuleThumbFX>(9, channel);
    ASSERT_NE(nullptr, fx);
    (void)gui.set(path(channel, "/ToFX:0/On:0"), JVariant(kOn));
    (void)gui.set("/Mixing/FxRtnChannel:0/Label:0/Color:0", text("SkyBlue"));
    gui.notify();
    EXPECT_EQ(QString(":/ModuleThumb/FX/FX_acutual_sdlvl_cyan"), fx->actualSendLevelImage());
    (void)gui.set(path(channel, "/ToFX:0/On:0"), JVariant(kOff));
    gui.notify();
    EXPECT_EQ(QString(":/ModuleThumb/FX/FX_acutual_sdlvl_sendoff"), fx->actualSendLevelImage());
    (void)gui.set(path(channel, "/ToFX:0/On:0"), JVariant(kOn));
    (void)gui.set("/FX/FX:0/Bypass:0", JVariant(kOn));
    gui.notify();
    EXPECT_EQ(QString(":/ModuleThumb/FX/FX_acutual_sdlvl_off"), fx->actualSendLevelImage());
    EXPECT_EQ(QString(":/ModuleThumb/FX/FX_drywet_fg_off"), fx->dryWetImage());
    (void)gui.set("/FX/FX:0/Bypass:0", JVariant(kOff));
    (void)gui.set("/Mixing/FxRtnChannel:0/Label:0/Color:0", text("Blue"));
    gui.notify();
}

// Insert effects follow the bus pair; an effect return shows its rack's
// effect; the two delay effects take no focus.
TEST_F(FxMemberThumbs, InsertAndRackEffectsFollowTheirEffect)
{
    const TavrinChInfo stAux(TavrinChInfo::CHCAT_AUX_EXT, 5, false);
    auto ins = make<Widget_ModuleThumbFX>(11, stAux);
    ASSERT_NE(nullptr, ins);
    EXPECT_FALSE(ins->isSendMode());
    EXPECT_EQ(2u, ins->fxId());
    EXPECT_EQ(QString("InsFX3"), ins->name());
    EXPECT_EQ(QString("/FX/InsFX:2/MixBalance:0"), resolvedSlot(*ins, Widget_ModuleThumbFX::MODEL_MIX_BALANCE));
    EXPECT_EQ(QString("/FX/InsFX:2/Param:0/PluginName:0"), resolvedSlot(*ins, Widget_ModuleThumbFX::MODEL_EFFECT_NAME));
    (void)gui.set("/FX/InsFX:2/MixBalance:0", JVariant(static_cast<unsigned char>(40)));
    gui.notify();
    EXPECT_EQ(40, ins->modelValueInt(Widget_ModuleThumbFX::MODEL_MIX_BALANCE));

    const TavrinChInfo fxReturn(TavrinChInfo::CHCAT_FX_RTN, 3, false);
    auto rack = make<Widget_ModuleThumbFX>(8, fxReturn);
    ASSERT_NE(nullptr, rack);
    EXPECT_EQ(QString("FX2"), rack->name());
    EXPECT_EQ(QString("/FX/FX:1/Bypass:0"), resolvedSlot(*rack, Widget_ModuleThumbFX::MODEL_BYPASS));
    (void)gui.set("/FX/FX:1/Param:0/PluginName:0", text("Delay->Reverb"));
    gui.notify();
    EXPECT_EQ(QString("DLY->REV"), rack->effectName());
    EXPECT_FALSE(rack->canFocus());
    (void)gui.set("/FX/FX:1/Param:0/PluginName:0", text("ReverbStage"));
    gui.notify();
    EXPECT_TRUE(rack->canFocus());
    (void)gui.set("/FX/InsFX:2/MixBalance:0", JVariant(static_cast<unsigned char>(100)));
    gui.notify();
}

// The second line names the loaded effect by its short name, which fits
// the line's 82 pixels for every type; a name of no type shows nothing.
TEST_F(FxMemberThumbs, EffectsShowTheirShortNames)
{
    const char* const address = "/FX/FX:0/Param:0/PluginName:0";
    const JVariant before = gui.get(address);
    auto rack = make<Widget_ModuleThumbFX>(8, TavrinChInfo(TavrinChInfo::CHCAT_FX_RTN, 1, false));
    ASSERT_NE(nullptr, rack);
    ASSERT_EQ(QString(address), resolvedSlot(*rack, Widget_ModuleThumbFX::MODEL_EFFECT_NAME));
    const struct {
        const char* plugin;
        const char* shown;
    } rows[] = {{"ReverbHall", "REV"}, {"Delay->Reverb", "DLY->REV"}, {"MultiBandComp", "M.B.COMP"},
                {"Chorus", "CHO"}, {"NoSuchEffect", ""}};
    for (const auto& row : rows) {
        (void)gui.set(address, text(row.plugin));
        gui.notify();
        EXPECT_EQ(QString(row.shown), rack->effectName()) << row.plugin;
    }
    const QFontMetrics metrics(UIWidgets::StyleCollection::getInstance().getFont(2));
    for (int type = 0; type < 20; ++type) {
        const QByteArray plugin = TAVRIN::EffectType::getInternalEffectName(type).toLatin1();
        ASSERT_FALSE(plugin.isEmpty()) << type;
        (void)gui.set(address, text(plugin.constData()));
        gui.notify();
        EXPECT_FALSE(rack->effectName().isEmpty()) << plugin.constData();
        EXPECT_LE(metrics.horizontalAdvance(rack->effectName()), 82) << plugin.constData();
    }
    (void)gui.set(address, before);
    gui.notify();
}

// An insert effect's thumbnail moved to another bus pair binds that pair's
// effect, and back again; its return colour follows the channel.
TEST_F(FxMemberThumbs, InsertEffectRebindsToTheEffectOfEachPairItIsGiven)
{
    auto ins = make<Widget_ModuleThumbFX>(11, TavrinChInfo(TavrinChInfo::CHCAT_AUX_EXT, 5, false));
    ASSERT_NE(nullptr, ins);
    const struct {
        int id;
        const char* balance;
    } rows[] = {
        {1, "/FX/InsFX:0/MixBalance:0"},
        {6, "/FX/InsFX:3/MixBalance:0"},
        {5, "/FX/InsFX:2/MixBalance:0"},
    };
    for (const auto& row : rows) {
        const TavrinChInfo pair(TavrinChInfo::CHCAT_AUX_EXT, row.id, false);
        (void)ins->setChInfo(pair);
        gui.notify();
        EXPECT_EQ(QString(row.balance), resolvedSlot(*ins, Widget_ModuleThumbFX::MODEL_MIX_BALANCE)) << row.id;
        EXPECT_EQ(path(pair, "/Label:0/Color:0"), resolvedSlot(*ins, Widget_ModuleThumbFX::MODEL_RETURN_COLOR))
            << row.id;
    }
}

TEST_F(FxMemberThumbs, MemberShowsTheRecallSafeOfItsDcaOnly)
{
    const TavrinChInfo dca(TavrinChInfo::CHCAT_DCA, 4, false);
    auto member = make<TAVRIN::Widget_ModuleThumbMember>(1, dca);
    ASSERT_NE(nullptr, member);
    EXPECT_EQ(79, member->height());
    EXPECT_EQ(QString("/Setup/RecallSafe:0/ZQ:0/DCA:4/SafeOn:0"),
              resolvedSlot(*member, TAVRIN::Widget_ModuleThumbMember::INDEX_SAFE_ON));
    struct Case {
        unsigned char safeOn;
        unsigned short target;
        const char* image;
    };
    const Case cases[] = {{0, 0, ":/ModuleThumb/Assign/assign_recallsafe_off"},
                          {1, 0, ":/ModuleThumb/Assign/assign_recallsafe_all_on"},
                          {1, 3, ":/ModuleThumb/Assign/assign_recallsafe_on"}};
    for (const Case& c : cases) {
        (void)gui.set("/Setup/RecallSafe:0/ZQ:0/DCA:4/SafeOn:0", JVariant(c.safeOn));
        (void)gui.set("/Setup/RecallSafe:0/ZQ:0/DCA:4/Target:0", JVariant(c.target));
        gui.notify();
        EXPECT_EQ(QString(c.image), member->recallSafeImage());
    }
    (void)gui.set("/Setup/RecallSafe:0/ZQ:0/DCA:4/SafeOn:0", JVariant(kOff));
    (void)gui.set("/Setup/RecallSafe:0/ZQ:0/DCA:4/Target:0", JVariant(static_cast<unsigned short>(0)));
    gui.notify();
    // The channel view's form has no safe row; a group leaves the
    // placeholder for the widgets above.
    auto small = make<TAVRIN::Widget_ModuleThumbMember>(1, TavrinChInfo(TavrinChInfo::CHCAT_GROUP, 0, false),
                                                        Widget_AbstractModuleThumb::THUMBNAIL_CH_VIEW);
    ASSERT_NE(nullptr, small);
    EXPECT_EQ(62, small->height());
    std::unique_ptr<TAVRIN::Widget_ModuleThumbMember> group(new TAVRIN::Widget_ModuleThumbMember(base.get(), true));
    (void)group->setChInfo(TavrinChInfo(TavrinChInfo::CHCAT_GROUP, 0, false));
    QString address = "#SEL_RECALL_SAFE/SafeOn:0";
    (void)group->evaluateParameterAddress(*group, address);
    EXPECT_EQ(QString("#SEL_RECALL_SAFE/SafeOn:0"), address);
}

// The list binds the whole label arrays of the member kinds (names and
// colours), each cut at its first index.
TEST_F(FxMemberThumbs, MemberListBindsTheLabelArraysOfEachMemberKind)
{
    std::unique_ptr<TAVRIN::Widget_ModuleThumbMemberList> list(new TAVRIN::Widget_ModuleThumbMemberList(base.get()));
    (void)list->setChInfo(TavrinChInfo(TavrinChInfo::CHCAT_DCA, 2, false));
    const char* const expected[] = {"/Mixing/InputChannel/Label/Name", "/Mixing/InputChannel/Label/Color",
                                    "/Mixing/StInChannel/Label/Name",  "/Mixing/StInChannel/Label/Color",
                                    "/Mixing/FxRtnChannel/Label/Name", "/Mixing/FxRtnChannel/Label/Color"};
    for (unsigned int i = 0; i < 6; ++i) {
        EXPECT_EQ(QString(expected[i]), list->parameterName(2 + i)) << "slot " << 2 + i;
    }
}

// The list follows the DCA's assignments; the DCA list calls it outside its
// lock, so another thread can take that lock while the list updates.
class ProbedMemberList : public TAVRIN::Widget_ModuleThumbMemberList {
public:
    using TAVRIN::Widget_ModuleThumbMemberList::Widget_ModuleThumbMemberList;
    unsigned int notifyDataChange() override
    {
        std::future<bool> other = std::async(std::launch::async, [] {
            const bool taken = FaderBank::DCAChList::getInstance().beginMutex() == 0;
            if (taken) {
                (void)FaderBank::DCAChList::getInstance().endMutex();
            }
            return taken;
        });
        // A lock still held here would keep the other thread waiting.
        lockFree = other.wait_for(std::chrono::seconds(60)) == std::future_status::ready && other.get();
        ++calls;
        return TAVRIN::Widget_ModuleThumbMemberList::notifyDataChange();
    }
    void paintEvent(QPaintEvent* event) override
    {
        ++paints;
        TAVRIN::Widget_ModuleThumbMemberList::paintEvent(event);
    }
    bool lockFree = false;
    int calls = 0;
    int paints = 0;
};

TEST_F(FxMemberThumbs, MemberListFollowsTheDcaOutsideTheListsLock)
{
    const TavrinChInfo dca(TavrinChInfo::CHCAT_DCA, 5, false);
    std::unique_ptr<ProbedMemberList> list(new ProbedMemberList(base.get()));
    (void)list->setChInfo(dca);
    list->show();
    FaderBank::DCAChList& dcas = FaderBank::DCAChList::getInstance();
    const TavrinChInfo members[] = {TavrinChInfo(TavrinChInfo::CHCAT_INPUT, 6, false),
                                    TavrinChInfo(TavrinChInfo::CHCAT_ST_IN, 2, false)};
    for (const TavrinChInfo& member : members) {
        ASSERT_EQ(0u, gui.set(path(member, "/DCAGroup:5/Assign:0"), JVariant(kOn)));
    }
    gui.notify();
    (void)dcas.requestUpdate();
    (void)dcas.update();
    EXPECT_TRUE(guitest::waitFor([&] { return list->members().size() == 2; }));
    EXPECT_GT(list->calls, 0);
    EXPECT_TRUE(list->lockFree);
    if (list->members().size() == 2) {
        EXPECT_EQ(6, list->members()[0].getId());
        EXPECT_EQ(TavrinChInfo::CHCAT_ST_IN, list->members()[1].getCategory());
    }
    // A notice that leaves the members as they were keeps the picture; a
    // name change of any channel, member or not, redraws it.
    ASSERT_TRUE(guitest::waitFor([&] { return list->paints > 0 && !list->isCacheDirty(); }));
    const int paints = list->paints;
    EXPECT_EQ(0u, list->notifyDataChange());
    QCoreApplication::processEvents();
    EXPECT_EQ(paints, list->paints);
    const QString other = path(TavrinChInfo(TavrinChInfo::CHCAT_FX_RTN, 3, false), "/Label:0/Name:0");
    const JVariant oldName = gui.get(other);
    ASSERT_EQ(0u, gui.set(other, text("Verb")));
    gui.notify();
    EXPECT_TRUE(guitest::waitFor([&] { return list->paints > paints; }));
    (void)gui.set(other, oldName);
    gui.notify();
    for (const TavrinChInfo& member : members) {
        (void)gui.set(path(member, "/DCAGroup:5/Assign:0"), JVariant(kOff));
    }
    gui.notify();
    (void)dcas.requestUpdate();
    (void)dcas.update();
    EXPECT_TRUE(guitest::waitFor([&] { return list->members().empty(); }));
    list.reset();
    // A list gone leaves no callback behind.
    (void)dcas.requestUpdate();
    (void)dcas.update();
}

}  // namespace
