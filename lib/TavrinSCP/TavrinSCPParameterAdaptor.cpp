/*
 * Translates between stored mixer parameters and the values, texts and attribute records shown at
 * SCP addresses. One family of adaptors works on a parameter in a facade's tree: reads go through
 * adReadTree() and a mapping, while writes are refused or passed to the shared adaptor from
 * adPlain(). The exception family gets a name with x and y instead, and answers with fixed values
 * or with the mute master names of the Setup field. Converters split a flat mix channel number
 * into two groups, and further classes wrap the facades, check write permission and limit the
 * input count. The constant objects at the end are the shared instances.
 */
#include "TavrinSCP/TavrinSCPParameterAdaptor.h"

#include <cstring>

#include "MMSFunc/config/mmsf_FieldCollectionForZQ.h"
#include "MMSFunc/mmsf_MMSAddress.h"
#include "TavrinCore/TavrinChInfo.h"
#include "TavrinCore/TavrinFacadeCollection.h"
#include "MMS/Core/IField.h"
#include "devctrl/devctrl_IFacade.h"

namespace TAVRIN {

namespace {

const uint32_t kAdFailure = 0x80000000u;
const uint32_t kAdNotOffered = 0x80000002u;
const uint32_t kAdBadIndex = 0x80000004u;
const uint32_t kAdAccessDenied = 0x80000008u;

// Tests the top bit alone. The result 1, with which the read-only adaptors answer a write,
// therefore does not count as failed.
inline bool adFailed(uint32_t result) { return (result & 0x80000000u) != 0; }

// The length passed on includes the terminating zero, so "Off" is stored with length 4 and the
// empty text with length 1.
JVariant adText(const char* value)
{
    JVariant out;
    (void)out.setString(value, static_cast<unsigned int>(std::strlen(value)) + 1);
    return out;
}

// The type and null tests must come first, because strcmp() cannot take a null pointer. The match
// is exact, including case.
bool adIsText(const JVariant& value, const char* expected)
{
    return value.getType() == JVariant::TYPE_STRING && value.toString() != nullptr &&
           std::strcmp(value.toString(), expected) == 0;
}

// Clears the text before converting, and folds whatever failure code the conversion gives into
// kAdFailure.
uint32_t adSetAscii(ScpText& out, const char* value)
{
    out.clear();
    return adFailed(out.fromAscii(value, 0xFFFFFFFFu)) ? kAdFailure : 0u;
}

// A text value given to a text out-parameter.
uint32_t adValueToText(ScpText& out, const JVariant& value)
{
    if (value.getType() != JVariant::TYPE_STRING || value.toString() == nullptr) {
        return kAdFailure;
    }
    return adSetAscii(out, value.toString());
}

// Uses the facade without a null test, so callers check it and the address first. The factor that
// comes back with the value is dropped, as the adaptors that read here need only the value.
uint32_t adReadTree(JVariant& value, DeviceControl::IFacade* facade, const SCPMMS::MMSAddrInfo& addr)
{
    unsigned char factor = 0;
    return adFailed(facade->getPrmFast(&value, &factor, nullptr, addr.fastAddress, addr.arrayIndices, addr.count, 0))
               ? kAdFailure
               : 0u;
}

// Built on first use rather than at start-up, so it does not depend on the order in which the
// global objects at the end are constructed.
const SCPMMS::ParameterAdaptor& adPlain()
{
    static const SCPMMS::ParameterAdaptor adaptor;
    return adaptor;
}

// Three stored numbers have a name: 0 is "Mono", 128 is "StereoL" and 1 is "StereoR". Any other
// number gives an empty text, not an error.
const char* adRelationText(unsigned int stored)
{
    switch (stored) {
    case 0:
        return "Mono";
    case 128:
        return "StereoL";
    case 1:
        return "StereoR";
    default:
        return "";
    }
}

// Mute master name x at channel x of the Setup field.
MMSFUNC::MMSAddress adMuteMasterAddress(const MMSFUNC::FieldCollectionForZQ& fields, uint32_t x)
{
    // The address is built on the caller's field collection, which must therefore stay in scope
    // while the address is used. The result of setCh() is not looked at here; callers test
    // isValid() before they go on.
    MMSFUNC::MMSAddress address(&fields, MMSFUNC::FieldCollectionForZQ::FIELD_SETUP, "Setup", "MuteMaster/Name");
    (void)address.setCh(0, x);
    return address;
}

}  // namespace

// ---------------------------------------------------------------- read-only base

uint32_t TavrinSCPParameterAdaptor::setValue(DeviceControl::IFacade*, const SCPMMS::MMSAddrInfo&, uint8_t,
                                             const Expression::IExpression*, const Expression::PrmAttribute&,
                                             const JVariant&) const
{
    // A refused write stores nothing and answers 1, which adFailed() does not treat as a failure.
    // The other write methods of this base answer the same way.
    return 1;
}
uint32_t TavrinSCPParameterAdaptor::setRatio(DeviceControl::IFacade*, const SCPMMS::MMSAddrInfo&, uint8_t,
                                             const Expression::IExpression*, const Expression::PrmAttribute&,
                                             uint32_t, uint32_t) const
{
    return 1;
}
uint32_t TavrinSCPParameterAdaptor::incDec(DeviceControl::IFacade*, const SCPMMS::MMSAddrInfo&, uint8_t,
                                           const Expression::IExpression*, const Expression::PrmAttribute&, int32_t,
                                           uint32_t, uint32_t) const
{
    return 1;
}
uint32_t TavrinSCPParameterAdaptor::setText(DeviceControl::IFacade*, const SCPMMS::MMSAddrInfo&, uint8_t,
                                            const Expression::IExpression*, const Expression::PrmAttribute&,
                                            const ScpText&) const
{
    return 1;
}
uint32_t TavrinSCPParameterAdaptor::getAttrib(SCP::ScpAddressAttrib& attrib, DeviceControl::IFacade*,
                                              const uint32_t*) const
{
    // Only the access field can change here. The rest of the record stays as the caller filled it,
    // so it has to be filled before this call.
    if (isReadOnly()) {
        attrib.access = SCP::ScpAddressAttrib::ACCESS_R;
    }
    return 0;
}

// Hands the write unchanged to the plain adaptor. A derived class can thus catch its special
// values and pass the rest on here, as the label colour does with "Off". The three methods below
// forward in the same way.
uint32_t TavrinSCPParameterAdaptorWritable::setValue(DeviceControl::IFacade* facade, const SCPMMS::MMSAddrInfo& addr,
                                                     uint8_t factor, const Expression::IExpression* expression,
                                                     const Expression::PrmAttribute& attrib,
                                                     const JVariant& value) const
{
    return adPlain().setValue(facade, addr, factor, expression, attrib, value);
}
uint32_t TavrinSCPParameterAdaptorWritable::setText(DeviceControl::IFacade* facade, const SCPMMS::MMSAddrInfo& addr,
                                                    uint8_t factor, const Expression::IExpression* expression,
                                                    const Expression::PrmAttribute& attrib,
                                                    const ScpText& value) const
{
    return adPlain().setText(facade, addr, factor, expression, attrib, value);
}
uint32_t TavrinSCPParameterAdaptorWritable::setRatio(DeviceControl::IFacade* facade, const SCPMMS::MMSAddrInfo& addr,
                                                     uint8_t factor, const Expression::IExpression* expression,
                                                     const Expression::PrmAttribute& attrib, uint32_t ratio,
                                                     uint32_t resolution) const
{
    return adPlain().setRatio(facade, addr, factor, expression, attrib, ratio, resolution);
}
uint32_t TavrinSCPParameterAdaptorWritable::incDec(DeviceControl::IFacade* facade, const SCPMMS::MMSAddrInfo& addr,
                                                   uint8_t factor, const Expression::IExpression* expression,
                                                   const Expression::PrmAttribute& attrib, int32_t delta,
                                                   uint32_t fineness, uint32_t speed) const
{
    return adPlain().incDec(facade, addr, factor, expression, attrib, delta, fineness, speed);
}

// ---------------------------------------------------------------- colour

uint32_t TavrinSCPParameterAdaptor_LabelColor::setValue(DeviceControl::IFacade* facade,
                                                        const SCPMMS::MMSAddrInfo& addr, uint8_t factor,
                                                        const Expression::IExpression* expression,
                                                        const Expression::PrmAttribute& attrib,
                                                        const JVariant& value) const
{
    // Must stay ahead of the "Off" branch, which calls the facade directly instead of going
    // through the plain adaptor.
    if (facade == nullptr || !addr.isValid()) {
        return kAdFailure;
    }
    // "Off" is a name for controllers only: the tree holds an empty text for it, and getValue()
    // turns that back into "Off". Without this branch the word itself would go on to the plain
    // adaptor. The comparison is exact, so "off" takes the ordinary path below.
    if (adIsText(value, "Off")) {
        return adFailed(facade->setPrmFast(adText(""), nullptr, addr.fastAddress, addr.arrayIndices, addr.count, factor, 1,
                                         0, nullptr))
                   ? kAdFailure
                   : 0u;
    }
    return TavrinSCPParameterAdaptorWritable::setValue(facade, addr, factor, expression, attrib, value);
}

uint32_t TavrinSCPParameterAdaptor_LabelColor::setText(DeviceControl::IFacade* facade,
                                                       const SCPMMS::MMSAddrInfo& addr, uint8_t factor,
                                                       const Expression::IExpression* expression,
                                                       const Expression::PrmAttribute& attrib,
                                                       const ScpText& value) const
{
    if (facade == nullptr || !addr.isValid()) {
        return kAdFailure;
    }
    // Goes through setValue() so that the change from "Off" to the empty text is made in one
    // place. Other texts go to the plain adaptor as text, because it may need the expression to
    // read them.
    if (value.compare("Off", JLIB::COMPARE_EXACT)) {
        return setValue(facade, addr, factor, expression, attrib, adText("Off"));
    }
    return TavrinSCPParameterAdaptorWritable::setText(facade, addr, factor, expression, attrib, value);
}



uint32_t TavrinSCPParameterAdaptor_LabelColor::getValue(JVariant& value, DeviceControl::IFacade* facade,
                                                        const SCPMMS::MMSAddrInfo& addr) const
{
    // The order matters: adReadTree() uses the facade, so it may run only after both tests have
    // passed.
    if (facade == nullptr || !addr.isValid() || adReadTree(value, facade, addr) != 0) {
        return kAdFailure;
    }
    // The reverse of the mapping in setValue(): an empty stored colour is shown as "Off", and a
    // colour with a name passes through unchanged.
    if (adIsText(value, "")) {
        value = adText("Off");
    }
    return 0;
}

uint32_t TavrinSCPParameterAdaptor_LabelColor::getText(ScpText& out, DeviceControl::IFacade* facade,
                                                       const SCPMMS::MMSAddrInfo& addr, const Expression::IExpression*,
                                                       const Expression::PrmAttribute&) const
{
    // Built on getValue(), so text and value agree and an empty colour reads "Off" here too. The
    // expression is not used.
    JVariant value;
    if (getValue(value, facade, addr) != 0) {
        return kAdFailure;
    }
    return adValueToText(out, value);
}

uint32_t TavrinSCPParameterAdaptor_MixChannelAttributeLabelColor::getAttrib(SCP::ScpAddressAttrib& attrib,
                                                                           DeviceControl::IFacade*,
                                                                           const uint32_t*) const
{
    // Replaces the count alone. The 20 covers both groups that the mix channel converter joins, 8
    // channels and then 12, so a single address spans flat channels 0 to 19. The base getAttrib()
    // is not called, so the access field stays as the caller set it.
    attrib.xCount = 20;
    return 0;
}

// ---------------------------------------------------------------- icon


uint32_t TavrinSCPParameterAdaptor_LabelIcon::getText(ScpText& out, DeviceControl::IFacade* facade,
                                                      const SCPMMS::MMSAddrInfo& addr,
                                                      const Expression::IExpression* expression,
                                                      const Expression::PrmAttribute& attrib) const
{
    JVariant value;
    // An icon that is not a text is refused here, before the name comparisons and before the plain
    // adaptor is asked.
    if (getValue(value, facade, addr) != 0 || value.getType() != JVariant::TYPE_STRING) {
        return kAdFailure;
    }
    // These two names are given out exactly as stored. Other icons get their text from the plain
    // adaptor, which also receives the expression and the attribute.
    if (adIsText(value, "Effect") || adIsText(value, "SubWoofer")) {
        return adValueToText(out, value);
    }
    return adPlain().getText(out, facade, addr, expression, attrib);
}

uint32_t TavrinSCPParameterAdaptor_MixChannelAttributeLabelIcon::getAttrib(SCP::ScpAddressAttrib& attrib,
                                                                          DeviceControl::IFacade*,
                                                                          const uint32_t*) const
{
    // Same width as for the colour: 8 channels of the first group and 12 of the second under one
    // address.
    attrib.xCount = 20;
    return 0;
}

// ---------------------------------------------------------------- roles and pan modes

uint32_t TavrinSCPParameterAdaptor_RoleRelation::getValue(JVariant& value, DeviceControl::IFacade* facade,
                                                          const SCPMMS::MMSAddrInfo& addr) const
{
    if (facade == nullptr || !addr.isValid()) {
        return kAdFailure;
    }
    // Read into a local variable first, so the caller's value is left alone when the read fails.
    JVariant stored;
    if (adReadTree(stored, facade, addr) != 0) {
        return kAdFailure;
    }
    // An unlisted number still succeeds, with an empty text. A stored 128 gives "StereoL", a
    // stored 2 gives "".
    value = adText(adRelationText(stored.toUInt32()));
    return 0;
}

uint32_t TavrinSCPParameterAdaptor_RoleRelation::getText(ScpText& out, DeviceControl::IFacade* facade,
                                                         const SCPMMS::MMSAddrInfo& addr,
                                                         const Expression::IExpression*,
                                                         const Expression::PrmAttribute&) const
{
    JVariant value;
    // Folds any failure into kAdFailure. RoleMixChannel has its own getText() because there the
    // bad index code must get through.
    if (getValue(value, facade, addr) != 0) {
        return kAdFailure;
    }
    return adValueToText(out, value);
}

uint32_t TavrinSCPParameterAdaptor_RoleRelation::getRatio(uint32_t& ratio, uint32_t, DeviceControl::IFacade*,
                                                          const SCPMMS::MMSAddrInfo&, const Expression::IExpression*,
                                                          const Expression::PrmAttribute&) const
{
    // A relation is a name with no place on a scale, so the ratio is reported as 0 with success
    // instead of an error.
    ratio = 0;
    return 0;
}

uint32_t TavrinSCPParameterAdaptor_RoleMixChannel::getValue(JVariant& value, DeviceControl::IFacade* facade,
                                                            const SCPMMS::MMSAddrInfo& addr) const
{
    // The index is read in this method, ahead of the base's own address check, so the null test
    // has to be made here.
    if (addr.arrayIndices == nullptr) {
        return kAdFailure;
    }
    // lastChannel() is inclusive: a last channel of 7 lets index 7 through and refuses 8. The
    // range is tested before the tree is read, so an index out of range gets its own code.
    if (addr.arrayIndices[0] > lastChannel()) {
        return kAdBadIndex;
    }
    // The class name makes this a direct call to the base version. A plain getValue() would call
    // this method again without end.
    return TavrinSCPParameterAdaptor_RoleRelation::getValue(value, facade, addr);
}

uint32_t TavrinSCPParameterAdaptor_RoleMixChannel::getText(ScpText& out, DeviceControl::IFacade* facade,
                                                           const SCPMMS::MMSAddrInfo& addr,
                                                           const Expression::IExpression*,
                                                           const Expression::PrmAttribute&) const
{
    JVariant value;
    const uint32_t result = getValue(value, facade, addr);
    // Passes the code on as it is, so a controller can tell kAdBadIndex from a general failure.
    if (result != 0) {
        return result;
    }
    return adValueToText(out, value);
}

uint32_t TavrinSCPParameterAdaptor_RoleMixChannel::getAttrib(SCP::ScpAddressAttrib& attrib, DeviceControl::IFacade*,
                                                             const uint32_t*) const
{
    // The width must fit the limit in getValue(): a channelCount() of 8 goes with a lastChannel()
    // of 7. If they differ, the record announces channels that are refused, or hides channels that
    // answer.
    attrib.xCount = channelCount();
    attrib.yCount = 0;
    attrib.minimum = 0;
    attrib.maximum = 255;
    attrib.defaultValue = 0;
    attrib.type = SCP::ScpAddressAttrib::TYPE_BINARY;
    attrib.access = SCP::ScpAddressAttrib::ACCESS_R;
    return 0;
}

// The answer follows from the index alone, so neither the facade nor the tree is used. The index
// counts within the second mix group, 0 to 11, which stands for flat channels 8 to 19. Taking off
// 8 keeps odd and even the same, so flat channel 11 arrives as index 3 and gives "StereoR".
uint32_t TavrinSCPParameterAdaptor_RoleStMixChannel::getValue(JVariant& value, DeviceControl::IFacade*,
                                                              const SCPMMS::MMSAddrInfo& addr) const
{
    if (addr.arrayIndices == nullptr) {
        return kAdFailure;
    }
    if (addr.arrayIndices[0] > 11) {
        return kAdBadIndex;
    }
    value = adText((addr.arrayIndices[0] & 1u) != 0 ? "StereoR" : "StereoL");
    return 0;
}

uint32_t TavrinSCPParameterAdaptor_PanModeMixChannel::getValue(JVariant& value, DeviceControl::IFacade* facade,
                                                               const SCPMMS::MMSAddrInfo& addr) const
{
    // Must come before the index is read below, since nothing else here guards arrayIndices.
    if (facade == nullptr || !addr.isValid()) {
        return kAdFailure;
    }
    const uint32_t channel = addr.arrayIndices[0];
    // The index is the flat mix channel here, 0 to 19, unlike in RoleStMixChannel, where it counts
    // from the start of the second group.
    if (channel > 19) {
        return kAdBadIndex;
    }
    // Channels 8 to 19 are fixed at 1, balance, and are answered without reading the tree. Only
    // channels 0 to 7 have a stored setting that counts.
    if (channel >= 8) {
        value = JVariant(1u);
        return 0;
    }
    JVariant stored;
    if (adReadTree(stored, facade, addr) != 0) {
        return kAdFailure;
    }
    // Reduces the stored setting to 0 or 1: what equals an unsigned char zero gives 0, and
    // whatever else is stored gives 1. getText() and the announced maximum of 1 rely on this.
    value = JVariant(stored == JVariant(static_cast<unsigned char>(0)) ? 0u : 1u);
    return 0;
}

uint32_t TavrinSCPParameterAdaptor_PanModeMixChannel::getText(ScpText& out, DeviceControl::IFacade* facade,
                                                              const SCPMMS::MMSAddrInfo& addr,
                                                              const Expression::IExpression*,
                                                              const Expression::PrmAttribute&) const
{
    if (!addr.isValid()) {
        return kAdFailure;
    }
    JVariant value;
    const uint32_t result = getValue(value, facade, addr);
    if (result != 0) {
        return result;
    }
    // 0 is shown as "Pan" and 1 as "Balance", so channel 8 and above read "Balance" whatever the
    // tree holds.
    return adSetAscii(out, value.toUInt32() == 0 ? "Pan" : "Balance");
}

// Describes the reduced value of getValue(), 0 or 1, and not the stored one. The type field is not
// set, so it keeps what the caller put there.
uint32_t TavrinSCPParameterAdaptor_PanModeMixChannel::getAttrib(SCP::ScpAddressAttrib& attrib,
                                                                DeviceControl::IFacade*, const uint32_t*) const
{
    attrib.xCount = 20;
    attrib.yCount = 0;
    attrib.minimum = 0;
    attrib.maximum = 1;
    attrib.defaultValue = 0;
    attrib.access = SCP::ScpAddressAttrib::ACCESS_R;
    return 0;
}

uint32_t TavrinSCPParameterAdaptor_MixChannelAttribute::getAttrib(SCP::ScpAddressAttrib& attrib,
                                                                  DeviceControl::IFacade*, const uint32_t*) const
{
    attrib.xCount = 20;
    return 0;
}

uint32_t TavrinSCPParameterAdaptor_ToMixAttribute::getAttrib(SCP::ScpAddressAttrib& attrib, DeviceControl::IFacade*,
                                                             const uint32_t*) const
{
    // Here the mix channel is the second index, so the 20 goes into the y count and the x count of
    // the sending channel is kept.
    attrib.yCount = 20;
    return 0;
}

// ---------------------------------------------------------------- secret

uint32_t TavrinSCPParameterAdaptor_Secret::setValue(DeviceControl::IFacade*, const SCPMMS::MMSAddrInfo&, uint8_t,
                                                    const Expression::IExpression*, const Expression::PrmAttribute&,
                                                    const JVariant&) const
{
    // Unlike the 1 of the read-only base, this code has the top bit set, so adFailed() reports the
    // attempt as failed. The other write methods of this class answer alike.
    return kAdAccessDenied;
}
uint32_t TavrinSCPParameterAdaptor_Secret::setRatio(DeviceControl::IFacade*, const SCPMMS::MMSAddrInfo&, uint8_t,
                                                    const Expression::IExpression*, const Expression::PrmAttribute&,
                                                    uint32_t, uint32_t) const
{
    return kAdAccessDenied;
}
uint32_t TavrinSCPParameterAdaptor_Secret::incDec(DeviceControl::IFacade*, const SCPMMS::MMSAddrInfo&, uint8_t,
                                                  const Expression::IExpression*, const Expression::PrmAttribute&,
                                                  int32_t, uint32_t, uint32_t) const
{
    return kAdAccessDenied;
}
uint32_t TavrinSCPParameterAdaptor_Secret::setText(DeviceControl::IFacade*, const SCPMMS::MMSAddrInfo&, uint8_t,
                                                   const Expression::IExpression*, const Expression::PrmAttribute&,
                                                   const ScpText&) const
{
    return kAdAccessDenied;
}
uint32_t TavrinSCPParameterAdaptor_Secret::getValue(JVariant& value, DeviceControl::IFacade*,
                                                    const SCPMMS::MMSAddrInfo&) const
{
    // Cleared as well as refused, so a caller that overlooks the result does not take an earlier
    // value in this variable for the stored one.
    value.invalid();
    return kAdAccessDenied;
}
uint32_t TavrinSCPParameterAdaptor_Secret::getRatio(uint32_t& ratio, uint32_t, DeviceControl::IFacade*,
                                                    const SCPMMS::MMSAddrInfo&, const Expression::IExpression*,
                                                    const Expression::PrmAttribute&) const
{
    // The ratio is set to 0 for the same reason, and getText() clears its text.
    ratio = 0;
    return kAdAccessDenied;
}
uint32_t TavrinSCPParameterAdaptor_Secret::getText(ScpText& out, DeviceControl::IFacade*, const SCPMMS::MMSAddrInfo&,
                                                   const Expression::IExpression*,
                                                   const Expression::PrmAttribute&) const
{
    out.clear();
    return kAdAccessDenied;
}
// Describing the address succeeds although reading and writing are denied, so the address can
// still be listed. The limits are constants and the facade is not asked.
uint32_t TavrinSCPParameterAdaptor_Secret::getAttrib(SCP::ScpAddressAttrib& attrib, DeviceControl::IFacade*,
                                                     const uint32_t*) const
{
    // Nothing of the stored value shows, not even its length; no write is
    // taken either.
    attrib.minimum = 0;
    attrib.maximum = 0;
    attrib.defaultValue = 0;
    attrib.access = SCP::ScpAddressAttrib::ACCESS_R;
    return 0;
}

// ---------------------------------------------------------------- exception base

uint32_t TavrinSCPParameterAdaptorException::setValue(uint8_t, const char*, uint32_t, uint32_t, const JVariant&) const
{
    // Defaults of the exception family, for addresses reached by name: writes change nothing and
    // answer 1. A derived class overrides what its address really offers.
    return 1;
}
uint32_t TavrinSCPParameterAdaptorException::setRatio(uint8_t, const char*, uint32_t, uint32_t, uint32_t,
                                                      uint32_t) const
{
    return 1;
}
uint32_t TavrinSCPParameterAdaptorException::incDec(uint8_t, const char*, uint32_t, uint32_t, int32_t, uint32_t,
                                                    uint32_t) const
{
    return 1;
}
uint32_t TavrinSCPParameterAdaptorException::setText(uint8_t, const char*, uint32_t, uint32_t, const ScpText&) const
{
    return 1;
}
uint32_t TavrinSCPParameterAdaptorException::setAttrib(SCP::ScpAddressAttrib&, const char*) const
{
    return kAdNotOffered;
}
uint32_t TavrinSCPParameterAdaptorException::getValue(JVariant& value, const char*, uint32_t, uint32_t) const
{
    // Left invalid, not unchanged, so the caller does not mistake old content for an answer.
    value.invalid();
    return kAdNotOffered;
}
uint32_t TavrinSCPParameterAdaptorException::getRatio(uint32_t& ratio, uint32_t, const char*, uint32_t,
                                                      uint32_t) const
{
    // The one read in this base that succeeds. Derived classes without a scale can keep it and
    // report 0.
    ratio = 0;
    return 0;
}
uint32_t TavrinSCPParameterAdaptorException::getText(ScpText&, const char*, uint32_t, uint32_t) const
{
    return kAdNotOffered;
}
uint32_t TavrinSCPParameterAdaptorException::getAttrib(SCP::ScpAddressAttrib& attrib, const char*) const
{
    (void)attrib.clear();
    return kAdNotOffered;
}
bool TavrinSCPParameterAdaptorException::isChangedParam(uint8_t& factor, uint32_t& x, uint32_t& y, const char*) const
{
    // The outputs are zeroed even though nothing changed, so they hold defined values whatever the
    // caller does with the result.
    factor = 0;
    x = 0;
    y = 0;
    return false;
}

// ---------------------------------------------------------------- fixed exception addresses

uint32_t TavrinSCPParameterAdaptorExceptionFixed::setValue(uint8_t factor, const char* name, uint32_t x, uint32_t y,
                                                           const JVariant& value) const
{
    // The index is checked before the refusal, so a wrong index gives kAdBadIndex and a valid one
    // the base's 1. The other write methods of this class follow the same order.
    return check(x, y) ? TavrinSCPParameterAdaptorException::setValue(factor, name, x, y, value) : kAdBadIndex;
}
uint32_t TavrinSCPParameterAdaptorExceptionFixed::setRatio(uint8_t factor, const char* name, uint32_t x, uint32_t y,
                                                           uint32_t ratio, uint32_t resolution) const
{
    return check(x, y) ? TavrinSCPParameterAdaptorException::setRatio(factor, name, x, y, ratio, resolution)
                       : kAdBadIndex;
}
uint32_t TavrinSCPParameterAdaptorExceptionFixed::incDec(uint8_t factor, const char* name, uint32_t x, uint32_t y,
                                                         int32_t delta, uint32_t fineness, uint32_t speed) const
{
    return check(x, y) ? TavrinSCPParameterAdaptorException::incDec(factor, name, x, y, delta, fineness, speed)
                       : kAdBadIndex;
}
uint32_t TavrinSCPParameterAdaptorExceptionFixed::setText(uint8_t factor, const char* name, uint32_t x, uint32_t y,
                                                          const ScpText& value) const
{
    return check(x, y) ? TavrinSCPParameterAdaptorException::setText(factor, name, x, y, value) : kAdBadIndex;
}
uint32_t TavrinSCPParameterAdaptorExceptionFixed::getValue(JVariant& value, const char*, uint32_t x, uint32_t y) const
{
    if (!check(x, y)) {
        return kAdBadIndex;
    }
    // The value comes from the derived class through fixedValue(), with x already checked. A
    // derived class supplies the constant and the record, and this class does the checking and the
    // conversion to text.
    value = fixedValue(x);
    return 0;
}
uint32_t TavrinSCPParameterAdaptorExceptionFixed::getText(ScpText& out, const char*, uint32_t x, uint32_t y) const
{
    if (!check(x, y)) {
        return kAdBadIndex;
    }
    const JVariant value = fixedValue(x);
    // The type of the fixed value chooses the text. A string is shown as it is; a number is read
    // as a pan mode, 0 for "Pan" and others for "Balance". A new class whose number means
    // something else needs its own getText().
    if (value.getType() == JVariant::TYPE_STRING) {
        return adValueToText(out, value);
    }
    return adSetAscii(out, value.toUInt32() == 0 ? "Pan" : "Balance");
}
uint32_t TavrinSCPParameterAdaptorExceptionFixed::getAttrib(SCP::ScpAddressAttrib& attrib, const char* name) const
{
    // Tested first, since the name is converted into the record's address below.
    if (name == nullptr) {
        return kAdFailure;
    }
    (void)attrib.clear();
    (void)attrib.address.fromAscii(name, 0xFFFFFFFFu);
    // Runs last, on a record that was just cleared and holds only the address. fillAttrib()
    // therefore has to set each field the controller needs, and clearing later would lose the
    // address.
    fillAttrib(attrib);
    return 0;
}
// Record for a fixed text. The maximum holds the length of the longest text, not a highest value:
// 4 for "VARI", 7 for "StereoL" and 6 for "FX RTN". It has to change together with the text.
void TavrinSCPParameterAdaptorExceptionFixed::textRecord(SCP::ScpAddressAttrib& attrib, uint32_t count,
                                                         int32_t longest)
{
    attrib.xCount = count;
    attrib.yCount = 0;
    attrib.minimum = 0;
    attrib.maximum = longest;
    attrib.defaultValue = 0;
    attrib.unit = "";
    attrib.type = SCP::ScpAddressAttrib::TYPE_BINARY;
    attrib.uiType = SCP::ScpAddressAttrib::UI_ANY;
    attrib.access = SCP::ScpAddressAttrib::ACCESS_R;
    attrib.scaling = 1;
}

namespace {
// Record for the fixed pan modes. The integer range 0 to 1 fits the two texts that getText() of
// the fixed base can give for a number.
void adPanModeRecord(SCP::ScpAddressAttrib& attrib, uint32_t count)
{
    attrib.xCount = count;
    attrib.yCount = 0;
    attrib.minimum = 0;
    attrib.maximum = 1;
    attrib.defaultValue = 0;
    attrib.unit = "";
    attrib.type = SCP::ScpAddressAttrib::TYPE_INTEGER;
    attrib.uiType = SCP::ScpAddressAttrib::UI_ANY;
    attrib.access = SCP::ScpAddressAttrib::ACCESS_R;
    attrib.scaling = 1;
}
}  // namespace

JVariant TavrinSCPParameterAdaptorException_BusTypeVari::fixedValue(uint32_t) const { return adText("VARI"); }
void TavrinSCPParameterAdaptorException_BusTypeVari::fillAttrib(SCP::ScpAddressAttrib& attrib) const
{
    // 20 mix channels, and 4 letters in "VARI".
    textRecord(attrib, 20, 4);
}

// One input count per model, the count every channel page uses.
bool TavrinSCPParameterAdaptorException_PanModeInputChannel::inRange(uint32_t x) const
{
    // The count is asked for at each call and not kept, so the check and the record below use the
    // same source. The object is a global constant, and a stored count would have to be fetched
    // while start-up is still constructing globals.
    return x < TavrinChInfo::getInputAllChNum();
}
// Inputs report 0, which the fixed base shows as "Pan".
JVariant TavrinSCPParameterAdaptorException_PanModeInputChannel::fixedValue(uint32_t) const { return JVariant(0u); }
void TavrinSCPParameterAdaptorException_PanModeInputChannel::fillAttrib(SCP::ScpAddressAttrib& attrib) const
{
    adPanModeRecord(attrib, TavrinChInfo::getInputAllChNum());
}

// Reports 1, shown as "Balance", for each channel of the group. The instances differ only in
// m_count, the width announced in the record.
JVariant TavrinSCPParameterAdaptorException_PanModeBalance::fixedValue(uint32_t) const { return JVariant(1u); }
void TavrinSCPParameterAdaptorException_PanModeBalance::fillAttrib(SCP::ScpAddressAttrib& attrib) const
{
    adPanModeRecord(attrib, m_count);
}

// Channels pair up from 0: an even x is the left side and an odd x the right, so 2 gives "StereoL"
// and 3 gives "StereoR".
JVariant TavrinSCPParameterAdaptorException_RoleStereoChannel::fixedValue(uint32_t x) const
{
    return adText((x & 1u) != 0 ? "StereoR" : "StereoL");
}
void TavrinSCPParameterAdaptorException_RoleStereoChannel::fillAttrib(SCP::ScpAddressAttrib& attrib) const
{
    // 7 is the length of both "StereoL" and "StereoR".
    textRecord(attrib, m_count, 7);
}

JVariant TavrinSCPParameterAdaptorException_CagegoryFxRtnChannel::fixedValue(uint32_t) const
{
    return adText("FX RTN");
}
void TavrinSCPParameterAdaptorException_CagegoryFxRtnChannel::fillAttrib(SCP::ScpAddressAttrib& attrib) const
{
    // 4 effect return channels; the 6 counts the space in "FX RTN".
    textRecord(attrib, 4, 6);
}

// ---------------------------------------------------------------- mute master names

uint32_t TavrinSCPParameterAdaptorException_MuteMasterName::getValue(JVariant& value, const char*, uint32_t x,
                                                                     uint32_t y) const
{
    // Set before the index test, so a refused index leaves an empty text and not the caller's
    // earlier value.
    value = adText("");
    if (x > 5 || y != 0) {
        return kAdBadIndex;
    }
    // Names 0 and 1 are built in and never looked up in the Setup field. Names 2 to 5 are stored
    // there under their own x, with no shift.
    if (x < 2) {
        value = adText(x == 0 ? "INPUT" : "FX");
        return 0;
    }
    MMSFUNC::FieldCollectionForZQ fields;
    const MMSFUNC::MMSAddress address = adMuteMasterAddress(fields, x);
    // Building the address reports no error itself, so a path or channel that did not resolve
    // shows up only here.
    if (!address.isValid()) {
        return kAdFailure;
    }
    (void)address.getValue(value);
    return 0;
}

uint32_t TavrinSCPParameterAdaptorException_MuteMasterName::getText(ScpText& out, const char* name, uint32_t x,
                                                                    uint32_t y) const
{
    JVariant value;
    const uint32_t result = getValue(value, name, x, y);
    // The text is emptied and the code kept, so kAdBadIndex still reaches the controller.
    if (result != 0) {
        out.clear();
        return result;
    }
    out.clear();
    const char* stored = value.toString();
    // A value without text counts as an empty name and succeeds. Stored names are read as UTF-8,
    // with the terminating zero left out of the length, unlike in adText().
    return stored == nullptr ? 0u
                             : (adFailed(out.fromUTF8(reinterpret_cast<const unsigned char*>(stored),
                                                    static_cast<unsigned int>(std::strlen(stored))))
                                    ? kAdFailure
                                    : 0u);
}

uint32_t TavrinSCPParameterAdaptorException_MuteMasterName::setValue(uint8_t factor, const char*, uint32_t x,
                                                                     uint32_t y, const JVariant& value) const
{
    // The same range as in getValue(), 0 to 5. It comes before the test for built-in names, so x =
    // 0 with y = 1 is a bad index and not a refused write.
    if (x >= 6 || y != 0) {
        return kAdBadIndex;
    }
    // The built-in names can be read but not written.
    if (x < 2) {
        return kAdNotOffered;
    }
    // A longer name is refused, not cut: the controller learns it did not fit.
    if (value.getType() != JVariant::TYPE_STRING || value.toString() == nullptr ||
        std::strlen(value.toString()) > kMaxName) {
        // This code also covers values that cannot be used: a wrong type, a null text, or more
        // than kMaxName bytes.
        return kAdBadIndex;
    }
    MMSFUNC::FieldCollectionForZQ fields;
    MMSFUNC::MMSAddress address = adMuteMasterAddress(fields, x);
    if (!address.isValid()) {
        return kAdFailure;
    }
    // The change carries the writer's origin, so the others hear of it.
    static const TavrinSCPFactorConverter factors;
    const uint32_t result = address.setValue(value, factors.scp2mms(factor), 1, 0, 0);
    // Must be tested before the general check, which would fold it into kAdFailure. With its own
    // code the controller can tell a missing user level from a failed write.
    if (result == MMSFUNC::MMSAddress::USER_LEVEL_REFUSED) {
        return 0x8000000Au;
    }
    return adFailed(result) ? kAdFailure : 0u;
}

uint32_t TavrinSCPParameterAdaptorException_MuteMasterName::setText(uint8_t factor, const char* name, uint32_t x,
                                                                    uint32_t y, const ScpText& value) const
{
    // Tested before the conversion so the text fits the buffer below; setValue() would otherwise
    // see only what the buffer could hold and could not refuse the length.
    if (value.size() > kMaxName) {
        // Repeats the order of tests in setValue(), so a name that is too long gets the code a
        // short one would get at a wrong or built-in index: x = 6 gives kAdBadIndex, x = 1 gives
        // kAdNotOffered, and x = 3 gives kAdBadIndex because of the length.
        return x >= 6 || y != 0 ? kAdBadIndex : (x < 2 ? kAdNotOffered : kAdBadIndex);
    }
    // One byte more than the longest name, filled with zeros, to leave room for the terminator
    // that adText() looks for.
    char ascii[kMaxName + 1] = {0};
    (void)value.toAscii(ascii, sizeof ascii, nullptr, ' ');
    // Index, user level and origin are handled in setValue(), so a name sent as text follows the
    // same rules as one sent as a value.
    return setValue(factor, name, x, y, adText(ascii));
}

uint32_t TavrinSCPParameterAdaptorException_MuteMasterName::setRatio(uint8_t, const char*, uint32_t x, uint32_t y,
                                                                     uint32_t, uint32_t) const
{
    // A name has no place on a scale, so no index takes a ratio; x and y decide only which code is
    // returned. incDec() answers alike.
    return x >= 2 || y != 0 ? kAdBadIndex : kAdNotOffered;
}

uint32_t TavrinSCPParameterAdaptorException_MuteMasterName::incDec(uint8_t, const char*, uint32_t x, uint32_t y,
                                                                   int32_t, uint32_t, uint32_t) const
{
    return x >= 2 || y != 0 ? kAdBadIndex : kAdNotOffered;
}

uint32_t TavrinSCPParameterAdaptorException_MuteMasterName::getAttrib(SCP::ScpAddressAttrib& attrib,
                                                                      const char* name) const
{
    if (name == nullptr) {
        return kAdFailure;
    }
    (void)attrib.clear();
    (void)attrib.address.fromAscii(name, 0xFFFFFFFFu);
    // Counts the two built-in names too, since they can be read at the same address.
    attrib.xCount = 6;
    attrib.yCount = 0;
    attrib.minimum = 0;
    // The longest name accepted, the same limit that setValue() and setText() enforce.
    attrib.maximum = static_cast<int32_t>(kMaxName);
    attrib.defaultValue = 0;
    attrib.unit = "";
    attrib.type = SCP::ScpAddressAttrib::TYPE_BINARY;
    attrib.uiType = SCP::ScpAddressAttrib::UI_ANY;
    // Names 2 to 5 take writes.
    attrib.access = SCP::ScpAddressAttrib::ACCESS_RW;
    attrib.scaling = 1;
    return 0;
}

bool TavrinSCPParameterAdaptorException_MuteMasterName::isChangedParam(uint8_t& factor, uint32_t& x, uint32_t& y,
                                                                       const char*) const
{
    factor = 0;
    x = 0;
    y = 0;
    MMSFUNC::FieldCollectionForZQ fields;
    // Starts at 2 because the built-in names cannot change. The search stops at the first changed
    // name, so one call reports at most one, and the lowest x comes first.
    for (uint32_t channel = 2; channel <= 5; ++channel) {
        const MMSFUNC::MMSAddress address = adMuteMasterAddress(fields, channel);
        if (!address.isValid() || !address.isChanged(1)) {
            continue;
        }
        // The read is made for the origin; the value itself is dropped, and the caller gets only x
        // and the factor.
        JVariant value;
        unsigned char origin = 0;
        // Without a field the origin stays 0, and the change is still reported with the factor
        // converted from 0.
        if (address.field() != nullptr) {
            (void)address.field()->getPrmFast(&value, &origin, address.rootId(), address.addrVector(),
                                              address.chVector(), address.vectorLen(), 0, 0);
        }
        static const TavrinSCPFactorConverter factors;
        // The reverse of the conversion in setValue(), which turns the SCP factor into the stored
        // origin.
        factor = factors.mms2scp(origin);
        x = channel;
        return true;
    }
    return false;
}

// ---------------------------------------------------------------- converters

bool TavrinSCPSubAddressConverter_MixChannel::isValid(uint32_t x, uint32_t y, uint32_t position) const
{
    // m_type tells which index carries the mix channel: 0 means x, anything else means y. The
    // other index is not checked here.
    const uint32_t channel = m_type == 0 ? x : y;
    // Position chooses the group: 0 takes flat channels 0 to 7, and 1 takes 8 to 19. The groups do
    // not overlap, so a channel is valid at one position at most.
    switch (position) {
    case 0:
        return channel < 8;
    case 1:
        return channel >= 8 && channel <= 19;
    default:
        return false;
    }
}

uint32_t TavrinSCPSubAddressConverter_MixChannel::scp2mms(uint32_t& xOut, uint32_t& yOut, uint32_t x, uint32_t y,
                                                          uint32_t position) const
{
    if (position > 1) {
        return kAdFailure;
    }
    // Only the mix index is written; the other output keeps what the caller put there.
    uint32_t& out = m_type == 0 ? xOut : yOut;
    const uint32_t channel = m_type == 0 ? x : y;
    // The second group counts from 0 in the tree, so flat channel 10 at position 1 becomes 2. The
    // numbers are unsigned, so a channel below 8 at position 1 would wrap round to a huge index;
    // isValid() has to be asked first.
    out = position == 0 ? channel : channel - 8;
    return 0;
}

uint32_t TavrinSCPSubAddressConverter_MixChannel::mms2scp(uint32_t& xOut, uint32_t& yOut, uint32_t x, uint32_t y,
                                                          uint32_t position) const
{
    // The index that is not the mix channel is copied unchanged, and this happens before the
    // position test, so it is set even when the call fails.
    if (m_type == 0) {
        yOut = y;
    } else {
        xOut = x;
    }
    if (position > 1) {
        return kAdFailure;
    }
    uint32_t& out = m_type == 0 ? xOut : yOut;
    const uint32_t channel = m_type == 0 ? x : y;
    // The reverse of scp2mms(): index 2 at position 1 becomes flat channel 10 again.
    out = position == 0 ? channel : channel + 8;
    return 0;
}

bool TavrinSCPSubAddressConverter_MixToMatrix::isValid(uint32_t x, uint32_t y, uint32_t position) const
{
    // Keeps the group rule of the mix channel and also limits y to 0 to 3.
    return TavrinSCPSubAddressConverter_MixChannel::isValid(x, y, position) && y < 4;
}

// ---------------------------------------------------------------- wrapper and rights

uint32_t TavrinSCPFacadeCollectionWrapper::getFacadeNum() const
{
    // Without a collection the count is 0, so a loop over the facades does nothing and the lookups
    // below give null.
    return m_pCollection != nullptr ? TavrinFacadeCollection::getFacadeNum() : 0u;
}

DeviceControl::IFacade* TavrinSCPFacadeCollectionWrapper::getFacade(uint32_t index) const
{
    return m_pCollection != nullptr ? m_pCollection->getFacade(index) : nullptr;
}

const char* TavrinSCPFacadeCollectionWrapper::getFacadeName(uint32_t index) const
{
    return m_pCollection != nullptr ? TavrinFacadeCollection::getFacadeName(index) : nullptr;
}

bool TavrinSCPWriteGuard::isPermitted(uint32_t facadeIndex, const uint32_t* fastAddress, const uint32_t* arrayIndices,
                                      uint32_t levels, uint8_t factor) const
{
    MMSFUNC::FieldCollectionForZQ fields;
    const MMSFUNC::FieldInfo* info = fields.fieldInfo(facadeIndex);
    // An index with no known field is refused, so permission is given only for what can be
    // resolved.
    if (info == nullptr || info->name == nullptr) {
        return false;
    }
    // Rebuilds the full address from the numeric path and its indices, because the user level is
    // asked of an address and not of a facade. Both arrays must hold the given number of levels.
    MMSFUNC::MMSAddress address(&fields, facadeIndex, info->name, fastAddress, levels);
    (void)address.setChVector(arrayIndices, levels);
    // The user level is asked only once the address is known to be valid; a path that does not
    // resolve is refused.
    return address.isValid() && address.isUserLevelPermitted(factor);
}

void TavrinSCPInputChannelLimit::bind(DeviceControl::IFacade* mixing)
{
    // Reset first, so a null facade or a name that does not resolve leaves this marker and not a
    // node from an earlier bind().
    m_inputNode = 0xFFFFFFFFu;
    unsigned int nodes[5] = {0, 0, 0, 0, 0};
    unsigned int depth = 0;
    static const char kInput[] = "InputChannel";
    // Turns the name into its node number once, so limit() can compare numbers. The size passed is
    // 13, the 12 letters and the terminating zero. A depth of 1 means that a single node number
    // names the channel list.
    if (mixing != nullptr && !adFailed(mixing->cnvStrToFastAddr(nodes, &depth, 5, nullptr, kInput, sizeof kInput)) &&
        depth == 1) {
        m_inputNode = nodes[0];
    }
}

// Cuts the size of the input channel list in the mixing field to the inputs of the model; other
// nodes keep their size. bind() must have run on the mixing facade first, or the input node is not
// recognised.
uint32_t TavrinSCPInputChannelLimit::limit(uint32_t facadeIndex, const uint32_t* fastAddress, uint32_t depth,
                                           uint32_t size) const
{
    // Depth and null pointer are tested before the first element is read. Nodes below the input
    // list have a greater depth and pass through uncut.
    if (facadeIndex != MMSFUNC::FieldCollectionForZQ::FIELD_MIXING || depth != 1 || fastAddress == nullptr ||
        fastAddress[0] != m_inputNode) {
        return size;
    }
    const uint32_t inputs = TavrinChInfo::getInputAllChNum();
    // Takes the smaller number and never enlarges: with 32 inputs a size of 40 becomes 32, while a
    // size of 16 stays 16.
    return inputs < size ? inputs : size;
}

// Constructed in this order at start-up; the tables point to them.
namespace scp {
// These objects are shared by whatever points to them, so their addresses must stay the same while
// the program runs. Their methods are const and take what they work on as arguments.
const TavrinSCPParameterAdaptor_LabelColor labelColor;
const TavrinSCPParameterAdaptor_LabelIcon labelIcon;
const TavrinSCPParameterAdaptor_RoleRelation roleRelation;
const TavrinSCPParameterAdaptor_RoleMixChannel roleMixChannel;
const TavrinSCPParameterAdaptor_RoleStMixChannel roleStMixChannel;
const TavrinSCPParameterAdaptor_RoleMatrixChannel roleMatrixChannel;
const TavrinSCPParameterAdaptor_MixChannelAttribute mixChannelAttribute;
const TavrinSCPParameterAdaptor_MixChannelAttributeLabelColor mixChannelAttributeLabelColor;
const TavrinSCPParameterAdaptor_MixChannelAttributeLabelIcon mixChannelAttributeLabelIcon;
const TavrinSCPParameterAdaptor_ToMixAttribute toMixAttribute;
// 0 means that the mix channel is the x index.
const TavrinSCPSubAddressConverter_MixChannel mixChannelX(0);
// 1 means that the mix channel is the y index, as with a send from a channel to a mix.
const TavrinSCPSubAddressConverter_MixChannel mixChannelY(1);
const TavrinSCPSubAddressConverter_MixToMatrix mixToMatrix;
const TavrinSCPParameterAdaptorException_BusTypeVari busTypeVari;
const TavrinSCPParameterAdaptorException_PanModeInputChannel panModeInputChannel;
// The number is the channel count announced in the record, counting left and right separately.
const TavrinSCPParameterAdaptorException_PanModeBalance panModeStInCh(4);
const TavrinSCPParameterAdaptorException_PanModeBalance panModeFxRtnCh(4);
// Reports balance for all 20 flat mix channels, whereas PanModeMixChannel reads the stored setting
// for the first 8.
const TavrinSCPParameterAdaptorException_PanModeBalance panModeMix(20);
const TavrinSCPParameterAdaptorException_PanModeBalance panModeSt(2);
// 4 channels are two pairs, which read StereoL, StereoR, StereoL, StereoR.
const TavrinSCPParameterAdaptorException_RoleStereoChannel roleStInCh(4);
const TavrinSCPParameterAdaptorException_RoleStereoChannel roleFxRtnCh(4);
const TavrinSCPParameterAdaptorException_RoleStereoChannel roleSt(2);
const TavrinSCPParameterAdaptorException_CagegoryFxRtnChannel categoryFxRtnCh;
const TavrinSCPParameterAdaptorException_MuteMasterName muteMasterName;
const TavrinSCPParameterAdaptor_Secret secret;
}  // namespace scp

}  // namespace TAVRIN
