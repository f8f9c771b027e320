// The Skavrel indicator: tells whether a channel's input gain is set well
// by lighting one of five zones (too low .. good .. too hot) from the
// channel's Skavrel meter, or warns while the channel's slot port is
// virtual. It draws no bar, only its background and the zone's image.
#ifndef TAVRINGUI_COMMON_WIDGET_SKAVREL_H
#define TAVRINGUI_COMMON_WIDGET_SKAVREL_H

#include <QSize>
#include <QString>

#include "TavrinCore/TavrinChInfo.h"
#include "TavrinGUI/Widget_Meter.h"

namespace TAVRIN {

class Widget_Skavrel : public Widget_Meter {
    Q_OBJECT
public:
    enum SKAVREL_TYPE : unsigned int { SKAVREL_INPUT = 0, SKAVREL_SELCH = 1 };
    enum : unsigned int { INDEX_VIRTUAL = 0, INDEX_PATCH = 1 };
    static constexpr int kZones = 5;

    Widget_Skavrel(QWidget* parent, SKAVREL_TYPE type);

    // Meters the channel: its analogue point when the source has a head
    // amp, else the point after the digital gain.
    unsigned int setGainMeterAccessor(const TavrinChInfo& chInfo, bool analog);
    // The zone lit now: 0 .. 4, or -1 below the lowest.
    int getGainLevelIndex() const;
    unsigned int updateIsVirtual();
    bool isVirtual() const { return m_isVirtual; }
    unsigned int patchSelect() const;
    const TavrinChInfo& chInfo() const { return m_chInfo; }
    SKAVREL_TYPE type() const { return m_type; }
    QString zoneImage(int zone) const;

    bool evaluateParameterAddress(const UIWidgets::PAWidget& widget, QString& address) const override;
    unsigned modelValueChanged(unsigned index, const ModelFramework::IModelData& data) override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TavrinChInfo m_chInfo;
    SKAVREL_TYPE m_type;
    QString m_imagePrefix;
    QString m_bgImage;
    QSize m_bgSize;
    QString m_virtualImage;
    QSize m_virtualSize;
    bool m_isVirtual;
};

}  // namespace TAVRIN

#endif
