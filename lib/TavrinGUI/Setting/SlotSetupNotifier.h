// Hands the slot-setup model's data-changed reports to the open slot page
// as view notifications, on the GUI thread: "_CallBackResult" 0 with
// "_eTargetIndex" and "_eDataIndex", or "_ChangedQHSDevice" 4 when the set
// of speakers changed. Registered while the page is open.
#ifndef TAVRINGUI_SETTING_SLOTSETUPNOTIFIER_H
#define TAVRINGUI_SETTING_SLOTSETUPNOTIFIER_H

#include <QList>
#include <QMap>
#include <QPair>
#include <QObject>
#include <QString>
#include <QVariant>

#include "TavrinAudioUnitRemote/Core/DANTE/CSlotSetupUiInfo_HL12R.h"

namespace UIWidgets {
class View;
}

namespace TAVRIN {

class SlotSetupNotifier : public QObject, public ::IDataChangedObserver {
    Q_OBJECT
public:
    explicit SlotSetupNotifier(UIWidgets::View& page);
    ~SlotSetupNotifier() override;

    // Another open view told of the same reports (the one observer the
    // model keeps serves every slot page).
    void addRecipient(const QString& layer, const QString& view);
    // Registers with the query (0), or the query's refusal.
    unsigned int attach(ISlotSetupUiInfo_HL12R* query);
    unsigned int detach();
    bool isAttached() const { return m_query != nullptr; }
    // The notifications the reports become.
    static QMap<QString, QVariant> dataNotification(uint32_t target, uint32_t data);
    static QMap<QString, QVariant> deviceNotification();

    // May be called on any thread.
    uint32_t onDataChanged(ESlotSetupDataTargetIndex target, ESlotSetupDataDataIndex data) override;
    uint32_t onDeviceChanged(ESlotSetupDataTargetIndex target) override;

private:
    void post(const QMap<QString, QVariant>& notification);
    void deliver(const QMap<QString, QVariant>& notification);

    UIWidgets::View& m_page;
    ISlotSetupUiInfo_HL12R* m_query;
    QList<QPair<QString, QString>> m_recipients;
};

}  // namespace TAVRIN

#endif
