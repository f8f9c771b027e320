/*
 * Shows one mute group at a time and lets the user assign channels to it. The current group number
 * in the model drives the page: the step buttons only write that number, and the change
 * notification then refreshes the view. Parameter addresses of the channel buttons and the master
 * button contain placeholders that evaluateParameterAddress() fills in from the group, so one set
 * of buttons serves several groups. Groups 0 and 1 show a message in place of the grid. The model
 * addresses must be registered before the widgets are built, and the channel plates built before
 * they are collected in m_plates.
 */
#include "TavrinGUI/Setup/View_SettingMuteGroupAssign.h"

#include <QEvent>
#include <QPainter>

#include <new>

#include "ModelFramework/IModelData.h"
#include "TavrinCore/TavrinProductInfo.h"
#include "TavrinCore/TavrinUserLevel.h"
#include "TavrinGUI/Common/Widget_ChNamePlate.h"
#include "TavrinGUI/Confirmation/ConfirmationWrites.h"
#include "TavrinGUI/Main/MainLooks.h"
#include "TavrinGUI/Main/Widget_MuteGroupButton.h"
#include "TavrinGUI/Setup/SetupChannelGrid.h"
#include "TavrinGUI/Setup/SetupImageStrip.h"
#include "TavrinGUI/TavrinContextMenu.h"
#include "TavrinGUI/TavrinContextMenuItem.h"
#include "TavrinGUI/TavrinWidgetFactory.h"
#include "TavrinGUI/Widget_ScrollBar.h"
#include "UI/GUISystem/GUISystem.h"
#include "UI/GUIWidget/DrawHelper.h"
#include "UI/GUIWidget/PABase.h"
#include "UI/GUIWidget/PAButton.h"
#include "UI/GUIWidget/PALabel.h"
#include "WMSG/WarningRequest.h"

namespace TAVRIN {

namespace mutegrouppage {

typedef TavrinWidgetFactory F;
typedef View_SettingMuteGroupAssign V;
const uint32_t C = F::ROW_CLICKABLE;
const char* const kCurrentUser = "/StaticSetup/UserAccount:0/CurrentUserIndex:0";
// Placeholders for evaluateParameterAddress(). They are matched as plain text, so the spelling
// here, "#PRIFIX" included, must equal the one in the address strings.
const char* const kGroupMark = "#SEL_GRP";
const char* const kPrefixMark = "#PRIFIX";
const char* const kAssignMark = "#MUTEON_ADDRESS";
// Checked when the pencil is released, before the name keyboard opens.
const GeneralUserLevel kMuteGroupNameRight = 7;
// Governs clearing the mute safe group as a whole; groups 2 to 5 are checked channel by channel
// instead.
const GeneralUserLevel kMuteSafeRight = 12;
// Used for both the content height and the scroll grid, so the two stay in step. The cells
// themselves come from setup::channelGridCell() and have to agree with it.
const int kRowHeight = 56;

// Category -1 takes a cell without a button.
const int E = -1;
// Each pair is a category and a channel id. The first four rows hold category 3 with ids 0 to 31,
// the fifth category 4 with ids 0 to 7, and the last has four buttons followed by four empty
// cells.
const setup::GridCell kGrid[6][8] = {{{3, 0}, {3, 1}, {3, 2}, {3, 3}, {3, 4}, {3, 5}, {3, 6}, {3, 7}},
                          {{3, 8}, {3, 9}, {3, 10}, {3, 11}, {3, 12}, {3, 13}, {3, 14}, {3, 15}},
                          {{3, 16}, {3, 17}, {3, 18}, {3, 19}, {3, 20}, {3, 21}, {3, 22}, {3, 23}},
                          {{3, 24}, {3, 25}, {3, 26}, {3, 27}, {3, 28}, {3, 29}, {3, 30}, {3, 31}},
                          {{4, 0}, {4, 1}, {4, 2}, {4, 3}, {4, 4}, {4, 5}, {4, 6}, {4, 7}},
                          {{5, 0}, {5, 2}, {6, 0}, {6, 2}, {E, 0}, {E, 0}, {E, 0}, {E, 0}}};

// Group 0 and 1 are preconfigured; 2 to 5 assignable; 6 the mute safe.
const char* const kPreconfigured[2] = {"Preconfigured (All input channels assigned).",
                                       "Preconfigured (All FX assigned)."};

const F::ChNamePlateData kChannelPlate = {-1, -1, 0, 0, 1, false, ":/Common/ChNamePlate/cnp_small", 300};
// A one-row template, created anew for each channel. Its tag and rectangle are only starting
// values: makeChannleButtonPlate() replaces both.
const F::WidgetData kChannelButton[] = {F::plateRow("CHANNEL_BUTTON", V::TAG_CHANNEL, {0, 0, 78, 53}, C, &kChannelPlate),
                                        F::endRow()};

const UIWidgets::PAImageStateData kContentBase = looks::base(1, "#242424");
const UIWidgets::PAButtonData kStep = looks::button(2, false, "", looks::state(0, 0, "white", 1, "lightgray", "cyan"));
const UIWidgets::PAButtonData kPencil =
    looks::button(2, false, "", looks::state(0, 0, "white", 2, ":/ChView/ChView_pencil_off",
                                             ":/ChView/ChView_pencil_off_handled"));
const UIWidgets::PAButtonData kMaster =
    looks::button(0, true, "Mute Group Master",
                  looks::state(0, 13, "#dadada", 3, ":/Common/Button/bt_off", ":/Common/Button/bt_off_handled"),
                  looks::state(1, 13, "white", 3, ":/Common/Button/bt_red", ":/Common/Button/bt_red_handled"));
const UIWidgets::PALabelData kMessage = looks::label(false, 14, "#bebebe", looks::ALIGN_CENTRE, "");
// The TAG_CONTENT rectangle is really the visible window: makeChannelContents() gives it to the
// scroll area and then resizes the content. The master button's address holds the group
// placeholder, so it resolves to a different group as the page steps.
const F::WidgetData kView[] = {
    F::baseRow(nullptr, V::TAG_CONTENT, {62, 174, 665, 237}, C, &kContentBase),
    F::buttonRow("ChDec", V::TAG_DEC, {13, 118, 60, 60}, nullptr, nullptr, C, &kStep),
    F::buttonRow("ChInc", V::TAG_INC, {101, 118, 60, 60}, nullptr, nullptr, C, &kStep),
    F::buttonRow(nullptr, V::TAG_PENCIL, {107, 49, 38, 42}, nullptr, nullptr, C, &kPencil),
    F::buttonRow("MuteGroupMasterButton", V::TAG_MASTER, {300, 109, 210, 42}, "/Setup/MuteMaster:#SEL_GRP/On:0",
                 nullptr, C, &kMaster),
    F::row(F::WIDGET_SCROLL_BAR, nullptr, V::TAG_SCROLL_BAR, {723, 186, 23, 213}, nullptr, nullptr, C, nullptr,
           nullptr),
    F::labelRow(nullptr, V::TAG_MESSAGE, {0, 242, 800, 69}, nullptr, 0, &kMessage), F::endRow()};

// The slot is named by text through SLOT(), so the compiler does not notice if menuClearAll() is
// renamed. The empty items count as positions, so the table's order has to match the index used in
// getItem().
const TavrinContextMenuItemData kMenu[] = {
    {TavrinContextMenuItemData::KIND_EMPTY, nullptr, false, false, nullptr, nullptr},
    {TavrinContextMenuItemData::KIND_EMPTY, nullptr, false, false, nullptr, nullptr},
    {TavrinContextMenuItemData::KIND_ITEM, "Clear All", true, true, ":/Common/ContextMenu/icon_clearall",
     SLOT(menuClearAll())},
    {TavrinContextMenuItemData::KIND_END, nullptr, false, false, nullptr, nullptr}};

}  // namespace mutegrouppage

const char* const View_SettingMuteGroupAssign::kCurrentGroup =
    "/ConsoleStatus/GUI:0/View_SettingMuteGroup:0/CurrentGroupID:0";

// The scroll area is a member, not a heap object, so it is destroyed with the members, before the
// base class deletes the remaining child widgets. The pointers start as null because a widget that
// cannot be found or made leaves them so, and later code tests for that.
View_SettingMuteGroupAssign::View_SettingMuteGroupAssign(UIWidgets::ViewInfo& info, QWidget* parent)
    : View_AbstractSetting(info, parent),
      m_channelArea(this),
      m_groupPlate(nullptr),
      m_pencil(nullptr),
      m_master(nullptr),
      m_scrollBar(nullptr),
      m_content(nullptr),
      m_message(nullptr)
{
    // The page filters its own events too, so a press on its bare background also reaches
    // eventFilter().
    installEventFilter(this);
    setObjectName(QStringLiteral("View_SettingMuteGroupAssign"));
    (void)setTitle(QStringLiteral(":/Setting/Background/stt_ttl_mute_assign"));
    TavrinWidgetFactory factory;
    (void)factory.create(this, mutegrouppage::kView);
    setParameterName(QString::fromLatin1(mutegrouppage::kCurrentUser), MODEL_CURRENT_USER, true);
    // Has to come before ConstructWidget(), because the group plate is created with
    // currentGroup(), which falls back to 0 as long as this model is missing.
    setParameterName(QString::fromLatin1(kCurrentGroup), MODEL_CURRENT_GROUP, true);
    (void)ConstructWidget();
    (void)m_plates.regist(*this);
    (void)getContextMenu()->createItems(this, mutegrouppage::kMenu);
}

// The filters come off while this object is still whole; the scroll bar is a child widget and may
// outlive this class's part of the page during destruction.
View_SettingMuteGroupAssign::~View_SettingMuteGroupAssign()
{
    if (m_scrollBar != nullptr) {
        m_scrollBar->removeEventFilter(this);
    }
    m_channelArea.removeEventFilter(this);
    removeEventFilter(this);
}

unsigned int View_SettingMuteGroupAssign::ConstructWidget()
{
    (void)makeMuteGroupButtonPlate();
    // qobject_cast passes a null through, so a missing widget or one of another type leaves the
    // member null.
    m_pencil = qobject_cast<UIWidgets::PAButton*>(findChildByTag(TAG_PENCIL, 0xFFFFFFFFu));
    if (m_pencil != nullptr) {
        connect(m_pencil, &UIWidgets::PAButton::released, this, &View_SettingMuteGroupAssign::releasedPencilButton);
    }
    m_master = qobject_cast<UIWidgets::PAButton*>(findChildByTag(TAG_MASTER, 0xFFFFFFFFu));
    // Both step buttons share the same two slots, which tell them apart by tag.
    for (unsigned int tag : {unsigned(TAG_DEC), unsigned(TAG_INC)}) {
        if (UIWidgets::PAButton* step = qobject_cast<UIWidgets::PAButton*>(findChildByTag(tag, 0xFFFFFFFFu))) {
            connect(step, &UIWidgets::PAButton::released, this, &View_SettingMuteGroupAssign::releasedChIncDecButton);
            connect(step, &UIWidgets::PAWidget::delegatePaintEvent, this,
                    &View_SettingMuteGroupAssign::paintChInDecButtonEvent);
        }
    }
    m_message = qobject_cast<UIWidgets::PALabel*>(findChildByTag(TAG_MESSAGE, 0xFFFFFFFFu));
    (void)makeChannelContents();
    return 0;
}

unsigned int View_SettingMuteGroupAssign::makeMuteGroupButtonPlate()
{
    // The nothrow form returns null when memory runs out. The page then works without the plate,
    // since changedGroupId() checks the pointer.
    Widget_MuteGroupButton* plate = new (std::nothrow)
        Widget_MuteGroupButton(this, currentGroup(), Widget_MuteGroupButton::TypeLarge, 0,
                               Widget_MuteGroupButton::BackgroundPopup, ":/Common/ChNamePlate/cnp_normal", 0);
    if (plate == nullptr) {
        return 0x80000000u;
    }
    plate->setTag(0);
    plate->setEnabled(true);
    plate->setUseModel(true);
    plate->setClickable(false);
    plate->move(43, 70);
    plate->setFocusPolicy(Qt::NoFocus);
    plate->setOpaquePaint(false);
    plate->setDebuggable(false);
    // A new child is stacked above its siblings; lowering it puts it beneath the widgets already
    // made from kView, such as the pencil.
    plate->lower();
    m_groupPlate = plate;
    return 0;
}

QRect View_SettingMuteGroupAssign::getChannelButtonGeometry(unsigned int cell)
{
    return setup::channelGridCell(cell);
}

unsigned int View_SettingMuteGroupAssign::makeChannelContents()
{
    using namespace mutegrouppage;
    m_content = findChildByTag(TAG_CONTENT, 0xFFFFFFFFu);
    if (m_content == nullptr) {
        return 0x80000000u;
    }
    // The walk calls back with the cell index, the channel and a corner code, where 0 means no
    // rounding. Its result, kept in cell, sets the content height below.
    const unsigned int cell =
        setup::walkChannelGrid(kGrid, 6, E, [this](unsigned int at, const TavrinChInfo& channel, unsigned int corner) {
            Widget_ChNamePlate* plate =
                makeChannleButtonPlate(at, TavrinChInfo::ChCategory(channel.getCategory()), channel.getId());
            if (plate != nullptr && corner != 0) {
                (void)plate->setRoundedCorner(corner);
            }
        });
    // Read before the content is resized, because this rectangle becomes the scroll area's
    // position and size.
    const QRect area = m_content->geometry();
    // Rows times row height plus a margin: with cell at 48, 48 / 8 gives 6 rows and 56 * 6 + 16 =
    // 352, taller than the 237 visible, so the grid scrolls. The division drops a partly filled
    // row, so cell should be a multiple of 8.
    m_content->setGeometry(0, 0, area.width(), kRowHeight * int(cell / 8) + 16);
    m_channelArea.setObjectName(QStringLiteral("CH_SCROLL_AREA"));
    m_channelArea.setGeometry(area);
    m_channelArea.setScrollType(Qt::Vertical);
    (void)m_channelArea.setContentWidget(m_content);
    m_channelArea.setGridSize(kRowHeight);
    m_channelArea.setAdjustDuration(200);
    m_channelArea.setOpaquePaint(true);
    m_channelArea.setFocusPolicy(Qt::ClickFocus);
    m_channelArea.setEnableMomentum(true);
    // Lets eventFilter() see presses on the grid area; the destructor takes the filter off again.
    m_channelArea.installEventFilter(this);

    // Kept as a plain widget, which is enough to show and hide it; the cast is needed only to
    // couple it to the scroll area.
    m_scrollBar = findChildByTag(TAG_SCROLL_BAR, 0xFFFFFFFFu);
    if (Widget_ScrollBar* bar = qobject_cast<Widget_ScrollBar*>(m_scrollBar)) {
        (void)bar->setBuddy(&m_channelArea);
        bar->installEventFilter(this);
        bar->raise();
    }
    (void)createBGBase(QRect(0, 174, 800, 10), ":/Setting/CustomFaderBank/stt_shade_top");
    (void)createBGBase(QRect(11, 402, 778, 10), ":/Setting/CustomFaderBank/stt_shade_btm");
    return 0;
}

Widget_ChNamePlate* View_SettingMuteGroupAssign::makeChannleButtonPlate(unsigned int cell,
                                                                        TavrinChInfo::ChCategory category, int id)
{
    UIWidgets::PAWidget* made = nullptr;
    // The content widget is the parent, so the cell geometry set below is relative to the scrolled
    // content and not to the page.
    TavrinWidgetFactory factory;
    (void)factory.create(m_content, mutegrouppage::kChannelButton, &made);
    Widget_ChNamePlate* plate = qobject_cast<Widget_ChNamePlate*>(made);
    if (plate == nullptr) {
        return nullptr;
    }
    const TavrinChInfo channel(category, id, false);
    (void)plate->setChInfo(channel);
    plate->setGeometry(getChannelButtonGeometry(cell));
    (void)plate->setButtonType(UIWidgets::PAButton::Toggle);
    plate->setUseModel(true);
    // The group is left open in the address and filled in by evaluateParameterAddress(). For group
    // 3 it becomes "/Mixing/", the channel's address and "/MuteGroup:1/Assign:0"; for the mute
    // safe, "/Setup/MuteSafe:0/", the channel's address and "/On:0".
    plate->setParameterName(QStringLiteral("/#PRIFIX/%1/#MUTEON_ADDRESS")
                                .arg(QString::fromStdString(channel.toString(TavrinChInfo::STR_ADDRESS))),
                            0, false);
    (void)plate->setLRBundleMode(true);
    // Replaces the shared TAG_CHANNEL from the template with a value taken from the channel, so
    // the buttons can be told apart.
    plate->setTag(channel.toData());
    // Ties the toggle's two states to the model values: 0 for not assigned, 1 for assigned.
    plate->setStateValue(0, JVariant(0u));
    plate->setStateValue(1, JVariant(1u));
    return plate;
}

unsigned int View_SettingMuteGroupAssign::createBGBase(const QRect& rect, const char* image)
{
    return setup::createImageStrip(this, rect, image);
}

Widget_ChNamePlate* View_SettingMuteGroupAssign::channelButton(const TavrinChInfo& channel) const
{
    // A linear search by channel equality; a channel without a button in the grid yields null.
    for (Widget_ChNamePlate* plate : m_plates) {
        if (plate->chInfo() == channel) {
            return plate;
        }
    }
    return nullptr;
}

unsigned int View_SettingMuteGroupAssign::currentGroup() const
{
    // Without the model the page behaves as group 0, which is preconfigured, so it shows the
    // message and no channel buttons.
    return modelData(MODEL_CURRENT_GROUP) != nullptr ? modelValueUInt(MODEL_CURRENT_GROUP) : 0u;
}

unsigned int View_SettingMuteGroupAssign::getModelValueMinUInt(ModelNoEnum number) const
{
    ModelFramework::IModelData* data = modelData(number);
    // The top bit of err marks a failure. A missing model and a failed query both yield 0, as in
    // the maximum below.
    unsigned int err = 0;
    const JVariant value = data != nullptr ? data->minimumValue(&err) : JVariant(0u);
    return data != nullptr && (err & 0x80000000u) == 0 ? value.toUInt32() : 0u;
}

unsigned int View_SettingMuteGroupAssign::getModelValueMaxUInt(ModelNoEnum number) const
{
    ModelFramework::IModelData* data = modelData(number);
    unsigned int err = 0;
    const JVariant value = data != nullptr ? data->maximumValue(&err) : JVariant(0u);
    return data != nullptr && (err & 0x80000000u) == 0 ? value.toUInt32() : 0u;
}

bool View_SettingMuteGroupAssign::evaluateParameterAddress(const UIWidgets::PAWidget& widget, QString& address) const
{
    using namespace mutegrouppage;
    // The base class goes first and its result is returned unchanged; the code below only rewrites
    // placeholders still in the address.
    const bool result = View_AbstractSetting::evaluateParameterAddress(widget, address);
    const unsigned int group = currentGroup();
    if (address.contains(QLatin1String(kGroupMark))) {
        address.replace(QLatin1String(kGroupMark), QString::number(group));
    } else if (address.contains(QLatin1String(kPrefixMark))) {
        // For groups 0 and 1 neither branch applies and the placeholders stay in the address. The
        // channel buttons are hidden for those groups.
        if (group == GROUP_MUTE_SAFE) {
            address.replace(QLatin1String(kPrefixMark), QStringLiteral("Setup/MuteSafe:0"));
            address.replace(QLatin1String(kAssignMark), QStringLiteral("On:0"));
        } else if (group > 1) {
            // The assignable groups are numbered from 0 in the model: page group 2 is MuteGroup:0
            // and group 5 is MuteGroup:3. The subtraction is unsigned and relies on the check that
            // group is above 1.
            address.replace(QLatin1String(kPrefixMark), QStringLiteral("Mixing"));
            address.replace(QLatin1String(kAssignMark), QStringLiteral("MuteGroup:%1/Assign:0").arg(group - 2));
        }
    }
    return result;
}

unsigned int View_SettingMuteGroupAssign::changedGroupId()
{
    const unsigned int group = currentGroup();
    if (m_groupPlate != nullptr) {
        (void)m_groupPlate->setGroupID(group);
    }
    // Three ranges differ here: the grid shows for groups 2 to 6, the pencil is enabled for 2 to
    // 5, and the master button is visible for 0 to 5, since the mute safe has neither a name to
    // edit nor a master.
    const bool assignable = group >= 2 && group <= GROUP_MUTE_SAFE;
    if (m_pencil != nullptr) {
        m_pencil->setEnabled(group >= 2 && group < GROUP_MUTE_SAFE);
    }
    if (m_master != nullptr) {
        m_master->setVisible(group < GROUP_MUTE_SAFE);
    }
    (void)showChannelNamePlates(assignable);
    if (m_message != nullptr) {
        // The comparison also guards the two-element table. A group above 6 would show the message
        // label with an empty text.
        m_message->setTitle(group < 2 ? QString::fromLatin1(mutegrouppage::kPreconfigured[group]) : QString());
        m_message->setVisible(!assignable);
        m_message->update();
    }
    return 0;
}

unsigned int View_SettingMuteGroupAssign::showChannelNamePlates(bool show)
{
    // The area and its scroll bar are separate widgets, so both have to be switched or the bar
    // would stay on an empty page.
    m_channelArea.setVisible(show);
    if (m_scrollBar != nullptr) {
        m_scrollBar->setVisible(show);
    }
    return 0;
}

jerr_t View_SettingMuteGroupAssign::eventOpen(const QRect& rect, const QMap<QString, QVariant>& options)
{
    const jerr_t result = View_AbstractSetting::eventOpen(rect, options);
    setGeometry(rect);
    return result;
}

jerr_t View_SettingMuteGroupAssign::eventRefresh()
{
    const jerr_t result = View_AbstractSetting::eventRefresh();
    (void)m_plates.refresh();
    (void)changedGroupId();
    (void)updateMenuStatus();
    return result;
}

unsigned View_SettingMuteGroupAssign::modelValueChanged(unsigned index, const ModelFramework::IModelData& data)
{
    const unsigned result = View_AbstractSetting::modelValueChanged(index, data);
    // A new user affects only the menu here. A new group needs a full refresh, because the
    // addresses of the channel and master buttons depend on the group number.
    if (index == MODEL_CURRENT_USER) {
        (void)updateMenuStatus();
    } else if (index == MODEL_CURRENT_GROUP) {
        (void)refreshView();
    }
    return result;
}

// Writes the new group to the model and touches no widget; the page follows through
// modelValueChanged(), as it would for a change made elsewhere.
void View_SettingMuteGroupAssign::releasedChIncDecButton(UIWidgets::PAButton* button)
{
    const unsigned int tag = button != nullptr ? button->tag() : 0u;
    const int step = tag == TAG_DEC ? -1 : tag == TAG_INC ? 1 : 0;
    ModelFramework::IModelData* data = modelData(MODEL_CURRENT_GROUP);
    if (step == 0 || data == nullptr) {
        return;
    }
    // Signed on purpose: stepping down from 0 has to give -1, which an unsigned number could not
    // show as below the minimum.
    const int minimum = int(getModelValueMinUInt(MODEL_CURRENT_GROUP));
    const int maximum = int(getModelValueMaxUInt(MODEL_CURRENT_GROUP));
    int next = int(currentGroup()) + step;
    // Wraps at both ends. With limits 0 and 6, stepping up from 6 gives 7 and becomes 0, and
    // stepping down from 0 gives -1 and becomes 6. If both limits read as 0, a step from 3 lands
    // on 0.
    if (next < minimum) {
        next = maximum;
    } else if (next > maximum) {
        next = minimum;
    }
    (void)data->setValue(JVariant(static_cast<unsigned int>(next)), 0);
}

void View_SettingMuteGroupAssign::paintChInDecButtonEvent(UIWidgets::PAWidget& widget, QPaintEvent&,
                                                          bool& returnConsumed)
{
    UIWidgets::PAButton* button = qobject_cast<UIWidgets::PAButton*>(&widget);
    const unsigned int tag = button != nullptr ? button->tag() : 0u;
    // Any other widget is handed back as not consumed, with nothing drawn.
    if (tag != TAG_DEC && tag != TAG_INC) {
        returnConsumed = false;
        return;
    }
    const QString image = tag == TAG_DEC ? QStringLiteral(":/ChView/ChView_rew_bt_off")
                                         : QStringLiteral(":/ChView/ChView_fwd_bt_off");
    QPainter painter(button);
    UIWidgets::DrawHelper::drawImage(painter, QPoint(15, 21),
                                     button->isHandled() ? image : image + QStringLiteral("_handled"));
}

void View_SettingMuteGroupAssign::releasedPencilButton(UIWidgets::PAButton*)
{
    // The right is checked at the release and not by greying the button, so a user without it gets
    // a warning that says why nothing opens.
    TavrinUserLevelFacade rights;
    if (!rights.isPermitted(mutegrouppage::kMuteGroupNameRight, 0)) {
        (void)WMSG::requestWarningMessage("WMID_PERMISSION_DENIED");
        return;
    }
    (void)getGUISystem().sendOpenViewEvent(QStringLiteral("View_KeyboardMuteGroupName"), QMap<QString, QVariant>(),
                                           false);
}

bool View_SettingMuteGroupAssign::isEnableMenuAllClear() const
{
    const unsigned int group = currentGroup();
    // The same range as the one for which changedGroupId() shows the channel grid.
    return group >= 2 && group <= GROUP_MUTE_SAFE;
}

// True means refused. For groups 2 to 5 a single channel outside the user's rights is enough, so a
// clear is not started when only some channels are permitted. Groups 0 and 1 always answer true.
bool View_SettingMuteGroupAssign::isUnpermittedOnAnyChannel() const
{
    const unsigned int group = currentGroup();
    TavrinUserLevelFacade rights;
    if (group >= 2 && group < GROUP_MUTE_SAFE) {
        for (Widget_ChNamePlate* plate : m_plates) {
            if (!rights.isPermitted(plate->chInfo(), CHANNEL_USER_LEVEL_OTHER)) {
                return true;
            }
        }
        return false;
    }
    if (group == GROUP_MUTE_SAFE) {
        return !rights.isPermitted(mutegrouppage::kMuteSafeRight, 0);
    }
    return true;
}

unsigned int View_SettingMuteGroupAssign::updateMenuStatus()
{
    // The item is enabled by group alone. Rights are not looked at here but in menuClearAll(),
    // which can then explain a refusal with a warning.
    if (TavrinContextMenuItem* item = getContextMenu()->getItem(MENU_CLEAR_ALL)) {
        item->setEnable(isEnableMenuAllClear());
    }
    return refreshContextMenu();
}

void View_SettingMuteGroupAssign::menuClearAll()
{
    // Checked before the first write, so a refusal leaves all assignments as they were.
    if (isUnpermittedOnAnyChannel()) {
        (void)WMSG::requestWarningMessage("WMID_PERMISSION_DENIED");
        return;
    }
    // Every button's write is looked at: "Cleared" only when all went
    // through; a refused one keeps showing what the tree holds.
    confirmation::WriteOutcome outcome;
    for (Widget_ChNamePlate* plate : m_plates) {
        // The button's model follows its resolved address, so the loop clears the group on display
        // and not the others.
        ModelFramework::IModelData* data = plate->modelData(0);
        // A button without a model counts as a failure, but the remaining ones are still cleared.
        if (data == nullptr) {
            outcome.fail();
            continue;
        }
        // A false answer ends the loop early; the outcome is still reported below.
        if (!outcome.add(confirmation::writeChecked(data, JVariant(0u)))) {
            break;
        }
    }
    outcome.report("WMID_MENU_GENERIC_CLEAR");
}

unsigned int View_SettingMuteGroupAssign::getBookmarkTitle(QString& title) const
{
    title = QStringLiteral("MUTE GROUP");
    return 0;
}

unsigned int View_SettingMuteGroupAssign::setDefaultFocus()
{
    // Another view has the focus: leave it there and return the failure code.
    if (!isCurrentFocusedView()) {
        return 0x80000000u;
    }
    m_channelArea.setFocus();
    return 0;
}

bool View_SettingMuteGroupAssign::eventFilter(QObject* object, QEvent* event)
{
    // A press on the page, the grid area or the scroll bar moves the focus to the grid area. The
    // event is not swallowed: it goes on to the base class, so the press still has its normal
    // effect.
    if (event != nullptr && event->type() == QEvent::MouseButtonPress &&
        (object == this || object == &m_channelArea || (m_scrollBar != nullptr && object == m_scrollBar))) {
        m_channelArea.setFocus();
    }
    return View_AbstractSetting::eventFilter(object, event);
}

}  // namespace TAVRIN
