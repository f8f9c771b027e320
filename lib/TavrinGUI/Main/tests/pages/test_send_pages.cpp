// The send-from and sends-to-AUX pages on the tests' console: the strips
// and their paging for each bus and model, the placeholders of the sends,
// pans, balance and pre/post switches, the keep-in-view scroll, the menu
// with its rights and messages, and the L and R buttons.
#include "SelChFixture.h"

#include <QCoreApplication>

#include <map>

#include "TavrinGUI/Common/Widget_ChNamePlate.h"
#include "TavrinGUI/Main/SendPageLayouts.h"
#include "TavrinGUI/Main/sendfromNativePABase.h"
#include "TavrinGUI/Widget_Slider.h"
#include "UI/GUIWidget/PAButton.h"
#include "UI/GUIWidget/PAScrollArea.h"

using namespace pagetest;
using TAVRIN::SendPageLayouts;
using TAVRIN::View_SelChSendFrom;
using TAVRIN::View_SelChToAUX;
using TAVRIN::Widget_ChNamePlate;
using TAVRIN::Widget_Slider;
using Item = View_SelChSendFrom::StripItem;

namespace {

// The items of strips of the given categories, each strip followed by its
// widgets and its plate last, as the page finds them.
std::vector<Item> stripsOf(const std::vector<int>& categories)
{
    std::vector<Item> items;
    for (int category : categories) {
        items.push_back({category, Item::STRIP, false, 0, 0});
        items.push_back({category, Item::OTHER, false, 0, 0});
        items.push_back({category, Item::PLATE, false, 0, 0});
    }
    return items;
}

class SendPages : public SelChFixture {
protected:
    void TearDown() override
    {
        gui.model(TAVRIN::TavrinProductInfo::PRODUCT_ZQ8);
        SelChFixture::TearDown();
        for (auto it = before.begin(); it != before.end(); ++it) {
            EXPECT_EQ(0u, gui.set(it.key(), it.value()) & 0x80000000u) << it.key().toStdString();
        }
        gui.notify();
    }
    // A write the test makes as a change: put back as it was afterwards,
    // so that the next run changes the value again.
    void put(const QString& address, const JVariant& value)
    {
        if (!before.contains(address)) {
            before.insert(address, gui.get(address));
        }
        ASSERT_EQ(0u, gui.set(address, value) & 0x80000000u) << address.toStdString();
    }
    QMap<QString, JVariant> before;
    View_SelChSendFrom* sendFrom(const TavrinChInfo& bus)
    {
        select(bus);
        View_SelChSendFrom* page = open<View_SelChSendFrom>("View_SelChSendFrom");
        EXPECT_NE(nullptr, page);
        return page;
    }
    View_SelChToAUX* toAux(const TavrinChInfo& source)
    {
        select(source);
        View_SelChToAUX* page = open<View_SelChToAUX>("View_SelChToAUX");
        EXPECT_NE(nullptr, page);
        return page;
    }
    // The shown strips of a send-from page, left to right, as "name text@x".
    static QStringList shownStrips(View_SelChSendFrom& page)
    {
        std::map<int, QString> byX;
        for (TAVRIN::sendfromNativePABase* strip : page.baseContent()->findChildren<TAVRIN::sendfromNativePABase*>()) {
            if (strip->isVisibleTo(&page)) {
                const TavrinChInfo channel(strip->tag());
                byX[strip->x()] = QString::fromStdString(channel.toString(5)) + "@" + QString::number(strip->x());
            }
        }
        QStringList out;
        for (const auto& entry : byX) {
            out << entry.second;
        }
        return out;
    }
    template <class Widget>
    static Widget* in(QWidget& page, const QString& name)
    {
        return page.findChild<Widget*>(name);
    }
    // The rights of user 0 on a channel; written into the tree itself, as
    // the user-account pages' writes are not the GUI's to make.
    static void setRight(const char* kind, unsigned int channel, unsigned int bits, const char* right = "Target")
    {
        const std::string path = std::string("UserAccount/ZQ/UserLevel/") + kind + "/" + right;
        ASSERT_EQ(0u, tavrintest::Console::get({}).set("Security", path.c_str(), {0, 0, 0, channel, 0},
                                                         JVariant(static_cast<unsigned short>(bits))) &
                          0x80000000u)
            << path;
    }
};

}  // namespace

TEST(SendFromLayout, StripsPageByEightAndTheSubPageStartsStereoAuxesOnANewPage)
{
    // Three inputs and two stereo AUX on the SUB page: the stereo AUX begin
    // the second page, and the plate before the gap rounds its bottom right.
    std::vector<Item> items = stripsOf({3, 3, 3, 10, 10});
    EXPECT_EQ(1350, View_SelChSendFrom::layoutStrips(12, items));
    const int strips[] = {0, 3, 6, 9, 12};
    const int xs[] = {30, 110, 190, 680, 760};
    const unsigned int corners[] = {4, 0, 8, 4, 8};
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(items[strips[i]].visible);
        EXPECT_EQ(xs[i], items[strips[i]].x) << i;
        EXPECT_EQ(corners[i], items[strips[i] + 2].corners) << i;
    }
    // Elsewhere the stereo AUX follow on; a bus that sends nothing shows nothing.
    items = stripsOf({3, 3, 3, 10, 10});
    EXPECT_EQ(700, View_SelChSendFrom::layoutStrips(14, items));
    EXPECT_EQ(30, items[9].x);
    EXPECT_FALSE(items[0].visible);
    EXPECT_EQ(50, View_SelChSendFrom::layoutStrips(3, items));
    // A plate alone on its page rounds both bottom corners.
    items = stripsOf({5});
    (void)View_SelChSendFrom::layoutStrips(6, items);
    EXPECT_EQ(12u, items[2].corners);
    // Strips 8 and 9: the page end and a 10-pixel gap, corners at both ends.
    items = stripsOf(std::vector<int>(9, 3));
    EXPECT_EQ(1350, View_SelChSendFrom::layoutStrips(9, items));
    EXPECT_EQ(590, items[21].x);
    EXPECT_EQ(680, items[24].x);
    EXPECT_EQ(8u, items[23].corners);
    EXPECT_EQ(12u, items[26].corners);
    EXPECT_TRUE(View_SelChSendFrom::isJumpPageCategory(12, 10, 3));
    EXPECT_FALSE(View_SelChSendFrom::isJumpPageCategory(12, 10, 8));
    EXPECT_FALSE(View_SelChSendFrom::isJumpPageCategory(9, 10, 3));
    EXPECT_FALSE(View_SelChSendFrom::isJumpPageCategory(12, 6, 3));
}

TEST(ToAuxLayout, GroupsBeginOnPagesOfTheirOwn)
{
    int width = 0;
    const std::vector<View_SelChToAUX::StripPlace> places = View_SelChToAUX::placeStrips(8, 6, 1, width);
    ASSERT_EQ(15u, places.size());
    EXPECT_EQ(2000, width);
    const int xs[] = {30, 110, 190, 270, 350, 430, 510, 590, 680, 760, 840, 920, 1000, 1080, 1330};
    const unsigned int corners[] = {4, 0, 0, 0, 0, 0, 0, 8, 4, 0, 0, 0, 0, 8, 12};
    for (size_t i = 0; i < places.size(); ++i) {
        EXPECT_EQ(xs[i], places[i].x) << i;
        EXPECT_EQ(corners[i], places[i].corners) << i;
    }
    EXPECT_EQ(TavrinChInfo::CHCAT_AUX_EXT, places[8].category);
    EXPECT_TRUE(places[8].stereo);
    EXPECT_EQ(TavrinChInfo::CHCAT_SUB, places[14].category);
    // The content keeps whole pages of what is shown.
    EXPECT_EQ(700, View_SelChToAUX::contentWidth(0));
    EXPECT_EQ(700, View_SelChToAUX::contentWidth(670));
    EXPECT_EQ(1350, View_SelChToAUX::contentWidth(681));
    EXPECT_EQ(2000, View_SelChToAUX::contentWidth(1410));
}

TEST_F(SendPages, StripsOfEachBusOnEachModel)
{
    struct Case {
        unsigned int model;
        TavrinChInfo bus;
        int strips;
        int width;
        const char* first;
        const char* last;
    };
    const unsigned int zq8 = TAVRIN::TavrinProductInfo::PRODUCT_ZQ8, zq4 = TAVRIN::TavrinProductInfo::PRODUCT_ZQ4;
    const Case cases[] = {
        // Strip k stands at 30 + 80 k + 10 (k / 8).
        {zq8, ch(9, 0), 48, 3950, "CH 1@30", "FX2R@3840"},
        {zq8, ch(14, 0), 23, 2000, "AUX 1@30", "SUB@1810"},
        {zq8, ch(12, 0), 60, 5250, "CH 1@30", "AUX20@4820"},
        {zq8, ch(6, 2), 44, 3950, "CH 1@30", "STIN2R@3520"},
        {zq8, ch(10, 3), 48, 3950, "CH 1@30", "FX2R@3840"},
        {zq4, ch(9, 0), 40, 3300, "CH 1@30", "FX2R@3190"},
    };
    for (const Case& c : cases) {
        gui.model(c.model);
        View_SelChSendFrom* page = sendFrom(c.bus);
        ASSERT_NE(nullptr, page);
        const QStringList strips = shownStrips(*page);
        EXPECT_EQ(c.strips, strips.size()) << c.bus.toString(5);
        EXPECT_EQ(c.width, page->baseContent()->width()) << c.bus.toString(5);
        EXPECT_EQ(QString(c.first), strips.value(0)) << c.bus.toString(5);
        EXPECT_EQ(QString(c.last), strips.value(strips.size() - 1)) << c.bus.toString(5);
        EXPECT_EQ(QStringList(), unresolvedShown(*page)) << c.bus.toString(5);
        (void)gui.hub.closeView("LayerMain", QString());
    }
    // On the matrix page the STEREO strips stand before the SUB strip.
    gui.model(zq8);
    View_SelChSendFrom* page = sendFrom(ch(14, 0));
    ASSERT_NE(nullptr, page);
    const QStringList strips = shownStrips(*page);
    EXPECT_EQ(QString("ST L@1650"), strips[20]);
    EXPECT_EQ(QString("SUB@1810"), strips[22]);
}

TEST_F(SendPages, AStripIsBuiltFromTheTableAndBindsTheSendToTheSelectedBus)
{
    View_SelChSendFrom* page = sendFrom(ch(9, 2));
    ASSERT_NE(nullptr, page);
    Widget_Slider* fader = in<TAVRIN::Widget_Slider>(*page, "ChSlider_CH 5");
    ASSERT_NE(nullptr, fader);
    EXPECT_EQ(QString("/Mixing/InputChannel:4/ToMix:2/Level:0"), fader->binding(0).resolvedAddress());
    EXPECT_EQ(QString("/Mixing/InputChannel:4/Fader:0/Level:0"), fader->binding(1).resolvedAddress());
    UIWidgets::PAWidget* strip = qobject_cast<UIWidgets::PAWidget*>(fader->parentWidget());
    ASSERT_NE(nullptr, qobject_cast<TAVRIN::sendfromNativePABase*>(strip));
    EXPECT_EQ(QString("CH"), strip->objectName());
    EXPECT_EQ(QSize(78, 424), strip->size());
    QStringList names;
    for (QObject* child : strip->children()) {
        if (QWidget* w = qobject_cast<QWidget*>(child)) {
            names << w->objectName();
            EXPECT_EQ(ch(3, 4).toData(), static_cast<UIWidgets::PAWidget*>(w)->tag()) << w->objectName().toStdString();
        }
    }
    EXPECT_EQ(QStringList({"ChBase", "ChOn", "ChPan_CH 5", "ChLevel", "ChSlider_CH 5", "ChPrePos", "ChName"}), names);
    EXPECT_FALSE(in<UIWidgets::PAWidget>(*strip, "ChLevel")->clickable());
    EXPECT_TRUE(in<UIWidgets::PAWidget>(*strip, "ChOn")->clickable());
    Widget_ChNamePlate* plate = in<Widget_ChNamePlate>(*strip, "ChName");
    ASSERT_NE(nullptr, plate);
    EXPECT_EQ(QPoint(0, 362), plate->pos());
    EXPECT_EQ(ch(3, 4), plate->chInfo());
    EXPECT_EQ(QString("/Mixing/InputChannel:4/ToMix:2/On:0"),
              in<UIWidgets::PAWidget>(*strip, "ChOn")->binding(0).resolvedAddress());

    // FX return 3 sends to the FX bus of its pair; the frame has its rows.
    select(ch(6, 2));
    gui.notify();
    EXPECT_EQ(QString("/Mixing/InputChannel:4/ToFX:1/Level:0"), fader->binding(0).resolvedAddress());
    EXPECT_NE(nullptr, page->findChildByTag(SendPageLayouts::TAG_TITLE, 0xFFFFFFFFu));
    EXPECT_EQ(1u, static_cast<unsigned int>(page->scrollArea()->scrollType()));
    EXPECT_EQ(650u, page->scrollArea()->gridSize());
    EXPECT_EQ(QString("SEND FROM"), [&] {
        QString title;
        (void)page->getBookmarkTitle(title);
        return title;
    }());
    // A channel that receives no sends leaves the placeholder; the page
    // hides its area, and the hidden strips bind nothing.
    QString address("#SENDFROM_CH/#SENDFROM_SELCH/Level:0");
    select(ch(3, 0));
    EXPECT_TRUE(page->evaluateParameterAddress(*fader, address));
    EXPECT_EQ(QString("/Mixing/InputChannel:4/#SENDFROM_SELCH/Level:0"), address);
    EXPECT_FALSE(page->scrollArea()->isVisibleTo(page));
    EXPECT_EQ(QString(), fader->parameterList().value(0));
    EXPECT_EQ(QStringList(), unresolvedShown(*page));
}

TEST_F(SendPages, PansPrePostSwitchesAndBalanceFollowTheBusAndItsLinks)
{
    (void)gui.setUInt("/Mixing/Mix:0/Signal:0/Relation:0", 0);
    (void)gui.setUInt("/Mixing/Mix:1/Signal:0/Relation:0", 0);
    View_SelChSendFrom* page = sendFrom(ch(9, 0));
    ASSERT_NE(nullptr, page);
    auto shown = [&](const char* name) { return in<QWidget>(*page, name)->isVisibleTo(page); };
    EXPECT_FALSE(shown("ChPan_CH 1"));
    EXPECT_TRUE(shown("ChSlider_CH 1"));
    EXPECT_TRUE(in<QWidget>(*page, "ChSlider_CH 1")->parentWidget()->findChild<QWidget*>("ChPrePos")->isVisibleTo(page));
    // AUX 1 and 2 made a stereo pair: the pans show.
    (void)gui.setUInt("/Mixing/Mix:0/Signal:0/Relation:0", 128);
    (void)gui.setUInt("/Mixing/Mix:1/Signal:0/Relation:0", 1);
    gui.notify();
    EXPECT_TRUE(shown("ChPan_CH 1"));
    EXPECT_FALSE(in<TAVRIN::Widget_Slider>(*page, "ChPan_CH 1")->balanceMode());
    // The stereo AUX page always has its pans; SUB and MATRIX no pre/post.
    select(ch(10, 0));
    EXPECT_TRUE(shown("ChPan_CH 1"));
    select(ch(12, 0));
    EXPECT_FALSE(shown("ChPan_CH 1"));
    UIWidgets::PAWidget* prePost =
        in<QWidget>(*page, "ChSlider_CH 1")->parentWidget()->findChild<UIWidgets::PAWidget*>("ChPrePos");
    EXPECT_FALSE(prePost->isVisibleTo(page));
    // An input's send to the SUB has no pre/post: the hidden switch binds nothing.
    EXPECT_EQ(QString(), prePost->parameterList().value(0));
    // On the matrix page the pans show with the matrix linked, a linked
    // AUX's pan as its balance.
    (void)gui.setUInt("/Mixing/Matrix:0/Signal:0/Relation:0", 128);
    (void)gui.setUInt("/Mixing/Matrix:1/Signal:0/Relation:0", 1);
    select(ch(14, 0));
    EXPECT_TRUE(shown("ChPan_AUX 1"));
    EXPECT_TRUE(in<TAVRIN::Widget_Slider>(*page, "ChPan_AUX 1")->balanceMode());
    EXPECT_FALSE(in<TAVRIN::Widget_Slider>(*page, "ChPan_AUX 3")->balanceMode());
    EXPECT_FALSE(in<QWidget>(*page, "ChSlider_AUX 1")->parentWidget()->findChild<QWidget*>("ChPrePos")->isVisibleTo(page));
    EXPECT_EQ(QStringList(), unresolvedShown(*page));
    // Shown again, the strip binds its sends again.
    select(ch(9, 1));
    EXPECT_EQ(QString("/Mixing/InputChannel:0/ToMix:1/Pre:0"), prePost->binding(0).resolvedAddress());
    for (const char* bus : {"Mix:0", "Mix:1", "Matrix:0", "Matrix:1"}) {
        (void)gui.setUInt(QString("/Mixing/") + bus + "/Signal:0/Relation:0", 0);
    }
}

TEST_F(SendPages, AChangedSendOfTheFocusedFaderScrollsItsPageIntoView)
{
    View_SelChSendFrom* page = sendFrom(ch(9, 0));
    ASSERT_NE(nullptr, page);
    Widget_Slider* fader = in<TAVRIN::Widget_Slider>(*page, "ChSlider_CH20");
    ASSERT_NE(nullptr, fader);
    EXPECT_EQ(1570, fader->parentWidget()->x());
    fader->setFocus();
    ASSERT_EQ(fader, page->focusWidget());
    put("/Mixing/InputChannel:19/ToMix:0/Level:0", JVariant(static_cast<short>(-1000)));
    gui.notify();
    EXPECT_TRUE(guitest::waitFor([&] { return page->scrollArea()->offsetValue() == 1300; }));
    // Another channel's change moves nothing.
    put("/Mixing/InputChannel:2/ToMix:0/Level:0", JVariant(static_cast<short>(-1000)));
    gui.notify();
    EXPECT_FALSE(page->scrollArea()->isAnimating());
    EXPECT_EQ(1300, page->scrollArea()->offsetValue());
    // A narrower page keeps the offset inside its content.
    select(ch(14, 0));
    EXPECT_EQ(2000, page->baseContent()->width());
    EXPECT_EQ(1300, page->scrollArea()->offsetValue());
    page->scrollArea()->setOffsetValue(1950);
    select(ch(6, 0));  // 44 strips: 3300 wide
    select(ch(14, 0));
    EXPECT_EQ(1300, page->scrollArea()->offsetValue());
}

TEST_F(SendPages, MenuSetsTheShownSendsUnderTheSendersRights)
{
    View_SelChSendFrom* page = sendFrom(ch(9, 0));
    ASSERT_NE(nullptr, page);
    TAVRIN::TavrinContextMenu* menu = page->getContextMenu();
    ASSERT_EQ(8, menu->itemList().size());
    EXPECT_TRUE(menu->getItem(View_SelChSendFrom::MENU_ALL_PRE)->isEnable());
    EXPECT_FALSE(menu->getItem(View_SelChSendFrom::MENU_PASTE)->isEnable());
    EXPECT_TRUE(menu->getItem(View_SelChSendFrom::MENU_DUP_STEREO)->reductionFont());
    const char* pre5 = "/Mixing/InputChannel:4/ToMix:0/Pre:0";
    const char* pre6 = "/Mixing/InputChannel:5/ToMix:0/Pre:0";
    (void)gui.setUInt(pre5, 0);
    (void)gui.setUInt(pre6, 0);
    // Channel 6 may not change its sends.
    setRight("InputChannel", 5, 0x1FF & ~(1u << TAVRIN::CHANNEL_USER_LEVEL_SEND));
    gui.notify();
    page->menuAllPre();
    EXPECT_EQ("WMID_PERMISSION_DENIED", lastWarning().first);
    EXPECT_EQ(1u, gui.getUInt(pre5));
    EXPECT_EQ(0u, gui.getUInt(pre6));
    setRight("InputChannel", 5, 0x1FF);
    page->menuAllPost();
    EXPECT_EQ("WMID_MENU_GENERIC_DONE", lastWarning().first);
    EXPECT_EQ(0u, gui.getUInt(pre5));

    // Nominal and the senders' own fader levels.
    const char* level5 = "/Mixing/InputChannel:4/ToMix:0/Level:0";
    (void)gui.set("/Mixing/InputChannel:4/Fader:0/Level:0", JVariant(static_cast<short>(-1200)));
    page->menuCopyFader();
    EXPECT_EQ(-1200, gui.get(level5).toInt32());
    page->menuAllNominal();
    EXPECT_EQ(0, gui.get(level5).toInt32());
    EXPECT_EQ("WMID_MENU_GENERIC_DONE", lastWarning().first);
    (void)gui.set("/Mixing/InputChannel:4/Fader:0/Level:0", JVariant(static_cast<short>(-32768)));
    (void)gui.set(level5, JVariant(static_cast<short>(-32768)));

    // The bus itself without the "with sends" right refuses them all.
    setRight("Mix", 0, 0, "WithSend");
    warnings.raised.clear();
    page->menuAllPre();
    EXPECT_EQ("WMID_PERMISSION_DENIED", lastWarning().first);
    EXPECT_EQ(1u, warnings.raised.size());
    EXPECT_EQ(0u, gui.getUInt(pre5));
    setRight("Mix", 0, 1, "WithSend");

    // Copy and paste of the bus's send-from data, onto its own kind only.
    page->menuPaste();
    EXPECT_EQ("WMID_OPERATION_FAILED", lastWarning().first);
    page->menuCopy();
    EXPECT_EQ("WMID_MENU_COPY", lastWarning().first);
    EXPECT_EQ("AUX 1 Parameters Copied", lastWarning().second);
    EXPECT_TRUE(menu->getItem(View_SelChSendFrom::MENU_PASTE)->isEnable());
    select(ch(9, 1));
    EXPECT_TRUE(page->isEnablePaste());
    page->menuPaste();
    EXPECT_EQ("WMID_MENU_PASTE", lastWarning().first);
    EXPECT_EQ("AUX 2 Parameters Pasted", lastWarning().second);

    // SUB: no pre/post entries; MATRIX: no level entries either.
    select(ch(12, 0));
    EXPECT_FALSE(menu->getItem(View_SelChSendFrom::MENU_ALL_PRE)->isEnable());
    EXPECT_FALSE(menu->getItem(View_SelChSendFrom::MENU_ALL_POST)->isEnable());
    EXPECT_TRUE(menu->getItem(View_SelChSendFrom::MENU_ALL_NOMINAL)->isEnable());
    select(ch(14, 0));
    EXPECT_FALSE(menu->getItem(View_SelChSendFrom::MENU_ALL_NOMINAL)->isEnable());
    EXPECT_FALSE(menu->getItem(View_SelChSendFrom::MENU_DUP_STEREO)->isEnable());
    EXPECT_FALSE(page->isEnablePaste());
}

TEST_F(SendPages, SendRightsOfTheSubPagesStereoAuxesAreTheOtherRight)
{
    View_SelChSendFrom* page = sendFrom(ch(12, 0));
    ASSERT_NE(nullptr, page);
    setRight("StMix", 0, 0x1FF & ~(1u << TAVRIN::CHANNEL_USER_LEVEL_SEND));
    EXPECT_TRUE(page->checkPermission(ch(12, 0), ch(10, 0)));
    EXPECT_FALSE(page->checkPermission(ch(9, 0), ch(10, 0)));
    setRight("StMix", 0, 0x1FF & ~(1u << TAVRIN::CHANNEL_USER_LEVEL_OTHER));
    EXPECT_FALSE(page->checkPermission(ch(12, 0), ch(10, 0)));
    EXPECT_TRUE(page->checkPermission(TavrinChInfo(-1, -1, false), ch(10, 0)));
    setRight("StMix", 0, 0x1FF);
}

TEST_F(SendPages, ToAuxStripsFollowTheSourceChannel)
{
    View_SelChToAUX* page = toAux(ch(3, 4));
    ASSERT_NE(nullptr, page);
    EXPECT_EQ(QSize(696, 434), page->size());
    EXPECT_EQ(2000, page->baseContent()->width());
    Widget_Slider* stereo2 = in<TAVRIN::Widget_Slider>(*page, "ChSlider_AUX11");
    ASSERT_NE(nullptr, stereo2) << "stereo AUX pair 2";
    EXPECT_EQ(QString("/Mixing/InputChannel:4/ToStMix:2/Level:0"), stereo2->binding(0).resolvedAddress());
    EXPECT_EQ(680 + 80, stereo2->parentWidget()->x());
    // The SUB strip has neither pan nor pre/post; stereo AUX always a pan.
    QWidget* sub = in<QWidget>(*page, "ChSlider_SUB")->parentWidget();
    EXPECT_FALSE(sub->findChild<QWidget*>("ChPan_SUB")->isVisibleTo(page));
    EXPECT_FALSE(sub->findChild<QWidget*>("ChPrePos")->isVisibleTo(page));
    EXPECT_TRUE(stereo2->parentWidget()->findChild<QWidget*>("ChPan_AUX11")->isVisibleTo(page));
    EXPECT_FALSE(in<QWidget>(*page, "ChPan_AUX 1")->isVisibleTo(page));
    // The strips' own backgrounds stay hidden: the page paints them.
    for (QWidget* base : page->baseContent()->findChildren<QWidget*>("ChBase")) {
        EXPECT_FALSE(base->isVisibleTo(page));
    }
    EXPECT_EQ(QStringList(), unresolvedShown(*page));
    // No L and R for an input channel.
    EXPECT_FALSE(page->buttonL()->isVisibleTo(page));

    // A group sends to the AUX buses only.
    select(ch(8, 0));
    EXPECT_EQ(700, page->baseContent()->width());
    EXPECT_FALSE(sub->isVisibleTo(page));
    EXPECT_TRUE(in<QWidget>(*page, "ChSlider_AUX 1")->isVisibleTo(page));
    EXPECT_EQ(QStringList(), unresolvedShown(*page));
}

TEST_F(SendPages, LAndRChooseTheSideOfAStereoPair)
{
    View_SelChToAUX* page = toAux(ch(5, 2));
    ASSERT_NE(nullptr, page);
    ASSERT_NE(nullptr, page->buttonL());
    ASSERT_NE(nullptr, page->buttonR());
    EXPECT_TRUE(page->buttonL()->isVisibleTo(page));
    EXPECT_EQ(1, page->buttonL()->currentState());
    EXPECT_EQ(0, page->buttonR()->currentState());
    // The lit side again: nothing is written.
    page->buttonL()->press();
    page->buttonL()->release();
    gui.notify();
    EXPECT_EQ(ch(5, 2).toData(), gui.getUInt(kSelCh));
    page->buttonR()->press();
    page->buttonR()->release();
    gui.notify();
    EXPECT_EQ(ch(5, 3).toData(), gui.getUInt(kSelCh));
    EXPECT_EQ(0, page->buttonL()->currentState());
    EXPECT_EQ(1, page->buttonR()->currentState());
    page->buttonL()->press();
    page->buttonL()->release();
    gui.notify();
    EXPECT_EQ(ch(5, 2).toData(), gui.getUInt(kSelCh));
    QString title;
    (void)page->getBookmarkTitle(title);
    EXPECT_EQ(QString("SEND TO AUX"), title);
    EXPECT_FALSE(page->hasContextMenu());
}
