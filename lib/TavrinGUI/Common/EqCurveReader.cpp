/*
 * Turns the values bound to an EQ widget into the data its response curves are drawn from. compute
 * has fill copy raw values and scalings slot by slot into a local record, passes that through
 * doParamUpdate and calcCoef, and splits the six results between the two graph buffers. Bands set
 * to their pass filter get a fixed gain and Q in place of the widget's own.
 */
#include "TavrinGUI/Common/EqCurveReader.h"

#include <cstring>

#include "ModelFramework/IModelData.h"
#include "UI/GUIWidget/PAWidget.h"

namespace TAVRIN {

namespace {

unsigned scalingOf(const ModelFramework::IModelData* md)
{
    return md != nullptr ? md->scalingValue(nullptr) : 0u;
}

}  // namespace

unsigned EqCurveReader::fill(const UIWidgets::PAWidget& widget, const EqSlots& slotMap, calc_EQ::EqMemoryData& data)
{
    data.on = widget.modelValueUInt(slotMap.on) != 0 ? 1u : 0u;
    for (unsigned b = 0; b < 4; ++b) {
        calc_EQ::FilterData& f = data.filter[calc_EQ::FILTER_L + b];
        const unsigned* s = slotMap.band[b];
        // An unbound slot leaves its field as the caller set it, so data must be initialised
        // before the call. The type comes first because gain, Q and the on flag below depend on
        // it.
        if (widget.modelData(s[0]) != nullptr) {
            f.type = widget.modelValueUInt(s[0]);
        }
        if (const ModelFramework::IModelData* md = widget.modelData(s[1])) {
            f.frequency = widget.modelValueUInt(s[1]);
            f.frequencyScaling = scalingOf(md);
        }
        const bool pass = f.type == kPassBand;
        if (const ModelFramework::IModelData* md = widget.modelData(s[2])) {
            f.gain = pass ? 0 : widget.modelValueInt(s[2]);
            f.gainScaling = scalingOf(md);
        }
        // The fixed Q is stored in the parameter's raw units: a scaling of 1000 gives 700.
        if (const ModelFramework::IModelData* md = widget.modelData(s[3])) {
            // A pass filter is drawn with Q 0.7.
            f.q = pass ? static_cast<unsigned>(scalingOf(md) * 0.7) : widget.modelValueUInt(s[3]);
            f.qScaling = scalingOf(md);
        }
        // Only the outer bands have a pass switch to read; otherwise the on field stays as it came
        // in.
        if (pass && b == 0) {
            f.on = widget.modelValueUInt(slotMap.bandLHpfOn);
        } else if (pass && b == 3) {
            f.on = widget.modelValueUInt(slotMap.bandHLpfOn);
        }
    }
    const struct {
        unsigned record, frequency, on, slope;
    } passes[] = {{calc_EQ::FILTER_HPF, slotMap.hpfFrequency, slotMap.hpfOn, slotMap.hpfSlope},
                  {calc_EQ::FILTER_LPF, slotMap.lpfFrequency, slotMap.lpfOn, slotMap.lpfSlope}};
    for (const auto& p : passes) {
        calc_EQ::FilterData& f = data.filter[p.record];
        f.frequency = widget.modelValueUInt(p.frequency);
        f.frequencyScaling = scalingOf(widget.modelData(p.frequency));
        f.on = widget.modelValueUInt(p.on);
        f.slope = widget.modelValueUInt(p.slope);
    }
    return 0;
}

unsigned EqCurveReader::compute(const UIWidgets::PAWidget& widget, const EqSlots& slotMap, int category,
                                const calc_EQ& eq, T_FILTER_PRMS<calc_EQ::kFilters>& prms,
                                T_EQ_GRAPH_DATA<2, double>& filters, T_EQ_GRAPH_DATA<4, double>& bands)
{
    std::memset(&prms, 0, sizeof prms);
    calc_EQ::EqMemoryData data;
    std::memset(&data, 0, sizeof data);
    (void)fill(widget, slotMap, data);
    // On failure both graph buffers keep their previous contents.
    if (eq.doParamUpdate(prms, static_cast<TavrinChInfo::ChCategory>(category), data) != 0) {
        return 0x80000000u;
    }
    // HPF and LPF are records 0 and 1 and go to filters; the four from FILTER_L on go to bands.
    T_FILTER_COEFS<calc_EQ::kFilters> coefs;
    (void)eq.calcCoef(coefs, prms);
    (void)filters.setCoef(prms.prm, coefs.coef, 2, eq.sampleRate());
    (void)bands.setCoef(&prms.prm[calc_EQ::FILTER_L], &coefs.coef[calc_EQ::FILTER_L], 4, eq.sampleRate());
    return 0;
}

}  // namespace TAVRIN
