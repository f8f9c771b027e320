/*
 * Keeps a module, the console's "current module" value and the keyboard focus in step. Focus
 * entering a followed child, or a release of the open button, writes the module's type to
 * parameter 0; the change notice for that parameter then restores or clears focus and sets the
 * Shift LED. The name of the last focused child is the state that links these steps, since it
 * outlives the focus itself. Derived classes set the type and view name, build their children, and
 * call followChildFocus once those children exist.
 */
#include "TavrinGUI/Common/Widget_SelChModuleAbstract.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QMouseEvent>
#include <QPainter>

#include <new>

#include "TavrinGUI/Common/SelChModuleTypes.h"
#include "TavrinGUI/TavrinGUIPrivate.h"
#include "TavrinGUI/TavrinView.h"
#include "TavrinHUI/TavrinHUILEDAccessor.h"
#include "UI/GUIWidget/DrawHelper.h"
#include "UI/GUIWidget/PABase.h"
#include "UI/GUIWidget/PAButton.h"

namespace TAVRIN {

namespace {


// Depth-first in child order: the first PAWidget below root the test takes.
template <class Test>
UIWidgets::PAWidget* findDescendant(const QWidget& root, const Test& test)
{
    for (QObject* child : root.children()) {
        QWidget* widget = qobject_cast<QWidget*>(child);
        if (widget == nullptr) {
            continue;
        }
        // A plain QWidget is not tested itself, but its subtree is still searched. A PAWidget is
        // tested before its own children, so an outer match wins over an inner one.
        UIWidgets::PAWidget* pa = qobject_cast<UIWidgets::PAWidget*>(widget);
        if (pa != nullptr && test(*pa)) {
            return pa;
        }
        if (UIWidgets::PAWidget* found = findDescendant(*widget, test)) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace

const char* const Widget_SelChModuleAbstract::kCurrentModule = "/ConsoleStatus/GUI:0/Module:0";
const char* const Widget_SelChModuleAbstract::kOpenButton = ":/Common/Button/bt_jump_off";
const char* const Widget_SelChModuleAbstract::kOpenButtonHandled = ":/Common/Button/bt_jump_off_handled";

Widget_SelChModuleAbstract::Widget_SelChModuleAbstract(QWidget* parent)
    : UIWidgets::PAWidget(parent),
      m_ModuleType(MODULE_TYPE_NONE),
      m_ChInfo(-1, -1, false),
      m_OpenButton(nullptr),
      m_OpenButtonArea(nullptr)
{
    setObjectName(QStringLiteral("Widget_SelChModuleAbstract"));
    setOpaquePaint(false);
    // Parameter 0 is taken here, so derived classes number their own parameters from 1 upwards.
    setParameterName(QString::fromLatin1(kCurrentModule), 0, true);
}

Widget_SelChModuleAbstract::~Widget_SelChModuleAbstract() {}

unsigned int Widget_SelChModuleAbstract::setChInfo(const TavrinChInfo& chInfo)
{
    // The channel must be stored before the addresses are refreshed, because
    // evaluateParameterAddress reads it. Contents follow last, when the new bindings are in place.
    m_ChInfo = chInfo;
    (void)refreshAddress(true);
    (void)refreshContents();
    return 0;
}

unsigned int Widget_SelChModuleAbstract::clearFocusedChildWidget()
{
    // Covers hidden children too, unlike getFocusedVisibleChildWidget, so no focus stays behind on
    // a child that is not visible.
    for (UIWidgets::PAWidget* child : findChildren<UIWidgets::PAWidget*>()) {
        if (child->hasFocus()) {
            child->clearFocus();
        }
    }
    return 0;
}

unsigned int Widget_SelChModuleAbstract::setDefaultFocus()
{
    // Outside the focused view this counts as success and leaves the focus alone. In the focused
    // view it returns kFail when no name is remembered or no visible, enabled child bears it.
    if (!isMyParentCurrentFocusedView()) {
        return 0;
    }
    if (!m_LastFocusedChildName.isEmpty()) {
        const QString& name = m_LastFocusedChildName;
        UIWidgets::PAWidget* child = findDescendant(*this, [&name](const UIWidgets::PAWidget& w) {
            return w.isVisible() && w.isEnabled() && w.objectName() == name;
        });
        if (child != nullptr) {
            child->setFocus();
            return 0;
        }
    }
    return kFail;
}

unsigned int Widget_SelChModuleAbstract::setOpenViewOption(const QMap<QString, QVariant>& options)
{
    m_OpenViewOption = options;
    return 0;
}

unsigned int Widget_SelChModuleAbstract::openView()
{
    // Remembered before the page opens, because opening it can take the focus away. With no
    // focused visible child the earlier name is kept.
    if (UIWidgets::PAWidget* focused = getFocusedVisibleChildWidget()) {
        m_LastFocusedChildName = focused->objectName();
    }
    return SelChModuleTypes::openPage(m_OpenViewName, m_OpenViewOption);
}

unsigned int Widget_SelChModuleAbstract::updateShiftLedStatus(bool)
{
    // The base has no use for Shift and turns the LED off whatever the argument; modules that use
    // Shift override this.
    return TavrinHUILEDAccessor::setLEDStatus("Shift", TavrinHUILEDAccessor::LED_OFF, 0);
}

unsigned int Widget_SelChModuleAbstract::setModuleType(unsigned int type)
{
    m_ModuleType = type;
    return 0;
}

unsigned int Widget_SelChModuleAbstract::setOpenViewName(const QString& name)
{
    m_OpenViewName = name;
    return 0;
}

bool Widget_SelChModuleAbstract::isCurrentModuleType() const
{
    // Without a model behind parameter 0 the module does not count as current, whatever its type.
    return modelData(0) != nullptr && modelValueUInt(0) == m_ModuleType;
}

UIWidgets::PAWidget* Widget_SelChModuleAbstract::getFocusedVisibleChildWidget() const
{
    return findDescendant(*this, [](const UIWidgets::PAWidget& w) { return w.hasFocus() && w.isVisible(); });
}

bool Widget_SelChModuleAbstract::isMyParentCurrentFocusedView() const
{
    // The nearest enclosing TavrinView decides. The climb ends at the first parent that is not a
    // PAWidget, so a view beyond a plain QWidget is not reached and the result is false.
    for (QWidget* parent = parentWidget(); qobject_cast<UIWidgets::PAWidget*>(parent) != nullptr;
         parent = parent->parentWidget()) {
        if (const TavrinView* view = qobject_cast<const TavrinView*>(parent)) {
            return view->isCurrentFocusedView();
        }
    }
    return false;
}

unsigned int Widget_SelChModuleAbstract::createOpenButton(const QRect& buttonRect, const QRect& areaRect)
{
    // Created without throwing, so a failed allocation comes back as kFail. If only the area
    // fails, the button already made stays in place and connected.
    m_OpenButton = new (std::nothrow) UIWidgets::PAButton(this, UIWidgets::PAButton::Push, QString(), 0);
    if (m_OpenButton == nullptr) {
        return kFail;
    }
    m_OpenButton->setObjectName(QStringLiteral("OpenButton"));
    m_OpenButton->setGeometry(buttonRect);
    m_OpenButton->setOpaquePaint(false);
    connect(m_OpenButton, &UIWidgets::PAButton::released, this, &Widget_SelChModuleAbstract::releasedOpenButton);
    connect(m_OpenButton, &UIWidgets::PAWidget::delegatePaintEvent, this,
            &Widget_SelChModuleAbstract::paintOpenButton);
    // A null rectangle, with width and height both 0, asks for the button alone, and
    // m_OpenButtonArea stays null.
    if (areaRect.isNull()) {
        return 0;
    }
    m_OpenButtonArea = new (std::nothrow) UIWidgets::PABase(this);
    if (m_OpenButtonArea == nullptr) {
        return kFail;
    }
    m_OpenButtonArea->setObjectName(QStringLiteral("OpenButtonArea"));
    m_OpenButtonArea->setGeometry(areaRect);
    m_OpenButtonArea->setOpaquePaint(false);
    m_OpenButtonArea->setClickable(true);
    (void)m_OpenButtonArea->addState(JVariant(0), UIWidgets::PaintStateInfo::None, nullptr);
    connect(m_OpenButtonArea, &UIWidgets::PAWidget::delegateMouseEvent, this,
            &Widget_SelChModuleAbstract::mouseEventOpenButtonWrapper);
    // The larger area lies under the button, which still takes its own touches.
    m_OpenButton->raise();
    return 0;
}

unsigned int Widget_SelChModuleAbstract::deleteTimer(int& timerId)
{
    // Zero stands for "no timer". The caller's variable is reset through the reference, so a
    // second call does nothing.
    if (timerId != 0) {
        killTimer(timerId);
        timerId = 0;
    }
    return 0;
}

unsigned int Widget_SelChModuleAbstract::followChildFocus()
{
    // The unique connection allows another call after more children are added without a child
    // reporting its focus twice.
    for (UIWidgets::PAWidget* child : findChildren<UIWidgets::PAWidget*>()) {
        connect(child, &UIWidgets::PAWidget::delegateFocusEvent, this, &Widget_SelChModuleAbstract::focusEventChildren,
                Qt::UniqueConnection);
    }
    return 0;
}

bool Widget_SelChModuleAbstract::evaluateParameterAddress(const UIWidgets::PAWidget&, QString& address) const
{
    // The result is true with the address untouched when there is no valid channel, and false once
    // the channel has been filled in. Overrides build on this difference.
    if (!m_ChInfo.isValid()) {
        // No other channel may fill in: the controls bind nothing.
        return true;
    }
    address.replace(QStringLiteral("#SEL_CH"),
                    QString::fromStdString(m_ChInfo.toString(TavrinChInfo::STR_ADDRESS_WITH_ROOT)));
    return false;
}

unsigned Widget_SelChModuleAbstract::modelValueChanged(unsigned index, const ModelFramework::IModelData& data)
{
    // Only parameter 0 carries the focus rule. For the others the base class is informed, its
    // result is dropped and 0 is returned.
    if (index != 0) {
        (void)UIWidgets::PAWidget::modelValueChanged(index, data);
        return 0;
    }
    UIWidgets::PAWidget* focused = getFocusedVisibleChildWidget();
    if (isCurrentModuleType()) {
        // A child that already has focus keeps it, which is the case when its own focus-in made
        // the module current. Only a module made current from elsewhere looks for its last child.
        if (focused == nullptr) {
            (void)setDefaultFocus();
        }
        (void)updateShiftLedStatus(false);
    } else {
        // The name must be saved before the focus is cleared, since the lookup finds the child by
        // its focus.
        if (focused != nullptr) {
            m_LastFocusedChildName = focused->objectName();
        }
        (void)clearFocusedChildWidget();
    }
    return 0;
}

void Widget_SelChModuleAbstract::paintOpenButton(UIWidgets::PAWidget& widget, QPaintEvent&, bool& returnConsumed)
{
    UIWidgets::PAButton* button = qobject_cast<UIWidgets::PAButton*>(&widget);
    if (button == nullptr) {
        // Leaves the event to a widget that is not a button; for a button the flag keeps the value
        // it came with.
        returnConsumed = false;
        return;
    }
    QPainter painter(button);
    (void)UIWidgets::DrawHelper::drawImage(painter, QPoint(0, 0),
                                           QString::fromLatin1(button->isHandled() ? kOpenButtonHandled : kOpenButton));
}

unsigned int Widget_SelChModuleAbstract::releasedOpenButton(UIWidgets::PAButton*)
{
    (void)setModelValue(JVariant(static_cast<int>(m_ModuleType)), 0);
    return openView();
}

void Widget_SelChModuleAbstract::focusEventChildren(UIWidgets::PAWidget& widget, QFocusEvent& event,
                                                    bool& returnConsumed)
{
    // Only observes: the child still handles its own focus event. Focus-out is ignored, so the
    // remembered name survives the loss of focus.
    returnConsumed = false;
    if (event.type() == QEvent::FocusIn) {
        m_LastFocusedChildName = widget.objectName();
        (void)setModelValue(JVariant(static_cast<int>(m_ModuleType)), 0);
    }
}

void Widget_SelChModuleAbstract::mouseEventOpenButtonWrapper(UIWidgets::PAWidget&, QMouseEvent& event,
                                                             bool& returnConsumed)
{
    if (m_OpenButton != nullptr) {
        (void)QCoreApplication::sendEvent(m_OpenButton, &event);
    }
    // Reported as consumed even when there is no button to forward to.
    returnConsumed = true;
}

void Widget_SelChModuleAbstract::paintEvent(QPaintEvent* event)
{
    if (event == nullptr) {
        return;
    }
    // The background hook runs before the meter hook, so meters are drawn over it. Both do nothing
    // unless a derived class overrides them.
    QPainter painter(this);
    (void)prePaintEvent(painter);
    (void)paintMeter(painter);
}

}  // namespace TAVRIN
