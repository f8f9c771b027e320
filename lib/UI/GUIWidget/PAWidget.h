// The base of every toolkit widget and view: up to 40 parameter bindings by
// address text, model notifications, and input events offered to delegate
// signals before the widget's own handlers.
#ifndef UI_GUIWIDGET_PAWIDGET_H
#define UI_GUIWIDGET_PAWIDGET_H

#include <cstdint>
#include <vector>

#include <QStringList>
#include <QWidget>

#include "ModelFramework/IModelDataObserver.h"
#include "ModelFramework/IModelNodeObserver.h"
#include "UI/GUIWidget/ParameterAddressCache.h"
#include "UI/GUIWidget/UIResults.h"
#include "jlib/JVariant.h"

class QTouchEvent;

namespace Expression {
class IExpressionCollection;
}

namespace UIWidgets {

class HUIEncoderEvent;
class HUIPotentiometerEvent;
class HUITouchSenseEvent;
class HUIButtonEvent;

// Subclasses bind slots by name, react in modelValueChanged and override the paint, touch and
// panel handlers they need. The collections are plain pointers which the destructor neither
// releases nor deletes, so their owner has to keep them alive while widgets use them.
class PAWidget : public QWidget, public ModelFramework::IModelDataObserver, public ModelFramework::IModelNodeObserver {
    Q_OBJECT
    Q_PROPERTY(uint tag READ tag WRITE setTag)
    Q_PROPERTY(QString parameterName READ parameterName0 WRITE setParameterName0)
    Q_PROPERTY(QStringList parameterList READ parameterList WRITE setParameterList DESIGNABLE multiParameter)
    Q_PROPERTY(bool touchable READ touchable WRITE setTouchable)
    Q_PROPERTY(bool clickable READ clickable WRITE setClickable)
    Q_PROPERTY(bool typeable READ typeable WRITE setTypeable)
    Q_PROPERTY(bool editable READ editable WRITE setEditable)
    Q_PROPERTY(bool debuggable READ debuggable WRITE setDebuggable)
    Q_PROPERTY(QString helpId READ helpId WRITE setHelpId)
    Q_PROPERTY(bool isHandled READ isHandled WRITE setHandled)

public:
    // Valid slots are 0 to 39; setParameterName refuses higher ones.
    static const unsigned MaxParameters = 40;
    // What parameterName returns for a bad index. Being null, it changes nothing when passed back
    // to setParameterName.
    static const QString NullString;

    // Each value is a separate bit of m_DelegateBits and is paired with its signal in the table of
    // updateUseDelegateBitmap. A new delegate signal needs an entry in both places, or delegated()
    // never reports it.
    enum DelegateBit : uint32_t {
        DelegatePaint = 0x1,
        DelegateMouse = 0x2,
        DelegateTouch = 0x4,
        DelegateKey = 0x8,
        DelegateFocus = 0x10,
        DelegatePanelEncoder = 0x100,
        DelegatePanelPotentiometer = 0x200,
        DelegatePanelTouchSense = 0x400,
        DelegatePanelButton = 0x800,
        DelegateModelValue = 0x10000
    };

    // Without a parent the collections stay null until setCollections is called or a PAWidget
    // becomes the parent.
    explicit PAWidget(QWidget* parent = nullptr);
    ~PAWidget() override;

    // Hides QWidget::setParent, which is not virtual. A call through a QWidget pointer moves the
    // widget but does not take over the new parent's collections.
    void setParent(QWidget* parent);

    unsigned setCollections(ModelFramework::IModelDataCollection* models, Expression::IExpressionCollection* expressions);
    ModelFramework::IModelDataCollection* modelDataCollection() const { return m_Models; }
    Expression::IExpressionCollection* expressionCollection() const { return m_Expressions; }
    unsigned setLocalCollections(ModelFramework::IModelDataCollection* models,
                                 Expression::IExpressionCollection* expressions);
    ModelFramework::IModelDataCollection* localModelDataCollection() const;
    Expression::IExpressionCollection* localExpressionCollection() const;

    // Pass false for repaint when setting several names in a row and call update() once at the
    // end.
    void setParameterName(const QString& name, unsigned index, bool repaint);
    void setParameterList(const QStringList& list);
    QString parameterName(unsigned index) const;
    QStringList parameterList() const { return m_ParameterList; }
    unsigned refreshAddress(bool repaint);
    // refreshAddress of the widgets inside only, for a widget that has just
    // resolved its own bindings.
    void refreshChildAddresses(bool repaint);
    // The item belongs to the binding: callers here use it without releasing it, unlike one
    // obtained from getModelData.
    ModelFramework::IModelData* modelData(unsigned index) const;
    Expression::IExpression* expression(unsigned index) const;
    unsigned setExpression(Expression::IExpression* expression, unsigned index, bool repaint);
    unsigned modelData(ModelFramework::TempModelData& out, const QString& address) const;
    unsigned modelData(ModelFramework::TempModelData& out, const unsigned* address, unsigned long size) const;
    unsigned bindingCount() const { return unsigned(m_Bindings.size()); }
    // The index is not checked and must be below bindingCount(). The reference may dangle once
    // setParameterName adds a slot.
    const ParameterAddressCache& binding(unsigned index) const { return m_Bindings[index]; }

    JVariant modelValue(unsigned index) const;
    unsigned modelValueUInt(unsigned index) const;
    int modelValueInt(unsigned index) const;
    // Any value whose unsigned form is not 0 counts as true; a slot without data gives false.
    bool modelValueBool(unsigned index) const { return modelValueUInt(index) != 0; }
    unsigned setModelValue(const JVariant& value, unsigned index);
    JVariant modelValue(const QString& address) const;
    unsigned setModelValue(const QString& address, const JVariant& value);

    void setTag(uint tag);
    uint tag() const { return m_Tag; }
    PAWidget* findChildByTag(unsigned tag, unsigned mask) const;
    PAWidget* parentPAWidget() const;
    void setTouchable(bool on) { m_Touchable = on; }
    bool touchable() const { return m_Touchable; }
    // No repaint follows, unlike setTypeable; event() reads the flag at the next mouse event.
    void setClickable(bool on) { m_Clickable = on; }
    bool clickable() const { return m_Clickable; }
    void setTypeable(bool on);
    bool typeable() const { return m_Typeable; }
    void setEditable(bool on);
    bool editable() const { return m_Editable; }
    void setDebuggable(bool on);
    bool debuggable() const { return m_Debuggable; }
    void setHelpId(const QString& id) { m_HelpId = id; }
    QString helpId() const { return m_HelpId; }
    void setOpaquePaint(bool on) { setAttribute(Qt::WA_OpaquePaintEvent, on); }
    bool opaquePaint() const { return testAttribute(Qt::WA_OpaquePaintEvent); }
    // When on, a second press within Qt's double click interval is replaced by a double click
    // event.
    void setProductDoubleClick(bool on) { m_ProductDoubleClick = on; }

    virtual bool evaluateParameterAddress(const PAWidget& widget, QString& address) const;
    virtual void setHandled(bool handled);
    virtual bool isHandled() const { return m_Handled; }
    // Decides whether Qt Designer offers the parameterList property; a subclass with several slots
    // returns true.
    virtual bool multiParameter() const { return false; }
    // An override must accept the event to go on receiving the touch, because event() ignores it
    // before the call.
    virtual void touchBeginEvent(QTouchEvent*) {}
    virtual void touchUpdateEvent(QTouchEvent*) {}
    virtual void touchEndEvent(QTouchEvent*) {}
    // The result of a panel handler becomes the result of event(), so true means that the widget
    // has used the event. It is not called when a delegate has consumed the event.
    virtual bool panelEncoderTick(HUIEncoderEvent*) { return false; }
    virtual bool panelPotentiometerChange(HUIPotentiometerEvent*) { return false; }
    virtual bool panelTouchSense(HUITouchSenseEvent*) { return false; }
    virtual bool panelTouchSenseTimeout(HUITouchSenseEvent*) { return false; }
    virtual bool panelButtonPress(HUIButtonEvent*) { return false; }
    virtual bool panelButtonHold(HUIButtonEvent*) { return false; }
    virtual bool panelButtonRepeat(HUIButtonEvent*) { return false; }
    virtual bool panelButtonRelease(HUIButtonEvent*) { return false; }
    // Called with the slot's index for a visible widget, unless a delegate consumed the change. An
    // override that does not call this one has to ask for the repaint itself. The result is passed
    // back to the notifying model.
    virtual unsigned modelValueChanged(unsigned index, const ModelFramework::IModelData& data);
    unsigned dataChanged(const ModelFramework::IModelData& data, unsigned kind) override;
    unsigned dataChanged(const ModelFramework::IModelDataCollection& collection, const unsigned* address,
                         size_t size, unsigned kind) override;

signals:
    // Receivers must be connected directly: the arguments are references that live only during the
    // emit, and the flag is read as soon as it returns. It arrives as true. With several
    // receivers, the last one to write it decides.
    void delegatePaintEvent(UIWidgets::PAWidget& widget, QPaintEvent& event, bool& returnConsumed);
    void delegateMouseEvent(UIWidgets::PAWidget& widget, QMouseEvent& event, bool& returnConsumed);
    void delegateTouchEvent(UIWidgets::PAWidget& widget, QTouchEvent& event, bool& returnConsumed);
    void delegateKeyEvent(UIWidgets::PAWidget& widget, QKeyEvent& event, bool& returnConsumed);
    void delegateFocusEvent(UIWidgets::PAWidget& widget, QFocusEvent& event, bool& returnConsumed);
    void delegatePanelEncoderEvent(UIWidgets::PAWidget& widget, UIWidgets::HUIEncoderEvent& event,
                                   bool& returnConsumed);
    void delegatePanelPotentiometerEvent(UIWidgets::PAWidget& widget, UIWidgets::HUIPotentiometerEvent& event,
                                         bool& returnConsumed);
    void delegatePanelTouchSenseEvent(UIWidgets::PAWidget& widget, UIWidgets::HUITouchSenseEvent& event,
                                      bool& returnConsumed);
    void delegatePanelButtonEvent(UIWidgets::PAWidget& widget, UIWidgets::HUIButtonEvent& event,
                                  bool& returnConsumed);
    // modelNo is the index of the binding, not a model address.
    void delegateModelValueChanged(UIWidgets::PAWidget& widget, unsigned int modelNo,
                                   const ModelFramework::IModelData& data, bool& isConsumed);

protected:
    // An override should pass on what it does not handle, or delegates, touch and panel handlers
    // are cut off.
    bool event(QEvent* event) override;
    void connectNotify(const QMetaMethod& signal) override;
    void disconnectNotify(const QMetaMethod& signal) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // A widget without names gives a null string here. Going through parameterName(0) would call
    // J_DBGBRK whenever the property is read before a name is set.
    QString parameterName0() const { return m_ParameterList.isEmpty() ? QString() : m_ParameterList[0]; }
    void setParameterName0(const QString& name) { setParameterName(name, 0, true); }
    void updateUseDelegateBitmap();
    // Brings m_DelegateBits up to date before testing it, so the bits should be read through this
    // and not directly.
    bool delegated(uint32_t bit);
    unsigned deliverValueChange(unsigned index, const ModelFramework::IModelData& data);
    bool synthesiseDoubleClick(QMouseEvent& press);
    bool dispatchPanel(QEvent* event, bool consumed);

    ModelFramework::IModelDataCollection* m_Models = nullptr;
    Expression::IExpressionCollection* m_Expressions = nullptr;
    // Set for this widget alone; null means that the ancestors are asked.
    ModelFramework::IModelDataCollection* m_LocalModels = nullptr;
    Expression::IExpressionCollection* m_LocalExpressions = nullptr;
    // Slot i here belongs to entry i of m_ParameterList. Only setParameterName adds slots, and it
    // grows both together.
    std::vector<ParameterAddressCache> m_Bindings;
    QStringList m_ParameterList;
    uint m_Tag = 0;
    bool m_Touchable = false;
    bool m_Clickable = true;
    bool m_Typeable = true;
    bool m_Editable = false;
    bool m_Debuggable = true;
    QString m_HelpId;
    bool m_Handled = false;
    uint32_t m_DelegateBits = 0;
    // May start as false: a new widget has no connections, which agrees with the zero bits above.
    bool m_ConnectionsChanged = false;
    bool m_ProductDoubleClick = false;
    // Set back to 0 once a double click has been made, so that its second press does not count
    // towards another.
    unsigned m_LastPressTime = 0;
};

} // namespace UIWidgets

#endif
