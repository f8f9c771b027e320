// The channel attribute entry and the icon catalogue: pages, icon list,
// names written as typed and never echoed back, colours, icons, categories,
// sample names and channel stepping.
#include "EntryTestSupport.h"

#include "TavrinGUI/Entry/ChIconCatalogue.h"
#include "TavrinGUI/Entry/EntryText.h"
#include "TavrinGUI/Entry/View_KeyboardChAttribute.h"
#include "TavrinGUI/Widget_PopupMenu.h"
#include "UI/GUIWidget/PAScrollArea.h"

using namespace entrytest;
using TAVRIN::TavrinChInfo;
using TAVRIN::View_KeyboardChAttribute;

namespace {

const TavrinChInfo kCh1(TavrinChInfo::CHCAT_INPUT, 0, false);

QString label(const TavrinChInfo& channel, const char* what)
{
    return QString::fromStdString(channel.toString(0)) + "/Label:0/" + what + ":0";
}

class ChannelAttribute : public ::testing::Test {
protected:
    void SetUp() override
    {
        c.reset();
        for (const char* what : {"Name", "Category"}) {
            ASSERT_EQ(0u, c.set(label(kCh1, what), TAVRIN::entry::textValue("")));
        }
        ASSERT_EQ(0u, c.set(label(kCh1, "Icon"), TAVRIN::entry::textValue("Kick")));
        ASSERT_EQ(0u, c.set(label(kCh1, "Color"), TAVRIN::entry::textValue("Blue")));
        c.select(kCh1);
        ASSERT_TRUE(openPopup("View_KeyboardChAttribute"));
        view = popup<View_KeyboardChAttribute>("View_KeyboardChAttribute");
    }
    void TearDown() override
    {
        c.close("LayerIncoming");
        (void)closedOn("LayerIncoming");
        c.reset();
    }
    QString text(const QString& address) { return TAVRIN::entry::textOf(c.get(address)); }
    template <class T = UIWidgets::PAButton>
    T* child(const char* name)
    {
        return view->findChild<T*>(name);
    }
    Console& c = console();
    View_KeyboardChAttribute* view = nullptr;
};

}  // namespace

TEST(IconCatalogue, GroupsAndMenus)
{
    const unsigned int counts[TAVRIN::kIconGroupNum] = {1, 6, 9, 5, 4, 4, 2, 2, 2, 6, 15};
    unsigned int total = 0;
    for (unsigned int g = 0; g < TAVRIN::kIconGroupNum; ++g) {
        EXPECT_EQ(counts[g], TAVRIN::iconGroups()[g].count) << g;
        total += TAVRIN::iconGroups()[g].count;
        for (unsigned int i = 0; i < TAVRIN::iconGroups()[g].count; ++i) {
            for (const char* sample : TAVRIN::iconGroups()[g].icons[i].sampleName) {
                EXPECT_TRUE(sample == nullptr || qstrlen(sample) <= 8) << sample;
            }
        }
    }
    EXPECT_EQ(56u, total);
    EXPECT_EQ(nullptr, TAVRIN::iconGroups()[1].icons[3].title);  // "Choir" shows its name
    EXPECT_EQ(9u, TAVRIN::inputCategoryMenu().count);
    EXPECT_EQ(3u, TAVRIN::outputCategoryMenu().count);
    EXPECT_STREQ("FX RTN", TAVRIN::fxReturnCategoryMenu().rows[0].label);
    EXPECT_STREQ("----", TAVRIN::outputCategoryMenu().rows[0].label);
}

TEST_F(ChannelAttribute, OpensOnTheIconPageAtTheChannelsIcon)
{
    EXPECT_EQ(View_KeyboardChAttribute::MODE_ICON, view->viewMode());
    EXPECT_EQ(56, view->iconCount());
    EXPECT_EQ(0, view->groupOffset(0));
    EXPECT_EQ(105, view->groupOffset(1));
    EXPECT_EQ(210, view->groupOffset(2));
    EXPECT_EQ(420, view->groupOffset(3));
    EXPECT_EQ(1155, view->groupOffset(10));
    EXPECT_EQ(210, view->iconList()->offsetValue());  // "Kick" is in the drums' first row
    EXPECT_EQ(QString("Kick"), child("attribute_button_samplename_1")->title());
    EXPECT_TRUE(child("attribute_button_samplename_5")->isVisible());
    EXPECT_EQ(QString("----"), child("attribute_button_category")->title());
    EXPECT_FALSE(child("OKButton")->isVisible());
    EXPECT_TRUE(child("CloseButton")->isVisible());
    // An icon without a fifth sample name hides that button.
    tap(child("InstMic"));
    c.settle();
    EXPECT_EQ(QString("InstMic"), text(label(kCh1, "Icon")));
    EXPECT_FALSE(child("attribute_button_samplename_3")->isVisible());
    tap(child("attribute_button_samplename_1"));
    c.settle();
    EXPECT_EQ(QString("Dynamic"), text(label(kCh1, "Name")));
    EXPECT_EQ(QString("Dynamic"), view->entry()->text());
}

TEST_F(ChannelAttribute, NameIsWrittenAsTypedAndNeverEchoed)
{
    tap(child("attribute_button_sel_color"));
    EXPECT_EQ(View_KeyboardChAttribute::MODE_COLOR, view->viewMode());
    emit view->entry()->lineEdit()->released(view->entry()->lineEdit());
    EXPECT_EQ(View_KeyboardChAttribute::MODE_NAME, view->viewMode());
    EXPECT_TRUE(view->keyboard()->isVisible());
    EXPECT_FALSE(view->keyboard()->key(Qt::Key_Enter)->isEnabled());
    typeText(*view->entry(), "Vox");
    EXPECT_EQ(QString("Vox"), text(label(kCh1, "Name")));
    typeText(*view->entry(), "123456");
    EXPECT_EQ(QString("Vox12345"), text(label(kCh1, "Name")));
    // Another user of the tree changes the name: shown, not written back.
    ASSERT_EQ(0u, c.set(label(kCh1, "Name"), TAVRIN::entry::textValue("Lead")));
    ASSERT_TRUE(waitFor([&] { return view->entry()->text() == "Lead"; }));
    c.settle();
    EXPECT_EQ(QString("Lead"), text(label(kCh1, "Name")));
    tap(view->entry()->clearButton());
    EXPECT_EQ(QString(), text(label(kCh1, "Name")));
}

TEST_F(ChannelAttribute, ColoursAndCategories)
{
    tap(child("attribute_button_sel_color"));
    tap(child("attribute_button_color_1"));
    c.settle();
    EXPECT_EQ(QString("Purple"), text(label(kCh1, "Color")));
    tap(child("attribute_button_color_9"));
    c.settle();
    EXPECT_EQ(QString(), text(label(kCh1, "Color")));
    tap(child("attribute_button_sel_icon"));
    tap(child("attribute_button_category"));
    ASSERT_NE(nullptr, view->categoryMenu());
    emit view->categoryMenu()->selected(2);
    c.settle();
    EXPECT_EQ(QString("Drums"), text(label(kCh1, "Category")));
    EXPECT_EQ(QString("Drums"), child("attribute_button_category")->title());
    EXPECT_EQ(210, view->iconList()->offsetValue());
}

TEST_F(ChannelAttribute, StepsTheSelectedChannelAndFollowsIt)
{
    tap(child("attribute_ch_inc"));
    ASSERT_TRUE(waitFor([&] { return view->chInfo() == TavrinChInfo(TavrinChInfo::CHCAT_INPUT, 1, false); }));
    EXPECT_EQ(TavrinChInfo(TavrinChInfo::CHCAT_INPUT, 1, false), c.selected());
    tap(child("attribute_ch_dec"));
    ASSERT_TRUE(waitFor([&] { return view->chInfo() == kCh1; }));
    tap(child("attribute_ch_dec"));
    ASSERT_TRUE(waitFor([&] { return view->chInfo() != TavrinChInfo(TavrinChInfo::CHCAT_INPUT, 0, false) &&
                                     view->chInfo() != TavrinChInfo(TavrinChInfo::CHCAT_INPUT, 1, false); }));
    EXPECT_EQ(TavrinChInfo::CHCAT_MATRIX, c.selected().getCategory());
    // An FX return offers only its own category, disabled.
    c.select(TavrinChInfo(TavrinChInfo::CHCAT_FX_RTN, 0, false));
    ASSERT_TRUE(waitFor([&] { return view->chInfo().getCategory() == TavrinChInfo::CHCAT_FX_RTN; }));
    EXPECT_EQ(QString("FX RTN"), child("attribute_button_category")->title());
    EXPECT_FALSE(child("attribute_button_category")->isEnabled());
    // A monitor channel cannot be edited: the pop-up closes.
    c.select(TavrinChInfo(TavrinChInfo::CHCAT_MONITOR, 0, false));
    EXPECT_TRUE(closedOn("LayerIncoming"));
}
