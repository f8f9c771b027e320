// The fader section of an overview channel bar: the channel's ON key, the
// level as text, the fader with its scale, the meters beside it and the CUE
// key. During a timed scene fade the fader follows the fading level and
// moving it sets the level the fade goes on from.
#ifndef TAVRINGUI_COMMON_WIDGET_MODULETHUMBFADER_H
#define TAVRINGUI_COMMON_WIDGET_MODULETHUMBFADER_H

#include <QRect>
#include <QRegion>
#include <QString>

#include "MMSFunc/config/mmsf_FieldCollectionForZQ.h"
#include "TavrinGUI/Common/Widget_AbstractModuleThumb.h"
#include "TavrinMMS/TavrinMMSLinkControl.h"

namespace UIWidgets {
class PALabel;
class PASlider2;
}

namespace TAVRIN {

class Widget_FaderOnButton;
class Widget_Meter;

class Widget_ModuleThumbFader : public Widget_AbstractModuleThumb {
    Q_OBJECT
public:
    enum : unsigned int { INDEX_METER_POINT = 2, INDEX_RELATION = 3, INDEX_FADING = 4 };
    static constexpr int kNoMeter = 25;
    static constexpr int kNoPoint = 27;

    explicit Widget_ModuleThumbFader(QWidget* parent);
    ~Widget_ModuleThumbFader() override;

    bool evaluateParameterAddress(const UIWidgets::PAWidget& widget, QString& address) const override;
    unsigned modelValueChanged(unsigned index, const ModelFramework::IModelData& data) override;
    unsigned int setChInfo(const TavrinChInfo& chInfo) override;
    unsigned int refreshConditions() override;
    bool canFocus() const override { return true; }
    void setFocus() override;
    bool hasFocus() const override;
    bool isExactMatchMeter(const QRegion& region) const override { return region == m_meterRegion; }
    unsigned int updateMeter() override;
    unsigned int paintMeter(QPainter& painter) const override;
    unsigned int paintThumbnailFrame(QPainter&) const override { return 0; }

    // The meter kind of a channel category; kNoMeter for none.
    static int meterKindOf(int category);
    // The metering point of a channel's meter of a kind, by the meter point
    // setting; kNoPoint for none.
    int getMeteringPoint(const TavrinChInfo& chInfo, int kind) const;

    bool isFading() const { return m_fading; }
    const QString& levelAddress() const { return m_levelAddress; }
    const QString& fadingLevelAddress() const { return m_fadingLevelAddress; }
    Widget_FaderOnButton* onButton() const { return m_onButton; }
    UIWidgets::PASlider2* fader() const { return m_fader; }
    UIWidgets::PALabel* levelLabel() const { return m_label; }
    UIWidgets::PAButton* cueButton() const { return m_cue; }
    Widget_Meter* leftMeter() const { return m_meterL; }
    Widget_Meter* rightMeter() const { return m_meterR; }
    const QRegion& meterRegion() const { return m_meterRegion; }

public slots:
    void focusEvent(UIWidgets::PAWidget& widget, QFocusEvent& event, bool& returnConsumed);
    void delegatePaintEvent(UIWidgets::PAWidget& widget, QPaintEvent& event, bool& returnConsumed);
    void delegatePositionChanged();

protected:
    void hideEvent(QHideEvent* event) override;

private:
    unsigned int updateFaderLevelAddress();
    unsigned int refreshFaderLevelAddress();
    unsigned int setMeters();
    Widget_Meter* setFaderMeterWidget(const char* name, bool feed, QRect& rect, const TavrinChInfo& chInfo);
    bool fadingOn() const;

    bool m_fading;
    Widget_Meter* m_meterL;
    Widget_Meter* m_meterR;
    Widget_FaderOnButton* m_onButton;
    UIWidgets::PASlider2* m_fader;
    UIWidgets::PALabel* m_label;
    UIWidgets::PAButton* m_cue;
    QRect m_meterRectL;
    QRect m_meterRectR;
    QRegion m_meterRegion;
    MMSFUNC::FieldCollectionForZQ m_fields;
    TavrinMMSLinkControl m_linkControl;
    QString m_levelAddress;
    QString m_fadingLevelAddress;
};

}  // namespace TAVRIN

#endif
