/*
 * Opens, refreshes, closes and notifies named views, either at once in the caller's thread or
 * later by way of a queue. initialize() comes first, as the send methods refuse work without a
 * model collection. A queued request becomes an event on the heap: post() hands it to m_Queue, and
 * onReceiveHUIEvent() takes it out, lets runEvent() call the matching view method and deletes it.
 * The view methods find a ViewHolder by name in m_Holders. finalize() frees the timers, the
 * waiting events and the holders.
 */
#include "UI/HUISystem/hui_HUISystem.h"

#include "jlib/jlib_log.h"

namespace HUISYSTEM {

HUISystem::HUISystem() : HUIObject(nullptr), m_pTimers(nullptr)
{
    setShownFlag(false);
}

HUISystem::~HUISystem()
{
    (void)finalize();
}

unsigned int HUISystem::run()
{
    if (m_pTimers != nullptr) {
        (void)m_pTimers->run();
    }
    return RES_NONE;
}

// Call finalize() before initialising again, because m_pTimers is simply overwritten. A queue
// failure does not stop the setup; it is returned at the end.
unsigned int HUISystem::initialize(PNLMutex& mutex, unsigned int queueCapacity, IHUIEventObserver& observer,
                                   ModelFramework::IModelDataCollection& models,
                                   Expression::IExpressionCollection& expressions)
{
    const unsigned int queued = m_Queue.initialize(mutex, queueCapacity, observer);
    // No children yet: the collections are set directly.
    (void)HUIObject::setCollections(&models, &expressions);
    m_pTimers = new (std::nothrow) TimerManager();
    if (m_pTimers == nullptr) {
        return ERR_GENERAL;
    }
    (void)m_pTimers->initialize();
    return queued;
}

unsigned int HUISystem::finalize()
{
    // m_pTimers marks whether there is anything to tear down, so the destructor's call after an
    // explicit finalize() ends here.
    if (m_pTimers == nullptr) {
        return ERR_GENERAL;
    }
    (void)m_pTimers->release();
    delete m_pTimers;
    // Set to null before the views are deleted, so that timerManager() cannot give a view's
    // destructor a freed manager.
    m_pTimers = nullptr;
    while (!m_Queue.isEmpty()) {
        delete m_Queue.receive();
    }
    std::map<HUIString, ViewHolder*> holders;
    // With the map emptied first, a lookup made while a view is being destroyed finds nothing
    // instead of a deleted holder.
    holders.swap(m_Holders);
    for (auto& entry : holders) {
        delete entry.second;
    }
    (void)HUIObject::setCollections(nullptr, nullptr);
    return RES_NONE;
}

// Takes ownership of the event: it is deleted here when the queue refuses it, so callers must not
// touch it afterwards.
unsigned int HUISystem::post(HUIEvent* event)
{
    const unsigned int result = m_Queue.send(event);
    if (isFailure(result)) {
        delete event;
    }
    return result;
}

unsigned int HUISystem::sendOpenViewEvent(const HUIString& viewName, const HUIOptions& options, bool queued)
{
    if (!isInitialized()) {
        return ERR_GENERAL;
    }
    // An unqueued request runs right here and returns the result of openView(), so it belongs on
    // the panel thread. A queued one reports only whether the queue took the event.
    if (!queued) {
        return openView(viewName, options);
    }
    return post(new (std::nothrow) HUIOpenViewEvent(viewName, options));
}

unsigned int HUISystem::sendRefreshViewEvent(const HUIString& viewName, bool queued)
{
    if (!isInitialized()) {
        return ERR_GENERAL;
    }
    if (!queued) {
        return refreshView(viewName);
    }
    return post(new (std::nothrow) HUIRefreshViewEvent(viewName));
}

unsigned int HUISystem::sendCloseViewEvent(const HUIString& viewName, bool queued)
{
    if (!isInitialized()) {
        return ERR_GENERAL;
    }
    if (!queued) {
        return closeView(viewName);
    }
    return post(new (std::nothrow) HUICloseViewEvent(viewName));
}

unsigned int HUISystem::sendNotificationEvent(const HUIOptions& informations, const HUIString& viewName,
                                              bool queued)
{
    if (!isInitialized()) {
        return ERR_GENERAL;
    }
    if (!queued) {
        return notification(informations, viewName);
    }
    return post(new (std::nothrow) HUINotificationEvent(informations, viewName));
}

unsigned int HUISystem::sendDispMessageEvent(unsigned int, const std::vector<HUIString>&)
{
    return isInitialized() ? RES_NONE : ERR_GENERAL;
}

unsigned int HUISystem::onReceiveHUIEvent()
{
    if (!isInitialized()) {
        return ERR_GENERAL;
    }
    unsigned int all = RES_NONE;
    // Runs until the queue is empty, so an event posted by a handler meanwhile is handled in the
    // same call.
    while (!m_Queue.isEmpty()) {
        const HUIEvent* event = m_Queue.receive();
        all |= runEvent(event);
        delete event;
    }
    return isFailure(all) ? ERR_GENERAL : RES_NONE;
}

// Borrows the event; the caller deletes it. Every path returns RES_NONE, so a failed view
// operation does not show in the result of onReceiveHUIEvent().
unsigned int HUISystem::runEvent(const HUIEvent* event)
{
    if (event == nullptr) {
        return RES_NONE;
    }
    switch (event->type()) {
    case HUIEvent::OPEN_VIEW:
    case HUIEvent::OPEN_VIEW_ALIAS: {
        const HUIOpenViewEvent* open = dynamic_cast<const HUIOpenViewEvent*>(event);
        if (open != nullptr) {
            (void)openView(open->viewName(), open->options());
        }
        break;
    }
    case HUIEvent::REFRESH_VIEW: {
        const HUIRefreshViewEvent* refresh = dynamic_cast<const HUIRefreshViewEvent*>(event);
        if (refresh != nullptr) {
            (void)refreshView(refresh->viewName());
        }
        break;
    }
    case HUIEvent::CLOSE_VIEW: {
        const HUICloseViewEvent* close = dynamic_cast<const HUICloseViewEvent*>(event);
        if (close != nullptr) {
            (void)closeView(close->viewName());
        }
        break;
    }
    case HUIEvent::NOTIFICATION: {
        const HUINotificationEvent* note = dynamic_cast<const HUINotificationEvent*>(event);
        if (note != nullptr) {
            (void)notification(note->informations(), note->viewName());
        }
        break;
    }
    default:
        break;
    }
    return RES_NONE;
}

unsigned int HUISystem::openView(const HUIString& viewName, const HUIOptions& options)
{
    // The view gets a copy, so a change to the caller's map during opening does not reach it.
    const HUIOptions copy = options;
    ViewHolder* holder = viewHolder(viewName);
    if (holder == nullptr || !holder->canOpen(copy)) {
        return ERR_GENERAL;
    }
    // Creates the view on its first opening, or again after a close that destroyed it; otherwise
    // the existing one is reused.
    if (isFailure(holder->getViewInstance())) {
        jlib_cfg_dbgbrk("lib/UI/HUISystem/hui_HUISystem", __LINE__);
        return ERR_GENERAL;
    }
    return isFailure(holder->openView(copy)) ? ERR_GENERAL : RES_NONE;
}

unsigned int HUISystem::refreshView(const HUIString& viewName)
{
    unsigned int all = RES_NONE;
    // An empty name means every view. Results are ORed, so one failure does not stop the rest, but
    // a holder without an instance answers ERR_GENERAL and makes the total a failure. An unknown
    // name is no error here, unlike in openView().
    if (viewName.isEmpty()) {
        for (auto& entry : m_Holders) {
            all |= entry.second->refreshView();
        }
    } else if (ViewHolder* holder = viewHolder(viewName)) {
        all |= holder->refreshView();
    }
    return isFailure(all) ? ERR_GENERAL : RES_NONE;
}

unsigned int HUISystem::closeView(const HUIString& viewName)
{
    unsigned int all = RES_NONE;
    // A view that refuses by canClose() stays open and counts as a failure; the others are still
    // closed.
    auto closeOne = [&all](ViewHolder& holder) { all |= holder.canClose() ? holder.closeView() : ERR_GENERAL; };
    if (viewName.isEmpty()) {
        for (auto& entry : m_Holders) {
            closeOne(*entry.second);
        }
    } else if (ViewHolder* holder = viewHolder(viewName)) {
        closeOne(*holder);
    }
    return isFailure(all) ? ERR_GENERAL : RES_NONE;
}

unsigned int HUISystem::notification(const HUIOptions& informations, const HUIString& viewName)
{
    ViewHolder* holder = viewHolder(viewName);
    // The holder does not create a view for this, so one without an instance gives ERR_GENERAL.
    if (holder == nullptr || isFailure(holder->notification(informations))) {
        return ERR_GENERAL;
    }
    return RES_NONE;
}

ViewHolder* HUISystem::viewHolder(const HUIString& viewName) const
{
    auto it = m_Holders.find(viewName);
    return it == m_Holders.end() ? nullptr : it->second;
}

unsigned int HUISystem::installHolder(ViewHolder* holder)
{
    if (holder == nullptr) {
        return ERR_GENERAL;
    }
    // Takes ownership. A new name yields a null entry, for which delete does nothing; a known name
    // loses its old holder together with that holder's view.
    ViewHolder*& entry = m_Holders[holder->viewInfo().getViewName()];
    delete entry;
    entry = holder;
    (void)holder->initialize(*this);
    return RES_NONE;
}

unsigned int HUISystem::registComponent(UIComponents::IUIComponent& component, const HUIString& name)
{
    // The first registration of a name stays and a later one is refused. Only the address is
    // stored, so the component must live as long as it can be looked up.
    if (m_Components.find(name) != m_Components.end()) {
        return ERR_GENERAL;
    }
    m_Components[name] = &component;
    return RES_NONE;
}

unsigned int HUISystem::getComponent(UIComponents::IUIComponent*& component, const HUIString& name) const
{
    component = nullptr;
    auto it = m_Components.find(name);
    if (it == m_Components.end()) {
        return ERR_GENERAL;
    }
    component = it->second;
    return RES_NONE;
}

JVariant HUISystem::getCondition(const HUIString&, bool*) const
{
    return JVariant();
}

}  // namespace HUISYSTEM
