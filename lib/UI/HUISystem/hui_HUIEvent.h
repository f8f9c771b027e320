// Queued view events of the panel system and the bounded queue that carries
// them from any thread to the panel thread.
#ifndef UI_HUISYSTEM_HUI_HUIEVENT_H
#define UI_HUISYSTEM_HUI_HUIEVENT_H

#include "UI/HUISystem/hui_IHUISystem.h"
#include "jlib/JContainers.h"

namespace HUISYSTEM {

class PNLMutex;

class HUIEvent {
public:
    enum Kind { OPEN_VIEW = 0, REFRESH_VIEW = 1, CLOSE_VIEW = 2, NOTIFICATION = 3, OPEN_VIEW_ALIAS = 4 };
    explicit HUIEvent(unsigned int kind) : m_Kind(kind) {}
    virtual ~HUIEvent() {}
    unsigned int type() const { return m_Kind; }

private:
    unsigned int m_Kind;
};

class HUIOpenViewEvent : public HUIEvent {
public:
    HUIOpenViewEvent(const HUIString& viewName, const HUIOptions& options)
        : HUIEvent(OPEN_VIEW), m_ViewName(viewName), m_Options(options)
    {
    }
    const HUIString& viewName() const { return m_ViewName; }
    const HUIOptions& options() const { return m_Options; }

private:
    HUIString m_ViewName;
    HUIOptions m_Options;
};

class HUIRefreshViewEvent : public HUIEvent {
public:
    explicit HUIRefreshViewEvent(const HUIString& viewName) : HUIEvent(REFRESH_VIEW), m_ViewName(viewName) {}
    const HUIString& viewName() const { return m_ViewName; }

private:
    HUIString m_ViewName;
};

class HUICloseViewEvent : public HUIEvent {
public:
    explicit HUICloseViewEvent(const HUIString& viewName) : HUIEvent(CLOSE_VIEW), m_ViewName(viewName) {}
    const HUIString& viewName() const { return m_ViewName; }

private:
    HUIString m_ViewName;
};

class HUINotificationEvent : public HUIEvent {
public:
    HUINotificationEvent(const HUIOptions& informations, const HUIString& viewName)
        : HUIEvent(NOTIFICATION), m_Informations(informations), m_ViewName(viewName)
    {
    }
    const HUIOptions& informations() const { return m_Informations; }
    const HUIString& viewName() const { return m_ViewName; }

private:
    HUIOptions m_Informations;
    HUIString m_ViewName;
};

// The host thread of the panel system.
class IHUIEventObserver {
public:
    // Boot short-cut keys; their values belong to the panel logic.
    enum SHORTCUT { SHORTCUT_NONE = 0 };
    virtual ~IHUIEventObserver() {}
    virtual void onCheckedSubCPUConnections() {}
    virtual void onFoundShortCutKeyOnBootTime(SHORTCUT) {}
    // Runs on the sending thread with the queue's mutex held: wake the
    // panel thread, never wait for it.
    virtual void onSentHUIEvent() = 0;
    virtual void onReceivedSubCPUEvent() {}
    virtual void onSentDevInitEvent() {}
};

class HUIEventQueue {
public:
    HUIEventQueue();
    ~HUIEventQueue();
    unsigned int initialize(PNLMutex& mutex, unsigned int capacity, IHUIEventObserver& observer);
    unsigned int send(const HUIEvent* event);
    const HUIEvent* receive();
    bool isEmpty() const;
    bool isFull() const;
    // Deletes the events it removes: nothing else would.
    unsigned int clear();
    unsigned int release() { return clear(); }

private:
    HUIEventQueue(const HUIEventQueue&) = delete;
    HUIEventQueue& operator=(const HUIEventQueue&) = delete;

    JLIB::JDataStream<const HUIEvent*> m_Ring;
    PNLMutex* m_pMutex;
    IHUIEventObserver* m_pObserver;
};

}  // namespace HUISYSTEM

#endif
