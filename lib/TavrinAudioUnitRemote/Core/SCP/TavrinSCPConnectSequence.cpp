#include "TavrinAudioUnitRemote/Core/SCP/TavrinSCPConnectSequence.h"

#include "TavrinAudioUnitRemote/Adaptor/TavrinRemoteSCPAdaptor.h"

namespace TAVRIN {

namespace {
constexpr uint32_t kNoSuchStep = 0x80000000u;
}  // namespace

const TavrinSCPNegotiateSequence::Row TavrinSCPNegotiateSequence::s_rows[6] = {
    {SCP::ScpSequenceItem::KIND_DEVINFO, "protocolver"}, {SCP::ScpSequenceItem::KIND_DEVINFO, "paramsetver"},
    {SCP::ScpSequenceItem::KIND_DEVINFO, "version"},     {SCP::ScpSequenceItem::KIND_DEVINFO, "deviceid"},
    {SCP::ScpSequenceItem::KIND_DEVINFO, "inputport"},   {SCP::ScpSequenceItem::KIND_DEVSTATUS, "runmode"},
};

uint32_t TavrinSCPNegotiateSequence::getCommand(SCP::ScpSequenceItem& item, uint32_t index) const
{
    if (index >= getCommandNum())
        return kNoSuchStep;
    item.kind = s_rows[index].kind;
    item.first.text = s_rows[index].name;
    item.second.text = s_rows[index].name;
    return 0;
}

uint32_t TavrinSCPAssociateSequenceOf::getCommandNum() const
{
    return 2 * portCount() + deviceRowCount();
}

uint32_t TavrinSCPAssociateSequenceOf::getCommand(SCP::ScpSequenceItem& item, uint32_t index) const
{
    if (index >= getCommandNum())
        return kNoSuchStep;
    const uint32_t ports = portCount();
    item.kind = SCP::ScpSequenceItem::KIND_PARAMETER;
    if (index < 2 * ports) {
        item.first.numbers.first = index < ports ? RACK_SCP_HA_GAIN : RACK_SCP_48V;
        item.first.numbers.second = index % ports;
    } else {
        item.first.numbers.first = index - 2 * ports + getTavrinRackIOHACtrlScpParameterItemTableSize();
        item.first.numbers.second = 0;
    }
    item.second.third = 0;
    return 0;
}

uint32_t TavrinSCPBaseAssociateSequence::deviceRowCount() const
{
    return getTavrinWqProductsSetupScpParameterItemTableSize();
}

uint32_t TavrinSCPQviAssociateSequence::deviceRowCount() const
{
    return getTavrinQvi2412ESetupScpParameterItemTableSize();
}

}  // namespace TAVRIN
