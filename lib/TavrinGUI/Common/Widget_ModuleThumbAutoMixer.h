// A channel's automixer: background tinted by its group, the logo (grey
// while off), the group letter, the weight bar, the gain meter and the
// level LED.
#ifndef TAVRINGUI_COMMON_WIDGET_MODULETHUMBAUTOMIXER_H
#define TAVRINGUI_COMMON_WIDGET_MODULETHUMBAUTOMIXER_H

#include <QRect>
#include <QRegion>

#include "TavrinGUI/Common/Widget_AbstractModuleThumb.h"
#include "TavrinGUI/Widget_Meter.h"

namespace TAVRIN {

class Widget_ModuleThumbAutoMixer : public Widget_AbstractModuleThumb {
    Q_OBJECT
public:
    enum : unsigned int { INDEX_ON = 2, INDEX_GROUP = 3, INDEX_WEIGHT = 4 };
    static constexpr int kWeightUnbound = -10000;
    static constexpr int kWeightLow = -3000;
    static constexpr int kWeightHigh = 1500;
    static constexpr int kBarHeight = 55;

    // The level LED: its image by the automixer's level.
    class LevelMeter : public Widget_Meter {
    public:
        explicit LevelMeter(QWidget* parent);
        void paintContents(QPainter& painter, const QRect& rect) override;
        // The LED image for a level in dB, or the dark one while stopped.
        static const char* imageFor(bool running, int valueDB);
    };

    Widget_ModuleThumbAutoMixer(QWidget* parent, THUMBNAIL_TYPE type);

    unsigned int setChInfo(const TavrinChInfo& chInfo) override;
    unsigned int refreshConditions() override;
    bool refreshesConditionsWhenShown() const override { return true; }
    unsigned modelValueChanged(unsigned index, const ModelFramework::IModelData& data) override;
    bool canFocus() const override { return false; }
    unsigned int updateMeter() override;
    unsigned int paintMeter(QPainter& painter) const override;
    unsigned int paintBody(QPainter& painter) const override;

    bool isAutoMixerOn() const;
    int autoMixerWeight() const;
    int autoMixerGroupId() const;
    QString autoMixerGroup() const;
    unsigned int updateGainMeterState();
    // The filled height of the weight bar for a weight in 1/100 dB, kept
    // inside the bar.
    static int weightBarFill(int weight);
    Widget_Meter* gainMeter() const { return m_gainMeter; }
    LevelMeter* levelMeter() const { return m_levelMeter; }
    const QRegion& meterRegion() const { return m_meterRegion; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    Widget_Meter* m_gainMeter;
    QRect m_gainMeterRect;
    LevelMeter* m_levelMeter;
    QRect m_levelMeterRect;
    QRegion m_meterRegion;
    int m_offsetX;
    int m_offsetY;
    QString m_bgImage;
};

}  // namespace TAVRIN

#endif
