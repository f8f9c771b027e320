// The input module of the selected-channel page: an input block per signal
// of the selected channel (the channel, and for a stereo source its
// partner, lower id on the left), the name of the input source with its
// port numbers and, for input channels, the direct-out indicator. Its gain
// thumbnails open the input page; it has no open button of its own.
#ifndef TAVRINGUI_COMMON_WIDGET_SELCHMODULEINPUT_H
#define TAVRINGUI_COMMON_WIDGET_SELCHMODULEINPUT_H

#include "MMSFunc/config/mmsf_FieldCollectionForZQ.h"
#include "TavrinCore/TavrinChInfo.h"
#include "TavrinGUI/Common/Widget_SelChModuleAbstract.h"
#include "TavrinMMS/TavrinMMSLinkControl.h"

namespace TAVRIN {

class Widget_InputBase;

class Widget_SelChModuleInput : public Widget_SelChModuleAbstract {
    Q_OBJECT
public:
    enum : unsigned int { SLOT_PATCH = 2, SLOT_RELATION = 3, SLOT_DIRECT_OUT = 5 };
    static const char* const kDirectOutOn;
    static const char* const kDirectOutOff;

    explicit Widget_SelChModuleInput(QWidget* parent);
    ~Widget_SelChModuleInput() override;

    unsigned int setChInfo(const TavrinChInfo& chInfo) override;
    unsigned int updateMeter() override { return 0; }
    unsigned int clearFocusedChildWidget() override;
    unsigned int setDefaultFocus() override;
    unsigned modelValueChanged(unsigned index, const ModelFramework::IModelData& data) override;

    unsigned int updateChInfo();
    unsigned int setFocusAtChInfo(const TavrinChInfo& focus);
    QString getInputSourceTitle(unsigned int patch) const;
    const TavrinChInfo& signalChInfo(int index) const { return m_signalChInfo[index]; }
    Widget_InputBase* inputBase(int index) const { return m_inputBase[index]; }
    // The direct-out image drawn now; empty for other categories.
    QString directOutImage() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    unsigned int drawDirectOut(QPainter& painter) const;
    unsigned int drawInputSource(QPainter& painter) const;

    TavrinChInfo m_signalChInfo[2];
    MMSFUNC::FieldCollectionForZQ m_fieldCollection;
    TavrinMMSLinkControl m_linkControl;
    Widget_InputBase* m_inputBase[2];
};

}  // namespace TAVRIN

#endif
