// The connection area at the left edge of the editor window: ONLINE or
// OFFLINE (opening the connect or the disconnect pop-up), the connected
// console's name and, while its banks still synchronise, "Sync..." with the
// number of files pending. An unexpected drop reopens the connect pop-up.
#ifndef APP_EDITOR_VIEW_EDITORCONNECT_H
#define APP_EDITOR_VIEW_EDITORCONNECT_H

#include <cstdint>

#include "UI/GUISystem/View.h"

namespace UIWidgets {
class PAButton;
class PALabel;
}

namespace TAVRIN {

class View_EditorConnect : public UIWidgets::View {
    Q_OBJECT
public:
    static const int kAnimationMs = 500;

    View_EditorConnect(UIWidgets::ViewInfo& info, QWidget* parent);

    jerr_t eventOpen(const QRect& rect, const QMap<QString, QVariant>& options) override;
    jerr_t eventClose() override;
    jerr_t eventRefresh() override;
    jerr_t eventNotification(const QMap<QString, QVariant>& informations) override;

    QString getConnectMixerName() const;
    bool isConnected() const { return m_State > 5; }
    uint32_t state() const { return m_State; }
    bool expectsDrop() const { return m_ExpectedDrop; }
    bool isAnimating() const { return m_AnimationTimer != 0; }
    // The two lower labels' texts as they would paint now (the status
    // label's dots advance only when it paints).
    QString statusText() const;
    QString pendingText() const;
    // Scene and library files still to synchronise, over both banks.
    static uint32_t pendingFiles();

    uint32_t startTimer(int& id, unsigned int ms);
    uint32_t stopTimer(int& id);

public slots:
    void releaseButtonConnect(UIWidgets::PAButton* button);
    void paintConnectButton(UIWidgets::PAWidget& widget, QPaintEvent& event, bool& returnConsumed);
    void paintDeviceNameLabel(UIWidgets::PAWidget& widget, QPaintEvent& event, bool& returnConsumed);
    void paintLabelStatusNameEvent(UIWidgets::PAWidget& widget, QPaintEvent& event, bool& returnConsumed);
    void paintLabelSynchronizingEvent(UIWidgets::PAWidget& widget, QPaintEvent& event, bool& returnConsumed);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent*) override {}
    void timerEvent(QTimerEvent* event) override;

private:
    uint32_t m_State;
    bool m_ExpectedDrop;
    UIWidgets::PAButton* m_Button;
    UIWidgets::PALabel* m_DeviceName;
    UIWidgets::PALabel* m_StatusName;
    UIWidgets::PALabel* m_Synchronizing;
    int m_AnimationTimer;
    int m_Dots;
};

} // namespace TAVRIN

#endif
