// An output bus's outputs: the OMNI outputs it is patched to, the stereo
// AUX's routing to the stereo and SUB buses and, in the channel bars, the
// bus's recall-safe state.
#ifndef TAVRINGUI_COMMON_WIDGET_MODULETHUMBOUTPUT_H
#define TAVRINGUI_COMMON_WIDGET_MODULETHUMBOUTPUT_H

#include "MMSFunc/config/mmsf_FieldCollectionForZQ.h"
#include "MMSFunc/mmsf_MMSAddress.h"
#include "TavrinGUI/Common/Widget_AbstractModuleThumb.h"

namespace TAVRIN {

class Widget_ModuleThumbOutput : public Widget_AbstractModuleThumb {
    Q_OBJECT
public:
    enum : unsigned int { INDEX_OMNI = 2, INDEX_ST = 3, INDEX_SUB = 4, INDEX_SAFE_ON = 5, INDEX_SAFE_TARGET = 6 };
    static constexpr unsigned int kOmniOutputs = 16;

    Widget_ModuleThumbOutput(QWidget* parent, bool withRecallSafe);

    bool evaluateParameterAddress(const UIWidgets::PAWidget& widget, QString& address) const override;
    unsigned int setChInfo(const TavrinChInfo& chInfo) override;
    unsigned int paintBody(QPainter& painter) const override;

    // "OMNI " and the first two outputs the bus is patched to.
    QString omniText() const;
    static QString recallSafeNode(const TavrinChInfo& chInfo);
    UIWidgets::PAButton* stereoButton() const { return m_buttonSt; }
    UIWidgets::PAButton* subButton() const { return m_buttonSub; }

private:
    UIWidgets::PAButton* makeButton(const char* name, const QRect& rect, const char* address, const char* off,
                                    const char* on);

    UIWidgets::PAButton* m_buttonSt;
    UIWidgets::PAButton* m_buttonSub;
    bool m_withRecallSafe;
    MMSFUNC::FieldCollectionForZQ m_fieldCollection;
    mutable MMSFUNC::MMSAddress m_omniSourceAddress;
};

}  // namespace TAVRIN

#endif
