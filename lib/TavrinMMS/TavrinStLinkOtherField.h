// Base of the link nodes on other roots that keep a stereo pair's settings
// in step: told by the Mixing stereo link of every pair made and broken.
#ifndef TAVRINMMS_TAVRINSTLINKOTHERFIELD_H
#define TAVRINMMS_TAVRINSTLINKOTHERFIELD_H

#include "TavrinMMS/TavrinMMSPluginNode.h"

namespace MMS {
class IField;
}

namespace TAVRIN {

class TavrinMMSStLinkInfo;

class TavrinStLinkOtherField : public TavrinMMSPluginNode {
public:
    TavrinStLinkOtherField(MMS::IField* field, TavrinMMSStLinkInfo* info) : m_field(field), m_info(info) {}
    ~TavrinStLinkOtherField() override { m_info = nullptr; }

    virtual unsigned int onMakePair(MMS_CATEGORY category, unsigned int channel, unsigned int partner,
                                    unsigned int* count) = 0;
    virtual unsigned int onBreakPair(MMS_CATEGORY category, unsigned int channel, unsigned int* count) = 0;

protected:
    MMS::IField* m_field;
    TavrinMMSStLinkInfo* m_info;
};

}  // namespace TAVRIN

#endif
