/*
 * Shows channel level meters in three zoom steps inside one horizontal scroll area. construct()
 * builds a container of block buttons per step, and the mode parameter decides which one is shown:
 * a tap or an open option only writes it, and reConstructWidget() swaps containers on a mode
 * change, on open and on refresh. Colours, names and fader positions are copied into per-channel
 * records by the init methods and kept current by modelValueChanged(). A timer that runs from
 * eventOpen() to eventClose() repaints the meters, and painting reads the levels straight from
 * TavrinMeterPool.
 */
#include "TavrinGUI/Service/View_ServiceMeter.h"

#include <QEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QTimerEvent>

#include <new>

#include "Expression/LevelExpression.h"
#include "MMSFunc/mmsf_MMSAddress.h"
#include "ModelFramework/IModelData.h"
#include "ModelFramework/TempModelData.h"
#include "TavrinCore/TavrinChInfo.h"
#include "TavrinCore/TavrinProductInfo.h"
#include "TavrinGUI/Service/MeterPageLayouts.h"
#include "TavrinGUI/TavrinGUIHelper.h"
#include "TavrinGUI/TavrinGUIPrivate.h"
#include "TavrinGUI/Widget_PopupMenu.h"
#include "TavrinGUI/Widget_ScrollBar.h"
#include "UI/GUIWidget/DrawHelper.h"
#include "UI/GUIWidget/PAButton.h"
#include "UI/GUIWidget/PAScrollArea.h"
#include "UI/GUIWidget/ParameterAccessor.h"
#include "UI/GUIWidget/StyleCollection.h"
#include "jlib/jlib_log.h"

namespace TAVRIN {

namespace {

const char* const kSource = "lib/TavrinGUI/Service/view_ServiceMeter";
const char* const kMeterModeAddress = "/ConsoleStatus/GUI:0/View_ServiceMeter:0/Tab:0/Page:0";
const char* const kInputPointAddress = "/Setup/Meter:0/Input:0/Point:0";
const char* const kOutputPointAddress = "/Setup/Meter:0/Output:0/Point:0";
const unsigned int kSlotMode = 0;
const unsigned int kSlotInput = 1;
const unsigned int kSlotOutput = 2;
// Row i of kChRows listens on the slots kSlotColour + i, kSlotName + i and kSlotFader + i. The
// three runs are nine slots long, 3 to 11, 12 to 20 and 21 to 29, so a tenth row would make them
// overlap unless these bases move too.
const unsigned int kSlotColour = 3;
const unsigned int kSlotName = 12;
const unsigned int kSlotFader = 21;
const unsigned int kSlotEnd = 30;

const char* const kModeTitles[View_ServiceMeter::MODE_NUM] = {"METER x1", "METER x3", "METER x9"};

// ZQ4 and ZQ-RACK have no inputs 33 to 40; no model has the group block.
const bool kBlocksSmall[View_ServiceMeter::BLOCK_NUM] = {true, true, true, true, false, true,
                                                         false, true, true, true, true};
const bool kBlocksLarge[View_ServiceMeter::BLOCK_NUM] = {true, true, true, true, true, true,
                                                         false, true, true, true, true};

// The position in each table is both the stored parameter value and the index in the pop-up menu;
// the number after the text is the point handed on to the meter pool. Value 1 thus shows "PRE
// FADER" and selects point 23 on either side. Reordering a table changes what an already stored
// value selects.
const View_ServiceMeter::MeteringPointInfo kInputPoints[3] = {{"PRE HPF", 2}, {"PRE FADER", 23}, {"POST ON", 25}};
const View_ServiceMeter::MeteringPointInfo kOutputPoints[3] = {{"PRE EQ", 4}, {"PRE FADER", 23}, {"POST ON", 25}};

// One metered category with its three parameter paths. Colour and name are paths without channel
// numbers, and null means that initChInfo() skips them. In the fader path "%0" marks where
// channelAddress() puts the channel number; a path without it is shared by all channels of the
// category.
struct ChRow {
    int category;
    const char* colour;
    const char* name;
    const char* fader;
};
// Colour, name and fader of each metered category, in slot order.
const ChRow kChRows[View_ServiceMeter::kChRowNum] = {
    {TavrinChInfo::CHCAT_INPUT, "/Mixing/InputChannel/Label/Color", "/Mixing/InputChannel/Label/Name",
     "/Mixing/InputChannel:%0/Fader:0/Level:0"},
    {TavrinChInfo::CHCAT_ST_IN, "/Mixing/StInChannel/Label/Color", "/Mixing/StInChannel/Label/Name",
     "/Mixing/StInChannel:%0/Fader/Level:0"},
    {TavrinChInfo::CHCAT_FX_RTN, "/Mixing/FxRtnChannel/Label/Color", "/Mixing/FxRtnChannel/Label/Name",
     "/Mixing/FxRtnChannel:%0/Fader/Level:0"},
    {TavrinChInfo::CHCAT_AUX, "/Mixing/Mix/Label/Color", "/Mixing/Mix/Label/Name", "/Mixing/Mix:%0/Fader:0/Level:0"},
    {TavrinChInfo::CHCAT_AUX_EXT, "/Mixing/StMix/Label/Color", "/Mixing/StMix/Label/Name",
     "/Mixing/StMix:%0/Fader:0/Level:0"},
    {TavrinChInfo::CHCAT_STEREO, "/Mixing/Stereo/Label/Color", "/Mixing/Stereo/Label/Name",
     "/Mixing/Stereo:%0/Fader:0/Level:0"},
    {TavrinChInfo::CHCAT_SUB, "/Mixing/Mono/Label/Color", "/Mixing/Mono/Label/Name", "/Mixing/Mono:%0/Fader:0/Level:0"},
    {TavrinChInfo::CHCAT_MATRIX, "/Mixing/Matrix/Label/Color", "/Mixing/Matrix/Label/Name",
     "/Mixing/Matrix:%0/Fader:0/Level:0"},
    {TavrinChInfo::CHCAT_MONITOR, nullptr, nullptr, "/Setup/Monitor:0/Level:0/Level:0"},
};

// Held-level colours: green to 105, amber from 106, red from 123.
const unsigned int kPeakColours[127 - 66] = {
    0x51820e, 0x53850d, 0x54850d, 0x55850d, 0x55860d, 0x55840e, 0x57870d, 0x57870d, 0x59880d, 0x59880d, 0x5a880d,
    0x5b890d, 0x5c8a0d, 0x5e8b0d, 0x5e8b0d, 0x608c0d, 0x618c0d, 0x628d0d, 0x638e0d, 0x648e0d, 0x668f0d, 0x67900d,
    0x67900d, 0x69910d, 0x6a910d, 0x6c920d, 0x6d930d, 0x6d930d, 0x6f940d, 0x70950d, 0x72960d, 0x75980d, 0x77990d,
    0x799a0d, 0x7b9b0d, 0x7d9c0d, 0x7e9d0d, 0x809e0d, 0x819f0d, 0x829f0d, 0xd29a0d, 0xd29b0d, 0xd29c0d, 0xd29d0d,
    0xd39f0d, 0xd3a10d, 0xd3a30d, 0xd4a60d, 0xd4a90d, 0xd4ab0d, 0xd5ae0d, 0xd5b10d, 0xd5b30d, 0xd5b60d, 0xd6b80d,
    0xd6ba0d, 0xd6bb0d, 0xd9570d, 0xd55e0e, 0xd7640d, 0xd4690d};

const char* const kBarImages[6] = {
    ":/Service/Meter/meter_x1_lvlmtr_mono_value", ":/Service/Meter/meter_x1_lvlmtr_st_value",
    ":/Service/Meter/meter_x3_lvlmtr_mono_value", ":/Service/Meter/meter_x3_lvlmtr_st_value",
    ":/Service/Meter/meter_x9_lvlmtr_mono_value", ":/Service/Meter/meter_x9_lvlmtr_st_value"};
const char* const kOverImages[6] = {":/Service/Meter/meter_x1_over_on",      ":/Service/Meter/meter_x1_over_on",
                                    ":/Service/Meter/meter_x3_over_mono_on", ":/Service/Meter/meter_x3_over_st_on",
                                    ":/Service/Meter/meter_x9_over_on",      ":/Service/Meter/meter_x9_over_on"};
const char* const kSigmaImages[6] = {":/Service/Meter/meter_x1_sigma_on",      ":/Service/Meter/meter_x1_sigma_on",
                                     ":/Service/Meter/meter_x3_sigma_mono_on", ":/Service/Meter/meter_x3_sigma_st_on",
                                     ":/Service/Meter/meter_x9_sigma_on",      ":/Service/Meter/meter_x9_sigma_on"};

// Holds the background records for each mode and five block shapes. The column order must match
// the row numbers picked in getMeterBlockBase(): 0 for blocks without a case of their own, 1 to 4
// for those with one.
struct BlockBases {
    UIWidgets::PAImageStateData records[View_ServiceMeter::MODE_NUM][5];
    BlockBases()
    {
        static const char* const kNames[View_ServiceMeter::MODE_NUM][5] = {
            {":/Service/Meter/meter_x1_input_aux_bg", ":/Service/Meter/meter_x1_stinfx_bg",
             ":/Service/Meter/meter_x1_auxext_bg", ":/Service/Meter/meter_x1_stsubmon_bg",
             ":/Service/Meter/meter_x1_input_mtrx_bg"},
            {":/Service/Meter/meter_x3_input_aux_bg", ":/Service/Meter/meter_x3_stinfx_bg",
             ":/Service/Meter/meter_x3_auxext_bg", ":/Service/Meter/meter_x3_stsubmon_bg",
             ":/Service/Meter/meter_x3_input_mtrx_bg"},
            {":/Service/Meter/meter_x9_input_aux_bg", ":/Service/Meter/meter_x9_stinfx_bg",
             ":/Service/Meter/meter_x9_auxext_bg", ":/Service/Meter/meter_x9_stsubmon_bg",
             ":/Service/Meter/meter_x9_mtrx_bg"}};
        for (int m = 0; m < View_ServiceMeter::MODE_NUM; ++m) {
            for (int i = 0; i < 5; ++i) {
                records[m][i] = UIWidgets::PAImageStateData{JVariant(0u), 2, kNames[m][i]};
            }
        }
    }
};

// Fills the channel number into a fader path: "/Mixing/Matrix:%0/Fader:0/Level:0" with channel 2
// gives "/Mixing/Matrix:2/Fader:0/Level:0". The monitor path has no "%", so each monitor channel
// gets the same address.
QString channelAddress(const char* tmpl, unsigned int channel)
{
    QString address = QString::fromLatin1(tmpl);
    if (address.contains(QLatin1Char('%'))) {
        address.replace(QStringLiteral("%0"), QString::number(channel));
    }
    return address;
}

bool isBlockTag(unsigned int tag, unsigned int last)
{
    return tag >= View_ServiceMeter::TAG_BLOCK_FIRST && tag <= last;
}

// The block buttons below a widget, depth first in creation order.
void collectBlocks(const QObject& root, unsigned int last, QList<UIWidgets::PAButton*>& out)
{
    for (QObject* child : root.children()) {
        if (UIWidgets::PAButton* button = qobject_cast<UIWidgets::PAButton*>(child)) {
            if (isBlockTag(button->tag(), last)) {
                out << button;
            }
        }
        collectBlocks(*child, last, out);
    }
}

}  // namespace

View_ServiceMeter::View_ServiceMeter(UIWidgets::ViewInfo& info, QWidget* parent)
    : View_AbstractService(info, parent),
      m_useBlocks(nullptr),
      m_shownMode(MODE_NONE),
      m_requestedCenterBlock(TAG_NO_BLOCK),
      m_inputPoint(25),
      m_outputPoint(25),
      m_timerId(0),
      m_x9BuiltWidth(0)
{
    // construct() can return early, so the saved entries first get TAG_NO_BLOCK, which
    // setCenterMeterBlock() treats as nothing saved.
    for (unsigned int& saved : m_savedCenterBlock) {
        saved = TAG_NO_BLOCK;
    }
    construct();
}

void View_ServiceMeter::construct()
{
    installEventFilter(this);
    setObjectName(QStringLiteral("View_ServiceMeter"));
    m_useBlocks = getUseMetetBlockTable();
    TavrinWidgetFactory factory;
    (void)factory.create(this, meterpage::pageRows());
    (void)factory.create(this, meterpage::containerRows());
    for (int mode = 0; mode < MODE_NUM; ++mode) {
        // Container tags run upwards from TAG_CONTAINER_X1 in mode order, so the mode can be added
        // to the first tag. If one is missing, construction stops here and the scroll area and the
        // menus stay null, which the later methods test for.
        m_containers[mode] = findChildByTag(TAG_CONTAINER_X1 + static_cast<unsigned int>(mode), 0xFFFFFFFFu);
        if (m_containers[mode] == nullptr) {
            return;
        }
    }
    (void)makeMeterBlocks(meterpage::blockTables(MODE_X1), MODE_X1, 0, 36);
    m_containers[MODE_X1]->hide();
    (void)makeMeterBlocks(meterpage::blockTables(MODE_X3), MODE_X3, 0, 36);
    m_containers[MODE_X3]->hide();
    (void)factory.create(m_containers[MODE_X9], meterpage::x9ScaleRows());
    (void)makeMeterBlocks(meterpage::blockTables(MODE_X9), MODE_X9, 32, 6);
    m_containers[MODE_X9]->hide();
    m_x9BuiltWidth = m_containers[MODE_X9]->width();

    m_scrollArea = qobject_cast<UIWidgets::PAScrollArea*>(findChildByTag(TAG_SCROLL_AREA, 0xFFFFFFFFu));
    if (m_scrollArea == nullptr) {
        jlib_cfg_dbgbrk(kSource, __LINE__);
        return;
    }
    // The viewport is 768 by 256 pixels. The grid sizes in reConstructWidget() depend on this: it
    // holds one x1 step of 768 or three x3 steps of 256.
    m_scrollArea->setGeometry(16, 90, 768, 256);
    m_scrollArea->setScrollType(Qt::Horizontal);
    m_scrollArea->setEnableMomentum(true);
    m_scrollArea->installEventFilter(this);
    m_scrollBar = qobject_cast<Widget_ScrollBar*>(findChildByTag(TAG_SCROLL_BAR, 0xFFFFFFFFu));
    if (m_scrollBar != nullptr) {
        m_scrollBar->installEventFilter(this);
    }
    // The slots have to be bound before the next calls: setDefaultMeterMode() and
    // getMeteringPointVal() work through modelData() and give up with kFail when a slot has none.
    setParameterName(QString::fromLatin1(kMeterModeAddress), kSlotMode, true);
    setParameterName(QString::fromLatin1(kInputPointAddress), kSlotInput, false);
    setParameterName(QString::fromLatin1(kOutputPointAddress), kSlotOutput, false);
    (void)setDefaultMeterMode();
    if (makeMeteringPointMenu() != 0) {
        jlib_cfg_dbgbrk(kSource, __LINE__);
        return;
    }
    const UIWidgets::StyleCollection& styles = UIWidgets::StyleCollection::getInstance();
    for (int i = 0; i < 6; ++i) {
        QPixmap buffer;
        m_barImages[i] = styles.getImage(buffer, QString::fromLatin1(kBarImages[i]));
        m_overImages[i] = styles.getImage(buffer, QString::fromLatin1(kOverImages[i]));
        m_sigmaImages[i] = styles.getImage(buffer, QString::fromLatin1(kSigmaImages[i]));
    }
    for (unsigned int& saved : m_savedCenterBlock) {
        saved = defaultCenterBlock();
    }
    m_serviceTab = 2;
}

View_ServiceMeter::~View_ServiceMeter()
{
    // The filters come off while the members are still whole, so presses on the area or the bar no
    // longer reach eventFilter() during teardown. The containers are then deleted by hand; they
    // are guarded pointers, so one that has already gone reads as null and deleting it does
    // nothing.
    if (m_scrollBar != nullptr) {
        m_scrollBar->removeEventFilter(this);
    }
    if (m_scrollArea != nullptr) {
        m_scrollArea->removeEventFilter(this);
        // The shown container is the area's content: it goes with the rest.
        m_scrollArea->setContentWidget(nullptr);
    }
    removeEventFilter(this);
    for (QPointer<UIWidgets::PAWidget>& c : m_containers) {
        delete c.data();
    }
}

// ---------------------------------------------------------------- blocks

const bool* View_ServiceMeter::getUseMetetBlockTable()
{
    // The two tables differ only in entry 4: the small one leaves it out and has nine blocks in
    // use, the large one has ten.
    const unsigned int model = TavrinProductInfo::getInstance().productType();
    return model == TavrinProductInfo::PRODUCT_ZQ4 || model == TavrinProductInfo::PRODUCT_ZQRACK ? kBlocksSmall
                                                                                                   : kBlocksLarge;
}

unsigned int View_ServiceMeter::getUseMeterBlockNum() const
{
    unsigned int count = 0;
    for (int b = 0; m_useBlocks != nullptr && b < BLOCK_NUM; ++b) {
        count += m_useBlocks[b] ? 1u : 0u;
    }
    return count;
}

unsigned int View_ServiceMeter::defaultCenterBlock() const
{
    return TAG_BLOCK_FIRST + getUseMeterBlockNum() / 2;
}

unsigned int View_ServiceMeter::savedCenterBlock(MeterMode mode) const
{
    return mode >= 0 && mode < MODE_NUM ? m_savedCenterBlock[mode] : TAG_NO_BLOCK;
}

UIWidgets::PAWidget* View_ServiceMeter::container(MeterMode mode) const
{
    return mode >= 0 && mode < MODE_NUM ? m_containers[mode].data() : nullptr;
}

UIWidgets::PAButton* View_ServiceMeter::blockButton(MeterMode mode, unsigned int tag) const
{
    UIWidgets::PAWidget* c = container(mode);
    return c != nullptr ? qobject_cast<UIWidgets::PAButton*>(c->findChildByTag(tag, 0xFFFFFFFFu)) : nullptr;
}

unsigned int View_ServiceMeter::getMeterBlockElementTable(MeterMode mode, const MeterBlockElementInfo** table,
                                                          unsigned int& count)
{
    const MeterBlockElementInfo* found = meterpage::elementTable(mode);
    if (table != nullptr) {
        *table = found;
    }
    count = found != nullptr ? BLOCK_NUM : 0;
    return found != nullptr ? 0 : kFail;
}

// Fills one container with a button per block in use, left to right from startX. Blocks the model
// lacks take no space, but the others keep their number: the tag is TAG_BLOCK_FIRST plus the table
// row, so tag minus TAG_BLOCK_FIRST finds the right element entry whatever was left out.
unsigned int View_ServiceMeter::makeMeterBlocks(const TavrinWidgetFactory::WidgetData (*blockTables)[8],
                                                MeterMode mode, int startX, int gap)
{
    UIWidgets::PAWidget* c = container(mode);
    if (c == nullptr || blockTables == nullptr) {
        return kFail;
    }
    int x = startX;
    TavrinWidgetFactory factory;
    for (int b = 0; b < BLOCK_NUM; ++b) {
        if (!m_useBlocks[b]) {
            continue;
        }
        // The button starts without a parent, gets its child widgets, and only then joins the
        // container, which owns it from there on.
        UIWidgets::PAButton* button = new (std::nothrow) UIWidgets::PAButton(nullptr, UIWidgets::PAButton::Toggle,
                                                                              QString(), 0);
        if (button == nullptr) {
            continue;
        }
        (void)factory.create(button, blockTables[b]);
        button->setUpdatesEnabled(true);
        button->setScrollWaitTime(300);
        button->setParent(c);
        button->resize(meterpage::blockSize(mode, b));
        button->move(x, 0);
        button->setTag(TAG_BLOCK_FIRST + static_cast<unsigned int>(b));
        connect(button, &UIWidgets::PAButton::released, this, &View_ServiceMeter::releaseButtonMeter);
        // The background takes over the tag of its block. updateMeterBlocks() finds it below the
        // button by that number, and paintEvnentMeterBlock() derives the table row from it.
        if (UIWidgets::PAWidget* bg = button->findChildByTag(TAG_BLOCK_BG, 0xFFFFFFFFu)) {
            bg->setTag(TAG_BLOCK_FIRST + static_cast<unsigned int>(b));
            connect(bg, &UIWidgets::PAWidget::delegatePaintEvent, this, &View_ServiceMeter::paintEvnentMeterBlock);
        }
        // The step uses the width in the block's first row, while the button's size came from
        // meterpage::blockSize(), so the two must be changed together. With a gap of 36, a first
        // row 732 wide puts the next block at 768, exactly one x1 grid step; one 220 wide gives
        // 256, the x3 step.
        x += blockTables[b][0].width + gap;
    }
    if (mode == MODE_X9 && x > 768) {
        x = 768;
    }
    c->resize(x, 256);
    return 0;
}

// Brings the shown container in line with the mode parameter. It runs on open, on refresh and on a
// mode change, so an unchanged mode returns 0 at once and leaves the scroll position alone. A mode
// that cannot be read returns kFail and leaves the current container as it is.
unsigned int View_ServiceMeter::reConstructWidget()
{
    const MeterMode mode = getMeterMode();
    if (mode == MODE_NONE) {
        return kFail;
    }
    if (mode == m_shownMode) {
        return 0;
    }
    if (UIWidgets::PAWidget* shown = container(m_shownMode)) {
        shown->hide();
        // The centre block has to be read before setContentWidget() gives the area other content,
        // because it is worked out from the area's offset. The non-null container also proves that
        // m_shownMode is a valid index for the saved array.
        m_savedCenterBlock[m_shownMode] = saveCurCenterBlock();
    }
    UIWidgets::PAWidget* next = container(mode);
    if (next == nullptr || m_scrollArea == nullptr) {
        return kFail;
    }
    // An open option forgets the shown mode: the container it showed must
    // not stay visible behind the new one.
    for (int other = 0; other < MODE_NUM; ++other) {
        if (other != mode && m_containers[other] != nullptr) {
            m_containers[other]->hide();
        }
    }
    const unsigned int blocks = getUseMeterBlockNum();
    unsigned int grid = 768;
    int width = 768;
    if (mode == MODE_X1) {
        // With ten blocks in use this gives 7680 pixels, and 2560 for x3 below; with nine, 6912
        // and 2304.
        width = static_cast<int>(768 * blocks);
    } else if (mode == MODE_X3) {
        grid = 256;
        width = static_cast<int>(256 * blocks);
    } else {
        grid = static_cast<unsigned int>(next->width());
    }
    m_scrollArea->setGridSize(grid);
    (void)m_scrollArea->setContentWidget(next);
    next->move(0, 0);
    next->resize(width, 256);
    m_scrollArea->setClickable(true);
    if (m_scrollBar != nullptr) {
        if (mode == MODE_X9) {
            m_scrollBar->hide();
        } else {
            (void)m_scrollBar->setBuddy(m_scrollArea);
            m_scrollBar->show();
        }
    }
    next->show();
    // The old mode is kept in a local because setCenterMeterBlock() falls back on the block saved
    // under it, while m_shownMode already has to name the new one.
    const MeterMode previous = m_shownMode;
    m_shownMode = mode;
    (void)setCenterMeterBlock(previous, mode);
    // The request holds for one switch only. It is dropped even if centring failed, so it cannot
    // steer a later switch.
    m_requestedCenterBlock = TAG_NO_BLOCK;
    return 0;
}

// Picks the block to bring into view in this order: the one asked for by a tap or an open option,
// the one saved under the previous mode, then the default. Because a block has the same tag in
// each mode, one saved in x9 can be looked up in the x3 container.
unsigned int View_ServiceMeter::setCenterMeterBlock(MeterMode previous, MeterMode next)
{
    UIWidgets::PAWidget* c = container(next);
    if (c == nullptr || m_scrollArea == nullptr) {
        return kFail;
    }
    unsigned int tag = m_requestedCenterBlock;
    if (tag == TAG_NO_BLOCK) {
        tag = savedCenterBlock(previous);
        if (tag == TAG_NO_BLOCK) {
            tag = defaultCenterBlock();
        }
    }
    UIWidgets::PAWidget* block = c->findChildByTag(tag, 0xFFFFFFFFu);
    if (block == nullptr) {
        return kFail;
    }
    int offset = block->x();
    // Three x3 blocks fit the viewport, so the offset goes one block to the left to put the wanted
    // one in the middle: block x 1024 gives offset 768, and the area shows 768 to 1535. A block at
    // x 0 has nothing on its left and stays at offset 0.
    if (next == MODE_X3 && offset > 255) {
        offset -= 256;
    }
    // A scroll still running could go on moving the offset after it is set here.
    if (m_scrollArea->isAnimating()) {
        m_scrollArea->stopAnimation(false);
    }
    m_scrollArea->setOffsetValue(offset);
    return 0;
}

// Returns the tag of the first block that covers the middle of the viewport. At offset 768 and
// width 768 the middle is 768 + 384 = 1152, which a block from 768 to 1535 covers. If the middle
// falls in a gap between blocks, or there is no scroll area, the answer is TAG_NO_BLOCK.
unsigned int View_ServiceMeter::saveCurCenterBlock() const
{
    if (m_scrollArea == nullptr) {
        return TAG_NO_BLOCK;
    }
    const int centre = m_scrollArea->offsetValue() + m_scrollArea->width() / 2;
    QList<UIWidgets::PAButton*> blocks;
    collectBlocks(*this, TAG_NO_BLOCK, blocks);
    for (UIWidgets::PAButton* button : blocks) {
        if (button->x() <= centre && centre <= button->x() + button->width() - 1) {
            return button->tag();
        }
    }
    return TAG_NO_BLOCK;
}

// A tap on a block zooms in one step, x9 to x3 or x3 to x1, provided the page has the tab for the
// target; in x1 it does nothing. The tapped block's tag is left as a request, which
// setCenterMeterBlock() prefers over a saved block.
void View_ServiceMeter::releaseButtonMeter(UIWidgets::PAButton* button)
{
    if (button == nullptr) {
        return;
    }
    MeterMode target = MODE_NONE;
    const MeterMode mode = getMeterMode();
    if (mode == MODE_X3 && findChildByTag(TAG_TAB_X1, 0xFFFFFFFFu) != nullptr) {
        target = MODE_X1;
    } else if (mode == MODE_X9 && findChildByTag(TAG_TAB_X3, 0xFFFFFFFFu) != nullptr) {
        target = MODE_X3;
    }
    if (target == MODE_NONE) {
        return;
    }
    (void)setMeterMode(target);
    m_requestedCenterBlock = button->tag();
}

// ---------------------------------------------------------------- mode

View_ServiceMeter::MeterMode View_ServiceMeter::getMeterMode() const
{
    // A slot without a model, a value that does not convert and a value above MODE_X9 all give
    // MODE_NONE, so any other result can be used as an index.
    if (modelData(kSlotMode) == nullptr) {
        return MODE_NONE;
    }
    bool ok = false;
    const unsigned int value = modelValue(kSlotMode).toUInt32(&ok);
    return ok && value <= MODE_X9 ? static_cast<MeterMode>(value) : MODE_NONE;
}

// Only writes the parameter; the containers are swapped by reConstructWidget(), which
// modelValueChanged() calls for this slot.
unsigned int View_ServiceMeter::setMeterMode(MeterMode mode)
{
    if (modelData(kSlotMode) == nullptr) {
        return kFail;
    }
    return setModelValue(JVariant(static_cast<int>(mode)), kSlotMode);
}

unsigned int View_ServiceMeter::setDefaultMeterMode()
{
    ModelFramework::IModelData* data = modelData(kSlotMode);
    if (data == nullptr) {
        return kFail;
    }
    // The page opens in x9 whatever the parameter's default says.
    (void)data->defaultValue(nullptr);
    return setModelValue(JVariant(static_cast<unsigned int>(MODE_X9)), kSlotMode);
}

unsigned int View_ServiceMeter::setOpenOption(const QMap<QString, QVariant>& options)
{
    if (options.contains(QStringLiteral("_TabPage"))) {
        bool ok = false;
        const unsigned int tab = options.value(QStringLiteral("_TabPage")).toUInt(&ok);
        if (!ok) {
            return kFail;
        }
        // Forgetting the shown mode makes reConstructWidget() do a full switch even when the
        // requested tab equals the current one; otherwise its early return would pass over a
        // requested block.
        m_shownMode = MODE_NONE;
        (void)setMeterMode(static_cast<MeterMode>(tab));
    }
    if (options.contains(QStringLiteral("_Block"))) {
        bool ok = false;
        m_requestedCenterBlock = options.value(QStringLiteral("_Block")).toUInt(&ok);
        if (!ok) {
            m_requestedCenterBlock = 0;
            return kFail;
        }
    }
    return 0;
}

unsigned int View_ServiceMeter::getBookmarkOptions(QMap<QString, QVariant>& options) const
{
    // These are the two keys that setOpenOption() reads, so a bookmark can bring back both the
    // zoom step and the block in the middle.
    options.insert(QStringLiteral("_TabPage"), static_cast<int>(m_shownMode));
    options.insert(QStringLiteral("_Block"), saveCurCenterBlock());
    return 0;
}

unsigned int View_ServiceMeter::getBookmarkTitle(QString& title) const
{
    if (m_shownMode >= MODE_X1 && m_shownMode <= MODE_X9) {
        title = QString::fromLatin1(kModeTitles[m_shownMode]);
    }
    return 0;
}

// ---------------------------------------------------------------- view

jerr_t View_ServiceMeter::eventOpen(const QRect& rect, const QMap<QString, QVariant>& options)
{
    // The order matters: the options set the mode and the requested block that reConstructWidget()
    // uses up, and the channel records are filled before it shows a container, so the meters have
    // their colours, names and faders from the start. The test of the timer id keeps a second open
    // without a close from starting another timer.
    const jerr_t result = View_AbstractService::eventOpen(rect, options);
    (void)setOpenOption(options);
    (void)initChInfo();
    (void)initFaderInfo();
    (void)reConstructWidget();
    if (m_timerId == 0) {
        m_timerId = startTimer(kRefreshMs, Qt::CoarseTimer);
    }
    return result;
}

jerr_t View_ServiceMeter::eventRefresh()
{
    const jerr_t result = View_AbstractService::eventRefresh();
    (void)initChInfo();
    (void)initFaderInfo();
    (void)reConstructWidget();
    // The metering points come after reConstructWidget() because selectedMeteringPoint() cannot
    // take a new point while no mode is shown. A stored value outside the menus finds no entry and
    // leaves the current point.
    if (modelData(kSlotInput) != nullptr) {
        if (const MeteringPointInfo* entry = getMeteringPointInputInfo(modelValueUInt(kSlotInput))) {
            (void)selectedMeteringPoint(m_inputButton, m_inputPoint, entry);
        }
    }
    if (modelData(kSlotOutput) != nullptr) {
        if (const MeteringPointInfo* entry = getMeteringPointOutputInfo(modelValueUInt(kSlotOutput))) {
            (void)selectedMeteringPoint(m_outputButton, m_outputPoint, entry);
        }
    }
    return result;
}

jerr_t View_ServiceMeter::eventClose()
{
    // Setting the id back to 0 lets the next eventOpen() start the timer again; until then no tick
    // asks for a repaint.
    if (m_timerId != 0) {
        killTimer(m_timerId);
        m_timerId = 0;
    }
    return View_AbstractService::eventClose();
}

// Sorts a change by its slot: the mode switches containers, the two points change what is metered,
// and the channel slots update channel records. Subtracting the base of its run turns a slot into
// a row of kChRows: slot 14 is 14 - 12 = 2, the names of the FX_RTN row.
unsigned View_ServiceMeter::modelValueChanged(unsigned slot, const ModelFramework::IModelData& data)
{
    unsigned result = View_AbstractService::modelValueChanged(slot, data);
    if (slot == kSlotMode) {
        return result | reConstructWidget();
    }
    if (slot == kSlotInput || slot == kSlotOutput) {
        const unsigned int value = data.value(false, nullptr, nullptr).toUInt32(nullptr);
        const bool input = slot == kSlotInput;
        const MeteringPointInfo* entry = input ? getMeteringPointInputInfo(value) : getMeteringPointOutputInfo(value);
        if (entry != nullptr) {
            (void)selectedMeteringPoint(input ? m_inputButton : m_outputButton, input ? m_inputPoint : m_outputPoint,
                                        entry);
        }
        return result;
    }
    if (slot < kSlotColour || slot >= kSlotEnd) {
        return result;
    }
    // One slot serves all channels of a category, so the channel number has to come from the
    // changed data itself; the first entry is used. A change that names no channel is ignored.
    std::vector<unsigned int> channels;
    if (data.chVector(channels) != 0 || channels.empty()) {
        return result;
    }
    const unsigned int channel = channels[0];
    const JVariant value = data.value(false, nullptr, nullptr);
    const QString text = QString::fromUtf8(value.toString(nullptr));
    if (slot < kSlotName) {
        (void)setChColor(static_cast<unsigned int>(kChRows[slot - kSlotColour].category), channel, text);
        // The colour strips lie below what the timer repaints.
        if (isVisible()) {
            hide();
            show();
        }
    } else if (slot < kSlotFader) {
        (void)setChName(static_cast<unsigned int>(kChRows[slot - kSlotName].category), channel, text);
        // Names lie beside the meters, outside what the timer repaints.
        if (UIWidgets::PAWidget* shown = container(m_shownMode)) {
            shown->update();
        }
    } else {
        const unsigned int category = static_cast<unsigned int>(kChRows[slot - kSlotFader].category);
        // Both monitor records take the same value, because the monitor's fader path has no place
        // for a channel number.
        if (category == TavrinChInfo::CHCAT_MONITOR) {
            (void)setFaderVal(category, 0, &data);
            (void)setFaderVal(category, 1, &data);
        } else {
            (void)setFaderVal(category, channel, &data);
        }
    }
    return result;
}

void View_ServiceMeter::timerEvent(QTimerEvent* event)
{
    if (event != nullptr && m_timerId != 0 && event->timerId() == m_timerId) {
        (void)updateMeterBlocks();
        return;
    }
    View_AbstractService::timerEvent(event);
}

unsigned int View_ServiceMeter::updateMeterBlocks()
{
    UIWidgets::PAWidget* c = container(m_shownMode);
    const MeterBlockElementInfo* table = meterpage::elementTable(m_shownMode);
    if (c == nullptr || table == nullptr) {
        return kFail;
    }
    QList<UIWidgets::PAButton*> blocks;
    collectBlocks(*c, TAG_BLOCK_LAST, blocks);
    for (UIWidgets::PAButton* button : blocks) {
        // Only the meters themselves, from the over marks to the bars' foot
        // and as wide as the fader mark: the rest of a block is still.
        UIWidgets::PAWidget* bg = button->findChildByTag(button->tag(), 0xFFFFFFFFu);
        const MeterBlockElementInfo& block = table[button->tag() - TAG_BLOCK_FIRST];
        for (unsigned int i = 0; bg != nullptr && i < block.count; ++i) {
            const MeterInfo& e = block.elements[i];
            // The extra pixel on each side matches drawFader(), whose mark is two pixels wider
            // than the bar; a narrower area would leave pieces of an old mark behind. A bar at x
            // 20 and 10 wide repaints x 19 to 30.
            bg->update(QRect(e.x - 1, e.sigmaY, e.width + 2, kBarBottom - e.sigmaY));
        }
    }
    return 0;
}

// A press that reaches the page itself, the scroll area or the scroll bar gives the area the
// keyboard focus. The event is not swallowed: the base class decides the result.
bool View_ServiceMeter::eventFilter(QObject* watched, QEvent* event)
{
    if (event != nullptr && event->type() == QEvent::MouseButtonPress && m_scrollArea != nullptr &&
        (watched == this || watched == m_scrollArea.data() ||
         (m_scrollBar != nullptr && watched == m_scrollBar.data()))) {
        m_scrollArea->setFocus();
    }
    return View_AbstractService::eventFilter(watched, event);
}

unsigned int View_ServiceMeter::setDefaultFocus()
{
    if (!isCurrentFocusedView() || m_scrollArea == nullptr) {
        return kFail;
    }
    m_scrollArea->setFocus();
    return 0;
}

// ---------------------------------------------------------------- channels

unsigned int View_ServiceMeter::initChInfo()
{
    // For each category this both binds the slots for colour and name and reads the present value
    // of each channel, so the records do not have to wait for a change.
    for (unsigned int i = 0; i < kChRowNum; ++i) {
        const ChRow& row = kChRows[i];
        TavrinChInfo info(-1, -1, false);
        (void)info.setCategory(row.category);
        const unsigned int count = row.category == TavrinChInfo::CHCAT_INPUT
                                       ? TavrinChInfo::getInputAllChNum(false)
                                       : static_cast<unsigned int>(info.getIdNum());
        const char* nodes[2] = {row.colour, row.name};
        for (unsigned int n = 0; n < 2; ++n) {
            if (nodes[n] == nullptr) {
                continue;
            }
            setParameterName(QString::fromLatin1(nodes[n]), (n == 0 ? kSlotColour : kSlotName) + i, true);
            // "/Mixing/<node>...": the field's root, then the node below it.
            const QByteArray text(nodes[n]);
            // The search starts at 1 to pass over the leading slash.
            // "/Mixing/InputChannel/Label/Color" has its second slash at 7, which gives the root
            // "Mixing" and the path "InputChannel/Label/Color".
            const int slash = text.indexOf('/', 1);
            const QByteArray root = text.mid(1, slash - 1);
            const QByteArray path = text.mid(slash + 1);
            MMSFUNC::MMSAddress address;
            if (address.setAddress(&m_fields, MMSFUNC::FieldCollectionForZQ::FIELD_MIXING, root.constData(),
                                   path.constData()) != 0) {
                continue;
            }
            for (unsigned int j = 0; j < count; ++j) {
                JVariant value;
                QString textValue;
                // A channel that cannot be read still goes on with an empty text, so a name from
                // an earlier load does not stay behind.
                if (address.setCh(0, j) == 0 && address.getValue(value) == 0 && value.isValid()) {
                    textValue = QString::fromUtf8(value.toString(nullptr));
                }
                if (n == 0) {
                    (void)setChColor(static_cast<unsigned int>(row.category), j, textValue);
                } else {
                    (void)setChName(static_cast<unsigned int>(row.category), j, textValue);
                }
            }
        }
    }
    return 0;
}

unsigned int View_ServiceMeter::initFaderInfo()
{
    static const QRegularExpression kIndex(QStringLiteral(":[0-9]+"));
    for (unsigned int i = 0; i < kChRowNum; ++i) {
        const ChRow& row = kChRows[i];
        QString watch = QString::fromLatin1(row.fader);
        // The watch covers the whole category, so the path must lose its numbers. "%0" becomes "0"
        // first because the pattern removes only digits after a colon:
        // "/Mixing/InputChannel:%0/Fader:0/Level:0" ends as "/Mixing/InputChannel/Fader/Level".
        watch.replace(QStringLiteral("%0"), QStringLiteral("0"));
        watch.remove(kIndex);
        setParameterName(watch, kSlotFader + i, true);
        TavrinChInfo info(-1, -1, false);
        (void)info.setCategory(row.category);
        const unsigned int count = row.category == TavrinChInfo::CHCAT_INPUT
                                       ? TavrinChInfo::getInputAllChNum(false)
                                       : static_cast<unsigned int>(info.getIdNum());
        for (unsigned int j = 0; j < count; ++j) {
            ModelFramework::TempModelData model;
            // Here the path keeps its numbers, since each channel has its own value. A channel
            // without a valid model keeps the fader position it had.
            if (modelData(model, channelAddress(row.fader, j)) == 0 && model.isValid()) {
                (void)setFaderVal(static_cast<unsigned int>(row.category), j, &model);
            }
        }
    }
    return 0;
}

// The one place that maps a category and a channel number to a record, and the one that checks the
// range: an unknown category or an index at or past the count gives null. Both input categories
// share the same 40 records, so index 39 is the last for either. The counts must match the arrays
// they go with.
View_ServiceMeter::ChInfo* View_ServiceMeter::getChInfoPtr(unsigned int category, unsigned int index)
{
    ChInfo* records = nullptr;
    unsigned int count = 0;
    switch (category) {
    case TavrinChInfo::CHCAT_INPUT:
    case TavrinChInfo::CHCAT_INPUT_EXT:
        records = m_inputs;
        count = 40;
        break;
    case TavrinChInfo::CHCAT_ST_IN:
        records = m_stIns;
        count = 4;
        break;
    case TavrinChInfo::CHCAT_FX_RTN:
        records = m_fxRtns;
        count = 4;
        break;
    case TavrinChInfo::CHCAT_AUX:
        records = m_mixes;
        count = 8;
        break;
    case TavrinChInfo::CHCAT_AUX_EXT:
        records = m_stMixes;
        count = 12;
        break;
    case TavrinChInfo::CHCAT_MONITOR:
        records = m_monitors;
        count = 2;
        break;
    case TavrinChInfo::CHCAT_SUB:
        records = m_subs;
        count = 1;
        break;
    case TavrinChInfo::CHCAT_STEREO:
        records = m_stereos;
        count = 2;
        break;
    case TavrinChInfo::CHCAT_MATRIX:
        records = m_matrices;
        count = 4;
        break;
    default:
        break;
    }
    return records != nullptr && index < count ? &records[index] : nullptr;
}

const View_ServiceMeter::ChInfo* View_ServiceMeter::getChInfoPtr(unsigned int category, unsigned int index) const
{
    return const_cast<View_ServiceMeter*>(this)->getChInfoPtr(category, index);
}

unsigned int View_ServiceMeter::setChColor(unsigned int category, unsigned int index, const QString& colourName)
{
    // A channel without a record is ignored and still counts as success, here and in the other two
    // setters, so callers can loop over the model's full channel count.
    if (ChInfo* record = getChInfoPtr(category, index)) {
        (void)TavrinGUIHelper::getChColor(record->color, colourName, 0);
    }
    return 0;
}

unsigned int View_ServiceMeter::setChName(unsigned int category, unsigned int index, const QString& name)
{
    if (ChInfo* record = getChInfoPtr(category, index)) {
        record->name = name;
    }
    return 0;
}

unsigned int View_ServiceMeter::setFaderVal(unsigned int category, unsigned int index,
                                            const ModelFramework::IModelData* model)
{
    ChInfo* record = getChInfoPtr(category, index);
    if (record == nullptr || model == nullptr) {
        return 0;
    }
    static const Expression::LevelExpression kLevel;
    const UIWidgets::ParameterAccessor accessor;
    // Positions are stored as whole pixels of the bar height, so painting needs no access to the
    // model. atNominal compares the values rather than the pixels, because two different levels
    // may end on the same pixel.
    record->fader.position = static_cast<int>(accessor.position(model, &kLevel, kBarHeight));
    record->fader.nominal = static_cast<int>(accessor.positionNominal(model, &kLevel, kBarHeight));
    record->fader.atNominal = model->value(false, nullptr, nullptr) == model->nominalValue(nullptr);
    return 0;
}

QColor View_ServiceMeter::getChColor(unsigned int category, unsigned int index) const
{
    const ChInfo* record = getChInfoPtr(category, index);
    return record != nullptr ? record->color : QColor();
}

QString View_ServiceMeter::getChName(unsigned int category, unsigned int index) const
{
    const ChInfo* record = getChInfoPtr(category, index);
    return record != nullptr ? record->name : QString();
}

const View_ServiceMeter::FaderPos* View_ServiceMeter::getFaderPos(unsigned int category, unsigned int index) const
{
    const ChInfo* record = getChInfoPtr(category, index);
    return record != nullptr ? &record->fader : nullptr;
}

// ---------------------------------------------------------------- metering points

const View_ServiceMeter::MeteringPointInfo* View_ServiceMeter::getMeteringPointInputInfo(unsigned int value)
{
    return value < 3 ? &kInputPoints[value] : nullptr;
}

const View_ServiceMeter::MeteringPointInfo* View_ServiceMeter::getMeteringPointOutputInfo(unsigned int value)
{
    return value < 3 ? &kOutputPoints[value] : nullptr;
}

// value is written before the table is checked, so after kFail it may hold a number outside the
// menu; point changes only on success. A caller that goes on after a failure must reset value, as
// makeMeteringPointMenu() does.
unsigned int View_ServiceMeter::getMeteringPointVal(bool input, unsigned int& value,
                                                    TavrinMeterPool::METERING_POINT& point)
{
    const unsigned int slot = input ? kSlotInput : kSlotOutput;
    if (modelData(slot) == nullptr) {
        return kFail;
    }
    value = modelValue(slot).toUInt32(nullptr);
    const MeteringPointInfo* entry = input ? getMeteringPointInputInfo(value) : getMeteringPointOutputInfo(value);
    if (entry == nullptr) {
        return kFail;
    }
    point = entry->point;
    return 0;
}

unsigned int View_ServiceMeter::makeMeteringPointMenu()
{
    unsigned int inputValue = 0;
    unsigned int outputValue = 0;
    TavrinMeterPool::METERING_POINT inputPoint = m_inputPoint;
    TavrinMeterPool::METERING_POINT outputPoint = m_outputPoint;
    // A stored point outside the menus shows as their first entry: the
    // page is still built whole.
    if (getMeteringPointVal(true, inputValue, inputPoint) != 0) {
        inputValue = 0;
        inputPoint = kInputPoints[0].point;
    }
    if (getMeteringPointVal(false, outputValue, outputPoint) != 0) {
        outputValue = 0;
        outputPoint = kOutputPoints[0].point;
    }
    m_inputPoint = inputPoint;
    m_outputPoint = outputPoint;
    m_inputButton = qobject_cast<UIWidgets::PAButton*>(findChildByTag(TAG_INPUT_POINT, 0xFFFFFFFFu));
    if (m_inputButton != nullptr) {
        m_inputMenu = makeMeteringPopupMenu(m_inputButton, kInputPoints, 3, inputValue);
        // The button is connected only once its menu exists, so a tap on a button without a menu
        // does nothing.
        if (m_inputMenu != nullptr) {
            connect(m_inputMenu.data(), &Widget_PopupMenu::selected, this, &View_ServiceMeter::selectedInput);
            connect(m_inputButton.data(), &UIWidgets::PAButton::released, this,
                    &View_ServiceMeter::releaseButtonInput);
        }
    }
    m_outputButton = qobject_cast<UIWidgets::PAButton*>(findChildByTag(TAG_OUTPUT_POINT, 0xFFFFFFFFu));
    if (m_outputButton != nullptr) {
        m_outputMenu = makeMeteringPopupMenu(m_outputButton, kOutputPoints, 3, outputValue);
        if (m_outputMenu != nullptr) {
            connect(m_outputMenu.data(), &Widget_PopupMenu::selected, this, &View_ServiceMeter::selectedOutput);
            connect(m_outputButton.data(), &UIWidgets::PAButton::released, this,
                    &View_ServiceMeter::releaseButtonOutput);
        }
    }
    return 0;
}

Widget_PopupMenu* View_ServiceMeter::makeMeteringPopupMenu(UIWidgets::PAButton* button,
                                                           const MeteringPointInfo* table, unsigned int count,
                                                           unsigned int selected)
{
    // An index outside the table yields no menu, since it also picks the button's title below.
    if (button == nullptr || table == nullptr || selected >= count) {
        return nullptr;
    }
    QStringList titles;
    for (unsigned int i = 0; i < count; ++i) {
        titles << QString::fromLatin1(table[i].text);
    }
    // Centres a menu 200 pixels wide under the button and overlaps its lower edge by one pixel. A
    // button at x 300, y 10, 120 wide and 40 high puts the menu at x 300 + 60 - 100 = 260 and y
    // 49.
    const QRect rect(button->x() + button->width() / 2 - 100, button->y() + button->height() - 1, 200,
                     Widget_PopupMenu::getHeight(count));
    Widget_PopupMenu* menu = new (std::nothrow) Widget_PopupMenu(*this, rect, titles, static_cast<int>(selected));
    if (menu == nullptr) {
        return nullptr;
    }
    (void)menu->setNozzle(Widget_PopupMenu::NOZZLE_TOP, -1);
    button->setTitle(titles[static_cast<int>(selected)]);
    menu->hide();
    return menu;
}

void View_ServiceMeter::releaseButtonInput(UIWidgets::PAButton*)
{
    unsigned int value = 0;
    TavrinMeterPool::METERING_POINT point = 0;
    // The selection is set from the parameter at each opening, because the point may have changed
    // elsewhere since the last one. If the stored value is not in the table, the menu stays
    // closed.
    if (m_inputMenu != nullptr && getMeteringPointVal(true, value, point) == 0) {
        (void)m_inputMenu->setSelectIndex(static_cast<int>(value));
        (void)m_inputMenu->show(false);
    }
}

void View_ServiceMeter::releaseButtonOutput(UIWidgets::PAButton*)
{
    unsigned int value = 0;
    TavrinMeterPool::METERING_POINT point = 0;
    if (m_outputMenu != nullptr && getMeteringPointVal(false, value, point) == 0) {
        (void)m_outputMenu->setSelectIndex(static_cast<int>(value));
        (void)m_outputMenu->show(false);
    }
}

// Stores the choice and nothing more. The title and the meters follow through modelValueChanged(),
// so a choice made here and a change from elsewhere take the same path. Negative indexes are
// ignored.
void View_ServiceMeter::selectedInput(int32_t selectedIndex)
{
    if (modelData(kSlotInput) != nullptr && selectedIndex >= 0) {
        (void)setModelValue(JVariant(static_cast<unsigned int>(selectedIndex)), kSlotInput);
    }
}

void View_ServiceMeter::selectedOutput(int32_t selectedIndex)
{
    if (modelData(kSlotOutput) != nullptr && selectedIndex >= 0) {
        (void)setModelValue(JVariant(static_cast<unsigned int>(selectedIndex)), kSlotOutput);
    }
}

// Takes over a new metering point: the callers pass m_inputPoint or m_outputPoint by reference,
// and drawMeter() reads those. An unchanged point returns early, which spares the repaint when
// eventRefresh() comes with the same value.
unsigned int View_ServiceMeter::selectedMeteringPoint(UIWidgets::PAButton* button,
                                                      TavrinMeterPool::METERING_POINT& point,
                                                      const MeteringPointInfo* entry)
{
    if (entry == nullptr) {
        return kFail;
    }
    if (point == entry->point) {
        return 0;
    }
    // This test has to come before point is assigned: while no mode is shown the old point stays,
    // so the next refresh sees a difference and tries again.
    if (meterpage::elementTable(m_shownMode) == nullptr) {
        return kFail;
    }
    point = entry->point;
    if (button != nullptr) {
        button->setTitle(QString::fromLatin1(entry->text));
        button->update();
    }
    (void)updateMeterBlocks();
    return 0;
}

// ---------------------------------------------------------------- drawing

const UIWidgets::PAImageStateData* View_ServiceMeter::getMeterBlockBase(MeterMode mode, METER_BLOCK block)
{
    static const BlockBases kBases;
    // The paint handler passes a number made from a widget tag, so block is checked at both ends
    // before it picks a row.
    if (mode < MODE_X1 || mode > MODE_X9 || block < BLOCK_INPUT1_8 || block >= BLOCK_NUM) {
        return nullptr;
    }
    int row = 0;
    switch (block) {
    case BLOCK_STIN_FX:
        row = 1;
        break;
    case BLOCK_AUX9_20:
        row = 2;
        break;
    case BLOCK_ST_SUB_MON:
        row = 3;
        break;
    case BLOCK_MATRIX:
        row = 4;
        break;
    default:
        break;
    }
    return &kBases.records[mode][row];
}

QColor View_ServiceMeter::peakColor(unsigned int level)
{
    // Levels below 66 share one colour. From there the table is indexed from 66, with everything
    // over 126 held at the last entry: level 106 gives entry 40, 0xd29a0d, which splits into 210,
    // 154 and 13.
    if (level < 66) {
        return QColor(0x57, 0x86, 0x22);
    }
    const unsigned int rgb = kPeakColours[(level > 126 ? 126 : level) - 66];
    return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

// Adjusts the page's metering point for two kinds of element. Kind 9 reads point 23 whatever the
// menu says; kind 2 reads point 6 in place of 23 but follows the menu otherwise, so 25 stays 25.
TavrinMeterPool::METERING_POINT View_ServiceMeter::elementPoint(const MeterInfo& element,
                                                                TavrinMeterPool::METERING_POINT point)
{
    if (element.kind == 9) {
        return 23;
    }
    if (element.kind == 2 && point == 23) {
        return 6;
    }
    return point;
}

const QPixmap& View_ServiceMeter::meterImage(const QPixmap* images, const MeterInfo& element) const
{
    // While no mode is shown the x1 images are used, which keeps the index inside the six entries.
    // A stereo element in x3 gets 2 * 1 + 1 = 3.
    const int mode = m_shownMode >= MODE_X1 && m_shownMode <= MODE_X9 ? m_shownMode : MODE_X1;
    return images[2 * mode + (element.mono ? 0 : 1)];
}

void View_ServiceMeter::paintEvnentMeterBlock(UIWidgets::PAWidget& widget, QPaintEvent&, bool& returnConsumed)
{
    QPainter painter(&widget);
    const int block = static_cast<int>(widget.tag()) - static_cast<int>(TAG_BLOCK_FIRST);
    const MeterBlockElementInfo* table = meterpage::elementTable(m_shownMode);
    const MeterBlockElementInfo* entry =
        table != nullptr && block >= 0 && block < BLOCK_NUM ? &table[block] : nullptr;
    if (const UIWidgets::PAImageStateData* base = getMeterBlockBase(m_shownMode, static_cast<METER_BLOCK>(block))) {
        (void)UIWidgets::DrawHelper::drawBackground(
            painter, widget.rect(), static_cast<UIWidgets::PaintStateInfo::ImageType>(base->backgroundType),
            base->background);
    }
    if (entry != nullptr) {
        for (unsigned int i = 0; i < entry->count; ++i) {
            const MeterInfo& e = entry->elements[i];
            drawMeter(painter, &e, entry->input);
            if (e.showsCh) {
                drawChColor(painter, &e.ch);
                // The closer the zoom, the more is drawn: x9 has the colour strip alone, x3 adds
                // the number, and x1 the name as well.
                if (m_shownMode == MODE_X1 || m_shownMode == MODE_X3) {
                    drawChNumber(painter, &e.ch);
                }
                if (m_shownMode == MODE_X1) {
                    // 17 is the height of the text box in drawChName(), so the turned name ends
                    // right at the bar's left edge.
                    drawChName(painter, &e.ch, QPoint(e.x - 17, 225));
                }
            }
        }
    }
    returnConsumed = false;
}

// Draws one meter from back to front: bar, sigma mark, over mark, held peak, fader. The fader
// comes last so that it stays visible on top of a full bar.
void View_ServiceMeter::drawMeter(QPainter& painter, const MeterInfo* element, bool inputBlock)
{
    if (element == nullptr) {
        return;
    }
    const Widget_Meter::TableInfo* table = Widget_Meter::getTableInfo(static_cast<unsigned int>(element->scaleKind));
    const TavrinMeterPool::METERING_POINT point =
        elementPoint(*element, inputBlock ? m_inputPoint : m_outputPoint);
    const unsigned int category = TavrinMeterPool::getCategory(static_cast<unsigned int>(element->kind), point);
    const unsigned int level = TavrinMeterPool::getInstance().getData(category, element->index);
    int height = 0;
    if (table != nullptr && table->table != nullptr && table->count > 0) {
        // The level is an index into a table of bar heights. A level beyond the table uses the
        // last height instead of reading past the end.
        height = level < table->count ? table->table[level] : table->table[table->count - 1];
    }
    const bool over = level >= TavrinMeterPool::kOver;
    if (height > 0) {
        // Cuts the lowest rows out of a full-height image and places them on the bar's foot, so
        // each colour stays at its place on the scale while the bar grows. A height of 40 takes
        // the bottom 40 rows and draws them from kBarBottom - 40 down.
        painter.drawPixmap(QPoint(element->x, kBarBottom - height), meterImage(m_barImages, *element),
                           QRect(0, kBarHeight - height, element->width, height));
    }
    drawSigma(painter, element);
    if (over) {
        painter.drawPixmap(QPoint(element->overX, element->overY), meterImage(m_overImages, *element));
    }
    if (table != nullptr) {
        drawPeak(painter, element, category, *table);
    }
    drawFader(painter, element);
}

void View_ServiceMeter::drawSigma(QPainter& painter, const MeterInfo* element)
{
    // The pool is asked by the element's kind, not by category, so this mark does not depend on
    // the chosen metering point.
    if (element != nullptr &&
        TavrinMeterPool::getInstance().isSigmaClipped(static_cast<unsigned int>(element->kind), element->index)) {
        painter.drawPixmap(QPoint(element->sigmaX, element->sigmaY), meterImage(m_sigmaImages, *element));
    }
}

void View_ServiceMeter::drawPeak(QPainter& painter, const MeterInfo* element, unsigned int category,
                                 const Widget_Meter::TableInfo& table)
{
    if (element == nullptr) {
        return;
    }
    const unsigned int held = TavrinMeterPool::getInstance().getHoldData(category, element->index);
    if (held == 0) {
        return;
    }
    // A held over lights the over mark instead of a line, so the mark stays on after the level has
    // dropped, for as long as the pool holds the peak.
    if (held >= TavrinMeterPool::kOver) {
        painter.drawPixmap(QPoint(element->overX, element->overY), meterImage(m_overImages, *element));
        return;
    }
    int height = 0;
    if (table.table != nullptr && table.count > 0) {
        height = held < table.count ? table.table[held] : table.table[table.count - 1];
    }
    // The line takes its place from the same height table as the bar but its colour from the
    // level: a height of 100 puts it at y 128 and 129.
    painter.fillRect(QRect(element->x, 228 - height, element->width, 2), peakColor(held));
}

void View_ServiceMeter::drawFader(QPainter& painter, const MeterInfo* element)
{
    const FaderPos* fader =
        element != nullptr ? getFaderPos(static_cast<unsigned int>(element->ch.category), element->ch.index) : nullptr;
    if (fader == nullptr) {
        return;
    }
    const unsigned int position = static_cast<unsigned int>(fader->position);
    // The stored position is scaled by 149 / 155 and counted upwards from y 227. Position 100
    // gives 14900 / 155 = 96 in whole numbers, so y is 131; position 155 gives 149 and y 78.
    const int y = 227 - static_cast<int>(position * 149u / 155u);
    // A fader exactly at its nominal value gets a thicker, white mark. At y 131 that covers 126 to
    // 135, while the plain one covers 128 to 133.
    const int height = fader->atNominal ? 10 : 6;
    painter.fillRect(QRect(element->x - 1, y - height / 2, element->width + 2, height),
                     fader->atNominal ? QColor(Qt::white) : QColor(QStringLiteral("#cccccc")));
}

void View_ServiceMeter::drawChColor(QPainter& painter, const DispChInfo* display)
{
    if (display == nullptr) {
        return;
    }
    painter.fillRect(QRect(display->colorRect[0], display->colorRect[1], display->colorRect[2], display->colorRect[3]),
                     getChColor(static_cast<unsigned int>(display->category), display->index));
}

void View_ServiceMeter::drawChNumber(QPainter& painter, const DispChInfo* display)
{
    if (display == nullptr || display->number == nullptr || display->number[0] == '\0') {
        return;
    }
    (void)UIWidgets::DrawHelper::drawText(
        painter, QRect(display->numberRect[0], display->numberRect[1], display->numberRect[2], display->numberRect[3]),
        QString::fromLatin1(display->number), 2, QColor(Qt::white), 132, -1, nullptr);
}

void View_ServiceMeter::drawChName(QPainter& painter, const DispChInfo* display, const QPoint& at)
{
    if (display == nullptr) {
        return;
    }
    const QString name = getChName(static_cast<unsigned int>(display->category), display->index);
    if (name.isEmpty()) {
        return;
    }
    // Moves the origin to the given point and turns the painter a quarter to the left, so the 155
    // by 17 box runs upwards: from (23, 225) it covers x 23 to 40 and y 225 up to 70. The restore
    // below is needed because the same painter goes on to the next element.
    painter.save();
    painter.translate(at);
    painter.rotate(-90);
    (void)UIWidgets::DrawHelper::drawText(painter, QRect(0, 0, 155, 17), name, 2, QColor(Qt::white), 1, -1, nullptr);
    painter.restore();
}

}  // namespace TAVRIN
