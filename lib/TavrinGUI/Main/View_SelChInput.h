// The input page of an input channel, extended input channel or stereo
// input: the input source with its port numbers, the stereo link, and per
// channel the gain, digital gain, +48V, phase, level meter and input tuner,
// with Gain Unlink for the two gains of a pair.
#ifndef TAVRINGUI_MAIN_VIEW_SELCHINPUT_H
#define TAVRINGUI_MAIN_VIEW_SELCHINPUT_H

#include <QList>
#include <QPointer>
#include <QStringList>

#include "MMSFunc/config/mmsf_FieldCollectionForZQ.h"
#include "TavrinCore/TavrinMeterPool.h"
#include "TavrinGUI/Main/View_AbstractSelCh.h"
#include "TavrinGUI/TavrinWidgetFactory.h"
#include "TavrinGUI/Widget_Meter.h"
#include "TavrinMMS/TavrinMMSLinkControl.h"

// Shows and edits the input settings of the selected channel and, when it is linked, of its
// partner. setLinkChInfo works out the pair through linkState, stores it in m_chInfo and points
// parameter slots 5 to 8 at the slot status. setCotentsBySource then reads both to bind the
// widgets of the mono or stereo panel, so the pair has to be set first. Gain Unlink remembers its
// channel in m_gainUnlinkCh, because the selection may change between press and release. The
// stereo link menu works from two parallel lists of titles and states.
class QPaintEvent;
class QTouchEvent;

namespace MMSFUNC {
class MMSAddress;
}
namespace UIWidgets {
class PABase;
class PAButton;
class PALabel;
}

namespace TAVRIN {

class Widget_FocusableLabel;
class Widget_PopupMenu;
class Widget_Slider;

class View_SelChInput : public View_AbstractSelCh {
    Q_OBJECT
public:
    // Tells where the partner lies, seen from the selected channel: PREVIOUS means the partner has
    // the lower id, NEXT the higher. linkState compares the two ids, so equal ids give NONE.
    enum STLINK_STATE : int { STLINK_NONE = 0, STLINK_PREVIOUS = 1, STLINK_NEXT = 2 };
    // The numbers are those of the model value in parameter slot 1. They also index the title tags
    // in confirmStateChangeEvent, so they must stay 0 to 2 in this order.
    enum Source : unsigned int { SOURCE_INPUT = 0, SOURCE_USB = 1, SOURCE_SLOT = 2 };
    // The context menu's block of input channels.
    struct MenuMode {
        unsigned int mode;
        unsigned int firstCh;
        unsigned int count;
        const char* iconSuffix;
        // "All INPUT", "All USB" and "All SLOT" icons: the names with the suffix.
        const char* icons[3];
    };

    // The five-step level indicator that helps to set the input gain.
    class InputTuner : public Widget_Meter {
    public:
        // Size of the tables of step images and x positions. paintEvent indexes both with the
        // step, so a step has to stay below this.
        static constexpr int kSteps = 5;
        InputTuner(QWidget* parent, unsigned int channel);
        // The step of the level now: 0 to 4, or -1 below the first bound.
        int getTunerValue() const;
        static int stepOf(int db);

    protected:
        void paintEvent(QPaintEvent* event) override;
    };

    View_SelChInput(UIWidgets::ViewInfo& info, QWidget* parent);
    ~View_SelChInput() override;

    unsigned modelValueChanged(unsigned int slot, const ModelFramework::IModelData& data) override;
    jerr_t eventOpen(const QRect& rect, const QMap<QString, QVariant>& options) override;
    jerr_t eventRefresh() override;
    jerr_t eventClose() override;
    jerr_t eventNotification(const QMap<QString, QVariant>& options) override;
    bool hasContextMenu() const override;
    unsigned int getBookmarkTitle(QString& title) const override;
    unsigned int setDefaultFocus() override;
    unsigned int updateFocus(QWidget& widget) override;

    // Layout and focus.
    static unsigned int _Show(UIWidgets::PAWidget* widget, bool show);
    unsigned int resetView(bool show);
    unsigned int changeViewBase();
    unsigned int changeFocus(UIWidgets::PAWidget* widget);
    MenuMode getCurrentMenuMode() const;
    unsigned int createContextMenu();
    unsigned int setContextMenu();
    unsigned int menuSelect(unsigned int source);

    // Source, ports and stereo link.
    static int getInputPortId(int category, int id);
    // Port ids count from 0; getSelectButtonTitle adds 1 for the number on the button.
    static int getUSBPortId(int category, int id);
    static int getSlotPortId(int category, int id);
    static QString getInputPortMMSAddress(const TavrinChInfo& channel, unsigned int source);
    static int getDispChNumber(int category, int id);
    unsigned int getPatchSelect() const;
    STLINK_STATE linkState(TavrinChInfo* current, TavrinChInfo* partner, unsigned int* portOffset) const;
    bool hasStereoLinkCategory() const;
    // Has to run after the selection or the link changes, and before setCotentsBySource or the
    // title of a linked pair is used, since both take the pair from m_chInfo.
    unsigned int setLinkChInfo();
    unsigned int setPopupMenuList();
    unsigned int makeStereoLinkMenu();
    QString getSelectButtonTitle(unsigned int tag, bool withoutPrefix) const;

    // Gain, +48V, phase, meters and Gain Unlink.
    bool isAnalogSrc() const;
    bool isEnabled48V_AGain() const;
    bool isVirtual(bool right) const;
    // Fails when the panel for the current link state does not exist; otherwise it rebinds that
    // panel and ends with setContextMenu.
    unsigned int setCotentsBySource();
    static TavrinMeterPool::METERING_POINT getMeterPointSkavrel(const TavrinChInfo& channel, bool analog);
    static unsigned int setGainMeterAccessor(Widget_Meter* meter, const TavrinChInfo& channel,
                                             TavrinMeterPool::METERING_POINT point);
    Widget_FocusableLabel* makeOutGainLabel(UIWidgets::PAWidget* parent, const TavrinWidgetFactory::WidgetData& row);
    unsigned int generateGainUnlinkMMSAddress(const TavrinChInfo& channel, MMSFUNC::MMSAddress& address);
    unsigned int setGainUnlinkWithChInfo(const TavrinChInfo& channel, bool on);
    bool getGainUnlinkWithChInfo(const TavrinChInfo& channel);
    unsigned int transitionGainUnlinkCh();

    const TavrinChInfo& channel(int index) const { return m_chInfo[index]; }
    const TavrinChInfo& gainUnlinkChannel() const { return m_gainUnlinkCh; }
    const QStringList& stereoLinkTitles() const { return m_stLinkTitles; }
    const QList<STLINK_STATE>& stereoLinkStates() const { return m_stLinkStates; }
    Widget_PopupMenu* stereoLinkMenu() const;
    InputTuner* tuner(int index) const { return m_tuners[index]; }
    UIWidgets::PAButton* gainUnlinkButton() const;
    bool isRefreshed() const { return m_refreshed; }
    int focusSide() const { return m_focusSide; }

public slots:
    void selectedStLink(int32_t selectedIndex);
    void releaseButtonStLink(UIWidgets::PAButton* pButton);
    void paintBaseBackground(UIWidgets::PAWidget& widget, QPaintEvent& event, bool& returnConsumed);
    void releaseFocusLabelEvent(TAVRIN::Widget_FocusableLabel* pLabel);
    void paintSelectInputButton(UIWidgets::PAWidget& widget, QPaintEvent& event, bool& returnConsumed);
    void confirmStateChangeEvent(UIWidgets::PAButton* pButton, bool& returnConsumed);
    void pressedButtonGainUnlink(UIWidgets::PAButton* pButton);
    void releasedButtonGainUnlink(UIWidgets::PAButton* pButton);
    void touchGainSlider(UIWidgets::PAWidget& widget, QTouchEvent& event, bool& returnConsumed);
    void menuSelectInput();
    void menuSelectUSB();
    void menuSelectSlot();

protected:
    void hideEvent(QHideEvent* event) override;

private:
    // Index into m_panels. A stereo input gets PANEL_STEREO, because linkState pairs it by its id
    // alone. PANEL_NUM sizes the array and must stay last.
    enum Panel : int { PANEL_COMMON, PANEL_CH_INPUT, PANEL_CH_STEREO, PANEL_MONO, PANEL_STEREO, PANEL_NUM };
    // Writes 0 to the flag of the channel Gain Unlink was held for.
    unsigned int releaseHeldGainUnlink();
    void setGainUnlinkLook(bool held);

    // Handed by pointer to the MMSAddress objects that reach the Gain Unlink flags and the
    // confirmation preference.
    MMSFUNC::FieldCollectionForZQ m_fields;
    TavrinMMSLinkControl m_linkControl;
    QStringList m_stLinkTitles;
    // Runs parallel to m_stLinkTitles and turns a menu index into a state. For channel 1 it holds
    // NONE and NEXT, so index 1 means NEXT there, not PREVIOUS.
    QList<STLINK_STATE> m_stLinkStates;
    QPointer<UIWidgets::PALabel> m_stLinkLabel;
    QPointer<UIWidgets::PAButton> m_stLinkButton;
    QPointer<UIWidgets::PAButton> m_gainUnlinkButton;
    // Turns null when makeStereoLinkMenu deletes the old menu, so a rebuild that fails leaves null
    // here and not a stale pointer.
    QPointer<Widget_PopupMenu> m_stLinkMenu;
    QPointer<Widget_Slider> m_gainSliders[3];
    QPointer<UIWidgets::PABase> m_panels[PANEL_NUM];
    QPointer<UIWidgets::PABase> m_virtuals[3];
    bool m_refreshed;
    // Entry 0 is the selected channel; 1 and 2 are the pair with the lower id first, whichever of
    // them is selected. Without a link setLinkChInfo leaves 1 and 2 untouched, so they count just
    // for a pair.
    TavrinChInfo m_chInfo[3];
    // Set on press and kept after the release. The flag in the model, not this field, tells
    // whether Gain Unlink is still held.
    TavrinChInfo m_gainUnlinkCh;
    QPointer<Widget_FocusableLabel> m_dGainLabels[3];
    // Indexed by the k of the tuner tags 28 to 30, in step with m_chInfo.
    InputTuner* m_tuners[3];
    int m_focusSide;
};

}  // namespace TAVRIN

#endif
