// The console's pieces of the SCP parameter set: adaptors that show an SCP
// address differently from the stored value, exception adaptors that answer
// whole addresses themselves, the mix-channel numbering, change origins and
// the facade collection offered to the parameter set.
#ifndef TAVRINSCP_TAVRINSCPPARAMETERADAPTOR_H
#define TAVRINSCP_TAVRINSCPPARAMETERADAPTOR_H

#include "SCPMMS/scpmms_ScpParameter.h"

namespace TAVRIN {

// Declares how SCP addresses are answered where the stored value alone will not do. One family of
// adaptors receives a facade and an address and reshapes what is read or written; the exception
// family receives just a name with x and y and produces the answer itself. Converters translate
// channel numbers and change origins between the two sides, while a write guard, an array size
// limit and a facade collection tie the parameter set to the console. The adaptors and address
// converters are shared const objects without per-call state, but the collection wrapper and the
// input limit must be given their target before use.
class TavrinFacadeCollection;

// An alias, not a new type, so the setText and getText overrides below still match library
// signatures written with SCPMMS::JString.
typedef SCPMMS::JString ScpText;

// Writes nothing and answers 1: the caller reads the stored value back.
class TavrinSCPParameterAdaptor : public SCPMMS::ParameterAdaptor {
public:
    // The four write forms (value, ratio, step, text) are overridden together. Leaving one out
    // would let that form fall through to the library's default adaptor while the others stay
    // blocked.
    uint32_t setValue(DeviceControl::IFacade*, const SCPMMS::MMSAddrInfo&, uint8_t, const Expression::IExpression*,
                      const Expression::PrmAttribute&, const JVariant&) const override;
    uint32_t setRatio(DeviceControl::IFacade*, const SCPMMS::MMSAddrInfo&, uint8_t, const Expression::IExpression*,
                      const Expression::PrmAttribute&, uint32_t, uint32_t) const override;
    uint32_t incDec(DeviceControl::IFacade*, const SCPMMS::MMSAddrInfo&, uint8_t, const Expression::IExpression*,
                    const Expression::PrmAttribute&, int32_t, uint32_t, uint32_t) const override;
    uint32_t setText(DeviceControl::IFacade*, const SCPMMS::MMSAddrInfo&, uint8_t, const Expression::IExpression*,
                     const Expression::PrmAttribute&, const ScpText&) const override;
    // Read-only kinds say so in their attributes.
    uint32_t getAttrib(SCP::ScpAddressAttrib& attrib, DeviceControl::IFacade* facade,
                       const uint32_t* fastAddress) const override;

protected:
    // Hook for the derived kinds: those built on the Writable class answer false, and the role and
    // pan mode kinds keep true. A new kind that accepts writes has to change this answer as well
    // as the write methods, or its attributes and its behaviour would disagree.
    virtual bool isReadOnly() const { return true; }
};

// The colour and icon kinds take writes as the default adaptor does.
class TavrinSCPParameterAdaptorWritable : public TavrinSCPParameterAdaptor {
public:
    // These four overrides undo the blocking ones inherited from the parent. Deriving from the
    // parent all the same keeps its getAttrib, which isReadOnly then steers to the writable
    // answer.
    uint32_t setValue(DeviceControl::IFacade* facade, const SCPMMS::MMSAddrInfo& addr, uint8_t factor,
                      const Expression::IExpression* expression, const Expression::PrmAttribute& attrib,
                      const JVariant& value) const override;
    uint32_t setText(DeviceControl::IFacade* facade, const SCPMMS::MMSAddrInfo& addr, uint8_t factor,
                     const Expression::IExpression* expression, const Expression::PrmAttribute& attrib,
                     const ScpText& text) const override;
    uint32_t setRatio(DeviceControl::IFacade* facade, const SCPMMS::MMSAddrInfo& addr, uint8_t factor,
                      const Expression::IExpression* expression, const Expression::PrmAttribute& attrib,
                      uint32_t ratio, uint32_t resolution) const override;
    uint32_t incDec(DeviceControl::IFacade* facade, const SCPMMS::MMSAddrInfo& addr, uint8_t factor,
                    const Expression::IExpression* expression, const Expression::PrmAttribute& attrib, int32_t delta,
                    uint32_t fineness, uint32_t speed) const override;

protected:
    // Belongs with the four write overrides above: removing either half would leave an address
    // that announces one thing and does another.
    bool isReadOnly() const override { return false; }
};

// Converts in both directions, for numbers and for text, so the set and get pairs have to stay
// consistent: what getValue or getText shows should be accepted by the matching setter. Ratio and
// step writes are not converted here and come from the Writable parent.
class TavrinSCPParameterAdaptor_LabelColor : public TavrinSCPParameterAdaptorWritable {
public:
    uint32_t setValue(DeviceControl::IFacade* facade, const SCPMMS::MMSAddrInfo& addr, uint8_t factor,
                      const Expression::IExpression* expression, const Expression::PrmAttribute& attrib,
                      const JVariant& value) const override;
    uint32_t setText(DeviceControl::IFacade* facade, const SCPMMS::MMSAddrInfo& addr, uint8_t factor,
                     const Expression::IExpression* expression, const Expression::PrmAttribute& attrib,
                     const ScpText& text) const override;
    uint32_t getValue(JVariant& value, DeviceControl::IFacade* facade, const SCPMMS::MMSAddrInfo& addr) const override;
    uint32_t getText(ScpText& text, DeviceControl::IFacade* facade, const SCPMMS::MMSAddrInfo& addr,
                     const Expression::IExpression* expression, const Expression::PrmAttribute& attrib) const override;
};

// Takes all reading and writing from the label colour adaptor and replaces just the attributes, so
// a change to the colour conversion reaches this kind too.
class TavrinSCPParameterAdaptor_MixChannelAttributeLabelColor : public TavrinSCPParameterAdaptor_LabelColor {
public:
    uint32_t getAttrib(SCP::ScpAddressAttrib& attrib, DeviceControl::IFacade* facade,
                       const uint32_t* fastAddress) const override;
};

// Only reading as text is special. Numeric reads come from the library's adaptor and writes from
// the Writable parent, so a controller can see a different text from the one a plain read of the
// stored value gives.
class TavrinSCPParameterAdaptor_LabelIcon : public TavrinSCPParameterAdaptorWritable {
public:
    uint32_t getText(ScpText& text, DeviceControl::IFacade* facade, const SCPMMS::MMSAddrInfo& addr,
                     const Expression::IExpression* expression, const Expression::PrmAttribute& attrib) const override;
};

// Pairs the icon text of its parent with its own attributes, in the same way as the label colour
// variant above.
class TavrinSCPParameterAdaptor_MixChannelAttributeLabelIcon : public TavrinSCPParameterAdaptor_LabelIcon {
public:
    uint32_t getAttrib(SCP::ScpAddressAttrib& attrib, DeviceControl::IFacade* facade,
                       const uint32_t* fastAddress) const override;
};

// Answers all three read forms itself, so that value, text and ratio can describe the same derived
// state instead of the stored one. Writes stay blocked by the parent, and isReadOnly stays true.
class TavrinSCPParameterAdaptor_RoleRelation : public TavrinSCPParameterAdaptor {
public:
    uint32_t getValue(JVariant& value, DeviceControl::IFacade* facade, const SCPMMS::MMSAddrInfo& addr) const override;
    uint32_t getText(ScpText& text, DeviceControl::IFacade* facade, const SCPMMS::MMSAddrInfo& addr,
                     const Expression::IExpression* expression, const Expression::PrmAttribute& attrib) const override;
    uint32_t getRatio(uint32_t& ratio, uint32_t resolution, DeviceControl::IFacade* facade,
                      const SCPMMS::MMSAddrInfo& addr, const Expression::IExpression* expression,
                      const Expression::PrmAttribute& attrib) const override;
};

// Replaces value, text and attributes but keeps getRatio from the role relation parent. The
// numbers that vary between channel kinds are taken out into the two hooks below.
class TavrinSCPParameterAdaptor_RoleMixChannel : public TavrinSCPParameterAdaptor_RoleRelation {
public:
    uint32_t getValue(JVariant& value, DeviceControl::IFacade* facade, const SCPMMS::MMSAddrInfo& addr) const override;
    uint32_t getText(ScpText& text, DeviceControl::IFacade* facade, const SCPMMS::MMSAddrInfo& addr,
                     const Expression::IExpression* expression, const Expression::PrmAttribute& attrib) const override;
    uint32_t getAttrib(SCP::ScpAddressAttrib& attrib, DeviceControl::IFacade* facade,
                       const uint32_t* fastAddress) const override;

protected:
    // This cannot be derived from channelCount: 20 - 1 is 19, not 7. In the matrix variant the two
    // happen to agree, as 4 - 1 is 3, so keep them as separate hooks.
    virtual uint32_t lastChannel() const { return 7; }
    virtual uint32_t channelCount() const { return 20; }
};

// Differs from its parent in getValue alone. It keeps the parent's limits of 7 and 20 as well as
// its text and attributes, so a change to those in the parent also changes this kind.
class TavrinSCPParameterAdaptor_RoleStMixChannel : public TavrinSCPParameterAdaptor_RoleMixChannel {
public:
    uint32_t getValue(JVariant& value, DeviceControl::IFacade* facade, const SCPMMS::MMSAddrInfo& addr) const override;
};

// Runs the parent's method bodies unchanged; the two hooks are the whole difference. Any channel
// limit written as a literal in those bodies, instead of through the hooks, would therefore be
// wrong for this kind.
class TavrinSCPParameterAdaptor_RoleMatrixChannel : public TavrinSCPParameterAdaptor_RoleMixChannel {
protected:
    uint32_t lastChannel() const override { return 3; }
    uint32_t channelCount() const override { return 4; }
};

// Unlike the role relation kinds it does not override getRatio, which therefore comes from the
// library's adaptor. Writes are blocked by the parent.
class TavrinSCPParameterAdaptor_PanModeMixChannel : public TavrinSCPParameterAdaptor {
public:
    uint32_t getValue(JVariant& value, DeviceControl::IFacade* facade, const SCPMMS::MMSAddrInfo& addr) const override;
    uint32_t getText(ScpText& text, DeviceControl::IFacade* facade, const SCPMMS::MMSAddrInfo& addr,
                     const Expression::IExpression* expression, const Expression::PrmAttribute& attrib) const override;
    uint32_t getAttrib(SCP::ScpAddressAttrib& attrib, DeviceControl::IFacade* facade,
                       const uint32_t* fastAddress) const override;
};

// Derives straight from the library's adaptor, not from the console's base, so values are read and
// written in the default way and only the attributes are replaced.
class TavrinSCPParameterAdaptor_MixChannelAttribute : public SCPMMS::ParameterAdaptor {
public:
    uint32_t getAttrib(SCP::ScpAddressAttrib& attrib, DeviceControl::IFacade* facade,
                       const uint32_t* fastAddress) const override;
};

// Also built directly on the library's adaptor: the blocking write methods of the console's base
// do not apply here.
class TavrinSCPParameterAdaptor_ToMixAttribute : public SCPMMS::ParameterAdaptor {
public:
    uint32_t getAttrib(SCP::ScpAddressAttrib& attrib, DeviceControl::IFacade* facade,
                       const uint32_t* fastAddress) const override;
};

// A stored secret: never read or written from outside.
class TavrinSCPParameterAdaptor_Secret : public TavrinSCPParameterAdaptor {
public:
    // The write forms are overridden again although the parent already blocks them, because this
    // kind needs an answer of its own and not the parent's 1, which sends the caller to read the
    // stored value back.
    uint32_t setValue(DeviceControl::IFacade*, const SCPMMS::MMSAddrInfo&, uint8_t, const Expression::IExpression*,
                      const Expression::PrmAttribute&, const JVariant&) const override;
    uint32_t setRatio(DeviceControl::IFacade*, const SCPMMS::MMSAddrInfo&, uint8_t, const Expression::IExpression*,
                      const Expression::PrmAttribute&, uint32_t, uint32_t) const override;
    uint32_t incDec(DeviceControl::IFacade*, const SCPMMS::MMSAddrInfo&, uint8_t, const Expression::IExpression*,
                    const Expression::PrmAttribute&, int32_t, uint32_t, uint32_t) const override;
    uint32_t setText(DeviceControl::IFacade*, const SCPMMS::MMSAddrInfo&, uint8_t, const Expression::IExpression*,
                     const Expression::PrmAttribute&, const ScpText&) const override;
    // Value, ratio and text must stay overridden together. Dropping one of them would bring back
    // the library's default read for that form and expose the stored value through it.
    uint32_t getValue(JVariant& value, DeviceControl::IFacade*, const SCPMMS::MMSAddrInfo&) const override;
    uint32_t getRatio(uint32_t& ratio, uint32_t, DeviceControl::IFacade*, const SCPMMS::MMSAddrInfo&,
                      const Expression::IExpression*, const Expression::PrmAttribute&) const override;
    uint32_t getText(ScpText& text, DeviceControl::IFacade*, const SCPMMS::MMSAddrInfo&,
                     const Expression::IExpression*, const Expression::PrmAttribute&) const override;
    uint32_t getAttrib(SCP::ScpAddressAttrib& attrib, DeviceControl::IFacade* facade,
                       const uint32_t* fastAddress) const override;
};

// ---------------------------------------------------------------- exception adaptors

class TavrinSCPParameterAdaptorException : public SCPMMS::IParameterAdaptorException {
public:
    // No facade is passed in these calls, only a name, two indices and the data, so an
    // implementation has to find its data without help from the caller. This class gives the
    // common answers, and derived kinds override the calls they serve.
    uint32_t setValue(uint8_t factor, const char* name, uint32_t x, uint32_t y, const JVariant& value) const override;
    uint32_t setRatio(uint8_t factor, const char* name, uint32_t x, uint32_t y, uint32_t ratio,
                      uint32_t resolution) const override;
    uint32_t incDec(uint8_t factor, const char* name, uint32_t x, uint32_t y, int32_t delta, uint32_t fineness,
                    uint32_t speed) const override;
    uint32_t setText(uint8_t factor, const char* name, uint32_t x, uint32_t y, const ScpText& text) const override;
    // None of the exception kinds below overrides this one, so its answer holds for them all.
    uint32_t setAttrib(SCP::ScpAddressAttrib& attrib, const char* name) const override;
    uint32_t getValue(JVariant& value, const char* name, uint32_t x, uint32_t y) const override;
    uint32_t getRatio(uint32_t& ratio, uint32_t resolution, const char* name, uint32_t x, uint32_t y) const override;
    uint32_t getText(ScpText& text, const char* name, uint32_t x, uint32_t y) const override;
    uint32_t getAttrib(SCP::ScpAddressAttrib& attrib, const char* name) const override;
    // Here factor, x and y are references and act as results that tell the caller which element
    // changed and from where; name is the input. The mute master name kind replaces this, while
    // the fixed kinds keep it.
    bool isChangedParam(uint8_t& factor, uint32_t& x, uint32_t& y, const char* name) const override;
};

// Exception addresses with fixed answers: the range check, the value and
// the attributes differ; writes answer 1 and change nothing.
class TavrinSCPParameterAdaptorExceptionFixed : public TavrinSCPParameterAdaptorException {
public:
    // The public methods are shared by the fixed kinds, which supply just the three pure virtual
    // hooks below. A new fixed address normally needs those hooks and nothing else.
    uint32_t setValue(uint8_t factor, const char* name, uint32_t x, uint32_t y, const JVariant& value) const override;
    uint32_t setRatio(uint8_t factor, const char* name, uint32_t x, uint32_t y, uint32_t ratio,
                      uint32_t resolution) const override;
    uint32_t incDec(uint8_t factor, const char* name, uint32_t x, uint32_t y, int32_t delta, uint32_t fineness,
                    uint32_t speed) const override;
    uint32_t setText(uint8_t factor, const char* name, uint32_t x, uint32_t y, const ScpText& text) const override;
    uint32_t getValue(JVariant& value, const char* name, uint32_t x, uint32_t y) const override;
    uint32_t getText(ScpText& text, const char* name, uint32_t x, uint32_t y) const override;
    uint32_t getAttrib(SCP::ScpAddressAttrib& attrib, const char* name) const override;

protected:
    // Sees x alone, because check deals with y. An implementation should therefore not assume that
    // y has been examined when it is called from elsewhere.
    virtual bool inRange(uint32_t x) const = 0;
    // Returns the value directly and has no status to report a bad index with, so x must have
    // passed check before this is called.
    virtual JVariant fixedValue(uint32_t x) const = 0;
    // Gets no index, so the attributes describe the address as a whole and cannot differ from one
    // x to the next.
    virtual void fillAttrib(SCP::ScpAddressAttrib& attrib) const = 0;
    static void textRecord(SCP::ScpAddressAttrib& attrib, uint32_t count, int32_t longest);
    // These addresses have one dimension, so any y other than 0 is refused before x is looked at.
    // With the bus type kind, (19, 0) passes, while (20, 0) and (0, 1) fail.
    bool check(uint32_t x, uint32_t y) const { return y == 0 && inRange(x); }
};

class TavrinSCPParameterAdaptorException_BusTypeVari : public TavrinSCPParameterAdaptorExceptionFixed {
protected:
    // Accepts 0 to 19. Since x is unsigned, no lower bound is needed: a negative number converted
    // to it becomes very large and fails the test.
    bool inRange(uint32_t x) const override { return x < 20; }
    JVariant fixedValue(uint32_t x) const override;
    void fillAttrib(SCP::ScpAddressAttrib& attrib) const override;
};

class TavrinSCPParameterAdaptorException_PanModeInputChannel : public TavrinSCPParameterAdaptorExceptionFixed {
protected:
    // Defined out of line, unlike the ranges of its sibling kinds, so the limit for this address
    // has to be looked up in the implementation.
    bool inRange(uint32_t x) const override;
    JVariant fixedValue(uint32_t x) const override;
    void fillAttrib(SCP::ScpAddressAttrib& attrib) const override;
};

// One class serves several addresses that differ only in their number of channels; four instances
// of it are declared at the end of the header.
class TavrinSCPParameterAdaptorException_PanModeBalance : public TavrinSCPParameterAdaptorExceptionFixed {
public:
    // The count is an exclusive upper limit: a count of 4 accepts x from 0 to 3, and a count of 0
    // refuses every x. It has no default, so each instance must state its size.
    explicit TavrinSCPParameterAdaptorException_PanModeBalance(uint32_t count) : m_count(count) {}

protected:
    bool inRange(uint32_t x) const override { return x < m_count; }
    JVariant fixedValue(uint32_t x) const override;
    void fillAttrib(SCP::ScpAddressAttrib& attrib) const override;

private:
    uint32_t m_count;
};

// Follows the same pattern as the balance kind, with the channel count given at construction, and
// serves the three stereo role addresses declared below.
class TavrinSCPParameterAdaptorException_RoleStereoChannel : public TavrinSCPParameterAdaptorExceptionFixed {
public:
    explicit TavrinSCPParameterAdaptorException_RoleStereoChannel(uint32_t count) : m_count(count) {}

protected:
    bool inRange(uint32_t x) const override { return x < m_count; }
    JVariant fixedValue(uint32_t x) const override;
    void fillAttrib(SCP::ScpAddressAttrib& attrib) const override;

private:
    uint32_t m_count;
};

class TavrinSCPParameterAdaptorException_CagegoryFxRtnChannel : public TavrinSCPParameterAdaptorExceptionFixed {
protected:
    // The limit is inclusive here, unlike the x < count tests above: 3 is accepted and 4 is
    // refused, which makes four channels.
    bool inRange(uint32_t x) const override { return x <= 3; }
    JVariant fixedValue(uint32_t x) const override;
    void fillAttrib(SCP::ScpAddressAttrib& attrib) const override;
};

// Derives from the plain exception class and not from the fixed one, because these names can be
// written and can change. It has no fields, so the names and their change marks live elsewhere,
// which is also why isChangedParam can clear a mark although it is const. The ratio read and
// setAttrib come from the parent.
class TavrinSCPParameterAdaptorException_MuteMasterName : public TavrinSCPParameterAdaptorException {
public:
    // Longest name a controller may write (the address's own maximum).
    static const uint32_t kMaxName = 8;

    uint32_t setValue(uint8_t factor, const char* name, uint32_t x, uint32_t y, const JVariant& value) const override;
    uint32_t setRatio(uint8_t factor, const char* name, uint32_t x, uint32_t y, uint32_t ratio,
                      uint32_t resolution) const override;
    uint32_t incDec(uint8_t factor, const char* name, uint32_t x, uint32_t y, int32_t delta, uint32_t fineness,
                    uint32_t speed) const override;
    uint32_t setText(uint8_t factor, const char* name, uint32_t x, uint32_t y, const ScpText& text) const override;
    uint32_t getValue(JVariant& value, const char* name, uint32_t x, uint32_t y) const override;
    uint32_t getText(ScpText& text, const char* name, uint32_t x, uint32_t y) const override;
    uint32_t getAttrib(SCP::ScpAddressAttrib& attrib, const char* name) const override;
    // The next changed name (2 to 5), its change mark cleared.
    bool isChangedParam(uint8_t& factor, uint32_t& x, uint32_t& y, const char* name) const override;
};

// ---------------------------------------------------------------- converters

class TavrinSCPSubAddressConverter_MixChannel : public SCPMMS::ISubAddressConverter {
public:
    // The type is chosen once per instance and nothing here changes it later, so one class can
    // serve several numberings.
    explicit TavrinSCPSubAddressConverter_MixChannel(uint32_t type) : m_type(type) {}
    bool isValid(uint32_t x, uint32_t y, uint32_t position) const override;
    // The inputs x and y are passed by value, so a caller may hand the same variables in as xOut
    // and yOut. Turning them into references would let the first write to an output spoil an input
    // still to be read.
    uint32_t scp2mms(uint32_t& xOut, uint32_t& yOut, uint32_t x, uint32_t y, uint32_t position) const override;
    // The opposite direction of scp2mms. The two have to be changed together, or a change reported
    // to a controller would carry a different channel number from the one the controller uses to
    // write it.
    uint32_t mms2scp(uint32_t& xOut, uint32_t& yOut, uint32_t x, uint32_t y, uint32_t position) const override;

protected:
    uint32_t m_type;
};

// Translates numbers exactly as a type 0 mix channel converter does, since both conversion methods
// are inherited. Only the test of which addresses are valid is its own.
class TavrinSCPSubAddressConverter_MixToMatrix : public TavrinSCPSubAddressConverter_MixChannel {
public:
    TavrinSCPSubAddressConverter_MixToMatrix() : TavrinSCPSubAddressConverter_MixChannel(0) {}
    bool isValid(uint32_t x, uint32_t y, uint32_t position) const override;
};

class TavrinSCPFactorConverter : public SCPMMS::IFactorConverter {
public:
    // Moves the origin up by 224 and wraps to eight bits: 0 becomes 224, 14 becomes 238, and 32
    // gives 256, which wraps to 0. The sum is formed as an int, so it does not overflow before the
    // mask.
    uint8_t scp2mms(uint8_t factor) const override { return static_cast<uint8_t>((factor + 224) & 0xFF); }
    uint8_t mms2scp(uint8_t factor) const override
    {
        // Reverses the shift for 224 to 238, giving 0 to 14. Everything else becomes 239, which
        // lies outside 0 to 14 and so cannot be mistaken for a translated origin. Without the
        // range test, 10 would give -214, which the cast turns into 42 and makes look like a real
        // number.
        return factor >= 224 && factor <= 238 ? static_cast<uint8_t>(factor - 224) : static_cast<uint8_t>(239);
    }
};

class TavrinSCPFacadeCollectionWrapper : public SCPMMS::FacadeCollection {
public:
    TavrinSCPFacadeCollectionWrapper() : m_pCollection(nullptr) {}
    // Stores the pointer without taking ownership, so the collection must outlive its use through
    // this wrapper. The result is 0 for any argument, null included, and therefore says nothing
    // about whether the collection is usable.
    uint32_t setCollection(TavrinFacadeCollection* collection)
    {
        m_pCollection = collection;
        return 0;
    }
    // The three lookups are defined out of line because the collection is only forward declared
    // here; their bodies need its full type.
    uint32_t getFacadeNum() const override;
    DeviceControl::IFacade* getFacade(uint32_t index) const override;
    const char* getFacadeName(uint32_t index) const override;

private:
    // Null until setCollection is called, so that call belongs before the wrapper is offered to
    // the parameter set.
    TavrinFacadeCollection* m_pCollection;
};

// The console's rights for outside writers, as a GUI write is checked.
class TavrinSCPWriteGuard : public SCPMMS::IWriteGuard {
public:
    // The guard has no fields and keeps no copy of the rights, so its answer depends on the
    // arguments and on state held elsewhere at the time of the call.
    bool isPermitted(uint32_t facadeIndex, const uint32_t* fastAddress, const uint32_t* arrayIndices,
                     uint32_t levels, uint8_t factor) const override;
};

// The input channels of the model in use, as every channel page counts
// them: a model with fewer inputs than the tree holds shows fewer.
class TavrinSCPInputChannelLimit : public SCPMMS::IArraySizeLimit {
public:
    // The node starts at the largest 32-bit value as a mark for not bound yet.
    TavrinSCPInputChannelLimit() : m_inputNode(0xFFFFFFFFu) {}
    // Finds the input-channel node in the Mixing facade's tree.
    void bind(DeviceControl::IFacade* mixing);
    // Being const, this cannot look the node up on demand, so bind has to run first. Until then
    // the comparison value is still the starting mark.
    uint32_t limit(uint32_t facadeIndex, const uint32_t* fastAddress, uint32_t depth, uint32_t size) const override;

private:
    // Only bind can change this after construction, as limit is const. It belongs to the tree bind
    // was given, so a different Mixing facade calls for a new bind.
    uint32_t m_inputNode;
};

// The static instances the item tables point to.
namespace scp {
// The extern matters: a const object at namespace scope is otherwise private to its source file,
// and the tables could not refer to it from another one. Because one object may serve many
// addresses, an adaptor must not remember anything about a single call.
extern const TavrinSCPParameterAdaptor_LabelColor labelColor;
extern const TavrinSCPParameterAdaptor_LabelIcon labelIcon;
extern const TavrinSCPParameterAdaptor_RoleRelation roleRelation;
extern const TavrinSCPParameterAdaptor_RoleMixChannel roleMixChannel;
extern const TavrinSCPParameterAdaptor_RoleStMixChannel roleStMixChannel;
extern const TavrinSCPParameterAdaptor_RoleMatrixChannel roleMatrixChannel;
extern const TavrinSCPParameterAdaptor_MixChannelAttribute mixChannelAttribute;
extern const TavrinSCPParameterAdaptor_MixChannelAttributeLabelColor mixChannelAttributeLabelColor;
extern const TavrinSCPParameterAdaptor_MixChannelAttributeLabelIcon mixChannelAttributeLabelIcon;
extern const TavrinSCPParameterAdaptor_ToMixAttribute toMixAttribute;
extern const TavrinSCPParameterAdaptor_Secret secret;
// This and mixChannelY are the same class, so any difference in behaviour comes from the type
// given where they are defined.
extern const TavrinSCPSubAddressConverter_MixChannel mixChannelX;
extern const TavrinSCPSubAddressConverter_MixChannel mixChannelY;
extern const TavrinSCPSubAddressConverter_MixToMatrix mixToMatrix;
extern const TavrinSCPParameterAdaptorException_BusTypeVari busTypeVari;
extern const TavrinSCPParameterAdaptorException_PanModeInputChannel panModeInputChannel;
// For this and the next three, the channel count is set at the definition and has to match the
// array size of the address the instance serves.
extern const TavrinSCPParameterAdaptorException_PanModeBalance panModeStInCh;
extern const TavrinSCPParameterAdaptorException_PanModeBalance panModeFxRtnCh;
extern const TavrinSCPParameterAdaptorException_PanModeBalance panModeMix;
extern const TavrinSCPParameterAdaptorException_PanModeBalance panModeSt;
extern const TavrinSCPParameterAdaptorException_RoleStereoChannel roleStInCh;
extern const TavrinSCPParameterAdaptorException_RoleStereoChannel roleFxRtnCh;
extern const TavrinSCPParameterAdaptorException_RoleStereoChannel roleSt;
extern const TavrinSCPParameterAdaptorException_CagegoryFxRtnChannel categoryFxRtnCh;
extern const TavrinSCPParameterAdaptorException_MuteMasterName muteMasterName;
}  // namespace scp

}  // namespace TAVRIN

#endif  // TAVRINSCP_TAVRINSCPPARAMETERADAPTOR_H
