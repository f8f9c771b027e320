// The graphic EQ module of the selected-channel page: the GEQ switch, the
// bands still free to move, the overview and the 31 band faders
// (GeqFaderStrip) of the AUX or STEREO bus shown, and on a console the
// fader assign switch with the bar of the bands on the panel's faders. Its
// open button opens the GEQ page where the module was.
#ifndef TAVRINGUI_COMMON_WIDGET_SELCHMODULEGEQ_H
#define TAVRINGUI_COMMON_WIDGET_SELCHMODULEGEQ_H

#include "MMSFunc/config/mmsf_FieldCollectionForZQ.h"
#include "TavrinGUI/Common/Widget_SelChModuleAbstract.h"
#include "TavrinMMS/TavrinMMSLinkControl.h"

namespace UIWidgets {
class HUIButtonEvent;
}

namespace TAVRIN {

class GeqFaderStrip;

class Widget_SelChModuleGEQ : public Widget_SelChModuleAbstract {
    Q_OBJECT
public:
    enum : unsigned {
        PRM_ON = 2,
        PRM_GAIN = 3,
        PRM_ON_FADER = 4,
        PRM_TARGET = 5,
        PRM_START_BAND = 6,
        PRM_SENDS_ON_FADER = 7,
        PRM_KNOB_ASSIGN = 8,
        PRM_BAND_SELECT = 9
    };

    explicit Widget_SelChModuleGEQ(QWidget* parent);
    ~Widget_SelChModuleGEQ() override;

    GeqFaderStrip* strip() const { return m_Strip; }
    bool keepsTargetOnHide() const { return m_KeepTargetOnHide; }

    unsigned int setChInfo(const TavrinChInfo& chInfo) override;
    unsigned int refreshContents() override;
    unsigned int setDefaultFocus() override;
    unsigned int openView() override;
    unsigned int prePaintEvent(QPainter& painter) const override;
    unsigned int updateShiftLedStatus(bool force) override;
    bool evaluateParameterAddress(const UIWidgets::PAWidget& widget, QString& address) const override;
    unsigned modelValueChanged(unsigned index, const ModelFramework::IModelData& data) override;
    bool panelButtonPress(UIWidgets::HUIButtonEvent* event) override;
    bool panelButtonRelease(UIWidgets::HUIButtonEvent* event) override;

    unsigned getTargetGEQNumber() const;
    unsigned setTargetGEQ(unsigned number);
    unsigned refreshTargetGEQ();
    unsigned setGEQOnFader(bool on);
    unsigned clearTargetGEQ();
    unsigned setSelectedBandFocus(bool adjust);
    unsigned updateAvailableBands();

public slots:
    unsigned releaseButtonFaderAssign(UIWidgets::PAButton* button);
    void mouseEventFaderAssignWrapper(UIWidgets::PAWidget& widget, QMouseEvent& event, bool& consumed);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    GeqFaderStrip* m_Strip;
    MMSFUNC::FieldCollectionForZQ m_Fields;
    TavrinMMSLinkControl m_LinkControl;
    bool m_Editor;
    bool m_KeepTargetOnHide;
};

}  // namespace TAVRIN

#endif
