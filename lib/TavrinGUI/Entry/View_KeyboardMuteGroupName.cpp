/*
 * Edits the name of one mute group and steps from group to group. The model holds the state under
 * three indexes: 0 the current user, 1 the name, 2 the current group, and the address of 1 is
 * built from the value of 2. Typed text goes from the entry through textChangedEvent into value 1.
 * A step button writes value 2, modelValueChanged then asks for a refresh, and eventRefresh
 * reloads the entry and rebuilds the plate that shows the group.
 */
#include "TavrinGUI/Entry/View_KeyboardMuteGroupName.h"

#include <QPainter>

#include "TavrinCore/TavrinUserLevel.h"
#include "TavrinGUI/Entry/Widget_LineEdit.h"
#include "TavrinGUI/Entry/Widget_SoftKeyboard.h"
#include "TavrinGUI/Main/Widget_MuteGroupButton.h"
#include "TavrinGUI/TavrinGUIHelper.h"
#include "TavrinGUI/TavrinWidgetFactory.h"
#include "UI/GUIWidget/DrawHelper.h"
#include "UI/GUIWidget/PAButton.h"
#include "TavrinGUI/Entry/EntryPrivate.h"

namespace TAVRIN {

namespace {

typedef TavrinWidgetFactory F;
const unsigned int kMuteGroupNameRight = 7;
const unsigned int kFirstGroup = 2;
const unsigned int kLastGroup = 5;

const UIWidgets::PAImageStateData kBackground{JVariant(0u), 2, ":/Assign/assign_name_bg"};
const UIWidgets::PAButtonData kStep{
    2, false, "", 0x84, 1,
    {UIWidgets::PAStyleAndImageStateData{JVariant(0u), 13, "white", nullptr, nullptr, 0, nullptr, nullptr},
     UIWidgets::PAStyleAndImageStateData()},
    0};
// The factory receives no row count, so endRow has to close each table. constructView finds the
// step buttons by these names, while the release and paint handlers know them by their tags, 13
// for down and 14 for up.
const F::WidgetData kMuteGroupTopRows[] = {F::baseRow("attribute_base", 11, {0, 2, 800, 178}, 0, &kBackground),
                                  F::buttonRow("attribute_ch_dec", 13, {318, 105, 75, 75}, nullptr, nullptr,
                                               F::ROW_CLICKABLE, &kStep),
                                  F::buttonRow("attribute_ch_inc", 14, {408, 105, 75, 75}, nullptr, nullptr,
                                               F::ROW_CLICKABLE, &kStep),
                                  F::endRow()};
const F::WidgetData kMuteGroupRows[] = {F::baseRow("BASE_TOP", 10, {0, 0, 800, 178}, 0, &kPlain, kMuteGroupTopRows), F::endRow()};

}  // namespace

View_KeyboardMuteGroupName::View_KeyboardMuteGroupName(UIWidgets::ViewInfo& info, QWidget* parent)
    : View_AbstractIncoming(info, parent),
      m_top(nullptr),
      m_plate(nullptr),
      m_plateGroup(0xFFFFFFFFu),
      m_lineEdit(nullptr),
      m_softKeyboard(nullptr)
{
    setObjectName(QStringLiteral("View_KeyboardMuteGroupName"));
    (void)setTitle(QStringLiteral(":/Setting/Background/stt_ttl_mute_assign"));
    (void)setHeaderButtonType(HEADER_BUTTON_CLOSE);
    TavrinWidgetFactory factory;
    (void)factory.create(this, kMuteGroupRows);
    setParameterName(QStringLiteral("/StaticSetup/UserAccount/CurrentUserIndex"), 0, true);
    setParameterName(QStringLiteral("/ConsoleStatus/GUI:0/View_SettingMuteGroup:0/CurrentGroupID:0"), 2, true);
    // evaluateParameterAddress fills in #SEL_GRP from index 2, so this address follows the
    // selected group.
    setParameterName(QStringLiteral("/Setup/MuteMaster:#SEL_GRP/Name:0"), 1, true);
    (void)constructView();
}

View_KeyboardMuteGroupName::~View_KeyboardMuteGroupName() {}

// A missing row ends the building early and leaves the entry and the keyboard null. The
// constructor ignores the result, which is why eventOpen tests both pointers.
unsigned int View_KeyboardMuteGroupName::constructView()
{
    m_top = findChild<UIWidgets::PAWidget*>(QStringLiteral("BASE_TOP"));
    if (m_top == nullptr) {
        return kFail;
    }
    (void)makeMuteGroupButtonPlate();
    m_top->lower();
    m_top->setFixedWidth(width());
    for (const char* name : {"attribute_ch_dec", "attribute_ch_inc"}) {
        UIWidgets::PAButton* step = m_top->findChild<UIWidgets::PAButton*>(QString::fromLatin1(name));
        if (step == nullptr) {
            return kFail;
        }
        connect(step, &UIWidgets::PAButton::released, this, &View_KeyboardMuteGroupName::releasedChIncDecButton);
        connect(step, &UIWidgets::PAWidget::delegatePaintEvent, this,
                &View_KeyboardMuteGroupName::paintChInDecButtonEvent);
    }
    m_lineEdit = new Widget_LineEdit(this, QRect(30, 85, 200, 48), 13, true);
    (void)m_lineEdit->setMaxLength(8);
    connect(m_lineEdit, &Widget_LineEdit::textChanged, this, &View_KeyboardMuteGroupName::textChangedEvent);
    // Names are written as they are typed: Enter has nothing to confirm.
    m_softKeyboard = makeKeyboard(Widget_SoftKeyboard::KEYBOARD_FULL, false);
    m_softKeyboard->move(0, 178);
    (void)m_softKeyboard->setKeyEnabled(Qt::Key_Enter, false);
    return 0;
}

unsigned int View_KeyboardMuteGroupName::makeMuteGroupButtonPlate()
{
    // Built again when the group changes: the plate is made for one group.
    const unsigned int group = modelValueUInt(2);
    // The plate is kept while the group is the same, so a refresh for another reason costs no
    // rebuild. On the first call m_plate is null and the plate is built whatever m_plateGroup
    // holds.
    if (m_plate != nullptr && m_plateGroup == group) {
        return 0;
    }
    delete m_plate;
    Widget_MuteGroupButton* plate =
        new Widget_MuteGroupButton(this, group, Widget_MuteGroupButton::TypeLarge, 0,
                                   Widget_MuteGroupButton::BackgroundPopup, ":/Common/ChNamePlate/cnp_normal", 13);
    plate->setTag(12);
    plate->setClickable(false);
    plate->move(355, 57);
    plate->setFocusPolicy(Qt::NoFocus);
    plate->setOpaquePaint(false);
    plate->setDebuggable(false);
    plate->refreshAddress(true);
    (void)plate->refreshCache();
    // Qt does not show a new child by itself when its parent is already visible, so a plate
    // rebuilt in an open view needs show().
    plate->show();
    // This puts the plate beneath the other children, the top strip included; lowering m_top
    // afterwards brings the strip under the plate again, so the order of the two matters.
    plate->lower();
    if (m_top != nullptr) {
        m_top->lower();
    }
    m_plate = plate;
    m_plateGroup = group;
    return 0;
}

bool View_KeyboardMuteGroupName::evaluateParameterAddress(const UIWidgets::PAWidget& widget, QString& address) const
{
    // The base class resolves the address first, then the mark is replaced: with group 3,
    // /Setup/MuteMaster:#SEL_GRP/Name:0 becomes /Setup/MuteMaster:3/Name:0. The return value stays
    // that of the base class.
    const bool handled = View_AbstractIncoming::evaluateParameterAddress(widget, address);
    if (TavrinGUIHelper::hasMark(address, QLatin1String("#SEL_GRP"))) {
        address.replace(QStringLiteral("#SEL_GRP"), QStringLiteral("%1").arg(modelValueUInt(2), 0, 10, QChar(' ')));
    }
    return handled;
}

jerr_t View_KeyboardMuteGroupName::eventOpen(const QRect& rect, const QMap<QString, QVariant>& options)
{
    const jerr_t result = View_AbstractIncoming::eventOpen(rect, options);
    if (UIWidgets::isError(result)) {
        return result;
    }
    if (m_softKeyboard != nullptr) {
        (void)m_softKeyboard->setShifted(false);
        m_softKeyboard->show();
    }
    if (m_lineEdit != nullptr) {
        (void)m_lineEdit->setDispEditMenu(true);
    }
    return result;
}

jerr_t View_KeyboardMuteGroupName::eventRefresh()
{
    const jerr_t result = View_AbstractIncoming::eventRefresh();
    (void)setCurMuteGroupName();
    (void)changedGroupId();
    return result;
}

unsigned int View_KeyboardMuteGroupName::setCurMuteGroupName()
{
    return showStoredText(m_lineEdit, 1);
}

unsigned int View_KeyboardMuteGroupName::changedGroupId()
{
    return makeMuteGroupButtonPlate();
}

unsigned View_KeyboardMuteGroupName::modelValueChanged(unsigned index, const ModelFramework::IModelData& data)
{
    const unsigned result = View_AbstractIncoming::modelValueChanged(index, data);
    if (index == 1) {
        (void)setCurMuteGroupName();
    } else if (index == 2) {
        (void)refreshView();
    }
    return result;
}

void View_KeyboardMuteGroupName::textChangedEvent(QString text)
{
    // The right is asked for again at each change of the text, not once at opening.
    writeTypedText(m_lineEdit, 1, text, TavrinUserLevelFacade().isPermitted(kMuteGroupNameRight, 0));
}

void View_KeyboardMuteGroupName::releasedChIncDecButton(UIWidgets::PAButton* pButton)
{
    if (pButton == nullptr || (pButton->tag() != 13 && pButton->tag() != 14)) {
        return;
    }
    // The signed type lets a step down from 0 give -1 instead of a huge number. The range wraps:
    // up from 5 gives 6 and becomes 2, down from 2 gives 1 and becomes 5. A group below the range
    // is pulled in as well: up from 0 gives 1, which becomes 5.
    int next = modelValueInt(2) + (pButton->tag() == 13 ? -1 : 1);
    if (next < int(kFirstGroup)) {
        next = int(kLastGroup);
    } else if (next > int(kLastGroup)) {
        next = int(kFirstGroup);
    }
    (void)setModelValue(JVariant(next), 2);
}

void View_KeyboardMuteGroupName::paintChInDecButtonEvent(UIWidgets::PAWidget& widget, QPaintEvent&,
                                                         bool& returnConsumed)
{
    // A widget that paintStepButton did not draw is reported as not consumed; otherwise the flag
    // keeps the caller's value.
    if (!paintStepButton(widget, 13, 14)) {
        returnConsumed = false;
    }
}

unsigned int View_KeyboardMuteGroupName::setDefaultFocus()
{
    return focusEntry(m_lineEdit);
}

unsigned int View_KeyboardMuteGroupName::updateFocus(QWidget&)
{
    return setDefaultFocus();
}

}  // namespace TAVRIN
