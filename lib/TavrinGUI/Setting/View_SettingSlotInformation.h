// The pop-up over the slot setup page that tells the console's Dante card's
// standing towards a Dante Domain Manager: domain state, local and remote
// access, device lock and AES67 mode, read from the slot-setup query.
#ifndef TAVRINGUI_SETTING_VIEW_SETTINGSLOTINFORMATION_H
#define TAVRINGUI_SETTING_VIEW_SETTINGSLOTINFORMATION_H

#include <QColor>

#include <cstdint>

#include "TavrinAudioUnitRemote/Core/DANTE/CSlotSetupUiInfo_HL12R.h"
#include "TavrinGUI/TavrinView.h"

namespace UIWidgets {
class PABase;
class PALabel;
class PAButton;
}  // namespace UIWidgets

namespace TAVRIN {

class View_SettingSlotInformation : public TavrinView {
    Q_OBJECT
public:
    // The target whose values the pop-up reads; in notifications it selects the handler that
    // refills labels.
    static const uint32_t kTargetCard = 3;

    View_SettingSlotInformation(UIWidgets::ViewInfo& info, QWidget* parent);
    // Deletes nothing: the widgets are children and go with the QObject tree, and the slot-setup
    // interface is borrowed.
    ~View_SettingSlotInformation() override {}

    jerr_t eventOpen(const QRect& rect, const QMap<QString, QVariant>& options) override;
    jerr_t eventRefresh() override;
    jerr_t eventClose() override;
    jerr_t eventNotification(const QMap<QString, QVariant>& options) override;
    bool isBookmarkable() const override { return false; }
    unsigned int setDefaultFocus() override;

    // Expects the result, target and data entries in options. Returns 0x80000000 when an index is
    // absent or out of range, otherwise 0, even for a report that changes nothing.
    unsigned int eventNotificationCallBackResult(const QMap<QString, QVariant>& options);
    unsigned int eventNotificationZQ(uint32_t target, uint32_t data);
    unsigned int eventNotificationQHSALL(uint32_t target, uint32_t data);
    JVariant getValueFromSlot(uint32_t target, uint32_t data) const;
    bool isDeviceLock() const;
    bool isAES67Mode() const;
    uint32_t getDDMState() const;
    uint32_t getDDMRemoteStatus() const;
    uint32_t getDDMLocalStatus() const;
    unsigned int setTextToLabel(UIWidgets::PALabel* label, const QString& text, const QColor& colour);
    unsigned int setTextToLabelDDMState();
    unsigned int setTextToLabelDDMLocal();
    unsigned int setTextToLabelDDMRemote();
    unsigned int setTextToLabelAES67Mode();
    unsigned int setTextToLabelDeviceLock();

    UIWidgets::PABase* base() const { return m_pBase; }
    UIWidgets::PALabel* valueLabel(const char* name) const;
    // The order the last refresh filled the value labels in.
    const QStringList& refreshed() const { return m_refreshed; }

public slots:
    // The argument may be left out, so code without a button at hand can close the pop-up.
    void onClose(UIWidgets::PAButton* pButton = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The second argument is the first number not allowed; that number and larger ones come back
    // as 0.
    uint32_t bounded(uint32_t data, uint32_t bound) const;

    // The widget pointers come from name lookups and are null where none was found; test them
    // before use.
    UIWidgets::PABase* m_pBase;
    UIWidgets::PALabel* m_pLabelState;
    UIWidgets::PALabel* m_pLabelLocal;
    UIWidgets::PALabel* m_pLabelRemote;
    UIWidgets::PALabel* m_pLabelStateValue;
    UIWidgets::PALabel* m_pLabelLocalValue;
    UIWidgets::PALabel* m_pLabelRemoteValue;
    UIWidgets::PALabel* m_pDeviceLockValue;
    UIWidgets::PALabel* m_pLabelAES67ModeValue;
    UIWidgets::PAButton* m_pButtonClose;
    // Fetched once in the constructor and kept; the class passes it on for reading and does not
    // release it.
    ISlotSetupUiInfo_HL12R* m_pSlotSetupUi;
    // Object names in the order setTextToLabel() was called; emptied when the view opens and
    // before a report about the card is handled.
    QStringList m_refreshed;
};

}  // namespace TAVRIN

#endif
