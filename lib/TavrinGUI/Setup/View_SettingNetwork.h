// The console's Ethernet address: DHCP or static, the addresses, the unit
// name and the masked PIN. Nothing is edited here: the address, unit-name
// and PIN keyboards, the DHCP confirmation and the network settings
// service make every change.
#ifndef TAVRINGUI_SETUP_VIEW_SETTINGNETWORK_H
#define TAVRINGUI_SETUP_VIEW_SETTINGNETWORK_H

#include <QPointer>
#include <QString>

#include "TavrinGUI/View_AbstractSetting.h"
#include "UI/GUIWidget/PAWidget.h"

namespace UIWidgets {
class PAButton;
}  // namespace UIWidgets

namespace TAVRIN {

class View_SettingNetwork : public View_AbstractSetting {
    Q_OBJECT
public:
    enum : unsigned int {
        TAG_STATIC = 0x8000,
        TAG_DHCP = 0x8001,
        TAG_IP = 0x8002,
        TAG_MASK = 0x8003,
        TAG_GATEWAY = 0x8004,
        TAG_UNIT_NAME = 0x8005,
        TAG_PIN = 0x8006,
        TAG_REFRESH = 0x8007,
        TAG_MARK = 0x8000
    };
    static constexpr int kLockMs = 1000;

    View_SettingNetwork(UIWidgets::ViewInfo& info, QWidget* parent);
    ~View_SettingNetwork() override;

    jerr_t eventOpen(const QRect& rect, const QMap<QString, QVariant>& options) override;
    jerr_t eventRefresh() override;
    unsigned int setDefaultFocus() override;
    unsigned int getBookmarkTitle(QString& title) const override;

    unsigned int updateAddresses();
    unsigned int setEnabledButtons(bool enable);
    unsigned int showStaticIPSetting(unsigned int fieldIndex, bool useDefaults);
    unsigned int refreshDHCP();
    QString getDeviceName() const;
    // Four mask characters for any PIN that is set, nothing for none: the
    // PIN itself never reaches a text.
    QString getPIN() const;
    // The dotted text of an address box's value, read from the service.
    QString addressText(unsigned int tag) const;

    bool isDHCP() const { return m_dhcp; }
    UIWidgets::PAWidget* tagged(unsigned int tag) const;
    bool isLocked() const { return m_lockTimer != 0; }
    int lockTimerId() const { return m_lockTimer; }

public slots:
    void confirmStateChange(UIWidgets::PAButton* button, bool& accepted);
    void releaseButton(UIWidgets::PAButton* button);
    void paintButtonIPAddress(UIWidgets::PAWidget& widget, QPaintEvent& event, bool& returnConsumed);
    void paintButtonText(UIWidgets::PAWidget& widget, QPaintEvent& event, bool& returnConsumed);
    void timeoutButtonDisable();

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    bool permitted() const;
    void paintBox(UIWidgets::PAWidget& widget, const char* background, const QString& text);
    unsigned int open(const char* view, const QMap<QString, QVariant>& options);

    bool m_dhcp;
    int m_lockTimer;
    QPointer<UIWidgets::PAButton> m_static;
    QPointer<UIWidgets::PAButton> m_dhcpButton;
    QPointer<UIWidgets::PAButton> m_refresh;
};

}  // namespace TAVRIN

#endif
