/*
 * Holds what dynamics pages have in common: level meters, a threshold mark beside them, and a menu
 * for copy, paste, compare and default. A derived page describes itself in a Setting, whose slots,
 * tags, meter points and copy type steer the code here. findMeters() has to run once the child
 * widgets exist, as the other methods work on the pointers it collects. showMeters() then records
 * the mono or stereo layout, which drawThresholdMark() reads to choose its reference meter, so the
 * layout must be settled before the mark is placed.
 */
#include "TavrinGUI/Main/View_SelChDynamics.h"

#include <cstring>

#include "ModelFramework/IModelData.h"
#include "TavrinCore/TavrinUserLevel.h"
#include "TavrinGUI/Common/DynamicsCurveMath.h"
#include "TavrinGUI/Widget_Meter.h"
#include "UI/GUIWidget/PABase.h"
#include "WMSG/WarningRequest.h"
#include "TavrinGUI/Main/MainPrivate.h"

namespace TAVRIN {

namespace {

// The meter scale the mark is placed on: one row per dB, 0 dB at row 126.
const unsigned int kMarkScale = 10;

// Item indices count the empty slot.
const TavrinContextMenuItemData kDynamicsMenu[] = {
    {TavrinContextMenuItemData::KIND_ITEM, "Copy", true, true, ":/Common/ContextMenu/icon_copy", SLOT(menuCopy())},
    {TavrinContextMenuItemData::KIND_ITEM, "Paste", false, true, ":/Common/ContextMenu/icon_paste", SLOT(menuPaste())},
    {TavrinContextMenuItemData::KIND_ITEM, "Compare", false, false, ":/Common/ContextMenu/icon_compare",
     SLOT(menuCompare())},
    {TavrinContextMenuItemData::KIND_EMPTY, nullptr, false, false, nullptr, nullptr},
    {TavrinContextMenuItemData::KIND_ITEM, "Default", true, true, ":/Common/ContextMenu/icon_default",
     SLOT(menuDefault())},
    {TavrinContextMenuItemData::KIND_END, nullptr, false, false, nullptr, nullptr}};

}  // namespace

// The position in this list is the meter index used throughout, also for m_setting.points.
// showMeters() reaches the stereo meters as mono plus 1 and plus 2, so mono, left and right must
// stay in a row in this order.
const char* const View_SelChDynamics::kMeterNames[METER_NUM] = {"MeterInMono",  "MeterInStL",  "MeterInStR",
                                                                 "MeterGr",      "MeterOutMono", "MeterOutStL",
                                                                 "MeterOutStR"};

// Leaves all meter pointers and the mark null, since no page widgets are created here. The derived
// page has to call findMeters() after making its own.
View_SelChDynamics::View_SelChDynamics(UIWidgets::ViewInfo& info, QWidget* parent, const Setting& setting)
    : View_AbstractSelCh(info, parent),
      m_stereoLinked(false),
      m_stereoMeters(false),
      m_setting(setting),
      m_meters{},
      m_mark(nullptr)
{
    (void)m_linkControl.initialize(m_fields);
    (void)getContextMenu()->createItems(this, kDynamicsMenu);
}

// A name that is not found leaves null in its place, and so does a mark tag that belongs to a
// widget of another type. The methods below test for this before use.
unsigned int View_SelChDynamics::findMeters()
{
    for (unsigned int i = 0; i < METER_NUM; ++i) {
        m_meters[i] = findChild<Widget_Meter*>(QLatin1String(kMeterNames[i]));
    }
    m_mark = qobject_cast<UIWidgets::PABase*>(findChildByTag(m_setting.markTag, 0xFFFFFFFFu));
    return 0;
}

unsigned int View_SelChDynamics::setMeterWidget(unsigned int index, bool show, TavrinMeterPool::METER_KIND kind,
                                                unsigned int channel)
{
    Widget_Meter* target = meter(index);
    if (target == nullptr) {
        return kFail;
    }
    // Hiding leaves the old source attached. Showing always sets the source first, so the meter
    // does not appear with the former channel.
    if (!show) {
        target->hide();
        return 0;
    }
    (void)target->setMeterAccessor(
        Widget_Meter::TavrinMeterAccessor(kind, m_setting.points[index], static_cast<int>(channel)));
    target->show();
    return 0;
}

unsigned int View_SelChDynamics::showMeters(bool stereo, TavrinMeterPool::METER_KIND kind, int id, int left, int right)
{
    m_stereoMeters = stereo;
    // A negative id falls back to channel 0. The left and right ids are not clamped, but they go
    // unused in mono, because setMeterWidget() returns before it reads the channel of a hidden
    // meter.
    const unsigned int self = static_cast<unsigned int>(id < 0 ? 0 : id);
    for (unsigned int base : {METER_IN_MONO, METER_OUT_MONO}) {
        (void)setMeterWidget(base, !stereo, kind, self);
        (void)setMeterWidget(base + 1, stereo, kind, static_cast<unsigned int>(left));
        (void)setMeterWidget(base + 2, stereo, kind, static_cast<unsigned int>(right));
    }
    // The gain reduction meter is shown in both layouts and follows the channel itself. Only its
    // result is returned; a missing input or output meter goes unreported.
    return setMeterWidget(METER_GR, true, kind, self);
}

unsigned int View_SelChDynamics::getStereoLinkChInfo()
{
    m_stereoLinked = m_linkControl.isStereoLink(ChInfo());
    // Cleared first, so that an unlinked channel does not keep the partner of the previous one.
    m_partner = TavrinChInfo();
    if (m_stereoLinked) {
        (void)m_linkControl.getStereoLinkPair(ChInfo(), m_partner);
    }
    return 0;
}

// Turns the threshold value into an index of the meter's scale table and moves the mark to that
// height. When a widget, the model value or a table entry is missing, the mark stays where it was.
unsigned int View_SelChDynamics::drawThresholdMark()
{
    const Widget_Meter* reference = meter(m_stereoMeters ? METER_IN_ST_L : METER_IN_MONO);
    const ModelFramework::IModelData* threshold = modelData(m_setting.thresholdSlot);
    if (m_mark == nullptr || reference == nullptr || threshold == nullptr) {
        return kFail;
    }
    const int index = DynamicsMath::thresholdScaleIndex(threshold->value(false, nullptr, nullptr).toInt32(),
                                                        threshold->scalingValue(nullptr));
    const Widget_Meter::TableInfo* table = Widget_Meter::getTableInfo(kMarkScale);
    // The index comes from a model value and may lie outside the scale, so both ends are checked
    // before the table is read.
    if (index < 0 || table == nullptr || static_cast<unsigned int>(index) >= table->count) {
        return kFail;
    }
    const QRect m = reference->geometry();
    // The table entry is a distance up from the lower edge of the meter, and half the mark's
    // height centres it there. With top 100, height 200, entry 150 and a mark 10 high, y is 100 +
    // 200 - 150 - 5 = 145.
    const int y = m.top() + m.height() - table->table[index] - m_mark->height() / 2;
    // Leaves a gap of half the mark's width: with the meter at 60 and a mark 10 wide, x is 45 and
    // the mark ends at 55.
    const int x = m.left() - m_mark->width() - m_mark->width() / 2;
    m_mark->move(x, y);
    return 0;
}

unsigned int View_SelChDynamics::updateMenuStatus()
{
    TavrinContextMenu* menu = getContextMenu();
    const TavrinChInfo& channel = ChInfo();
    TavrinUserLevelFacade rights;
    // Paste and Compare both need a buffer of this page's own kind; each then asks separately
    // whether this channel qualifies.
    const bool buffered = TavrinCopyBuffer::bufferedType(nullptr) == m_setting.copyType;
    if (TavrinContextMenuItem* item = menu->getItem(4)) {
        (void)item->setEnable(rights.isPermitted(channel, CHANNEL_USER_LEVEL_PROC));
    }
    if (TavrinContextMenuItem* item = menu->getItem(0)) {
        (void)item->setEnable(true);
    }
    if (TavrinContextMenuItem* item = menu->getItem(1)) {
        (void)item->setEnable(buffered && TavrinCopyBuffer::canPasteCh(channel));
    }
    if (TavrinContextMenuItem* item = menu->getItem(2)) {
        (void)item->setEnable(buffered && TavrinCopyBuffer::canCompareCh(channel));
    }
    return refreshContextMenu();
}

void View_SelChDynamics::menuCopy()
{
    if (UIWidgets::isError(TavrinCopyBuffer::copyCH(m_setting.copyType, ChInfo()))) {
        (void)WMSG::requestWarningMessage("WMID_OPERATION_FAILED");
        return;
    }
    (void)WMSG::requestWarningMessage("WMID_MENU_COPY", JVariant(m_setting.word, static_cast<unsigned int>(std::strlen(m_setting.word)) + 1));
    (void)updateMenuStatus();
}

void View_SelChDynamics::menuPaste()
{
    // Repeats the menu's conditions because eventNotification() can call this without going
    // through the menu item.
    if (TavrinCopyBuffer::bufferedType(nullptr) != m_setting.copyType || !TavrinCopyBuffer::canPasteCh(ChInfo())) {
        return;
    }
    if (UIWidgets::isError(TavrinCopyBuffer::pasteCH(ChInfo()))) {
        (void)WMSG::requestWarningMessage("WMID_OPERATION_FAILED");
        return;
    }
    (void)WMSG::requestWarningMessage("WMID_MENU_PASTE", JVariant(m_setting.word, static_cast<unsigned int>(std::strlen(m_setting.word)) + 1));
    // Gives the derived page a chance to refresh itself, and is reached only when the paste
    // succeeded.
    afterPaste();
}

void View_SelChDynamics::menuCompare()
{
    if (TavrinCopyBuffer::bufferedType(nullptr) != m_setting.copyType ||
        !TavrinCopyBuffer::canCompareCh(ChInfo())) {
        return;
    }
    if (UIWidgets::isError(TavrinCopyBuffer::compareCH(ChInfo()))) {
        (void)WMSG::requestWarningMessage("WMID_OPERATION_FAILED");
        return;
    }
    (void)WMSG::requestWarningMessage("WMID_MENU_COMPARE", JVariant(m_setting.word, static_cast<unsigned int>(std::strlen(m_setting.word)) + 1));
    // A compare ends in the same hook as a paste.
    afterPaste();
}

void View_SelChDynamics::menuDefault()
{
    QMap<QString, QVariant> options;
    options.insert(QStringLiteral("_ViewName"), QLatin1String(m_setting.viewName));
    options.insert(QStringLiteral("_ChInfoData"), ChInfo().toData());
    options.insert(QStringLiteral("_CopyType"), static_cast<int>(m_setting.copyType));
    (void)getGUISystem().sendOpenViewEvent(QStringLiteral("View_ConfirmReturnDefaultChSetting"), options, true);
}

unsigned View_SelChDynamics::modelValueChanged(unsigned int slot, const ModelFramework::IModelData& data)
{
    if (UIWidgets::isError(View_AbstractSelCh::modelValueChanged(slot, data))) {
        return kFail;
    }
    // Only the first matching branch runs, so the three slots in the setting must differ. On a
    // relation change setMeter() comes before the mark, whose reference meter depends on the
    // layout.
    if (slot == m_setting.relationSlot) {
        (void)setMeter();
        (void)drawThresholdMark();
    } else if (slot == m_setting.thresholdSlot) {
        (void)drawThresholdMark();
    } else if (slot == m_setting.userSlot) {
        (void)updateMenuStatus();
    }
    return 0;
}

jerr_t View_SelChDynamics::eventNotification(const QMap<QString, QVariant>& options)
{
    const jerr_t result = View_AbstractSelCh::eventNotification(options);
    const QString command = menuCommandOf(options);
    if (command == QLatin1String("_Copy")) {
        menuCopy();
    } else if (command == QLatin1String("_Paste")) {
        menuPaste();
    }
    return result;
}

}  // namespace TAVRIN
