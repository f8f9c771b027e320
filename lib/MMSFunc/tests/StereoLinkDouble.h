// The stereo-link rules the application's link control keeps, registered
// for the lifetime of the object: input channels, mixes and matrices by
// their "Signal/Relation" (128 the first of a pair, 1 the second), the
// other stereo kinds always in even/odd pairs.
#ifndef MMSFUNC_TESTS_STEREOLINKDOUBLE_H
#define MMSFUNC_TESTS_STEREOLINKDOUBLE_H

#include <string>

#include "MMSFunc/config/mmsf_ITavrinStereoLink.h"
#include "MMSFunc/config/mmsf_TavrinModuleInfo.h"
#include "MMSFunc/mmsf_MMSAddress.h"
#include "jlib/JVariant.h"

namespace mmsftest {

// Answers which module is the stereo partner of another, reading the pair state from the console's
// fields where it is stored. isStereoLink relies on getStereoLinkPair, which either computes the
// partner from the module's number or asks relationOf for the stored relation. The constructor
// registers the object for the whole process and the destructor sets the registration to null, so
// use one object at a time.
class StereoLinkDouble : public MMSFUNC::ITavrinStereoLink {
public:
    using Module = MMSFUNC::TavrinModuleInfo;

    StereoLinkDouble() { MMSFUNC::setStereoLink(this); }
    ~StereoLinkDouble() override { MMSFUNC::setStereoLink(nullptr); }

    bool isStereoLink(MMSFUNC::FieldCollection& collection, const Module& module) const override
    {
        Module partner;
        return getStereoLinkPair(collection, module, partner);
    }
    bool getStereoLinkPair(MMSFUNC::FieldCollection& collection, const Module& module,
                           Module& partner) const override
    {
        const unsigned int id = module.getId();
        switch (module.getType()) {
        case Module::TYPE_STIN:
        case Module::TYPE_FXRN:
        case Module::TYPE_GRP:
        case Module::TYPE_MXST:
        case Module::TYPE_ST:
            // Flipping the lowest bit swaps the two halves of an even/odd pair: 4 gives 5 and 5
            // gives 4.
            return partner.set(module.getType(), id ^ 1u) == 0;
        case Module::TYPE_CH:
        case Module::TYPE_MX:
        case Module::TYPE_MTX: {
            const unsigned int relation = relationOf(collection, module);
            if (relation == 128) {
                // The first of a pair looks upwards, so with relation 128 module 6 has partner 7.
                // A number the module type does not accept makes set() fail, which counts as no
                // link.
                return partner.set(module.getType(), id + 1) == 0;
            }
            // The second looks downwards, so module 7 finds 6. The test for id > 0 keeps the
            // unsigned subtraction from wrapping at module 0. Any other relation means not linked.
            return relation == 1 && id > 0 && partner.set(module.getType(), id - 1) == 0;
        }
        default:
            return false;
        }
    }

private:
    static unsigned int relationOf(MMSFUNC::FieldCollection& collection, const Module& module)
    {
        // Called for just three types, so the last branch stands for TYPE_MTX. A further type
        // would need its own node name here.
        const char* node = module.getType() == Module::TYPE_CH   ? "InputChannel"
                           : module.getType() == Module::TYPE_MX ? "Mix"
                                                                 : "Matrix";
        // The parameter lies in the collection's field 0, and the module number is the channel of
        // the first level.
        MMSFUNC::MMSAddress address(&collection, 0, nullptr, (std::string(node) + "/Signal/Relation").c_str());
        JVariant value;
        if (address.setCh(0, module.getId()) != 0 || (address.getValue(value) & 0x80000000u) != 0) {
            // A refused channel or failed read gives 0, which is neither 128 nor 1, so the module
            // counts as unlinked.
            return 0;
        }
        return value.toUInt32();
    }
};

}  // namespace mmsftest

#endif
