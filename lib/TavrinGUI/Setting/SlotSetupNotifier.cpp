#include "TavrinGUI/Setting/SlotSetupNotifier.h"

#include "UI/GUISystem/GUISystem.h"
#include "UI/GUISystem/View.h"
#include "UI/GUISystem/ViewInfo.h"

namespace TAVRIN {

SlotSetupNotifier::SlotSetupNotifier(UIWidgets::View& page) : QObject(nullptr), m_page(page), m_query(nullptr)
{
    moveToThread(page.thread());
}

SlotSetupNotifier::~SlotSetupNotifier()
{
    (void)detach();
}

unsigned int SlotSetupNotifier::attach(slotstandin::ISlotSetupUiInfo* query)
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
    slotstandin::ISlotSetupUiInfo* query = m_query;
    m_query = nullptr;
    return query->ClearCallback(*this);
}

QMap<QString, QVariant> SlotSetupNotifier::notificationFor(uint32_t target, uint32_t data)
{
    QMap<QString, QVariant> map;
    if (target == 4) {
        map.insert(QStringLiteral("_ChangedQHSDevice"), 4u);
        return map;
    }
    map.insert(QStringLiteral("_CallBackResult"), 0u);
    map.insert(QStringLiteral("_eTargetIndex"), target);
    map.insert(QStringLiteral("_eDataIndex"), data);
    return map;
}

void SlotSetupNotifier::onSlotSetupDataChanged(uint32_t target, uint32_t data)
{
    // Reports come from the model's thread; the page lives on the GUI thread.
    QMetaObject::invokeMethod(this, [this, target, data] { deliver(target, data); }, Qt::QueuedConnection);
}

void SlotSetupNotifier::deliver(uint32_t target, uint32_t data)
{
    if (m_query == nullptr) {
        return;
    }
    const UIWidgets::ViewInfo& info = m_page.viewInfo();
    const QMap<QString, QVariant> notification = notificationFor(target, data);
    (void)m_page.getGUISystem().sendNotificationEvent(notification, info.getLayerName(), info.getViewName(), false);
    for (const QPair<QString, QString>& recipient : m_recipients) {
        (void)m_page.getGUISystem().sendNotificationEvent(notification, recipient.first, recipient.second, false);
    }
}

void SlotSetupNotifier::addRecipient(const QString& layer, const QString& view)
{
    m_recipients.append(qMakePair(layer, view));
}

}  // namespace TAVRIN
