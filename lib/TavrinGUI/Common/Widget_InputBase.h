// One input block of the selected-channel input module: the head-amp gain
// thumbnail of one signal above, and below it the phase indicator and, for
// a source with a head amp, the phantom-power indicator of the port that
// feeds the channel.
#ifndef TAVRINGUI_COMMON_WIDGET_INPUTBASE_H
#define TAVRINGUI_COMMON_WIDGET_INPUTBASE_H

#include <QPoint>
#include <QString>

#include "TavrinCore/TavrinChInfo.h"
#include "UI/GUIWidget/PABase.h"

class QPainter;

namespace TAVRIN {

class Widget_AbstractModuleThumb;
class Widget_ModuleThumbHAGain;

class Widget_InputBase : public UIWidgets::PABase {
    Q_OBJECT
public:
    enum : unsigned int { SLOT_PATCH = 0, SLOT_RELATION = 1, SLOT_HA_CONTROL = 2, SLOT_HEAD_AMP = 3, SLOT_48V = 4,
                          SLOT_PHASE = 5 };
    static const char* const kPhaseOn;
    static const char* const kPhaseOff;
    static const char* const k48VOn;
    static const char* const k48VOff;

    Widget_InputBase(QWidget* parent, unsigned int index);

    unsigned int setChInfo(const TavrinChInfo& chInfo);
    const TavrinChInfo& ChInfo() const { return m_chInfo; }
    unsigned int index() const { return m_index; }
    Widget_ModuleThumbHAGain* thumbnail() const { return m_thumb; }
    unsigned int updateMeter();
    bool isSelected() const;
    unsigned int setSelected(bool selected);
    unsigned int patchSelect() const;
    bool isAnalogSrc() const;
    bool isEnabled48V_AGain() const;
    static QString getPortString(const TavrinChInfo& chInfo, unsigned int patch);
    unsigned int updateParameterAddress();
    // The images the block draws now; empty where it draws none.
    QString phaseImage() const;
    QString phantomImage() const;

    bool evaluateParameterAddress(const UIWidgets::PAWidget& widget, QString& address) const override;
    unsigned modelValueChanged(unsigned index, const ModelFramework::IModelData& data) override;

public slots:
    void paintHAGainBackground(TAVRIN::Widget_AbstractModuleThumb& thumb, QPainter& painter);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    unsigned int drawPhase(QPainter& painter) const;
    unsigned int draw48V(QPainter& painter) const;

    unsigned int m_index;
    TavrinChInfo m_chInfo;
    Widget_ModuleThumbHAGain* m_thumb;
    QPoint m_48VPos;
    QPoint m_phasePos;
};

}  // namespace TAVRIN

#endif
