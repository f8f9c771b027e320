#include "SCPServer/ScpCore/ScpDevice.h"

namespace SCP {

uint32_t ScpParameter::getIndexFromAddress(uint32_t& index, const ScpString&) const
{
    index = 0;
    return 0;
}

uint32_t ScpParameter::getAddress(ScpString& address, uint32_t) const
{
    address.clear();
    return 0;
}

uint32_t ScpParameter::setValue(uint8_t, uint32_t, uint32_t, uint32_t, const JVariant&) { return 0; }
uint32_t ScpParameter::setRatio(uint8_t, uint32_t, uint32_t, uint32_t, uint32_t, uint32_t) { return 0; }
uint32_t ScpParameter::incDec(uint8_t, uint32_t, uint32_t, uint32_t, int32_t, uint32_t, uint32_t) { return 0; }
uint32_t ScpParameter::setText(uint8_t, uint32_t, uint32_t, uint32_t, const ScpString&) { return 0; }

uint32_t ScpParameter::setAttrib(ScpAddressAttrib& attrib, uint32_t) { return attrib.clear(); }

uint32_t ScpParameter::getValue(uint8_t, JVariant& value, uint32_t, uint32_t, uint32_t) const
{
    value = 0;
    return 0;
}

uint32_t ScpParameter::getRatio(uint8_t, uint32_t& ratio, uint32_t, uint32_t, uint32_t, uint32_t) const
{
    ratio = 0;
    return 0;
}

uint32_t ScpParameter::getText(uint8_t, ScpString& text, uint32_t, uint32_t, uint32_t) const
{
    text.clear();
    return 0;
}

uint32_t ScpParameter::getAttrib(ScpAddressAttrib& attrib, uint32_t) const { return attrib.clear(); }

uint32_t ScpParameter::checkDirty(uint32_t& count)
{
    count = 0;
    return 0;
}

uint32_t ScpParameter::getSnapshotNum(const ScpString&) const { return 0; }
uint32_t ScpParameter::setSnapshotNum(const ScpString&, uint32_t) { return 0; }

uint32_t ScpParameter::getSnapshotAttrib(ScpSnapshotAttrib& attrib, const ScpString&, uint32_t) const
{
    return attrib.clear();
}

uint32_t ScpParameter::setSnapshotAttrib(ScpSnapshotAttrib&, const ScpString&, uint32_t) { return 0; }

uint32_t ScpParameter::getCurrentSnapshot(uint32_t& index, bool& flag, const ScpString&) const
{
    index = 0;
    flag = false;
    return 0;
}

uint32_t ScpParameter::setCurrentSnapshot(uint32_t& index, bool, uint8_t, const ScpString&)
{
    index = 0;
    return 0;
}

uint32_t ScpParameter::recallSnapshot(uint8_t, const ScpString&, uint32_t) { return 0; }
uint32_t ScpParameter::updateSnapshot(uint8_t, const ScpString&, uint32_t) { return 0; }

}  // namespace SCP
