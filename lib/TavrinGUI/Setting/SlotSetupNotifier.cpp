/*
 * Turns callbacks of the slot-setup model into view notifications for the page and its extra
 * recipients. A callback builds a map and post() queues it to this object's thread, where
 * deliver() sends it on. attach() and detach() control the registration, and m_query doubles as
 * the flag that it is active.
 */
#include "TavrinGUI/Setting/SlotSetupNotifier.h"

#include "UI/GUISystem/GUISystem.h"
#include "UI/GUISystem/View.h"
#include "UI/GUISystem/ViewInfo.h"

namespace TAVRIN {

SlotSetupNotifier::SlotSetupNotifier(UIWidgets::View& page) : QObject(nullptr), m_page(page), m_query(nullptr)
{
    // Queued calls run in the thread this object belongs to, so it has to share the page's. Qt
    // refuses to move an object that has a parent, hence the null parent above.
    moveToThread(page.thread());
}

SlotSetupNotifier::~SlotSetupNotifier()
{
    (void)detach();
}

// Any earlier registration is dropped first, so a null query or a refusal leaves the notifier
// detached.
unsigned int SlotSetupNotifier::attach(ISlotSetupUiInfo_HL12R* query)
{
    (void)detach();
    if (query == nullptr) {
        return 0x80000000u;
    }
    const unsigned int result = query->EntryCallback(*this);
    if (result == 0) {
        m_query = query;
    }
    return result;
}

unsigned int SlotSetupNotifier::detach()
{
    if (m_query == nullptr) {
        return 0;
    }
    ISlotSetupUiInfo_HL12R* query = m_query;
    // Cleared before the call out, so a repeated detach() finds nothing to do and returns 0.
    m_query = nullptr;
    return query->ClearCallback(*this);
}

QMap<QString, QVariant> SlotSetupNotifier::dataNotification(uint32_t target, uint32_t data)
{
    QMap<QString, QVariant> map;
    map.insert(QStringLiteral("_CallBackResult"), 0u);
    map.insert(QStringLiteral("_eTargetIndex"), target);
    map.insert(QStringLiteral("_eDataIndex"), data);
    return map;
}

QMap<QString, QVariant> SlotSetupNotifier::deviceNotification()
{
    QMap<QString, QVariant> map;
    map.insert(QStringLiteral("_ChangedQHSDevice"), static_cast<unsigned int>(SLOT_TARGET_QHS_ALL));
    return map;
}

uint32_t SlotSetupNotifier::onDataChanged(ESlotSetupDataTargetIndex target, ESlotSetupDataDataIndex data)
{
    post(dataNotification(target, data));
    return 0;
}

uint32_t SlotSetupNotifier::onDeviceChanged(ESlotSetupDataTargetIndex /*target*/)
{
    // The page rebuilds its whole list, whichever speaker came or went.
    post(deviceNotification());
    return 0;
}

void SlotSetupNotifier::post(const QMap<QString, QVariant>& notification)
{
    // Reports come from the model's thread; the page lives on the GUI thread.
    QMetaObject::invokeMethod(this, [this, notification] { deliver(notification); }, Qt::QueuedConnection);
}

void SlotSetupNotifier::deliver(const QMap<QString, QVariant>& notification)
{
    // A report queued before detach() can still arrive after it and is dropped here.
    if (m_query == nullptr) {
        return;
    }
    const UIWidgets::ViewInfo& info = m_page.viewInfo();
    (void)m_page.getGUISystem().sendNotificationEvent(notification, info.getLayerName(), info.getViewName(), false);
    for (const QPair<QString, QString>& recipient : m_recipients) {
        (void)m_page.getGUISystem().sendNotificationEvent(notification, recipient.first, recipient.second, false);
    }
}

void SlotSetupNotifier::addRecipient(const QString& layer, const QString& view)
{
    // Duplicates aren't filtered: a view added twice is notified twice.
    m_recipients.append(qMakePair(layer, view));
}

}  // namespace TAVRIN
