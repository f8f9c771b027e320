// The channel view's controls that act on the channel: direct out, recall
// safe, channel stepping, close and attributes, and the edit menu.
#include <cstring>
#include <new>

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>

#include "ModelFramework/IModelData.h"
#include "ModelFramework/IModelDataCollection.h"
#include "TavrinCore/TavrinChInfoMetaType.h"
#include "TavrinCore/TavrinCopyBuffer.h"
#include "TavrinCore/TavrinUserLevel.h"
#include "TavrinGUI/Main/ChannelClipboard.h"
#include "TavrinGUI/Main/MainLooks.h"
#include "TavrinGUI/Main/View_ChView.h"
#include "TavrinGUI/TavrinGUISystem.h"
#include "TavrinGUI/Widget_PopupMenu.h"
#include "UI/GUISystem/ViewInfo.h"
#include "UI/GUIWidget/PAButton.h"
#include "UI/GUIWidget/PALabel.h"
#include "WMSG/WarningRequest.h"
#include "TavrinGUI/Main/MainPrivate.h"

namespace TAVRIN {

namespace {

const int kMenuWidth = 200;
const unsigned int kPointMenuTag = 339;

}  // namespace

// setCurDirectOutPoint() compares these with the parameter's text exactly, so spelling, case and
// spaces count.
const char* const View_ChView::kPointNames[4] = {"Pre DG", "Pre HPF", "Pre Fader", "Post ON"};

// Builds the menu hidden and wires both ends: the button's release opens it, and its selection
// writes the parameter. The menu is only returned, so the caller must keep it in m_pointMenu,
// where the other methods look for it. A second call for the same button would connect its release
// twice.
Widget_PopupMenu* View_ChView::makeDirectOutPointPopupMenu(UIWidgets::PAButton* button)
{
    if (button == nullptr) {
        return nullptr;
    }
    const int height = Widget_PopupMenu::getHeight(4);
    // The menu stands on top of the button: with the button at y 500 and a height of 160, it
    // starts at 340 and ends where the button begins. The button's coordinates are used without
    // mapping.
    const QRect rect(button->x(), button->y() - height, kMenuWidth, height);
    Widget_PopupMenu* menu = new (std::nothrow) Widget_PopupMenu(*this, rect, QStringList({kPointNames[0], kPointNames[1], kPointNames[2], kPointNames[3]}), 0);
    if (menu == nullptr) {
        return nullptr;
    }
    (void)menu->setNozzle(Widget_PopupMenu::NOZZLE_BOTTOM, -1);
    menu->setTag(kPointMenuTag);
    menu->hide();
    connect(menu, &Widget_PopupMenu::selected, this, &View_ChView::selectPopupMenunDirectOutPoint);
    connect(button, &UIWidgets::PAButton::released, this, &View_ChView::releaseButtonDirectOutPoint);
    return menu;
}

unsigned int View_ChView::setViewDirectOut()
{
    const bool shown = groupShown(GROUP_DIRECT_OUT);
    (void)setWidgetVisible(shown, 122, 127);
    if (!shown) {
        return 0;
    }
    if (m_pointMenu != nullptr) {
        m_pointMenu->hide();
    }
    // Ids count from 0 and the page from 1, so id 0 shows as 1 and id 31 as 32.
    const QString number = QString::number(ChInfo().getId() + 1);
    for (unsigned int tag : {126u, 127u}) {
        if (UIWidgets::PALabel* label = qobject_cast<UIWidgets::PALabel*>(findChildByTag(tag, kAllBits))) {
            label->setTitle(number);
            label->update();
        }
    }
    return setCurDirectOutPoint();
}

// Finds the row whose name equals the parameter's text and sets the button and the menu to it:
// "Pre Fader" gives row 2. With no model data or an unknown text both keep what they showed, and
// the result is 0 all the same.
unsigned int View_ChView::setCurDirectOutPoint()
{
    ModelFramework::IModelData* point = modelData(1);
    if (point == nullptr) {
        return 0;
    }
    const QString text = m_accessor.text(point, expression(1), 0);
    for (int i = 0; i < 4; ++i) {
        if (text == QLatin1String(kPointNames[i])) {
            if (m_pointButton != nullptr) {
                m_pointButton->setTitle(text);
                m_pointButton->update();
            }
            if (m_pointMenu != nullptr) {
                (void)m_pointMenu->setSelectIndex(i);
            }
            break;
        }
    }
    return 0;
}

// The row is fetched from the parameter just before the menu shows, as the value may have changed
// since the last time. Raising it keeps sibling widgets from covering it.
void View_ChView::releaseButtonDirectOutPoint(UIWidgets::PAButton*)
{
    if (m_pointMenu == nullptr) {
        return;
    }
    (void)setCurDirectOutPoint();
    m_pointMenu->raise();
    (void)m_pointMenu->show(false);
}

// The range check guards the four-entry name table, so an index such as -1 changes nothing. Only
// the parameter is written here; the button's title is set in setCurDirectOutPoint().
void View_ChView::selectPopupMenunDirectOutPoint(int32_t selectedIndex)
{
    if (selectedIndex < 0 || selectedIndex > 3) {
        return;
    }
    if (ModelFramework::IModelData* point = modelData(1)) {
        (void)m_accessor.setText(point, expression(1), QLatin1String(kPointNames[selectedIndex]));
    }
}

void View_ChView::recallSafeButtonPaintEvent(UIWidgets::PAWidget& widget, QPaintEvent&, bool& returnConsumed)
{
    returnConsumed = looks::paintRecallSafeButton(widget, true);
}

void View_ChView::paintSettingRecallSafeButtonEvent(UIWidgets::PAWidget& widget, QPaintEvent&, bool& returnConsumed)
{
    // Only a failed paint is reported; after a successful one returnConsumed keeps the value it
    // came with.
    if (!looks::paintJumpArrow(widget, QPoint(9, 13), ":/Common/Button/bt_jump_off",
                               ":/Common/Button/bt_jump_off_handled")) {
        returnConsumed = false;
    }
}

void View_ChView::paintChInDecButtonEvent(UIWidgets::PAWidget& widget, QPaintEvent&, bool& returnConsumed)
{
    // The stepping buttons show their "_handled" pictures at rest.
    bool painted = false;
    if (widget.tag() == 103) {
        painted = looks::paintJumpArrow(widget, QPoint(15, 21), ":/ChView/ChView_rew_bt_off_handled",
                                        ":/ChView/ChView_rew_bt_off");
    } else if (widget.tag() == 104) {
        painted = looks::paintJumpArrow(widget, QPoint(15, 21), ":/ChView/ChView_fwd_bt_off_handled",
                                        ":/ChView/ChView_fwd_bt_off");
    }
    if (!painted) {
        returnConsumed = false;
    }
}

void View_ChView::releasedSettingRecallsafe(UIWidgets::PAButton*)
{
    QMap<QString, QVariant> options;
    // The channel travels as a TavrinChInfo inside the variant, whereas menuDefault() sends its
    // toData() form under another key; a receiver has to read the matching one.
    options.insert(QStringLiteral("_ChInfo"), QVariant::fromValue(ChInfo()));
    (void)getGUISystem().sendOpenViewEvent(QStringLiteral("View_SettingRecallSafe"), options, true);
}

void View_ChView::releasedChIncDecButton(UIWidgets::PAButton* button)
{
    // Other tags must be turned away here, because the loop below takes everything but 103 as a
    // step forward.
    if (button == nullptr || (button->tag() != 103 && button->tag() != 104)) {
        return;
    }
    // The walk moves a copy, so the selection stays put until a channel outside the monitor
    // category is found. Landing on a monitor channel just takes another step; if 256 steps find
    // nothing else, nothing is selected.
    TavrinChInfo channel = ChInfo();
    // A bounded walk: the cycle of channels has fewer steps than this.
    for (int step = 0; step < 256; ++step) {
        if (button->tag() == 103) {
            (void)channel.decId();
        } else {
            (void)channel.incId();
        }
        if (channel.getCategory() != TavrinChInfo::CHCAT_MONITOR) {
            (void)setSelChModelData(channel);
            return;
        }
    }
}

unsigned int View_ChView::setSelChModelData(const TavrinChInfo& channel)
{
    ModelFramework::IModelDataCollection* models = modelDataCollection();
    ModelFramework::IModelData* data = nullptr;
    // The order of the tests matters: the collection is checked before it is called, and data is
    // checked after the call has filled it.
    if (models == nullptr ||
        UIWidgets::isError(models->getModelData(data, kSelectedChAddress, std::strlen(kSelectedChAddress))) ||
        data == nullptr) {
        return kFail;
    }
    // The result is kept in a local because data must not be touched after release(), which pairs
    // with getModelData().
    const unsigned int result = data->setValue(JVariant(channel.toData()), 0);
    (void)data->release();
    return result;
}

void View_ChView::releasedCloseButton(UIWidgets::PAButton*)
{
    (void)getGUISystem().sendCloseViewEvent(QStringLiteral("LayerChView"), QStringLiteral("View_ChView"), true);
}

void View_ChView::releasedChAttributeButton(UIWidgets::PAButton*)
{
    (void)getGUISystem().sendOpenViewEvent(QStringLiteral("View_KeyboardChAttribute"), QMap<QString, QVariant>(),
                                           false);
}

void View_ChView::chNamePlateMouseEvent(UIWidgets::PAWidget&, QMouseEvent& event, bool&)
{
    // A press or release on the name plate acts as one on the widget with tag 102. The copy may
    // live on the stack, since sendEvent() delivers it before returning and does not take
    // ownership.
    if (UIWidgets::PAWidget* attribute = findChildByTag(102, kAllBits)) {
        QMouseEvent copy(event.type(), event.localPos(), event.windowPos(), event.screenPos(), event.button(),
                         event.buttons(), event.modifiers());
        (void)QCoreApplication::sendEvent(attribute, &copy);
    }
}

bool View_ChView::isEnablePaste() const
{
    return ChannelClipboard::canPaste(ChInfo());
}

unsigned int View_ChView::constructMenu()
{
    return constructChannelMenu(m_menuWithSends);
}

unsigned int View_ChView::setupMenuCondition()
{
    return setupChannelMenuCondition();
}

unsigned int View_ChView::updateMenu(bool rebuilt)
{
    (void)setupMenuCondition();
    (void)showMenuConditions(rebuilt);
    return 0;
}

void View_ChView::menuCopy()
{
    // A successful copy can change whether paste is possible, so the menu conditions are set
    // again; a failed one leaves the menu alone.
    if (ChannelClipboard::copy(TavrinCopyBuffer::COPY_CH, ChInfo())) {
        (void)updateMenu(false);
    }
}

void View_ChView::menuCopyWithSend()
{
    if (ChannelClipboard::copy(TavrinCopyBuffer::COPY_CH_WITH_SEND, ChInfo())) {
        (void)updateMenu(false);
    }
}

void View_ChView::menuPaste()
{
    // Tested again at the moment of use, with a warning on refusal, while a paste that fails
    // afterwards returns silently. After success the layout is redone first, then the thumbnails'
    // channels, and the focus comes last.
    if (!isEnablePaste()) {
        (void)WMSG::requestWarningMessage("WMID_OPERATION_FAILED");
        return;
    }
    if (!ChannelClipboard::paste(ChInfo())) {
        return;
    }
    (void)setSelCategoryChView();
    (void)setTumbnailsChInfo(m_mainThumbs);
    (void)setTumbnailsChInfo(m_subThumbs);
    (void)setDefaultFocus();
}

void View_ChView::menuDefault()
{
    // Nothing is reset here: the slot only opens the confirming view and tells it which view asked
    // and for which channel.
    QMap<QString, QVariant> options;
    options.insert(QStringLiteral("_ViewName"), QStringLiteral("View_ChView"));
    options.insert(QStringLiteral("_ChInfoData"), ChInfo().toData());
    options.insert(QStringLiteral("_CopyType"), 1);
    (void)getGUISystem().sendOpenViewEvent(QStringLiteral("View_ConfirmReturnDefaultChSetting"), options, true);
}

}  // namespace TAVRIN
