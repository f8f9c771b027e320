// The monitor page: on its "CUE/MONITOR" tab the cue mode, the PFL/AFL
// output point, the PFL trims, Clear CUE and the monitor bus (source, mono,
// delay, output and level with its meters); on its "OSCILLATOR" tab the
// oscillator's mode and its parameters, level, on switch and assignment to
// the buses, with "Clear All" in the context menu. Everything it shows lives
// in the parameter tree.
#ifndef TAVRINGUI_SERVICE_VIEW_SERVICEMONITOR_H
#define TAVRINGUI_SERVICE_VIEW_SERVICEMONITOR_H

#include <QPointer>

#include <cstdint>

#include "TavrinGUI/Main/ChNamePlateVector.h"
#include "TavrinGUI/View_AbstractService.h"
#include "TavrinGUI/Widget_FocusableLabel.h"
#include "TavrinGUI/Widget_PopupMenu.h"
#include "UI/GUIWidget/PAButton.h"

namespace TAVRIN {

// Splits its content into two containers, one for each entry of kTabTitles, and talks to the
// parameter tree through numbered slots. Model changes arrive in modelValueChanged with a slot
// number, while the two popup menus report the chosen row by index. Widgets are addressed by the
// tags below, some grouped into first/last runs that can be shown or hidden together. The
// containers and menus are held in QPointer, so they read as null once the widget behind them is
// destroyed, and users of the accessors must allow for that.
class View_ServiceMonitor : public View_AbstractService {
    Q_OBJECT
public:
    // These values travel as the slot argument of modelValueChanged, so they must stay distinct.
    // The underlying type is fixed to unsigned to match that parameter.
    enum : unsigned int {
        SLOT_TAB = 1,
        SLOT_CUE_POINT = 2,
        SLOT_OSC_MODE = 3,
        SLOT_MONITOR_SOURCE = 4,
        SLOT_CURRENT_USER = 5
    };
    // A tag finds a child inside its container, so it must equal the tag the widget was built
    // with. The FIRST and LAST values close up without gaps: 205 to 227 is 23 tags, 228 to 230 is
    // 3 and 231 to 236 is 6. A run can't grow without renumbering the next one.
    enum : unsigned int {
        TAG_CUE_MONITOR = 1,
        TAG_OSCILLATOR = 2,
        TAG_CUE_POINT = 102,
        TAG_SOURCE_OFF = 103,
        TAG_SOURCE_ST_IN1 = 106,
        TAG_SOURCE_ST_IN2 = 107,
        TAG_DELAY_FRAME = 112,
        TAG_DELAY_MS = 115,
        TAG_TRIM_INPUT = 116,
        TAG_TRIM_OUTPUT = 117,
        TAG_MONITOR_SLIDER = 123,
        TAG_CLEAR_CUE = 127,
        TAG_OSC_MODE = 200,
        TAG_OSC_LEVEL_SLIDER = 202,
        TAG_PLATE_FIRST = 205,
        TAG_PLATE_LAST = 227,
        TAG_SINE_FIRST = 228,
        TAG_SINE_LAST = 230,
        TAG_BURST_FIRST = 231,
        TAG_BURST_LAST = 236,
        // Lies inside the burst run of 231 to 236, so showing or hiding that whole run takes this
        // widget with it.
        TAG_BURST_WIDTH = 233
    };
    static const char* const kTabTitles[2];
    static const char* const kCuePointTexts[2];
    // Has the same length as kOscModeTexts; an index picks the value here and its wording there,
    // so entries are added or moved in both together.
    static const char* const kOscModeValues[3];
    static const char* const kOscModeTexts[3];

    View_ServiceMonitor(UIWidgets::ViewInfo& info, QWidget* parent);
    ~View_ServiceMonitor() override;

    unsigned modelValueChanged(unsigned slot, const ModelFramework::IModelData& data) override;
    jerr_t eventOpen(const QRect& rect, const QMap<QString, QVariant>& options) override;
    jerr_t eventRefresh() override;
    jerr_t eventClose() override;
    bool hasContextMenu() const override;
    bool isBookmarkable() const override { return true; }
    unsigned int getBookmarkTitle(QString& title) const override;
    unsigned int getBookmarkOptions(QMap<QString, QVariant>& options) const override;
    unsigned int setDefaultFocus() override;
    unsigned int updateFocus(QWidget& widget) override;

    unsigned int setParameters();
    unsigned int constructWidgets();
    unsigned int constructCueMonitorWidgets();
    unsigned int constructOscillatorWidgets();
    unsigned int setOpenOption(const QMap<QString, QVariant>& options);
    unsigned int setCurrentSelectedTab();
    unsigned int setSelectedCue();
    unsigned int setSelectedOscillator();
    unsigned int setChNamePlates();
    unsigned int setVisibleWidgets(bool visible, UIWidgets::PAWidget* container, unsigned int firstTag,
                                   unsigned int lastTag);
    unsigned int clearCue();
    unsigned int updateFocusWidget(UIWidgets::PAWidget* widget);
    Widget_FocusableLabel* replaceLabelToFocusableLabel(UIWidgets::PAWidget* container, unsigned int tag);
    // A bare pointer carries no length, so count must not exceed the array behind it: 2 for
    // kCuePointTexts, 3 for kOscModeTexts.
    Widget_PopupMenu* makePopupMenu(UIWidgets::PAWidget* container, unsigned int tag, const char* const* texts,
                                    unsigned int count);
    // The burst width in seconds, one decimal: 1500 is "1.5".
    static QString burstWidthText(unsigned int milliseconds);
    unsigned int createContextMenu();
    unsigned int setContextMenu();
    unsigned int updateMenuStatus();

    UIWidgets::PAWidget* cueMonitor() const { return m_pCueMonitor; }
    UIWidgets::PAWidget* oscillator() const { return m_pOscillator; }
    Widget_PopupMenu* cuePointMenu() const { return m_pCuePointMenu; }
    Widget_PopupMenu* oscModeMenu() const { return m_pOscModeMenu; }
    int currentTab() const { return m_currentTab; }
    const ChNamePlateVector& namePlates() const { return m_chNamePlates; }

public slots:
    void pressPopupMenuButton(UIWidgets::PAButton* button);
    void releasedCueClearButton(UIWidgets::PAButton* button);
    // The namespace is spelled out because Qt compares signatures as text in string-based
    // connections, where TAVRIN::Widget_FocusableLabel and Widget_FocusableLabel are different
    // types.
    void openKeyboardDelayTime(TAVRIN::Widget_FocusableLabel* label);
    void openKeyboardPLF(TAVRIN::Widget_FocusableLabel* label);
    void selectPopupMenuCuePointOutput(int32_t index);
    void selectPopupMenuOscMode(int32_t index);
    // The answer goes back to the sender through the bool reference, so such handlers have to be
    // connected directly; a queued call would come after the event and the flag are gone.
    void paintLabelWidth(UIWidgets::PAWidget& widget, QPaintEvent& event, bool& returnConsumed);
    void focusEventDalayTime(UIWidgets::PAWidget& widget, QFocusEvent& event, bool& returnConsumed);
    void paintButtonMonitorOff(UIWidgets::PAWidget& widget, QPaintEvent& event, bool& returnConsumed);
    void menuClearAll();

private:
    QPointer<UIWidgets::PAWidget> m_pCueMonitor;
    QPointer<UIWidgets::PAWidget> m_pOscillator;
    QPointer<Widget_PopupMenu> m_pCuePointMenu;
    QPointer<Widget_PopupMenu> m_pOscModeMenu;
    int32_t m_currentTab;
    ChNamePlateVector m_chNamePlates;
};

}  // namespace TAVRIN

#endif
