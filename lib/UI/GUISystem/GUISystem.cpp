/*
 * Opens, closes, refreshes and notifies the views of a GUI made of courses, which hold layers,
 * each showing at most one view at a time. Requests arrive as events: the send functions build one
 * and post or send it, and event() unpacks it, runs the operation and stores the result in it. A
 * view name leads to its holder, the holder's info to a layer name, and that to the course
 * containing the layer, so courses and holders must be added before a view can open. Failed course
 * and layer lookups return null objects to test with isNull(), while viewHolder() returns a null
 * pointer. Panel input is routed to this object, the views or the focused widget.
 */
#include "UI/GUISystem/GUISystem.h"

#include <new>

#include <QCoreApplication>
#include <QWidget>

#include "UI/GUISystem/GUIEvent.h"
#include "UI/GUISystem/View.h"
#include "UI/GUISystem/ViewCourse.h"
#include "UI/GUISystem/ViewHolder.h"
#include "UI/GUISystem/ViewLayer.h"
#include "UI/GUIWidget/HUIEvent.h"
#include "jlib/jlib_log.h"

namespace UIWidgets {

namespace {
// Option key under which openView() tells the new view which view it replaces.
const char* const kOldViewName = "_OldViewName";
}

// As a child of the application object, a system still alive when that object is destroyed is
// deleted with it.
GUISystem::GUISystem(ModelFramework::IModelDataCollection& models, Expression::IExpressionCollection& expressions)
    : QObject(QCoreApplication::instance()), m_Models(&models), m_Expressions(&expressions)
{
    setObjectName(QStringLiteral("GUISystem"));
}

// Takes both forms of a request and uses one. A posted request returns 0 before the operation has
// run, so its failure cannot reach the caller.
jerr_t GUISystem::request(GUIEvent* posted, GUIEvent& immediate, bool post)
{
    if (post) {
        if (posted) {
            // The event queue takes ownership and deletes the event after delivery, so it has to
            // come from the heap.
            QCoreApplication::postEvent(this, posted, Qt::NormalEventPriority);
        }
        return 0;
    }
    // Sent at once, the request reports what the operation did.
    (void)QCoreApplication::sendEvent(this, &immediate);
    return immediate.result();
}

jerr_t GUISystem::sendOpenViewEvent(const QString& viewName, const QMap<QString, QVariant>& options, bool post)
{
    // The stack event serves the immediate case, where sendEvent() returns before it goes out of
    // scope. The heap copy is made only for posting.
    GUIOpenViewEvent now(viewName, options);
    return request(post ? new (std::nothrow) GUIOpenViewEvent(viewName, options) : nullptr, now, post);
}

jerr_t GUISystem::sendRefreshViewEvent(const QString& viewName, bool post)
{
    GUIRefreshViewEvent now(viewName);
    return request(post ? new (std::nothrow) GUIRefreshViewEvent(viewName) : nullptr, now, post);
}

jerr_t GUISystem::sendCloseViewEvent(const QString& layerName, const QString& viewName, bool post)
{
    GUICloseViewEvent now(layerName, viewName);
    return request(post ? new (std::nothrow) GUICloseViewEvent(layerName, viewName) : nullptr, now, post);
}

jerr_t GUISystem::sendNotificationEvent(const QMap<QString, QVariant>& informations, const QString& layerName,
                                        const QString& viewName, bool post)
{
    GUINotificationEvent now(informations, layerName, viewName);
    return request(post ? new (std::nothrow) GUINotificationEvent(informations, layerName, viewName) : nullptr, now,
                   post);
}

jerr_t GUISystem::getComponent(UIComponents::IUIComponent*& component, const QString& name) const
{
    // Cleared first, so the caller holds null and not an old pointer when the name is unknown.
    component = nullptr;
    auto found = m_Components.find(name);
    if (found == m_Components.end()) {
        return 0x80000000u;
    }
    component = found.value();
    return 0;
}

QVariant GUISystem::getCondition(const QString&, bool*) const
{
    return QVariant();
}

// An index out of range yields the null course, so callers get a valid reference in either case.
ViewCourse& GUISystem::viewCourse(unsigned index) const
{
    if (index < unsigned(m_Courses.size()) && m_Courses[int(index)]) {
        return *m_Courses[int(index)];
    }
    return NullViewCourse::getInstance();
}

ViewCourse& GUISystem::viewCourse(const QString& name) const
{
    for (ViewCourse* course : m_Courses) {
        if (course->courseName() == name) {
            return *course;
        }
    }
    return NullViewCourse::getInstance();
}

ViewLayer& GUISystem::viewLayer(const QString& layerName) const
{
    for (ViewCourse* course : m_Courses) {
        ViewLayer& layer = course->layer(layerName);
        // A course answers an unknown name with a null layer, so the search goes on until a course
        // has a real one. If two courses use the same layer name, the one added first wins.
        if (!layer.isNull()) {
            return layer;
        }
    }
    return NullViewLayer::getInstance();
}

ViewCourse& GUISystem::layerToCourse(const QString& layerName) const
{
    for (ViewCourse* course : m_Courses) {
        if (course->contains(layerName)) {
            return *course;
        }
    }
    return NullViewCourse::getInstance();
}

ViewCourse& GUISystem::viewToCourse(const QString& viewName) const
{
    ViewHolder* holder = viewHolder(viewName);
    // The layer name comes from the view's own info, so the course is found even while the view is
    // closed.
    return holder ? layerToCourse(holder->viewInfo().getLayerName()) : NullViewCourse::getInstance();
}

ViewLayer& GUISystem::viewToLayer(const QString& viewName) const
{
    ViewHolder* holder = viewHolder(viewName);
    return holder ? viewLayer(holder->viewInfo().getLayerName()) : NullViewLayer::getInstance();
}

ViewHolder* GUISystem::viewHolder(const QString& viewName) const
{
    return m_Holders.value(viewName, nullptr);
}

// Keeps the address, not a copy. The order of adding matters: it sets the index used by
// viewCourse() and by panel ids, and the order in which layers are searched.
jerr_t GUISystem::addCourse(ViewCourse& course)
{
    if (m_Courses.contains(&course)) {
        return 0x80000000u;
    }
    m_Courses.append(&course);
    return 0;
}

jerr_t GUISystem::addViewHolder(ViewHolder* holder)
{
    if (!holder) {
        return 0x80000000u;
    }
    // Entered before initialize(), which can therefore already look the holder up through the
    // system. The entry stays when initialize() fails, and a holder of the same view name is
    // replaced.
    m_Holders[holder->viewInfo().getViewName()] = holder;
    return holder->initialize(*this);
}

jerr_t GUISystem::registComponent(UIComponents::IUIComponent& component, const QString& name)
{
    if (m_Components.contains(name)) {
        return 0x80000000u;
    }
    m_Components[name] = &component;
    return 0;
}

ViewHolder* GUISystem::viewOnLayer(const QString& layerName) const
{
    ViewLayer& layer = viewLayer(layerName);
    return layer.isNull() ? nullptr : viewHolder(layer.currentViewName());
}

// Raises the current views in layer list order, so the last layer ends on top: with layers A, B
// and C, raising A's view, then B's, then C's leaves C's in front.
jerr_t GUISystem::sortAllViewOrder(ViewCourse& course)
{
    if (course.isNull() || !course.rootWidget()) {
        J_DBGBRK();
        return 0x80000000u;
    }
    QWidget* root = course.rootWidget();
    // Updates are held back so that the intermediate stacking orders are not painted.
    root->setUpdatesEnabled(false);
    for (ViewLayer* layer : course.layerList()) {
        ViewHolder* holder = viewHolder(layer->currentViewName());
        if (layer->isUsed() && holder && holder->view()) {
            holder->view()->raise();
        }
    }
    root->setUpdatesEnabled(true);
    return 0;
}

// Puts a view on its layer in a fixed order: check, create the instance, close the old view, claim
// the layer, place, sort, open. Where the old view is closed depends on whether the same view is
// being reopened.
jerr_t GUISystem::openView(const QString& viewName, const QMap<QString, QVariant>& givenOptions)
{
    // Copied because the name of the replaced view is added below.
    QMap<QString, QVariant> options = givenOptions;
    ViewCourse& course = viewToCourse(viewName);
    ViewLayer& layer = viewToLayer(viewName);
    ViewHolder* holder = viewHolder(viewName);
    if (course.isNull() || layer.isNull() || !holder) {
        return 0x80000000u;
    }
    const bool replacing = layer.isUsed();
    if (replacing) {
        options[kOldViewName] = layer.currentViewName();
    }
    // Everything that can refuse the new view is asked before the old one goes,
    // so a refused open leaves the layer as it was.
    if (!holder->canOpen(options)) {
        return 0x80000000u;
    }
    // A view reopened on its own layer shares one holder with its old self. It is closed before
    // getViewInstance(), since a later close through that holder would hit the instance meant to
    // be opened.
    const bool reopening = replacing && layer.currentViewName() == viewName;
    if (reopening && isError(closeView(layer.layerName(), QString()))) {
        return 0x80000000u;
    }
    // Remembered to tell whether getViewInstance() creates a new view or keeps the existing one.
    View* previous = holder->view();
    if (isError(holder->getViewInstance())) {
        J_DBGBRK();
        return 0x80000000u;
    }
    // A different old view is closed only once the new instance exists, so a failed creation
    // leaves it on screen.
    if (replacing && !reopening && isError(closeView(layer.layerName(), QString()))) {
        // Deletes only an instance made by this call; one that was there before stays with its
        // holder.
        if (holder->view() != previous) {
            delete holder->view();
        }
        return 0x80000000u;
    }
    (void)layer.setViewName(viewName);
    // The layer already carries the new name, so sortAllViewOrder() finds the new view and raises
    // it at its layer's place in the order.
    QRect rect;
    (void)layer.calcViewGeometry(rect, holder->viewOriginalSize());
    (void)sortAllViewOrder(course);
    if (isError(holder->openView(rect, options))) {
        // A view that did not open is not the layer's: the next open must
        // not try to close it.
        (void)layer.clearViewName();
        return 0x80000000u;
    }
    (void)viewOpened(layer.layerName(), viewName);
    return 0;
}

// Closes the view on a layer together with the layers below it in the hierarchy. An empty view
// name means the current view; any other name must match it, so a late request cannot close a
// successor.
jerr_t GUISystem::closeView(const QString& layerName, const QString& viewName)
{
    ViewLayer& layer = viewLayer(layerName);
    if (layer.isNull()) {
        return 0x80000000u;
    }
    // Closing an empty layer counts as success, which lets callers close without checking first.
    if (!layer.isUsed()) {
        return 0;
    }
    const QString target = viewName.isEmpty() ? layer.currentViewName() : viewName;
    if (target != layer.currentViewName()) {
        return 0x80000000u;
    }
    ViewHolder* holder = viewHolder(target);
    ViewCourse& course = layerToCourse(layerName);
    // canClose() is asked before any child is closed, so a refusal leaves the children open.
    if (!holder || course.isNull() || !holder->canClose()) {
        return 0x80000000u;
    }
    QStringList children;
    (void)course.childLayers(children, layerName);
    // If the list cannot be made, no child is closed and the view itself still is.
    if (!isError(getCloseLayerList(children, layerName))) {
        jerr_t combined = 0;
        for (const QString& child : children) {
            // Each child is tried even after one fails, and the OR keeps the error: 0x80000000
            // followed by 0 is still 0x80000000. Children that did close stay closed although the
            // parent then remains open.
            combined |= closeView(child, QString());
        }
        if (isError(combined)) {
            J_DBGBRK();
            return 0x80000000u;
        }
    }
    // The layer gives up the name only after the holder has closed, so a failed close leaves the
    // layer marked as used.
    if (isError(holder->closeView())) {
        return 0x80000000u;
    }
    (void)layer.clearViewName();
    (void)viewClosed(layerName, target);
    return 0;
}

jerr_t GUISystem::refreshView(const QString& viewName)
{
    jerr_t combined = 0;
    // Tests for null, not empty: QString() refreshes all used layers, while a non-null empty
    // string is looked up as a view name.
    if (viewName.isNull()) {
        for (ViewCourse* course : m_Courses) {
            for (ViewLayer* layer : course->layerList()) {
                ViewHolder* holder = layer->isUsed() ? viewHolder(layer->currentViewName()) : nullptr;
                if (holder) {
                    combined |= holder->refreshView();
                }
            }
        }
    } else {
        ViewLayer& layer = viewToLayer(viewName);
        if (layer.isNull()) {
            return 0x80000000u;
        }
        // A known view that is not the current one on its layer needs no refresh, and the call
        // returns 0. An unknown view has already been refused above.
        if (layer.currentViewName() == viewName) {
            ViewHolder* holder = viewHolder(viewName);
            combined |= holder ? holder->refreshView() : 0x80000000u;
        }
    }
    return isError(combined) ? 0x80000000u : 0;
}

jerr_t GUISystem::notification(const QMap<QString, QVariant>& informations, const QString& layerName,
                               const QString& viewName)
{
    ViewCourse& course = layerToCourse(layerName);
    // Without a known layer the notification is a broadcast. The views' own results are dropped
    // and the call succeeds even if no view is open.
    if (course.isNull()) {
        for (ViewCourse* c : m_Courses) {
            for (ViewLayer* layer : c->layerList()) {
                ViewHolder* holder = layer->isUsed() ? viewHolder(layer->currentViewName()) : nullptr;
                if (holder) {
                    (void)holder->notification(informations);
                }
            }
        }
        return 0;
    }
    ViewLayer& layer = course.layer(layerName);
    if (!layer.isUsed()) {
        return 0x80000000u;
    }
    // A given view name must be the one showing, so a message for a replaced view does not reach
    // its successor.
    if (!viewName.isEmpty() && viewName != layer.currentViewName()) {
        return 0x80000000u;
    }
    ViewHolder* holder = viewHolder(layer.currentViewName());
    return holder ? holder->notification(informations) : 0x80000000u;
}

bool GUISystem::ownPanelHandler(QEvent* e)
{
    const QEvent::Type t = e->type();
    if (t == HUIEncoderEvent::EncoderTick) {
        return panelEncoderTick(static_cast<HUIEncoderEvent*>(e));
    }
    if (t == HUIPotentiometerEvent::PotentiometerEvent) {
        return panelPotentiometerChange(static_cast<HUIPotentiometerEvent*>(e));
    }
    if (t == HUITouchSenseEvent::TouchSenseEvent) {
        return panelTouchSense(static_cast<HUITouchSenseEvent*>(e));
    }
    if (t == HUITouchSenseEvent::TouchSenseTimeOutEvent) {
        return panelTouchSenseTimeout(static_cast<HUITouchSenseEvent*>(e));
    }
    // What is left is taken to be a button event, with release as the fallback. This holds only
    // because event() passes on just the types HUIEvent::isPanelType() accepts; a new panel type
    // needs its own branch above.
    HUIButtonEvent* button = static_cast<HUIButtonEvent*>(e);
    if (t == HUIButtonEvent::ButtonPress) {
        return panelButtonPress(button);
    }
    if (t == HUIButtonEvent::ButtonHold) {
        return panelButtonHold(button);
    }
    if (t == HUIButtonEvent::ButtonRepeat) {
        return panelButtonRepeat(button);
    }
    return panelButtonRelease(button);
}

bool GUISystem::routePanelEvent(QEvent* e)
{
    const PanelId& id = static_cast<HUIEvent*>(e)->panelId();
    // An index out of range gives null, which routes 1 and 2 check; route 0 needs no course.
    ViewCourse* course = id.courseIndex() < unsigned(m_Courses.size()) ? m_Courses[int(id.courseIndex())] : nullptr;
    switch (id.route()) {
    case 0:
        return ownPanelHandler(e);
    case 1:
        if (course) {
            const QList<ViewLayer*>& layers = course->layerList();
            // Walks the layers from last to first, the reverse of the raising order, so the
            // topmost view is asked first. With three layers the order is 2, 1, 0, and the first
            // view that handles the event ends the walk.
            for (int i = layers.size() - 1; i >= 0; --i) {
                ViewHolder* holder = layers[i]->isUsed() ? viewHolder(layers[i]->currentViewName()) : nullptr;
                if (holder && holder->view() && QCoreApplication::sendEvent(holder->view(), e)) {
                    return true;
                }
            }
        }
        break;
    case 2:
        if (course && course->rootWidget() && course->rootWidget()->focusWidget()) {
            // The focused widget's answer is final: an event it does not handle is not offered to
            // anything else here.
            return QCoreApplication::sendEvent(course->rootWidget()->focusWidget(), e);
        }
        break;
    default:
        break;
    }
    // Reached when the route is unknown, its target is missing or no view took the event.
    return QObject::event(e);
}

bool GUISystem::event(QEvent* e)
{
    if (!e) {
        return false;
    }
    // Once finalized, requests are no longer carried out and their result keeps its initial value.
    if (m_Finalized) {
        return QObject::event(e);
    }
    const QEvent::Type t = e->type();
    // Reported as handled without any action, so these events go no further.
    if (t == HUITouchPanelEvent::PATouchPanel) {
        return true;
    }
    if (t == GUIOpenViewEvent::EventTypeOpenView) {
        GUIOpenViewEvent* ev = static_cast<GUIOpenViewEvent*>(e);
        // The return value only says that the event was handled; whether the operation worked is
        // in the event's result.
        ev->setResult(openView(ev->viewName(), ev->options()));
        return true;
    }
    if (t == GUIRefreshViewEvent::EventTypeRefreshView) {
        GUIRefreshViewEvent* ev = static_cast<GUIRefreshViewEvent*>(e);
        ev->setResult(refreshView(ev->viewName()));
        return true;
    }
    if (t == GUICloseViewEvent::EventTypeCloseView) {
        GUICloseViewEvent* ev = static_cast<GUICloseViewEvent*>(e);
        ev->setResult(closeView(ev->layerName(), ev->viewName()));
        return true;
    }
    if (t == GUINotificationEvent::EventTypeNotification) {
        GUINotificationEvent* ev = static_cast<GUINotificationEvent*>(e);
        ev->setResult(notification(ev->informations(), ev->layerName(), ev->viewName()));
        return true;
    }
    // Asked after the four requests, whose types are registered at run time and carry no panel id.
    if (HUIEvent::isPanelType(t)) {
        return routePanelEvent(e);
    }
    return QObject::event(e);
}

} // namespace UIWidgets
