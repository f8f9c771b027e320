/*
 * Binds widgets to model data by address text and routes events to them. The names in
 * m_ParameterList run parallel to the ParameterAddressCache objects in m_Bindings; new collections
 * are handed down the tree of child widgets and the names are applied again. Model notifications
 * come in through the two dataChanged overloads, are matched to a binding and end in
 * modelValueChanged, which repaints by default. Events enter through event(), which offers many of
 * them to a connected delegate signal first and goes on to the virtual handlers or QWidget when
 * the delegate leaves them unconsumed.
 */
#include "UI/GUIWidget/PAWidget.h"

#include <algorithm>

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>
#include <QTouchEvent>

#include "Expression/IExpressionCollection.h"
#include "ModelFramework/IModelData.h"
#include "ModelFramework/IModelDataCollection.h"
#include "ModelFramework/TempModelData.h"
#include "UI/GUIWidget/GUIClock.h"
#include "UI/GUIWidget/HUIEvent.h"
#include "jlib/jlib_log.h"

namespace UIWidgets {

const QString PAWidget::NullString;

namespace {

#ifndef QT_NO_ACCESSIBILITY
// Qt looks for a widget's accessibility interface class by class, from the
// most derived up, comparing each name with every class it knows; ours are
// found only at QWidget, as the plain widget interface. Each widget is
// asked once, when first shown: a page shows hundreds at once.
QAccessibleInterface* plainWidgetInterface(const QString&, QObject* object)
{
    // Null for an object that is not a PAWidget lets Qt go on to its other factories.
    PAWidget* widget = qobject_cast<PAWidget*>(object);
    return widget != nullptr ? new QAccessibleWidget(widget) : nullptr;
}
#endif

} // namespace

// The QWidget base is built without a parent and the parent is set at the end through this class's
// own setParent, which also takes over the parent's collections. Handing the parent to QWidget
// directly would leave the new widget with null collections.
PAWidget::PAWidget(QWidget* parent) : QWidget(nullptr)
{
#ifndef QT_NO_ACCESSIBILITY
    // The static initialiser runs at the first construction only, so the factory is registered
    // once and before Qt can ask about any PAWidget.
    static const bool installed = [] {
        QAccessible::installFactory(&plainWidgetInterface);
        return true;
    }();
    (void)installed;
#endif
    setAttribute(Qt::WA_AcceptTouchEvents);
    setAttribute(Qt::WA_TouchPadAcceptSingleTouchEvents);
    // Qt does not erase the background before a paint with this attribute, so a paint handler has
    // to cover the whole widget or turn it off with setOpaquePaint(false).
    setAttribute(Qt::WA_OpaquePaintEvent);
    setParent(parent);
}

PAWidget::~PAWidget()
{
    // The bindings need the widget to clear themselves, so this happens here, while the PAWidget
    // part is still whole. Child widgets still exist at this point; QWidget's destructor deletes
    // them later.
    for (ParameterAddressCache& binding : m_Bindings) {
        binding.clear(*this);
    }
}

void PAWidget::setParent(QWidget* parent)
{
    // The collections are taken over before the actual reparenting. A null parent, or one that is
    // not a PAWidget, leaves the present collections in place.
    if (PAWidget* pa = qobject_cast<PAWidget*>(parent)) {
        (void)setCollections(pa->modelDataCollection(), pa->expressionCollection());
    }
    QWidget::setParent(parent);
}

unsigned PAWidget::setCollections(ModelFramework::IModelDataCollection* models,
                                  Expression::IExpressionCollection* expressions)
{
    // An unchanged pair stops the walk here, so the widgets below are not visited and their names
    // are not applied again.
    if (models == m_Models && expressions == m_Expressions) {
        return 0;
    }
    // Stored before anything is bound again, so that whatever asks this widget for its collections
    // during the steps below gets the new pair.
    m_Models = models;
    m_Expressions = expressions;
    // Only direct children that are PAWidgets are reached. One that sits inside a plain QWidget
    // keeps its old collections.
    for (QObject* child : children()) {
        if (PAWidget* pa = qobject_cast<PAWidget*>(child)) {
            (void)pa->setCollections(models, expressions);
        }
    }
    // Passes the stored names to the bindings once more, after the children have done the same. A
    // widget without names returns from there at once, without a repaint.
    setParameterList(m_ParameterList);
    return 0;
}

unsigned PAWidget::setLocalCollections(ModelFramework::IModelDataCollection* models,
                                       Expression::IExpressionCollection* expressions)
{
    // Unlike setCollections, this neither compares with the old pair nor goes down to the
    // children. They find the new pair by walking up when they next ask; only this widget's own
    // names are applied again.
    m_LocalModels = models;
    m_LocalExpressions = expressions;
    setParameterList(m_ParameterList);
    return 0;
}

ModelFramework::IModelDataCollection* PAWidget::localModelDataCollection() const
{
    // The nearest widget with local models wins, starting with this one. The walk ends at the
    // first parent that is not a PAWidget, so local models set above a plain QWidget are not found
    // from below it.
    for (const PAWidget* w = this; w; w = w->parentPAWidget()) {
        if (w->m_LocalModels) {
            return w->m_LocalModels;
        }
    }
    return nullptr;
}

Expression::IExpressionCollection* PAWidget::localExpressionCollection() const
{
    const PAWidget* top = this;
    for (const PAWidget* w = this; w; w = w->parentPAWidget()) {
        if (w->m_LocalExpressions) {
            return w->m_LocalExpressions;
        }
        top = w;
    }
    // With no local collection on the way up, the topmost widget reached supplies its ordinary
    // one. If A holds B and B holds C, a call on C returns A's m_Expressions, even where C's own
    // differs. The model counterpart returns null in this case.
    return top->m_Expressions;
}

void PAWidget::setParameterName(const QString& name, unsigned index, bool repaint)
{
    // A null name leaves the slot as it is, while an empty one goes on and is set. A null entry in
    // a list therefore skips its slot.
    if (name.isNull()) {
        return;
    }
    if (index >= MaxParameters) {
        J_DBGBRK();
        return;
    }
    // Growing may move the bindings in memory, so a reference from binding() must not be kept
    // across this call. Binding slots 0 to 4 in turn reserves 4 places at slot 0, the larger of 1,
    // 0 and 4, and 8 at slot 4, the larger of 5, 8 and 4.
    if (m_Bindings.size() <= index) {
        // Bindings move, so existing handles are neither released nor copied.
        // Widgets bind their slots one after the other: room for a few at
        // once, not a regrowth for each of the first ones.
        if (m_Bindings.capacity() <= index) {
            m_Bindings.reserve(std::max<size_t>({index + 1, 2 * m_Bindings.capacity(), 4}));
            m_ParameterList.reserve(int(m_Bindings.capacity()));
        }
        m_Bindings.resize(index + 1);
        // Keeps the name list at least as long as m_Bindings; parameterName checks its index
        // against the bindings only and then reads the list.
        while (unsigned(m_ParameterList.size()) <= index) {
            // Empty, not null: the name of a slot never set.
            static const QString unset = QStringLiteral("");
            m_ParameterList.append(unset);
        }
    }
    (void)m_Bindings[index].set(*this, name);
    m_ParameterList[int(index)] = name;
    if (repaint) {
        update();
    }
}

void PAWidget::setParameterList(const QStringList& list)
{
    // An empty list changes nothing; it does not clear the bindings. A shorter list likewise
    // leaves the later slots alone: one name given to a widget with three slots replaces slot 0
    // and keeps 1 and 2.
    if (list.isEmpty()) {
        return;
    }
    // setCollections and setLocalCollections pass m_ParameterList itself, which setParameterName
    // writes to. The loop walks a copy so that it never reads the list being changed; Qt shares
    // the data until the first write.
    const QStringList copy = list;
    for (int i = 0; i < copy.size(); ++i) {
        // No repaint for each name: the single update after the loop covers them all.
        setParameterName(copy[i], unsigned(i), false);
    }
    update();
}

QString PAWidget::parameterName(unsigned index) const
{
    if (index >= m_Bindings.size()) {
        J_DBGBRK();
        return NullString;
    }
    return m_ParameterList[int(index)];
}

unsigned PAWidget::refreshAddress(bool repaint)
{
    // This widget's bindings are refreshed before those of the widgets inside it. Their results
    // are dropped, so the 0 returned does not tell whether each address was resolved.
    for (ParameterAddressCache& binding : m_Bindings) {
        (void)binding.refresh(*this);
    }
    refreshChildAddresses(repaint);
    return 0;
}

void PAWidget::refreshChildAddresses(bool repaint)
{
    for (QObject* child : children()) {
        if (PAWidget* pa = qobject_cast<PAWidget*>(child)) {
            (void)pa->refreshAddress(repaint);
        }
    }
    if (repaint) {
        update();
    }
}

ModelFramework::IModelData* PAWidget::modelData(unsigned index) const
{
    // An index out of range quietly gives null here, whereas expression() also calls J_DBGBRK. The
    // value functions below rely on this to treat a slot never bound like one without data.
    return index < m_Bindings.size() ? m_Bindings[index].modelData() : nullptr;
}

Expression::IExpression* PAWidget::expression(unsigned index) const
{
    if (index >= m_Bindings.size()) {
        J_DBGBRK();
        return nullptr;
    }
    return m_Bindings[index].expression();
}

unsigned PAWidget::setExpression(Expression::IExpression* expression, unsigned index, bool repaint)
{
    // Slots are not created here: setParameterName must have made this one first, or the call
    // fails with ERR_OUT_OF_RANGE.
    if (index >= m_Bindings.size()) {
        J_DBGBRK();
        return ERR_OUT_OF_RANGE;
    }
    m_Bindings[index].setExpression(expression);
    if (repaint) {
        update();
    }
    return 0;
}

unsigned PAWidget::modelData(ModelFramework::TempModelData& out, const QString& address) const
{
    return ParameterAddressCache::tempModelData(out, *this, address);
}

unsigned PAWidget::modelData(ModelFramework::TempModelData& out, const unsigned* address, unsigned long size) const
{
    // Results with the top bit set are failures, which is why callers test them against
    // 0x80000000u.
    if (!address || size == 0) {
        return 0x80000000u;
    }
    ModelFramework::IModelData* data = nullptr;
    // A failed lookup is not reported as an error: the output is initialised with null and the
    // call still returns 0. Callers must also ask the output whether it is valid, as modelValue
    // does.
    if (m_Models && (m_Models->getModelData(data, address, size) & 0x80000000u)) {
        data = nullptr;
    }
    (void)out.initialize(data);
    return 0;
}

JVariant PAWidget::modelValue(unsigned index) const
{
    ModelFramework::IModelData* data = modelData(index);
    return data ? data->value(false, nullptr, nullptr) : JVariant();
}

unsigned PAWidget::modelValueUInt(unsigned index) const
{
    const JVariant value = modelValue(index);
    // Without data the result is 0, which cannot be told from a stored 0. Use modelValue and
    // isValid() where the difference matters.
    return value.isValid() ? value.toUInt32() : 0;
}

int PAWidget::modelValueInt(unsigned index) const
{
    const JVariant value = modelValue(index);
    return value.isValid() ? value.toInt32() : 0;
}

unsigned PAWidget::setModelValue(const JVariant& value, unsigned index)
{
    ModelFramework::IModelData* data = modelData(index);
    return data ? data->setValue(value, 0) : 0x80000000u;
}

JVariant PAWidget::modelValue(const QString& address) const
{
    ModelFramework::TempModelData temp;
    // The order matters: the item is asked for only with models present, and its validity is
    // tested only after the lookup went through, since success alone does not mean that an item
    // was found.
    if (!m_Models || (modelData(temp, address) & 0x80000000u) || !temp.isValid()) {
        return JVariant();
    }
    return temp.value(false, nullptr, nullptr);
}

unsigned PAWidget::setModelValue(const QString& address, const JVariant& value)
{
    ModelFramework::TempModelData temp;
    if (!m_Models || (modelData(temp, address) & 0x80000000u) || !temp.isValid()) {
        return 0x80000000u;
    }
    return temp.setValue(value, 0);
}

void PAWidget::setTag(uint tag)
{
    m_Tag = tag;
    update();
}

PAWidget* PAWidget::findChildByTag(unsigned tag, unsigned mask) const
{
    for (QObject* child : children()) {
        PAWidget* pa = qobject_cast<PAWidget*>(child);
        // The mask applies to the child's tag only. Tag 0x1200 with mask 0xFF00 finds a child
        // tagged 0x1234, but asking for 0x1234 with that mask finds nothing. The first match among
        // the direct children wins.
        if (pa && (pa->tag() & mask) == tag) {
            return pa;
        }
    }
    return nullptr;
}

PAWidget* PAWidget::parentPAWidget() const
{
    return qobject_cast<PAWidget*>(parent());
}

void PAWidget::setTypeable(bool on)
{
    m_Typeable = on;
    update();
}

void PAWidget::setEditable(bool on)
{
    m_Editable = on;
    update();
}

void PAWidget::setDebuggable(bool on)
{
    m_Debuggable = on;
    update();
    // Only the children present now are switched; one added later keeps its own setting.
    for (QObject* child : children()) {
        if (PAWidget* pa = qobject_cast<PAWidget*>(child)) {
            pa->setDebuggable(on);
        }
    }
}

bool PAWidget::evaluateParameterAddress(const PAWidget&, QString&) const
{
    return false;
}

void PAWidget::setHandled(bool handled)
{
    if (m_Handled != handled) {
        m_Handled = handled;
        update();
    }
}

unsigned PAWidget::modelValueChanged(unsigned, const ModelFramework::IModelData&)
{
    update();
    return 0;
}

unsigned PAWidget::deliverValueChange(unsigned index, const ModelFramework::IModelData& data)
{
    if (delegated(DelegateModelValue)) {
        // The flag starts as true, so a receiver that leaves it alone has consumed the change. It
        // must set false for modelValueChanged to run as well. The other delegate signals work the
        // same way.
        bool consumed = true;
        emit delegateModelValueChanged(*this, index, data, consumed);
        return consumed ? 0 : modelValueChanged(index, data);
    }
    return modelValueChanged(index, data);
}

unsigned PAWidget::dataChanged(const ModelFramework::IModelData& data, unsigned kind)
{
    // A hidden widget ignores the change, so what it shows has to be read afresh when it appears.
    if (!isVisible() || kind != 1) {
        return 0;
    }
    for (unsigned i = 0; i < m_Bindings.size(); ++i) {
        // Items are compared by identity and the first match ends the search. With slots 0 and 2
        // bound to the same item, only index 0 is reported.
        if (m_Bindings[i].modelData() == &data) {
            return deliverValueChange(i, data);
        }
    }
    return 0;
}

unsigned PAWidget::dataChanged(const ModelFramework::IModelDataCollection& collection, const unsigned* address,
                               size_t size, unsigned)
{
    if (!isVisible()) {
        return 0;
    }
    if (!address || size == 0) {
        return ERR_OUT_OF_RANGE;
    }
    unsigned result = 0;
    for (unsigned i = 0; i < m_Bindings.size(); ++i) {
        const std::vector<unsigned>& number = m_Bindings[i].numAddress();
        // Bindings without a numeric address cannot match and are passed over before data() is
        // used.
        if (number.empty() || !collection.isEqualNode(number.data(), address)) {
            continue;
        }
        ModelFramework::IModelData* data = nullptr;
        // The notifying model hands out items; its interface is not const for that.
        const unsigned rc =
            const_cast<ModelFramework::IModelDataCollection&>(collection).getModelData(data, address, size);
        if ((rc & 0x80000000u) || !data) {
            // A failed lookup does not end the search: the code is kept and returned only if no
            // later binding delivers. A null item without an error code counts as a failure too.
            result = (rc & 0x80000000u) ? rc : 0x80000000u;
            continue;
        }
        // The item got from getModelData is released right after delivery, so a receiver must not
        // keep the reference beyond the call.
        result = deliverValueChange(i, *data);
        (void)data->release();
        return result;
    }
    return result;
}

bool PAWidget::delegated(uint32_t bit)
{
    // Read where it counts, not on every event: widgets get connected
    // between the many events of their making.
    updateUseDelegateBitmap();
    return (m_DelegateBits & bit) != 0;
}

void PAWidget::updateUseDelegateBitmap()
{
    if (!m_ConnectionsChanged) {
        return;
    }
    m_ConnectionsChanged = false;
    struct Entry {
        QMetaMethod signal;
        uint32_t bit;
    };
    // The signals' meta methods are looked up once: every widget asks after
    // its connections change.
    static const Entry entries[] = {
        {QMetaMethod::fromSignal(&PAWidget::delegatePaintEvent), DelegatePaint},
        {QMetaMethod::fromSignal(&PAWidget::delegateMouseEvent), DelegateMouse},
        {QMetaMethod::fromSignal(&PAWidget::delegateTouchEvent), DelegateTouch},
        {QMetaMethod::fromSignal(&PAWidget::delegateKeyEvent), DelegateKey},
        {QMetaMethod::fromSignal(&PAWidget::delegateFocusEvent), DelegateFocus},
        {QMetaMethod::fromSignal(&PAWidget::delegatePanelEncoderEvent), DelegatePanelEncoder},
        {QMetaMethod::fromSignal(&PAWidget::delegatePanelPotentiometerEvent), DelegatePanelPotentiometer},
        {QMetaMethod::fromSignal(&PAWidget::delegatePanelTouchSenseEvent), DelegatePanelTouchSense},
        {QMetaMethod::fromSignal(&PAWidget::delegatePanelButtonEvent), DelegatePanelButton},
        {QMetaMethod::fromSignal(&PAWidget::delegateModelValueChanged), DelegateModelValue},
    };
    for (const Entry& e : entries) {
        if (isSignalConnected(e.signal)) {
            m_DelegateBits |= e.bit;
        } else {
            // Clearing matters as much as setting. A bit left over after the last receiver is gone
            // would let event() preset an event as consumed with nobody to answer, and the
            // widget's own handlers would no longer run.
            m_DelegateBits &= ~e.bit;
        }
    }
}

void PAWidget::connectNotify(const QMetaMethod&)
{
    // Only a mark, for whichever signal was connected; the scan waits for delegated(). An override
    // in a subclass has to call this one, or the delegate bits go stale.
    m_ConnectionsChanged = true;
}

void PAWidget::disconnectNotify(const QMetaMethod&)
{
    m_ConnectionsChanged = true;
}

bool PAWidget::synthesiseDoubleClick(QMouseEvent& press)
{
    const unsigned now = GUIClock::now();
    // The unsigned difference stays right when the clock wraps: a last press at 0xFFFFFFF6 and a
    // new one at 5 are 15 apart.
    if (now - m_LastPressTime < unsigned(QApplication::doubleClickInterval())) {
        QMouseEvent dbl(QEvent::MouseButtonDblClick, press.localPos(), press.windowPos(), press.screenPos(),
                        press.button(), press.buttons(), press.modifiers());
        // Forgotten before the event is sent, so that a third quick press starts a new pair
        // instead of making another double click.
        m_LastPressTime = 0;
        // This comes back through event() as a double click, not a press, so it is not synthesised
        // again and still reaches the delegate or the widget's handler.
        QApplication::sendEvent(this, &dbl);
        return true;
    }
    m_LastPressTime = now;
    return false;
}

bool PAWidget::dispatchPanel(QEvent* e, bool consumed)
{
    const QEvent::Type t = e->type();
    if (t == HUIEncoderEvent::EncoderTick) {
        HUIEncoderEvent& ev = static_cast<HUIEncoderEvent&>(*e);
        if (delegated(DelegatePanelEncoder)) {
            consumed = true;
            emit delegatePanelEncoderEvent(*this, ev, consumed);
        }
        // The widget's own handler runs only if the delegate left the tick unconsumed.
        return consumed || panelEncoderTick(&ev);
    }
    if (t == HUIPotentiometerEvent::PotentiometerEvent) {
        HUIPotentiometerEvent& ev = static_cast<HUIPotentiometerEvent&>(*e);
        if (delegated(DelegatePanelPotentiometer)) {
            consumed = true;
            emit delegatePanelPotentiometerEvent(*this, ev, consumed);
        }
        return consumed || panelPotentiometerChange(&ev);
    }
    if (t == HUITouchSenseEvent::TouchSenseEvent || t == HUITouchSenseEvent::TouchSenseTimeOutEvent) {
        HUITouchSenseEvent& ev = static_cast<HUITouchSenseEvent&>(*e);
        if (delegated(DelegatePanelTouchSense)) {
            consumed = true;
            emit delegatePanelTouchSenseEvent(*this, ev, consumed);
        }
        if (consumed) {
            return true;
        }
        return t == HUITouchSenseEvent::TouchSenseEvent ? panelTouchSense(&ev) : panelTouchSenseTimeout(&ev);
    }
    // Whatever isPanelType accepts and no branch above took is cast to a button event. A new kind
    // of panel event needs its own branch before this line.
    HUIButtonEvent& ev = static_cast<HUIButtonEvent&>(*e);
    if (delegated(DelegatePanelButton)) {
        consumed = true;
        emit delegatePanelButtonEvent(*this, ev, consumed);
    }
    if (consumed) {
        return true;
    }
    if (t == HUIButtonEvent::ButtonPress) {
        return panelButtonPress(&ev);
    }
    if (t == HUIButtonEvent::ButtonHold) {
        return panelButtonHold(&ev);
    }
    if (t == HUIButtonEvent::ButtonRepeat) {
        return panelButtonRepeat(&ev);
    }
    return panelButtonRelease(&ev);
}

bool PAWidget::event(QEvent* e)
{
    if (!e) {
        return false;
    }
    bool consumed = false;
    const QEvent::Type t = e->type();
    // Panel events are settled completely here and do not reach QWidget::event, even when nobody
    // handles them.
    if (HUIEvent::isPanelType(t)) {
        return dispatchPanel(e, false);
    }
    switch (t) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
        if (!m_Clickable) {
            // Ignoring the event while returning true keeps it from this widget's handlers and
            // still lets Qt offer it to the parent. Key events below are treated the same way when
            // typing is off.
            e->ignore();
            consumed = true;
            break;
        }
        // When a press completes a double click, the press itself goes no further: delegate and
        // handlers see only the double click sent in its place.
        if (m_ProductDoubleClick && t == QEvent::MouseButtonPress &&
            synthesiseDoubleClick(static_cast<QMouseEvent&>(*e))) {
            return true;
        }
        if (delegated(DelegateMouse)) {
            consumed = true;
            emit delegateMouseEvent(*this, static_cast<QMouseEvent&>(*e), consumed);
        }
        break;
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        if (!m_Typeable) {
            e->ignore();
            consumed = true;
        } else if (delegated(DelegateKey)) {
            consumed = true;
            emit delegateKeyEvent(*this, static_cast<QKeyEvent&>(*e), consumed);
        }
        break;
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        if (delegated(DelegateFocus)) {
            consumed = true;
            emit delegateFocusEvent(*this, static_cast<QFocusEvent&>(*e), consumed);
        }
        break;
    case QEvent::Paint:
        if (delegated(DelegatePaint)) {
            consumed = true;
            emit delegatePaintEvent(*this, static_cast<QPaintEvent&>(*e), consumed);
        }
        break;
    case QEvent::DynamicPropertyChange:
        update();
        consumed = true;
        break;
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        if (delegated(DelegateTouch)) {
            consumed = true;
            emit delegateTouchEvent(*this, static_cast<QTouchEvent&>(*e), consumed);
        }
        break;
    default:
        break;
    }
    if (consumed) {
        return true;
    }
    if (t == QEvent::Paint) {
        paintEvent(static_cast<QPaintEvent*>(e));
        return true;
    }
    if (t == QEvent::TouchBegin || t == QEvent::TouchUpdate || t == QEvent::TouchEnd) {
        // A handler accepts the touch it follows; without that Qt would drop
        // the rest of the touch and turn it into mouse events.
        e->ignore();
        QTouchEvent* touch = static_cast<QTouchEvent*>(e);
        if (t == QEvent::TouchBegin) {
            touchBeginEvent(touch);
        } else if (t == QEvent::TouchUpdate) {
            touchUpdateEvent(touch);
        } else {
            touchEndEvent(touch);
        }
        // The handler's answer is saved because QWidget::event may change the accepted flag; it is
        // put back afterwards.
        const bool taken = e->isAccepted();
        const bool handled = QWidget::event(e);
        if (taken) {
            e->accept();
            return true;
        }
        return handled;
    }
    return QWidget::event(e);
}

void PAWidget::paintEvent(QPaintEvent*)
{
    if (!m_Debuggable) {
        return;
    }
    QPainter painter(this);
    // A one pixel outline reaches one pixel beyond the rectangle's width and height. In a viewport
    // of 100 by 50 the rectangle is 99 by 49, which keeps the right and bottom edges visible.
    const QRect r = painter.viewport().adjusted(0, 0, -1, -1);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::black);
    painter.drawRect(r);
    painter.setPen(Qt::yellow);
    painter.drawText(r, Qt::AlignCenter, objectName());
}

} // namespace UIWidgets
