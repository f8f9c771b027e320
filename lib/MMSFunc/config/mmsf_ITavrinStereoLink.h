// The stereo links of the console's channels, which the link plug-ins of
// the application keep: whether a channel is linked and to which partner.
// The application registers its link control here (setStereoLink); without
// one no channel has a partner.
#ifndef MMSFUNC_CONFIG_MMSF_ITAVRINSTEREOLINK_H
#define MMSFUNC_CONFIG_MMSF_ITAVRINSTEREOLINK_H

namespace MMSFUNC {

class FieldCollection;
class TavrinModuleInfo;

class ITavrinStereoLink {
public:
    virtual ~ITavrinStereoLink() {}
    virtual bool isStereoLink(FieldCollection& collection, const TavrinModuleInfo& module) const = 0;
    // Fills the partner, or leaves it invalid; false when there is none.
    virtual bool getStereoLinkPair(FieldCollection& collection, const TavrinModuleInfo& module,
                                   TavrinModuleInfo& partner) const = 0;
};

void setStereoLink(const ITavrinStereoLink* link);
const ITavrinStereoLink* stereoLink();

} // namespace MMSFUNC

#endif
