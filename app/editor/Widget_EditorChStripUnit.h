// A horizontally scrolling row of editor channel strips in banks of eight.
// One strip per channel is kept in a storage and lent to the row when the
// fader bank puts its channel on a strip; strips are never rebuilt on a
// bank change. Drives the meters of the strips in view and scrolls the
// selected channel's strip into view.
#ifndef APP_EDITOR_WIDGET_EDITORCHSTRIPUNIT_H
#define APP_EDITOR_WIDGET_EDITORCHSTRIPUNIT_H

#include <map>
#include <vector>

#include <QVector>

#include "TavrinCore/TavrinChInfo.h"
#include "UI/GUIWidget/PAWidget.h"

namespace UIWidgets {
class PABase;
}

namespace TAVRIN {

class Widget_EditorChStrip;
class Widget_ScrollBar;
class widget_EditorStripScrollArea;

class Widget_EditorChStripUnit : public UIWidgets::PAWidget {
    Q_OBJECT
public:
    struct StripChInfo {
        TavrinChInfo channel;
        unsigned char mmsFactor;
    };
    enum UnitType : int { UNIT_NORMAL = 0, UNIT_MASTER = 1 };
    // Position of the master section's FX-master strip.
    static const int kFxMasterPosition = 4;
    static const int kStripWidth = 50;
    static const int kStripPitch = 52;
    static const int kBankWidth = 424;
    static const int kShade = 10;
    static const int kScrollBarHeight = 10;
    static const int kMeterPeriod = 50;

    Widget_EditorChStripUnit(QWidget* parent, bool sideShade);
    ~Widget_EditorChStripUnit() override;

    unsigned int setUnitType(UnitType type);
    UnitType unitType() const { return m_unitType; }
    unsigned int setChStripInfo(QVector<StripChInfo> list);
    unsigned int replaceChStripsByCurrentFaderBank(const QVector<StripChInfo>& list);
    unsigned int replaceChStrip(int position, const TavrinChInfo& channel);
    Widget_EditorChStrip* rentChStripFromStorage(const TavrinChInfo& channel, int position);
    unsigned int storeChStripToStorage(Widget_EditorChStrip* strip);
    unsigned int createAllChStrip();
    int getChStripX(int position) const;
    int findSelChIndex() const;
    TavrinChInfo getSelCh() const;
    unsigned int adjustSelChStrip();
    static bool isVisibleCh(const TavrinChInfo& channel);
    unsigned int showSideShade(bool on);
    void resizeWidget(int width, int height);
    unsigned int updateMeter();
    unsigned int startTimer(int& timerId, unsigned int period);
    unsigned int stopTimer(int& timerId);

    const std::vector<Widget_EditorChStrip*>& strips() const { return m_strips; }
    const std::map<TavrinChInfo, Widget_EditorChStrip*>& storage() const { return m_storage; }
    widget_EditorStripScrollArea* scrollArea() const { return m_scrollArea; }
    UIWidgets::PABase* content() const { return m_content; }
    Widget_ScrollBar* scrollBar() const { return m_scrollBar; }
    bool sideShade() const { return m_sideShade; }
    int meterTimer() const { return m_meterTimer; }

    unsigned modelValueChanged(unsigned index, const ModelFramework::IModelData& data) override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    Widget_EditorChStrip* newStrip(const TavrinChInfo& channel, bool fxMaster);

    UnitType m_unitType;
    UIWidgets::PABase* m_content;
    widget_EditorStripScrollArea* m_scrollArea;
    Widget_ScrollBar* m_scrollBar;
    std::map<TavrinChInfo, Widget_EditorChStrip*> m_storage;
    std::vector<Widget_EditorChStrip*> m_strips;
    bool m_sideShade;
    UIWidgets::PABase* m_leftShade;
    UIWidgets::PABase* m_rightShade;
    int m_meterTimer;
};

} // namespace TAVRIN

#endif
