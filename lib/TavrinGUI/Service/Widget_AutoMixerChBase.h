// One strip of the automixer page for one input channel: the on key, the
// level LED, the automix gain meter with its scale, the weight bar and entry,
// the group button with its pop-up and the name plate. Its widgets' "#SEL_CH"
// addresses name the strip's own channel.
#ifndef TAVRINGUI_SERVICE_WIDGET_AUTOMIXERCHBASE_H
#define TAVRINGUI_SERVICE_WIDGET_AUTOMIXERCHBASE_H

#include <QStringList>

#include <cstdint>

#include "TavrinCore/TavrinChInfo.h"
#include "TavrinGUI/Widget_Meter.h"
#include "UI/GUIWidget/PAWidget.h"

namespace UIWidgets {
class PABase;
class PAButton;
}  // namespace UIWidgets

namespace TAVRIN {

class Widget_ChNamePlate;
class Widget_FocusableLabel;
class Widget_PopupMenu;
class Widget_AutomixerOnButton;

class Widget_AutoMixerChBase : public UIWidgets::PAWidget {
    Q_OBJECT
public:
    static const int kWidth = 78;
    static const int kHeight = 340;
    static const int kWeightFloor = -3000;
    static const unsigned int kLevelKind = 21;
    static const unsigned int kGainKind = 22;
    static const unsigned int kPoint = 27;

    // The level LED: red at 0 dB and over, green down to -90 dB, dark below
    // and while metering is stopped.
    class LevelMeter : public Widget_Meter {
    public:
        LevelMeter(QWidget* parent, int channelId);
        void paintContents(QPainter& painter, const QRect& rect) override;
        static const char* imageFor(bool running, int valueDB);
    };

    // Where the weight bar's marker row lies for a weight, a maximum and a
    // bar height; -1 when the range is empty (nothing but the base drawn).
    static int weightMarkerRow(int weight, int maximum, int height);

    Widget_AutoMixerChBase(UIWidgets::PAWidget* parent, const TavrinChInfo& ch);

    const TavrinChInfo& ChInfo() const { return m_channel; }
    unsigned int refresh();
    unsigned int updateGroupButton();
    unsigned int updateGainMeter();
    int getGroupId() const;
    unsigned int setGroupId(int index);
    static const QStringList& getGroupNameList();
    static QString getGroupName(int index);
    Widget_PopupMenu* createPopup(UIWidgets::PAButton* button, const QStringList& names);

    UIWidgets::PAButton* groupButton() const { return m_groupButton; }
    UIWidgets::PABase* weightBar() const { return m_weightBar; }
    Widget_PopupMenu* groupPopup() const { return m_groupPopup; }
    Widget_Meter* gainMeter() const { return m_gainMeter; }
    LevelMeter* levelMeter() const { return m_levelMeter; }
    Widget_ChNamePlate* namePlate() const { return m_namePlate; }
    Widget_AutomixerOnButton* onButton() const { return m_onButton; }

    bool evaluateParameterAddress(const UIWidgets::PAWidget& widget, QString& address) const override;

signals:
    void requestWeightKeyboard(TAVRIN::Widget_FocusableLabel* pLabel);

public slots:
    void delegateValueChanged(UIWidgets::PAWidget& widget, unsigned int modelNo,
                              const ModelFramework::IModelData& model, bool& isConsumed);
    void delegateWeightBarPaint(UIWidgets::PAWidget& widget, QPaintEvent& event, bool& returnConsumed);
    void showGroupPopup(UIWidgets::PAButton* pButton);
    void selectGroup(int32_t selectedIndex);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TavrinChInfo m_channel;
    UIWidgets::PAButton* m_groupButton;
    UIWidgets::PABase* m_weightBar;
    Widget_PopupMenu* m_groupPopup;
    Widget_Meter* m_gainMeter;
    LevelMeter* m_levelMeter;
    Widget_ChNamePlate* m_namePlate;
    Widget_AutomixerOnButton* m_onButton;
};

}  // namespace TAVRIN

#endif
