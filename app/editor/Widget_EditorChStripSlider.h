// The fader of an editor strip: the channel's level (or, in sends-on-fader
// mode, its send to the target bus), the name up the track, one meter for a
// mono channel or two for a linked pair, and a knob in the target bus's
// colour. The background with the meter backgrounds is drawn once into a
// cache; a meter update repaints only the meters that changed.
#ifndef APP_EDITOR_WIDGET_EDITORCHSTRIPSLIDER_H
#define APP_EDITOR_WIDGET_EDITORCHSTRIPSLIDER_H

#include <functional>
#include <list>

#include <QRegion>

#include "MMSFunc/config/mmsf_FieldCollectionForZQ.h"
#include "TavrinCore/TavrinChInfo.h"
#include "TavrinCore/TavrinMeterPool.h"
#include "TavrinGUI/Widget_Slider.h"
#include "TavrinMMS/TavrinMMSLinkControl.h"

class QPixmap;

namespace TAVRIN {

class Widget_EditorChStripMeter;

class Widget_EditorChStripSlider : public Widget_Slider {
    Q_OBJECT
public:
    enum : unsigned int { METER_MONO = 0, METER_LEFT = 1, METER_RIGHT = 2, METER_NUM = 3 };
    // Meter kind of each channel category; kNoMeter for none.
    static const TavrinMeterPool::METER_KIND kMeterKinds[TavrinChInfo::CHCAT_NUM];
    static const TavrinMeterPool::METER_KIND kNoMeter = 25;
    static const int kKnobHeight = 18;
    // Where the name reads along the track, in the fader turned a quarter
    // left (x runs up from the bottom): above the knob at its lowest.
    static QRect nameRect(int faderHeight);

    Widget_EditorChStripSlider(QWidget* parent, const TavrinChInfo& channel, bool fxMaster);
    ~Widget_EditorChStripSlider() override;

    unsigned int refreshEvent();
    static bool isVisibleCh(const TavrinChInfo& channel);
    unsigned int getSendsOnFaderTarget() const;
    static unsigned int getMasterNominalPosition(unsigned int steps);
    unsigned int setMeterAccessor();
    TavrinMeterPool::METERING_POINT getMeteringPoint(TavrinMeterPool::METER_KIND kind) const;
    unsigned int updateFaderKnob();
    const char* getSliderKnobImagePath(const QString& colour);
    unsigned int updateMeter();
    unsigned int refreshCache();
    bool isExactMatchMeter(const QRegion& region) const { return region == m_meterRegion; }

    const TavrinChInfo& chInfo() const { return m_channel; }
    bool isFxMaster() const { return m_fxMaster; }
    bool isFxReturnTarget() const { return m_fxReturnTarget; }
    bool isCacheDirty() const { return m_cacheDirty; }
    Widget_EditorChStripMeter* meter(unsigned int index) const { return index < METER_NUM ? m_meters[index] : nullptr; }
    // The knob image in use.
    const char* knobImage() const { return knobState().background; }

    unsigned modelValueChanged(unsigned index, const ModelFramework::IModelData& data) override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    unsigned int drawBackGround(QPainter& painter);
    unsigned int drawSlider(QPainter& painter);
    unsigned int drawKnob(QPainter& painter);
    unsigned int drawMeter(QPainter& painter);
    unsigned int drawChName(QPainter& painter);
    // Runs a drawing of a channel's fader, faint while it is disabled or
    // finds no level to move.
    unsigned int drawDimmed(QPainter& painter, const std::function<void()>& draw);

    TavrinChInfo m_channel;
    Widget_EditorChStripMeter* m_meters[METER_NUM];
    QRegion m_meterRegion;
    std::list<JVariant> m_knobImagePaths;
    MMSFUNC::FieldCollectionForZQ m_fields;
    TavrinMMSLinkControl m_linkControl;
    bool m_fxMaster;
    bool m_fxReturnTarget;
    QPixmap* m_cache;
    bool m_cacheDirty;
};

} // namespace TAVRIN

#endif
