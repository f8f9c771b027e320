// The console widget factory: layout tables build the right classes with the
// rows' names, tags, geometry, addresses and flags.
#include <type_traits>

#include "HubTestSupport.h"

#include "TavrinCore/TavrinChInfo.h"
#include "TavrinGUI/TavrinWidgetFactory.h"
#include "TavrinGUI/Widget_Label.h"
#include "TavrinGUI/Widget_Meter.h"
#include "TavrinGUI/Widget_ScrollBar.h"
#include "TavrinGUI/Widget_Slider.h"
#include "UI/GUIWidget/PABase.h"
#include "UI/GUIWidget/PAButton.h"
#include "UI/GUIWidget/PAList.h"
#include "UI/GUIWidget/PAScrollArea.h"

using hubtest::app;
using TAVRIN::TavrinWidgetFactory;
// One table line, in the order used below: type, object name, tag, x, y, width, height, addresses,
// three flags, tool tip, help id, a record for the type, and child rows. The record is given as a
// bare pointer, so it has to match the row's type.
typedef TavrinWidgetFactory::WidgetData Row;

namespace {

// Stands in for the channel-strip library's name plate: a base widget of its
// own size that remembers what it was made with.
struct PlateCall {
    int category = 0;
    int id = 0;
    // Type and background start at 99 because the row test expects 0 for both. Before any call to
    // makePlate the record therefore can't pass those checks.
    unsigned int type = 99;
    unsigned int background = 99;
    bool flag = false;
    QString prefix;
    int fontId = 0;
};
// Written by makePlate and read back by the row test. It is not reset between tests, so it holds
// the values of the latest call.
PlateCall g_plate;

// Has the signature that setChNamePlateCreator takes, so the factory can call it for name plate
// rows. The fourth parameter is left unnamed and is not recorded. It sets no object name, so a
// plate found by name got that name from the factory.
UIWidgets::PAWidget* makePlate(QWidget* parent, const TAVRIN::TavrinChInfo& channel, unsigned int type, unsigned int,
                               unsigned int background, bool flag, const char* prefix, int fontId)
{
    g_plate.category = channel.getCategory();
    g_plate.id = channel.getId();
    g_plate.type = type;
    g_plate.background = background;
    g_plate.flag = flag;
    // A null prefix is stored as an empty string.
    g_plate.prefix = QString::fromUtf8(prefix ? prefix : "");
    g_plate.fontId = fontId;
    UIWidgets::PAWidget* plate = new UIWidgets::PABase(parent);
    // Differs on purpose from the 500 by 500 of the "Plate" row, so the geometry check can tell
    // whether the factory resized the plate or only moved it.
    plate->resize(88, 30);
    return plate;
}

// The inner braces fill the toolkit's own slider record, and the focus type and nominal flag
// follow it. The tests read 44 back as the knob width and 300 as the scroll wait time. The same
// record also serves a toolkit table in ToolkitTablesGetConsoleSliders.
const TavrinWidgetFactory::SliderData kFader = {
    {Qt::Vertical, {0u, 2, ":/Common/Slider/fader_bar_v_bg"}, {0u, 2, ":/Common/Slider/fader_bar_v_bg"}, 44, 46, 300,
     true, 1.0f, 0, "white", nullptr, nullptr, 2, ":/Common/Slider/fader_knob", ":/Common/Slider/fader_knob_handled", true, "",
     132, true, 0},
    TAVRIN::Widget_Slider::FOCUS_FADER,
    true};

// The 21 and the 3 come back from the meter's accessor as its point and index.
const TavrinWidgetFactory::MeterData kMeter = {Qt::Horizontal,
                                               false,
                                               30,
                                               0,
                                               0,
                                               21,
                                               3,
                                               2,
                                               ":/ModuleThumb/Comp/COMP_meter_keyin",
                                               2,
                                               ":/ModuleThumb/Comp/COMP_meter_bg",
                                               4};

// Category 3 and id 7 reach the maker inside the channel info. Type 9 and background 5 lie outside
// the accepted kinds, so the maker should receive 0 for both, while the flag, prefix and font id 4
// pass through unchanged.
const TavrinWidgetFactory::ChNamePlateData kPlate = {3, 7, 9, 0, 5, true, ":/Common/ChNamePlate/cnp_normal", 4};

// The -1 asks for a knob size taken from the bar's width, which is 40 for the "Bar" row.
const TavrinWidgetFactory::ScrollBarData kBar = {
    nullptr, Qt::Vertical, {0u, 1, "transparent"}, {0u, 1, "transparent"}, -1, 0, true, 1.0f,
    {JVariant(0), 0, "#414141", nullptr, nullptr, 1, nullptr, nullptr}, 0};

// The last three values have no braces of their own, but they initialise the nested state record,
// so "black" ends up in state.background.
const UIWidgets::PALabelData kTitle = {false, 0, "white", 132, "Title", JVariant(0), 1, "black"};

// Two children, so that the test can tell the last row from the first: "Content" has to become the
// area's content widget, and "First" must not.
const Row kAreaChildren[] = {
    {TavrinWidgetFactory::WIDGET_BASE, "First", 0, 0, 0, 10, 10, {}, false, false, false, nullptr, nullptr, nullptr,
     nullptr},
    {TavrinWidgetFactory::WIDGET_BASE, "Content", 0, 0, 0, 100, 400, {}, false, false, false, nullptr, nullptr,
     nullptr, nullptr},
    {}};

// create gets no row count, so a table has to end with an empty row. The row of type 15 sits in
// the middle to show that a type without a class is passed over and does not end the table, since
// the rows after it are still looked up.
const Row kTable[] = {
    {TavrinWidgetFactory::WIDGET_SLIDER, "Fader", 11, 5, 6, 50, 200, {"/Mixer:0/InCh:#SEL_CH/Fader:0/Level:0", nullptr, ""},
     true, true, true, "fader tip", "help.fader", &kFader, nullptr},
    {TavrinWidgetFactory::WIDGET_METER, "Meter", 12, 10, 20, 100, 100, {"/Meter:0"}, false, false, false, nullptr,
     nullptr, &kMeter, nullptr},
    {TavrinWidgetFactory::WidgetTypeEnum(15), "Unknown", 0, 0, 0, 1, 1, {}, false, false, false, nullptr, nullptr,
     nullptr, nullptr},
    {TavrinWidgetFactory::WIDGET_CH_NAME_PLATE, "Plate", 13, 30, 40, 500, 500, {"/Plate:0"}, true, false, false,
     nullptr, nullptr, &kPlate, nullptr},
    {TavrinWidgetFactory::WIDGET_SCROLL_BAR, "Bar", 14, 60, 70, 40, 120, {"/Bar:0"}, true, false, false, nullptr,
     nullptr, &kBar, nullptr},
    {TavrinWidgetFactory::WIDGET_ANIMATED_LABEL, "Title", 15, 0, 12, 800, 38, {}, false, false, true, nullptr, nullptr,
     &kTitle, nullptr},
    {TavrinWidgetFactory::WIDGET_LIST, "List", 16, 1, 2, 3, 4, {}, false, false, false, nullptr, nullptr, nullptr,
     nullptr},
    {TavrinWidgetFactory::WIDGET_BUTTON, nullptr, 17, 1, 2, 3, 4, {}, false, false, false, nullptr, nullptr, nullptr,
     nullptr},
    {TavrinWidgetFactory::WIDGET_SCROLL_AREA, "Area", 18, 0, 0, 100, 200, {}, true, false, false, nullptr, nullptr,
     nullptr, kAreaChildren},
    {}};

}  // namespace

// A table holding just the end row is valid: it returns 0 and adds no children. A null parent or a
// null table returns 0x80000000.
TEST(WidgetFactory, EmptyAndNullTables)
{
    (void)app();
    QWidget parent;
    TavrinWidgetFactory factory;
    const Row empty[] = {{}};
    EXPECT_EQ(0u, factory.create(&parent, empty));
    EXPECT_TRUE(parent.children().isEmpty());
    EXPECT_EQ(0x80000000u, factory.create(nullptr, empty));
    // create also accepts toolkit tables, so a bare nullptr would not say which kind of table is
    // meant. The cast picks the row version.
    EXPECT_EQ(0x80000000u, factory.create(&parent, static_cast<const Row*>(nullptr)));
}

// Calls createWidget directly with a null record, so each class has to be constructible without
// any layout data.
TEST(WidgetFactory, EveryTypeMakesItsClass)
{
    (void)app();
    // Type 9 depends on this registration, because the factory makes no name plate without a
    // maker.
    TavrinWidgetFactory::setChNamePlateCreator(makePlate);
    // The index is the numeric value of WidgetTypeEnum, so the order must follow the enum. The
    // null entries at 0 and 15 are values on either side of the real types, for which nothing may
    // be made.
    const char* const classes[] = {nullptr,
                                   "UIWidgets::PABase",
                                   "UIWidgets::PALabel",
                                   "UIWidgets::PAButton",
                                   "UIWidgets::PAContainer",
                                   "UIWidgets::PALineEdit",
                                   "UIWidgets::PADial",
                                   "TAVRIN::Widget_Slider",
                                   "TAVRIN::Widget_Meter",
                                   "UIWidgets::PABase",  // the name plate's stand-in
                                   "UIWidgets::PAList",
                                   "UIWidgets::PAMenu",
                                   "UIWidgets::PAScrollArea",
                                   "TAVRIN::Widget_ScrollBar",
                                   "TAVRIN::Widget_Label",
                                   nullptr};
    QWidget parent;
    TavrinWidgetFactory factory;
    for (uint32_t type = 0; type < sizeof(classes) / sizeof(classes[0]); ++type) {
        UIWidgets::PAWidget* made =
            factory.createWidget(&parent, TavrinWidgetFactory::WidgetTypeEnum(type), nullptr, 0, 0, 10, 10);
        if (classes[type] == nullptr) {
            EXPECT_EQ(nullptr, made) << type;
        } else {
            // Stops the test on null, because the next line dereferences the widget.
            ASSERT_NE(nullptr, made) << type;
            // Compares the exact class name from the Qt meta object, so a base class or a further
            // derived class would not pass.
            EXPECT_STREQ(classes[type], made->metaObject()->className()) << type;
        }
    }
    // The maker is static and outlives this factory.
    // NullRecordsKeepDefaultsAndNullAddressesKeepEarlierOnes counts on none being registered.
    TavrinWidgetFactory::setChNamePlateCreator(nullptr);
}

// Builds the whole of kTable once, then looks each widget up by name and compares it with its row
// and record.
TEST(WidgetFactory, RowsBuildTheirClassesGeometryAndFlags)
{
    (void)app();
    TavrinWidgetFactory::setChNamePlateCreator(makePlate);
    QWidget parent;
    TavrinWidgetFactory factory;
    // Receives the widget of the last top-level row through create's optional third argument.
    UIWidgets::PAWidget* last = nullptr;
    // The unknown row is skipped without failing the table.
    ASSERT_EQ(0u, factory.create(&parent, kTable, &last));

    auto* fader = parent.findChild<TAVRIN::Widget_Slider*>("Fader");
    ASSERT_NE(nullptr, fader);
    EXPECT_EQ(QRect(5, 6, 50, 200), fader->geometry());
    EXPECT_EQ(11u, fader->tag());
    // The #SEL_CH part is kept as written; the widget stores the address text without replacing
    // it.
    EXPECT_EQ(QString("/Mixer:0/InCh:#SEL_CH/Fader:0/Level:0"), fader->parameterName(0));
    EXPECT_EQ(QString(""), fader->parameterName(2));
    EXPECT_TRUE(fader->clickable());
    // This row has its flags set and gets click focus, while the meter's row has them all false
    // and is checked for NoFocus below.
    EXPECT_EQ(Qt::ClickFocus, fader->focusPolicy());
    EXPECT_TRUE(fader->testAttribute(Qt::WA_OpaquePaintEvent));
    EXPECT_EQ(QString("fader tip"), fader->toolTip());
    EXPECT_EQ(QString("help.fader"), fader->helpId());
    // Shows that the fields after the inner slider record are applied too; a slider without a
    // record has FOCUS_KNOB instead.
    EXPECT_EQ(TAVRIN::Widget_Slider::FOCUS_FADER, fader->focusType());
    EXPECT_TRUE(fader->nominal());
    EXPECT_EQ(Qt::Vertical, fader->orientation());
    EXPECT_EQ(44, fader->knobWidth());
    EXPECT_EQ(300u, fader->scrollWaitTime());

    // The meter takes its size from its layout kind, with the row's position.
    auto* meter = parent.findChild<TAVRIN::Widget_Meter*>("Meter");
    ASSERT_NE(nullptr, meter);
    // The row asks for 100 by 100, but only its position 10, 20 is used.
    EXPECT_EQ(QRect(10, 20, 69, 8), meter->geometry());
    EXPECT_EQ(21u, meter->meterAccessor().point());
    EXPECT_EQ(3u, meter->meterAccessor().index());
    EXPECT_EQ(QString("/Meter:0"), meter->parameterName(0));
    EXPECT_EQ(Qt::NoFocus, meter->focusPolicy());

    EXPECT_EQ(nullptr, parent.findChild<QWidget*>("Unknown"));

    // The plate is only moved and gets no address; out-of-range kinds map to 0.
    auto* plate = parent.findChild<UIWidgets::PAWidget*>("Plate");
    ASSERT_NE(nullptr, plate);
    // x and y come from the row, 88 by 30 from makePlate.
    EXPECT_EQ(QRect(30, 40, 88, 30), plate->geometry());
    EXPECT_TRUE(plate->parameterName(0).isEmpty());
    EXPECT_EQ(3, g_plate.category);
    EXPECT_EQ(7, g_plate.id);
    // The record's type 9 arrives as 0, and so does its background 5 on the next line.
    EXPECT_EQ(0u, g_plate.type);
    EXPECT_EQ(0u, g_plate.background);
    EXPECT_TRUE(g_plate.flag);
    EXPECT_EQ(QString(":/Common/ChNamePlate/cnp_normal"), g_plate.prefix);
    EXPECT_EQ(4, g_plate.fontId);

    // The bar has the row's size from construction; knob -1 is its width.
    auto* bar = parent.findChild<TAVRIN::Widget_ScrollBar*>("Bar");
    ASSERT_NE(nullptr, bar);
    EXPECT_EQ(QRect(60, 70, 40, 120), bar->geometry());
    // The row does carry "/Bar:0", yet the bar reports no address in slot 0.
    EXPECT_TRUE(bar->parameterName(0).isEmpty());
    EXPECT_EQ(40, bar->knobSize());

    auto* title = parent.findChild<TAVRIN::Widget_Label*>("Title");
    ASSERT_NE(nullptr, title);
    EXPECT_EQ(QString("Title"), title->title());
    EXPECT_EQ(QRect(0, 12, 800, 38), title->geometry());

    // Console 10 is the toolkit's list; a row without a name keeps an empty one.
    EXPECT_NE(nullptr, parent.findChild<UIWidgets::PAList*>("List"));
    // The nameless button can't be looked up by name, so it is found by class. The count must be
    // one before the list is indexed.
    auto buttons = parent.findChildren<UIWidgets::PAButton*>();
    ASSERT_EQ(1, buttons.size());
    EXPECT_TRUE(buttons[0]->objectName().isEmpty());
    // The tag is set even though the row has no name.
    EXPECT_EQ(17u, buttons[0]->tag());

    // The scroll area's content is its last child row; the last widget is
    // the last row's, children or not.
    auto* area = parent.findChild<UIWidgets::PAScrollArea*>("Area");
    ASSERT_NE(nullptr, area);
    // findChild searches the whole subtree, so this holds wherever the area keeps its content
    // widget.
    EXPECT_EQ(area->findChild<UIWidgets::PAWidget*>("Content"), area->contentWidget());
    EXPECT_EQ(area, last);

    // Siblings stack in table order.
    const QObjectList kids = parent.children();
    // Qt paints child widgets in the order of this list, so a later row covers an earlier one
    // where they overlap.
    EXPECT_LT(kids.indexOf(fader), kids.indexOf(meter));
    EXPECT_LT(kids.indexOf(bar), kids.indexOf(area));
    TavrinWidgetFactory::setChNamePlateCreator(nullptr);
}

// Covers what a row leaves out: a null record, a null address, a null widget and a missing name
// plate maker.
TEST(WidgetFactory, NullRecordsKeepDefaultsAndNullAddressesKeepEarlierOnes)
{
    (void)app();
    QWidget parent;
    TavrinWidgetFactory factory;
    const Row plain[] = {
        {TavrinWidgetFactory::WIDGET_SLIDER, "S", 0, 1, 2, 30, 40, {"/A:0", "/B:0"}, false, false, false, nullptr,
         nullptr, nullptr, nullptr},
        {TavrinWidgetFactory::WIDGET_SCROLL_BAR, "B", 0, 1, 2, 6, 50, {}, false, false, false, nullptr, nullptr,
         nullptr, nullptr},
        {TavrinWidgetFactory::WIDGET_METER, "M", 0, 7, 8, 9, 10, {}, false, false, false, nullptr, nullptr, nullptr,
         nullptr},
        {}};
    ASSERT_EQ(0u, factory.create(&parent, plain));
    auto* slider = parent.findChild<TAVRIN::Widget_Slider*>("S");
    ASSERT_NE(nullptr, slider);
    // The default focus type, as opposed to the FOCUS_FADER that kFader sets.
    EXPECT_EQ(TAVRIN::Widget_Slider::FOCUS_KNOB, slider->focusType());
    auto* bar = parent.findChild<TAVRIN::Widget_ScrollBar*>("B");
    ASSERT_NE(nullptr, bar);
    EXPECT_EQ(Qt::Vertical, bar->orientation());
    // Without a record the bar still takes its size from the row.
    EXPECT_EQ(QSize(6, 50), bar->size());
    auto* meter = parent.findChild<TAVRIN::Widget_Meter*>("M");
    ASSERT_NE(nullptr, meter);
    // The kind the accessor reports when no record has set one.
    EXPECT_EQ(25u, meter->meterAccessor().kind());

    // A later row's null address leaves the widget's earlier one alone.
    Row again = plain[0];
    // Null and empty differ: null in slot 0 keeps "/A:0", while the empty string in slot 1
    // replaces "/B:0" and clears it.
    again.parameter[0] = nullptr;
    again.parameter[1] = "";
    ASSERT_EQ(0u, factory.setWidgetDatas(slider, again));
    EXPECT_EQ(QString("/A:0"), slider->parameterName(0));
    EXPECT_TRUE(slider->parameterName(1).isEmpty());
    EXPECT_EQ(0x80000000u, factory.setWidgetDatas(nullptr, again));

    // Without a registered maker no name plate is made; later rows still are.
    const Row plates[] = {{TavrinWidgetFactory::WIDGET_CH_NAME_PLATE, "P", 0, 0, 0, 1, 1, {}, false, false, false,
                           nullptr, nullptr, nullptr, nullptr},
                          {TavrinWidgetFactory::WIDGET_BASE, "After", 0, 0, 0, 1, 1, {}, false, false, false, nullptr,
                           nullptr, nullptr, nullptr},
                          {}};
    // A plate that could not be made is no error for the table, so create still returns 0.
    EXPECT_EQ(0u, factory.create(&parent, plates));
    EXPECT_EQ(nullptr, parent.findChild<QWidget*>("P"));
    EXPECT_NE(nullptr, parent.findChild<UIWidgets::PABase*>("After"));
}

// A row of the toolkit's own slider type must come out as the console's slider class. FOCUS_FADER
// is stored outside the toolkit's part of kFader, so the record of such a row is read as a whole
// SliderData and has to be one.
TEST(WidgetFactory, ToolkitTablesGetConsoleSliders)
{
    (void)app();
    QWidget parent;
    TavrinWidgetFactory factory;
    const UIWidgets::PAWidgetData toolkit[] = {
        {UIWidgets::PAWidgetSlider2, "T", 0, 0, 10, 10, {}, false, nullptr, nullptr, nullptr, 0, &kFader, nullptr},
        {}};
    EXPECT_EQ(0u, factory.create(&parent, toolkit));
    auto* slider = parent.findChild<TAVRIN::Widget_Slider*>("T");
    ASSERT_NE(nullptr, slider);
    EXPECT_EQ(TAVRIN::Widget_Slider::FOCUS_FADER, slider->focusType());
}

// The bar and background of slider and scroll-bar rows, the states of base
// rows and the state of label rows are all image-state records.
TEST(WidgetFactory, BarsBasesAndLabelsCarryImageStateRecords)
{
    // These are checked at compile time, so a changed field type breaks the build instead of a
    // test run.
    static_assert(std::is_same<decltype(UIWidgets::PASlider2Data::bar), UIWidgets::PAImageStateData>::value, "");
    static_assert(
        std::is_same<decltype(UIWidgets::PASlider2Data::backgroundState), UIWidgets::PAImageStateData>::value, "");
    static_assert(
        std::is_same<decltype(TavrinWidgetFactory::ScrollBarData::bar), UIWidgets::PAImageStateData>::value, "");
    static_assert(std::is_same<decltype(UIWidgets::PALabelData::state), UIWidgets::PAImageStateData>::value, "");
    // The remaining checks guard the position of the values: the tables are filled by order, so an
    // added or moved field would shift the strings and numbers into other members.
    EXPECT_STREQ(":/Common/Slider/fader_bar_v_bg", kFader.slider.bar.background);
    EXPECT_EQ(2u, kFader.slider.backgroundState.backgroundType);
    EXPECT_STREQ("transparent", kBar.backgroundState.background);
    EXPECT_STREQ("black", kTitle.state.background);
}
