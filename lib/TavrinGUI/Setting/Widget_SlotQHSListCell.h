// One row of the speaker list: the speaker's kind, ID, model and label,
// lock and alert, limit and signal indicators (or its versions), the console
// outputs feeding its two receive channels, Identify and a four-look mute
// key. A press is delivered after a short wait so that a drag can scroll.
#ifndef TAVRINGUI_SETTING_WIDGET_SLOTQHSLISTCELL_H
#define TAVRINGUI_SETTING_WIDGET_SLOTQHSLISTCELL_H

#include <QPoint>

#include <cstdint>

#include "TavrinGUI/Setting/SlotQHSItemCache.h"
#include "TavrinGUI/TavrinTableCell.h"
#include "UI/GUIWidget/PAButton.h"

class QPixmap;

namespace UIWidgets {
class PABase;
}

namespace TAVRIN {

class Widget_SlotQHSListCell : public TavrinTableCell {
    Q_OBJECT
public:
    // Implemented by whoever carries out the row's requests. The row ignores the results, so a
    // failure has to be shown some other way, such as by setMuteButton(false).
    class ICallBack {
    public:
        virtual ~ICallBack() {}
        // The flag is the state wanted, not the present one.
        virtual unsigned int setMute(uint32_t target, unsigned int machineID, bool on) = 0;
        virtual unsigned int setIdentify(uint32_t target, unsigned int machineID, bool on) = 0;
    };

    // One receive channel's patch: the feeding channel's category, name and
    // colour chip, or "--------" when unpatched.
    class PatchChWidget : public UIWidgets::PAWidget {
    public:
        PatchChWidget(QWidget* parent, SlotQHSItemCache::EQHSPatchStatus status, const TavrinChInfo& channel);
        unsigned int setPatchChInfo(SlotQHSItemCache::EQHSPatchStatus status, const TavrinChInfo& channel);
        // Binds colour, icon and name of the current channel, and fails without touching the
        // bindings if that channel is invalid.
        unsigned int attachModel();
        QString getColor() const;
        QString getChName() const;
        // The texts of the two lines and the chip image as drawn now.
        QString categoryText() const;
        // The elided pointer may be null.
        QString nameText(bool* elided) const;
        QString chipImage() const;
        unsigned modelValueChanged(unsigned index, const ModelFramework::IModelData& data) override;

    protected:
        void paintEvent(QPaintEvent* event) override;

    private:
        SlotQHSItemCache::EQHSPatchStatus m_status;
        TavrinChInfo m_channel;
    };

    // Mute off (0), on (2), and either with a change pending (bit 0).
    class Mute4StateButton : public UIWidgets::PAButton {
    public:
        Mute4StateButton(QWidget* parent, const QString& title, int waitMs);
        // Accepts 0 to 3 and fails for anything larger.
        unsigned int changeMuteState(unsigned int state);
        unsigned int muteState() const { return m_state; }
        // True for the two states with bit 0 set; the row then refuses another mute press.
        bool isHandled() const override { return m_state == 1 || m_state == 3; }

    private:
        unsigned int m_state;
    };

    // A press goes from idle to waiting, then to pressed when the timer fires or to dragging when
    // the pointer moves too far. Release returns it to idle from wherever it is.
    enum PressState : int { PRESS_IDLE = 0, PRESS_WAITING = 1, PRESS_DRAGGING = 2, PRESS_PRESSED = 3 };
    static const int kWidth = 726;
    static const int kHeight = 51;
    // Compared with a strict greater-than, so a travel of exactly 10 pixels is still a press.
    static const int kDragDistance = 10;
    // Both the timer interval and the divisor that picks the spinner's frame, so the two stay
    // matched.
    static const int kProgressStepMs = 66;

    // Both item and callback may be null. The row then shows or sends less, but its children are
    // built all the same.
    Widget_SlotQHSListCell(QWidget* parent, unsigned int index, SlotQHSItemCache* item, ICallBack* callback);
    ~Widget_SlotQHSListCell() override;

    unsigned int attachSlotQHSItemCache(unsigned int index, SlotQHSItemCache* item);
    SlotQHSItemCache* getSlotQHSItemCache() const;
    unsigned int refresh(bool clearSelection);
    unsigned int refreshCache();
    unsigned int setMuteButton(bool pending);
    unsigned int refreshMuteButton();
    unsigned int updateMeters();
    unsigned int setMeters(bool limit, bool signal);
    unsigned int setConnected(bool connected);
    unsigned int updateVisibledMuteButton(bool hide);
    unsigned int setProgressIndicator(bool connected);
    unsigned int updateProgressIndicator();
    unsigned int stopProgress();
    unsigned int setIdentifyButton(bool selected, bool on);
    // Takes effect at the next press; a wait already running keeps its length.
    void setScrollWaitTime(unsigned int ms) { m_scrollWaitTime = ms; }
    unsigned int scrollWaitTime() const { return m_scrollWaitTime; }
    JVariant getValueFromSlot(uint32_t data) const;
    bool getSlotValueBool(uint32_t data) const;
    // This class ignores selection: the setter stores nothing and the getter says false, so the
    // selected images and the larger font number are used only if a subclass overrides
    // isSelected().
    void setSelected(bool) override {}
    bool isSelected() const override { return false; }

    // What the row's first text line reads; empty when it shows none.
    QString firstLine() const;
    PressState pressState() const { return static_cast<PressState>(m_pressState); }
    int waitTimerId() const { return m_waitTimer; }
    int progressTimerId() const { return m_progressTimer; }
    UIWidgets::PAButton* identifyButton() const { return m_identify; }
    Mute4StateButton* muteButton() const { return m_mute; }
    UIWidgets::PABase* limitIndicator() const { return m_indicators[0]; }
    UIWidgets::PABase* signalIndicator() const { return m_indicators[1]; }
    // Any channel other than 1 gives the first patch, so the index cannot leave the array.
    PatchChWidget* patchWidget(unsigned int channel) const { return m_patches[channel == 1 ? 1 : 0]; }
    UIWidgets::PABase* progressIndicator() const { return m_progress; }
    bool versionMode() const { return m_versionMode; }

signals:
    // Sent when the wait ends, or together with released for a short tap. A drag sends neither.
    void pressed(UIWidgets::PAWidget* pWidget, unsigned int index);
    void released(UIWidgets::PAWidget* pWidget, unsigned int index);

public slots:
    void pressedButtonIdentify(UIWidgets::PAButton* pButton);
    void releasedButtonIdentify(UIWidgets::PAButton* pButton);
    void pressedButtonMute(UIWidgets::PAButton* pButton);
    void releasedButtonMute(UIWidgets::PAButton* pButton);

protected:
    void timerEvent(QTimerEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void pressedEvent();
    void releasedEvent();
    unsigned int paintContents(QPainter& painter);
    // Takes the id by reference so that it can be set to 0 along with the kill.
    void stopTimer(int& id);

    // Fetched once in the constructor. It may be null, and then meters are not updated and mute
    // presses are dropped.
    ISlotSetupUiInfo_HL12R* m_query;
    // Not owned; it has to outlive the row or at least its last button press.
    ICallBack* m_callback;
    unsigned int m_scrollWaitTime;
    int m_pressState;
    // Both timer ids are 0 while no timer runs, and timerEvent() relies on that.
    int m_waitTimer;
    QPoint m_pressPosition;
    UIWidgets::PAButton* m_identify;
    Mute4StateButton* m_mute;
    // Owned by the row and holds the painted background, texts and icons but not the child
    // widgets.
    QPixmap* m_contents;
    // Starts true so that the first paint fills the pixmap.
    bool m_contentsDirty;
    bool m_versionMode;
    // Index 0 is limit and 1 is signal, the same order as the item's meter states.
    UIWidgets::PABase* m_indicators[2];
    PatchChWidget* m_patches[2];
    int m_progressTimer;
    UIWidgets::PABase* m_progress;
    unsigned int m_progressFrames;
};

}  // namespace TAVRIN

#endif
