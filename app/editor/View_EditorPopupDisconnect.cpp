/*
 * Builds a small confirmation pop-up from static layout rows, centres it over the editor and acts
 * on its two buttons. The constructor creates the widgets, looks them up by object name and
 * connects them; eventOpen then sizes the pop-up to the editor and writes the question from the
 * "_MixerName" option. Both buttons end in releaseButton, which sends the "Disconnect" command for
 * one of them and closes the layer for either. The names in the rows, the lookups and
 * releaseButton have to stay identical, because they are matched as strings.
 */
#include "View_EditorPopupDisconnect.h"

#include <QPainter>
#include <QResizeEvent>

#include "EditorInternal.h"
#include "EditorLayoutRows.h"
#include "EditorSyncCommand.h"
#include "TavrinClientGUI.h"
#include "UI/GUISystem/ViewInfo.h"
#include "UI/GUISystem/ViewLayer.h"
#include "UI/GUIWidget/DrawHelper.h"
#include "UI/GUIWidget/PAButton.h"
#include "UI/GUIWidget/PALabel.h"
#include "jlib/jlib_log.h"

namespace TAVRIN {

namespace {

using namespace EditorRows;

// Stored as the title text of TitleLabel; paintTitleIcon reads it back as the image to draw.
const char* const kWarnIcon = ":/Common/Confirmation/cfm_icon_warn";

// Both buttons share everything except caption and font index, so a change of look here reaches
// the two of them.
#define CFM_BUTTON(title, font)                                                                                    \
    {UIWidgets::PAButton::Push,                                                                                    \
     false,                                                                                                        \
     title,                                                                                                        \
     kCentred,                                                                                                     \
     1,                                                                                                            \
     {{JVariant(0), font, "#dadada", nullptr, nullptr, UIWidgets::PaintStateInfo::Image9Parts,                    \
       ":/Common/Confirmation/cfm_bt", ":/Common/Confirmation/cfm_bt_handled"},                                   \
      {}},                                                                                                         \
     0}

const UIWidgets::PAButtonData kDisconnect = CFM_BUTTON("Disconnect", 7);
const UIWidgets::PAButtonData kDisconnectCancel = CFM_BUTTON("Cancel", 6);
#undef CFM_BUTTON

const UIWidgets::PAImageStateData kDisconnectBase = {JVariant(0), UIWidgets::PaintStateInfo::Image,
                                               ":/Common/Confirmation/cfm_bg"};
const UIWidgets::PALabelData kMessage = {false, 12, "#dadada", kCentred, "", JVariant(0),
                                         UIWidgets::PaintStateInfo::None, nullptr};
const UIWidgets::PALabelData kDisconnectTitle = {false, 0, "white", kCentred, "", JVariant(0),
                                                 UIWidgets::PaintStateInfo::None, nullptr};

// The rectangles are relative to Base, not to the pop-up, so the contents move with Base when it
// is centred. endRow() closes the list.
const Row kDisconnectRows[] = {buttonRow("DisonnectButton", 0, {230, 137, 120, 50}, nullptr, kClick, &kDisconnect),
                               buttonRow("Cancel", 0, {82, 137, 120, 50}, nullptr, kClick, &kDisconnectCancel),
                               labelRow("MessageLabel", 0, {56, 69, 320, 54}, kStill, &kMessage),
                               labelRow("TitleLabel", 0, {197, 23, 39, 39}, kStill, &kDisconnectTitle), endRow()};
// The size 432 x 211 is repeated in resizeEvent, along with its halves; change them together.
const Row kPopupDisconnectLayout[] = {row(TavrinWidgetFactory::WIDGET_BASE, "Base", 0, {0, 0, 432, 211}, nullptr,
                                          kStill, &kDisconnectBase, kDisconnectRows),
                                      endRow()};

} // namespace

View_EditorPopupDisconnect::View_EditorPopupDisconnect(UIWidgets::ViewInfo& info, QWidget* parent)
    : View_EditorAbstractPopup(info, parent), m_Base(nullptr), m_Message(nullptr)
{
    setObjectName(QStringLiteral("View_EditorPopupDisconnect"));
    // Starts out as large as its layer; eventOpen replaces this with the editor's size when that
    // can be read.
    setGeometry(QRect(QPoint(0, 0), getGUISystem().viewLayer(info.getLayerName()).rect().size()));
    setOpaquePaint(false);
    TavrinWidgetFactory factory;
    (void)factory.create(this, kPopupDisconnectLayout);
    m_Base = findChild<UIWidgets::PAWidget*>(QStringLiteral("Base"));
    UIWidgets::PALabel* title = findChild<UIWidgets::PALabel*>(QStringLiteral("TitleLabel"));
    m_Message = findChild<UIWidgets::PALabel*>(QStringLiteral("MessageLabel"));
    UIWidgets::PAButton* cancel = findChild<UIWidgets::PAButton*>(QStringLiteral("Cancel"));
    UIWidgets::PAButton* disconnect = findChild<UIWidgets::PAButton*>(QStringLiteral("DisonnectButton"));
    // A missing widget ends construction before any signal is connected. m_Base and m_Message can
    // therefore stay null, which is why eventOpen and resizeEvent test them.
    if (m_Base == nullptr || title == nullptr || m_Message == nullptr || cancel == nullptr || disconnect == nullptr) {
        jlib_cfg_dbgbrk(__FILE__, __LINE__);
        return;
    }
    title->setTitle(QString::fromLatin1(kWarnIcon));
    connect(title, &UIWidgets::PAWidget::delegatePaintEvent, this, &View_EditorPopupDisconnect::paintTitleIcon);
    connect(cancel, &UIWidgets::PAButton::released, this, &View_EditorPopupDisconnect::releaseButton);
    connect(disconnect, &UIWidgets::PAButton::released, this, &View_EditorPopupDisconnect::releaseButton);
    // Centres Base at once instead of waiting for a real resize; it has to follow the lookup,
    // since resizeEvent does nothing while m_Base is null.
    QResizeEvent sized(size(), size());
    resizeEvent(&sized);
}

jerr_t View_EditorPopupDisconnect::eventOpen(const QRect& rect, const QMap<QString, QVariant>& options)
{
    const jerr_t result = View_EditorAbstractPopup::eventOpen(rect, options);
    // The top bit of the result marks a failure; the base class's error is passed on and the
    // pop-up's size and message stay untouched.
    if ((result & 0x80000000u) != 0) {
        return result;
    }
    if (TavrinClientGUI* gui = guiRoot()) {
        QSize editor;
        if (gui->getEditorSize(editor) == 0) {
            // The pop-up covers the whole editor area from its origin; Base is placed in the
            // middle by resizeEvent.
            setGeometry(QRect(QPoint(0, 0), editor));
        }
    }
    if (m_Message != nullptr) {
        // Without the option the message is emptied, so the name from an earlier opening is not
        // shown again.
        const QString name = options.contains(QStringLiteral("_MixerName"))
                                 ? tr("Disconnect %1?").arg(options.value(QStringLiteral("_MixerName")).toString())
                                 : QString();
        m_Message->setTitle(name);
        m_Message->update();
    }
    return 0;
}

void View_EditorPopupDisconnect::resizeEvent(QResizeEvent* event)
{
    if (event != nullptr && m_Base != nullptr) {
        const QSize s = event->size();
        // 216 and 105 are half of 432 and of 211, rounded down. In a 1280 x 800 pop-up Base lands
        // at 424, 295.
        m_Base->setGeometry(s.width() / 2 - 216, s.height() / 2 - 105, 432, 211);
    }
}

void View_EditorPopupDisconnect::paintTitleIcon(UIWidgets::PAWidget& widget, QPaintEvent&, bool& returnConsumed)
{
    UIWidgets::PALabel* label = qobject_cast<UIWidgets::PALabel*>(&widget);
    // Only a label carries the image path in its title; for another widget the event is reported
    // as not consumed.
    if (label == nullptr) {
        returnConsumed = false;
        return;
    }
    QPainter painter(&widget);
    // The icon keeps its own size and is centred by halving the spare space: an image 25 wide in
    // the 39 wide label starts at x = 7.
    const QSize image = UIWidgets::DrawHelper::imageSize(label->title());
    (void)UIWidgets::DrawHelper::drawImage(
        painter, QPoint((widget.width() - image.width()) / 2, (widget.height() - image.height()) / 2), label->title());
}

void View_EditorPopupDisconnect::releaseButton(UIWidgets::PAButton* button)
{
    if (button == nullptr) {
        return;
    }
    if (button->objectName() == QLatin1String("DisonnectButton")) {
        // The status view learns first that this drop is wanted.
        postWantedDrop();
        (void)sendSyncCommand("Disconnect");
    } else if (button->objectName() != QLatin1String("Cancel")) {
        // A button with neither name leaves the pop-up open and emits nothing.
        return;
    }
    (void)getGUISystem().sendCloseViewEvent(QStringLiteral("LayerEditorPopup"), QString(), true);
    // Emitted after Disconnect as well as after Cancel, so a receiver can't tell from this signal
    // which button was pressed.
    emit canceled();
}

} // namespace TAVRIN
