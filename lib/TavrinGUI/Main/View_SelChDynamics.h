// What the compressor and gate pages share: the seven level meters (input,
// gain reduction and output, mono or as a stereo pair) with their sources,
// the threshold mark beside the input meter, the stereo partner of the
// channel and the copy, paste, compare and default menu of the module.
#ifndef TAVRINGUI_MAIN_VIEW_SELCHDYNAMICS_H
#define TAVRINGUI_MAIN_VIEW_SELCHDYNAMICS_H

#include "MMSFunc/config/mmsf_FieldCollectionForZQ.h"
#include "TavrinCore/TavrinCopyBuffer.h"
#include "TavrinCore/TavrinMeterPool.h"
#include "TavrinGUI/Main/View_AbstractSelCh.h"
#include "TavrinMMS/TavrinMMSLinkControl.h"

namespace UIWidgets {
class PABase;
}

namespace TAVRIN {

class Widget_Meter;

class View_SelChDynamics : public View_AbstractSelCh {
    Q_OBJECT
public:
    enum MeterKindEnum : unsigned int {
        METER_IN_MONO = 0,
        METER_IN_ST_L = 1,
        METER_IN_ST_R = 2,
        METER_GR = 3,
        METER_OUT_MONO = 4,
        METER_OUT_ST_L = 5,
        METER_OUT_ST_R = 6,
        METER_NUM = 7
    };
    // The channel kinds without their own meters read this kind: empty.
    static constexpr TavrinMeterPool::METER_KIND kNoMeter = 25;
    static const char* const kMeterNames[METER_NUM];

    struct Setting {
        const char* viewName;
        const char* word;  // in the copy and paste messages
        TavrinCopyBuffer::CopyType copyType;
        unsigned int relationSlot;
        unsigned int thresholdSlot;
        unsigned int userSlot;
        unsigned int markTag;
        // Metering point of each meter.
        TavrinMeterPool::METERING_POINT points[METER_NUM];
    };

    View_SelChDynamics(UIWidgets::ViewInfo& info, QWidget* parent, const Setting& setting);

    bool hasContextMenu() const override { return true; }
    jerr_t eventNotification(const QMap<QString, QVariant>& options) override;
    // The stereo relation, the threshold and the current user; the page's
    // own slots are the subclass's.
    unsigned modelValueChanged(unsigned int slot, const ModelFramework::IModelData& data) override;
    virtual unsigned int setMeter() = 0;

    // Finds the meters by name and the mark by tag; after the layout is built.
    unsigned int findMeters();
    unsigned int setMeterWidget(unsigned int index, bool show, TavrinMeterPool::METER_KIND kind, unsigned int channel);
    // Shows the mono or the stereo meters of a channel, L and R on a pair.
    unsigned int showMeters(bool stereo, TavrinMeterPool::METER_KIND kind, int id, int left, int right);
    unsigned int getStereoLinkChInfo();
    unsigned int drawThresholdMark();
    unsigned int updateMenuStatus();
    bool isStereoLinked() const { return m_stereoLinked; }
    const TavrinChInfo& stereoPartner() const { return m_partner; }
    Widget_Meter* meter(unsigned int index) const { return index < METER_NUM ? m_meters[index] : nullptr; }
    UIWidgets::PABase* thresholdMark() const { return m_mark; }

public slots:
    void menuCopy();
    void menuPaste();
    void menuCompare();
    void menuDefault();

protected:
    // Whatever the page shows again after a paste or a compare.
    virtual void afterPaste() {}

    MMSFUNC::FieldCollectionForZQ m_fields;
    TavrinMMSLinkControl m_linkControl;
    bool m_stereoLinked;
    bool m_stereoMeters;
    TavrinChInfo m_partner;

private:
    const Setting& m_setting;
    Widget_Meter* m_meters[METER_NUM];
    UIWidgets::PABase* m_mark;
};

}  // namespace TAVRIN

#endif
