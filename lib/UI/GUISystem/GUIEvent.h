// The four requests that views make of the GUI system, as Qt events. A
// request sent at once carries the operation's result back.
#ifndef UI_GUISYSTEM_GUIEVENT_H
#define UI_GUISYSTEM_GUIEVENT_H

#include <QEvent>
#include <QMap>
#include <QString>
#include <QVariant>

#include "UI/GUIWidget/UIResults.h"

namespace UIWidgets {

// Carries a request to its handler and the result back. The sender can read the result only from
// an event it still owns, that is, one sent at once and not posted.
class GUIEvent : public QEvent {
public:
    explicit GUIEvent(QEvent::Type type) : QEvent(type) {}
    ~GUIEvent() override {}
    virtual const char* eventName() const { return "???"; }

    jerr_t result() const { return m_Result; }
    void setResult(jerr_t result) { m_Result = result; }

private:
    // Stays 0, which reads as success, unless a handler sets it.
    jerr_t m_Result = 0;
};

class GUIOpenViewEvent : public GUIEvent {
public:
    // Set at run time, so it cannot be a case label, and it must not be used by static
    // initialisers in other source files, whose order is not fixed.
    static const QEvent::Type EventTypeOpenView;
    GUIOpenViewEvent(const QString& viewName, const QMap<QString, QVariant>& options)
        : GUIEvent(EventTypeOpenView), m_ViewName(viewName), m_Options(options)
    {
    }
    const QString& viewName() const { return m_ViewName; }
    const QMap<QString, QVariant>& options() const { return m_Options; }

private:
    // Held by value, so a posted event does not depend on the caller's strings and map still
    // existing.
    QString m_ViewName;
    QMap<QString, QVariant> m_Options;
};

// A null view name asks for a refresh of the views on all used layers.
class GUIRefreshViewEvent : public GUIEvent {
public:
    static const QEvent::Type EventTypeRefreshView;
    explicit GUIRefreshViewEvent(const QString& viewName) : GUIEvent(EventTypeRefreshView), m_ViewName(viewName) {}
    const QString& viewName() const { return m_ViewName; }

private:
    QString m_ViewName;
};

// An empty view name means whichever view the layer shows now.
class GUICloseViewEvent : public GUIEvent {
public:
    static const QEvent::Type EventTypeCloseView;
    GUICloseViewEvent(const QString& layerName, const QString& viewName)
        : GUIEvent(EventTypeCloseView), m_LayerName(layerName), m_ViewName(viewName)
    {
    }
    const QString& layerName() const { return m_LayerName; }
    const QString& viewName() const { return m_ViewName; }

private:
    QString m_LayerName;
    QString m_ViewName;
};

// A layer name that no course knows, such as an empty one, turns the notification into a broadcast
// to the views on used layers.
class GUINotificationEvent : public GUIEvent {
public:
    static const QEvent::Type EventTypeNotification;
    GUINotificationEvent(const QMap<QString, QVariant>& informations, const QString& layerName,
                         const QString& viewName)
        : GUIEvent(EventTypeNotification), m_Informations(informations), m_LayerName(layerName), m_ViewName(viewName)
    {
    }
    const QMap<QString, QVariant>& informations() const { return m_Informations; }
    const QString& layerName() const { return m_LayerName; }
    const QString& viewName() const { return m_ViewName; }

private:
    QMap<QString, QVariant> m_Informations;
    QString m_LayerName;
    QString m_ViewName;
};

} // namespace UIWidgets

#endif
