// The pop-up that takes the editor online: the consoles discovery finds on
// the interface in use, the direction of the first synchronisation, the
// console's administrator password, and "Connect". While the link is being
// made the controls are locked; the pop-up gives up after a bounded wait.
#ifndef APP_EDITOR_VIEW_EDITORPOPUPCONNECT_H
#define APP_EDITOR_VIEW_EDITORPOPUPCONNECT_H

#include <QPointer>

#include <string>
#include <vector>

#include "TavrinJSDP/TavrinJSDPListener.h"
#include "UI/GUIWidget/PATable.h"
#include "View_EditorAbstractPopup.h"
#include "Widget_EditorPopupConnectCell.h"

class QMessageBox;

namespace UIWidgets {
class PAButton;
class PALabel;
}

namespace TAVRIN {

class Widget_EditorProgressIndicator;
class Widget_LineEdit;
class Widget_ScrollBar;

class View_EditorPopupConnect : public View_EditorAbstractPopup, public UIWidgets::PATable::ICallBack {
    Q_OBJECT
public:
    static const int kRowHeight = 39;
    static const int kRefreshMs = 500;
    static const int kIndicatorDelayMs = 1000;
    // Refusal reasons of the message box.
    enum { REASON_FULL = -1, REASON_WRONG_PASSWORD = -2, REASON_NO_ANSWER = -3 };

    // Where discovery records come from; null restores the listener.
    typedef unsigned int (*ServiceSource)(std::vector<TavrinJSDPListener::ServiceRecord>& records,
                                          const char* type);
    static void setServiceSource(ServiceSource source);
    // How long a connection attempt may go without progress before the
    // pop-up gives it up.
    static void setConnectTimeoutMs(int ms);
    static int connectTimeoutMs();

    View_EditorPopupConnect(UIWidgets::ViewInfo& info, QWidget* parent);
    ~View_EditorPopupConnect() override;

    jerr_t eventOpen(const QRect& rect, const QMap<QString, QVariant>& options) override;
    jerr_t eventOpened() override;
    jerr_t eventRefresh() override;
    jerr_t eventClose() override;
    jerr_t eventNotification(const QMap<QString, QVariant>& informations) override;
    unsigned modelValueChanged(unsigned index, const ModelFramework::IModelData& data) override;

    bool enableCellScroll(const UIWidgets::PATable*) override { return true; }
    UIWidgets::PATableCell* createCell(UIWidgets::PATable* table, unsigned index, UIWidgets::PAWidget* parent) override;
    unsigned modifyCell(UIWidgets::PATable* table, unsigned index, UIWidgets::PATableCell* cell) override;
    unsigned getCellSize(const UIWidgets::PATable*, unsigned) override { return kRowHeight; }

    uint32_t updateMixerList();
    uint32_t updateIFNameLabel();
    QString getNetworkInterfaceName() const;
    uint32_t setConnectWaitStatus(bool waiting);
    uint32_t getSyncDirection() const;
    uint32_t setSyncLastDevMac(const unsigned char* bytes, unsigned int count);
    uint32_t getSyncLastDevMac(std::vector<JVariant>& values) const;
    uint32_t showWarningConnectionRefused(int reason);

    bool isWaiting() const { return m_Waiting; }
    const std::vector<HOST_INFO>& entries() const { return m_Entries; }
    UIWidgets::PATable* table() const { return m_Table; }
    Widget_EditorProgressIndicator* indicator() const { return m_Indicator; }
    QMessageBox* refusalBox() const;

public slots:
    void releaseButton(UIWidgets::PAButton* button);
    void changeSelectedEvent();
    void cellPressed(uint32_t index);
    void paintBase(UIWidgets::PAWidget& widget, QPaintEvent& event, bool& returnConsumed);
    void paintBaseList(UIWidgets::PAWidget& widget, QPaintEvent& event, bool& returnConsumed);
    void paintMixerIcon(UIWidgets::PAWidget& widget, QPaintEvent& event, bool& returnConsumed);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    void connectToSelected();
    void cancel();
    void giveUp();
    void stopTimer(int& id);
    void restartGiveUpTimer();
    void clearPassword();

    UIWidgets::PAWidget* m_PopupBase;
    UIWidgets::PAButton* m_Connect;
    UIWidgets::PAButton* m_ConsolePC;
    UIWidgets::PAButton* m_PCConsole;
    UIWidgets::PATable* m_Table;
    Widget_LineEdit* m_Password;
    Widget_ScrollBar* m_ScrollBar;
    UIWidgets::PALabel* m_IFName;
    std::vector<HOST_INFO> m_Entries;
    int m_Width;
    int m_Height;
    Widget_EditorProgressIndicator* m_Indicator;
    bool m_Waiting;
    int m_RefreshTimer;
    int m_IndicatorTimer;
    int m_GiveUpTimer;
    QPointer<QWidget> m_FocusBefore;
    QPointer<QWidget> m_RefusalBox;  // a QMessageBox
};

} // namespace TAVRIN

#endif
