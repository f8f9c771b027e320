// The SCP parameter set on the console's parameter tree: SCP names with x
// and y bound to tree parameters through facades, value conversion through
// the parameter's expression, special adaptors for addresses whose SCP
// meaning differs from the stored value, change detection and snapshots.
#ifndef SCPMMS_SCPMMS_SCPPARAMETER_H
#define SCPMMS_SCPMMS_SCPPARAMETER_H

#include <cstdint>
#include <map>
#include <vector>

#include "Expression/IExpressionCollection.h"
#include "SCPServer/ScpCore/ScpDevice.h"
#include "jlib/JVariant.h"

namespace DeviceControl {
// Forward-declared because this header only passes and stores pointers to it; code that calls a
// facade needs its full definition.
class IFacade;
}

namespace SCPMMS {

typedef JLIB::JString<JLIB::JUnicode> JString;

// The console address of one access.
class MMSAddrInfo {
public:
    // An address starts with null pointers and count 0, so isValid() is false until set() has run.
    MMSAddrInfo() : fastAddress(nullptr), arrayIndices(nullptr), count(0) {}
    // Stores the two pointers without copying the arrays, so both arrays must outlive each use of
    // the address. Nothing is checked here and the result is 0 whatever is passed; isValid() is
    // the test.
    uint32_t set(const uint32_t* fast, const uint32_t* indices, uint32_t levels)
    {
        fastAddress = fast;
        arrayIndices = indices;
        count = levels;
        return 0;
    }
    // All three parts are needed: with both pointers set but 0 levels the address still counts as
    // invalid.
    bool isValid() const { return fastAddress != nullptr && arrayIndices != nullptr && count != 0; }

    const uint32_t* fastAddress;
    const uint32_t* arrayIndices;
    uint32_t count;
};

// Works on an address already resolved to a facade and tree indices. The methods are const and
// table rows hold const pointers, so several rows can share one adaptor; what differs from access
// to access arrives as arguments, not in members.
class IParameterAdaptor {
public:
    virtual ~IParameterAdaptor() {}
    virtual uint32_t setValue(DeviceControl::IFacade* facade, const MMSAddrInfo& addr, uint8_t factor,
                              const Expression::IExpression* expression, const Expression::PrmAttribute& attrib,
                              const JVariant& value) const = 0;
    // The resolution travels with each ratio because the ratio has no fixed scale: the same number
    // means something different under another resolution.
    virtual uint32_t setRatio(DeviceControl::IFacade* facade, const MMSAddrInfo& addr, uint8_t factor,
                              const Expression::IExpression* expression, const Expression::PrmAttribute& attrib,
                              uint32_t ratio, uint32_t resolution) const = 0;
    // The delta is signed, so one method covers both directions, while fineness and speed are
    // unsigned.
    virtual uint32_t incDec(DeviceControl::IFacade* facade, const MMSAddrInfo& addr, uint8_t factor,
                            const Expression::IExpression* expression, const Expression::PrmAttribute& attrib,
                            int32_t delta, uint32_t fineness, uint32_t speed) const = 0;
    virtual uint32_t setText(DeviceControl::IFacade* facade, const MMSAddrInfo& addr, uint8_t factor,
                             const Expression::IExpression* expression, const Expression::PrmAttribute& attrib,
                             const JString& text) const = 0;
    // Unlike the ratio and text reads, this one receives neither expression nor attributes, so an
    // implementation has only the facade and the address to work from.
    virtual uint32_t getValue(JVariant& value, DeviceControl::IFacade* facade, const MMSAddrInfo& addr) const = 0;
    virtual uint32_t getRatio(uint32_t& ratio, uint32_t resolution, DeviceControl::IFacade* facade,
                              const MMSAddrInfo& addr, const Expression::IExpression* expression,
                              const Expression::PrmAttribute& attrib) const = 0;
    virtual uint32_t getText(JString& text, DeviceControl::IFacade* facade, const MMSAddrInfo& addr,
                             const Expression::IExpression* expression,
                             const Expression::PrmAttribute& attrib) const = 0;
    // Takes no array indices: the answer describes the address as a whole, not one x and y of it.
    virtual uint32_t getAttrib(SCP::ScpAddressAttrib& attrib, DeviceControl::IFacade* facade,
                               const uint32_t* fastAddress) const = 0;
};

// Counterpart of IParameterAdaptor that is called with the SCP name, x and y and gets no facade,
// tree address or expression. The two interfaces share no base, which is why exceptions have their
// own table, vector and map below.
class IParameterAdaptorException {
public:
    virtual ~IParameterAdaptorException() {}
    virtual uint32_t setValue(uint8_t factor, const char* name, uint32_t x, uint32_t y, const JVariant& value) const = 0;
    virtual uint32_t setRatio(uint8_t factor, const char* name, uint32_t x, uint32_t y, uint32_t ratio,
                              uint32_t resolution) const = 0;
    virtual uint32_t incDec(uint8_t factor, const char* name, uint32_t x, uint32_t y, int32_t delta, uint32_t fineness,
                            uint32_t speed) const = 0;
    virtual uint32_t setText(uint8_t factor, const char* name, uint32_t x, uint32_t y, const JString& text) const = 0;
    // The attributes come in by non-const reference, so an implementation may change the caller's
    // record; a caller that still needs the old contents must keep a copy.
    virtual uint32_t setAttrib(SCP::ScpAddressAttrib& attrib, const char* name) const = 0;
    virtual uint32_t getValue(JVariant& value, const char* name, uint32_t x, uint32_t y) const = 0;
    virtual uint32_t getRatio(uint32_t& ratio, uint32_t resolution, const char* name, uint32_t x,
                              uint32_t y) const = 0;
    virtual uint32_t getText(JString& text, const char* name, uint32_t x, uint32_t y) const = 0;
    virtual uint32_t getAttrib(SCP::ScpAddressAttrib& attrib, const char* name) const = 0;
    // The name is input; factor, x and y are outputs. One call can name a single changed place
    // only, and the outputs are meant for use when the result is true.
    virtual bool isChangedParam(uint8_t& factor, uint32_t& x, uint32_t& y, const char* name) const = 0;
};

// Translates x and y between the SCP side and the tree side. For a pair written from outside to
// come back as the same pair, mms2scp has to undo scp2mms for the same position.
class ISubAddressConverter {
public:
    virtual ~ISubAddressConverter() {}
    virtual bool isValid(uint32_t x, uint32_t y, uint32_t position) const = 0;
    virtual uint32_t scp2mms(uint32_t& xOut, uint32_t& yOut, uint32_t x, uint32_t y, uint32_t position) const = 0;
    virtual uint32_t mms2scp(uint32_t& xOut, uint32_t& yOut, uint32_t x, uint32_t y, uint32_t position) const = 0;
};

// Both directions return the converted byte itself, with no room for an error code, so an
// implementation must give some result for each input from 0 to 255.
class IFactorConverter {
public:
    virtual ~IFactorConverter() {}
    virtual uint8_t scp2mms(uint8_t factor) const = 0;
    virtual uint8_t mms2scp(uint8_t factor) const = 0;
};

// Categories are passed as text with each call, so an index has a meaning only together with its
// category. The two methods that act on a snapshot are non-const, as is initialize(); the queries
// are const.
class ISnapshotAdaptor {
public:
    virtual ~ISnapshotAdaptor() {}
    virtual uint32_t initialize() = 0;
    virtual uint32_t getSnapshotNum(const JString& category) const = 0;
    virtual uint32_t getSnapshotAttrib(SCP::ScpSnapshotAttrib& attrib, const JString& category,
                                       uint32_t index) const = 0;
    virtual uint32_t getCurrentSnapshot(uint32_t& index, bool& modified, const JString& category) const = 0;
    virtual uint32_t recallSnapshot(uint32_t factor, const JString& category, uint32_t index) = 0;
    virtual uint32_t updateSnapshot(uint32_t factor, const JString& category, uint32_t index) = 0;
};

// Decides whether a write from outside may change a tree parameter, as the
// console's user rights decide for a GUI write.
class IWriteGuard {
public:
    virtual ~IWriteGuard() {}
    // Gets the facade by index, not by pointer, so a guard can decide from numbers alone. The
    // factor is part of the question: the same parameter may be allowed for one factor and refused
    // for another.
    virtual bool isPermitted(uint32_t facadeIndex, const uint32_t* fastAddress, const uint32_t* arrayIndices,
                             uint32_t levels, uint8_t factor) const = 0;
};

// The console may count fewer channels than the tree holds (a model with
// fewer inputs): the array size an outside controller sees.
class IArraySizeLimit {
public:
    virtual ~IArraySizeLimit() {}
    // Receives the tree's own size, so an implementation with no rule for an address can hand it
    // back unchanged. The depth tells apart the array levels of one address.
    virtual uint32_t limit(uint32_t facadeIndex, const uint32_t* fastAddress, uint32_t depth, uint32_t size) const = 0;
};

// Usable as it stands as an empty collection: no facades, and null for any index. A derived class
// should override the three together, since a larger count alone would promise facades that
// getFacade() still returns as null.
class FacadeCollection {
public:
    virtual ~FacadeCollection() {}
    virtual uint32_t getFacadeNum() const { return 0; }
    virtual DeviceControl::IFacade* getFacade(uint32_t) const { return nullptr; }
    virtual const char* getFacadeName(uint32_t) const { return nullptr; }
};

// One past the last subscript of the five-entry address arrays below, so it cannot collide with a
// level from 0 to 4. It must be tested for before a level is used as a subscript, and enlarging
// those arrays would turn 5 into a real level. The fixed uint32_t type lets it compare with xLevel
// and yLevel without a sign conversion.
enum : uint32_t { NO_INDEX = 5 };

// One row of the table handed to start(). It is a plain aggregate of pointers and numbers, so a
// table can be a constant array. The cache keeps pointers to rows, so the table and its strings
// must stay in place while the cache is in use.
struct ParameterItem {
    const char* scpName;
    const char* consoleAddress;
    uint32_t xLevel;
    uint32_t yLevel;
    uint32_t facadeIndex;
    const IParameterAdaptor* adaptor;
    const ISubAddressConverter* converter;
};

// Needs no console address or levels, because its adaptor is called with the SCP name, x and y.
struct ParameterItemException {
    const char* scpName;
    const IParameterAdaptorException* adaptor;
};

// Orders map keys by their text. With the default order a map of const char* would compare pointer
// values, and looking up an equal name held in another buffer would miss.
struct cmp_str {
    bool operator()(const char* a, const char* b) const;
};

// The default adaptor: the value goes through the expression into the tree.
class ParameterAdaptor : public IParameterAdaptor {
public:
    ~ParameterAdaptor() override {}
    uint32_t setValue(DeviceControl::IFacade* facade, const MMSAddrInfo& addr, uint8_t factor,
                      const Expression::IExpression* expression, const Expression::PrmAttribute& attrib,
                      const JVariant& value) const override;
    uint32_t setRatio(DeviceControl::IFacade* facade, const MMSAddrInfo& addr, uint8_t factor,
                      const Expression::IExpression* expression, const Expression::PrmAttribute& attrib,
                      uint32_t ratio, uint32_t resolution) const override;
    uint32_t incDec(DeviceControl::IFacade* facade, const MMSAddrInfo& addr, uint8_t factor,
                    const Expression::IExpression* expression, const Expression::PrmAttribute& attrib, int32_t delta,
                    uint32_t fineness, uint32_t speed) const override;
    uint32_t setText(DeviceControl::IFacade* facade, const MMSAddrInfo& addr, uint8_t factor,
                     const Expression::IExpression* expression, const Expression::PrmAttribute& attrib,
                     const JString& text) const override;
    uint32_t getValue(JVariant& value, DeviceControl::IFacade* facade, const MMSAddrInfo& addr) const override;
    uint32_t getRatio(uint32_t& ratio, uint32_t resolution, DeviceControl::IFacade* facade, const MMSAddrInfo& addr,
                      const Expression::IExpression* expression,
                      const Expression::PrmAttribute& attrib) const override;
    uint32_t getText(JString& text, DeviceControl::IFacade* facade, const MMSAddrInfo& addr,
                     const Expression::IExpression* expression,
                     const Expression::PrmAttribute& attrib) const override;
    uint32_t getAttrib(SCP::ScpAddressAttrib& attrib, DeviceControl::IFacade* facade,
                       const uint32_t* fastAddress) const override;

protected:
    // Static, so it depends on no adaptor state, and protected, so derived adaptors can reuse it.
    // The outcome has two channels: the return value and the word behind writeResult.
    static uint32_t write(DeviceControl::IFacade* facade, const MMSAddrInfo& addr, uint8_t factor,
                          const JVariant& value, uint32_t* writeResult);
    static uint32_t read(JVariant& value, DeviceControl::IFacade* facade, const MMSAddrInfo& addr);
    // The stored value of an access that converts through its expression.
    static uint32_t readForExpression(JVariant& value, DeviceControl::IFacade* facade, const MMSAddrInfo& addr,
                                      const Expression::IExpression* expression);
};

// Callers use one index for the whole parameter set; getItemType() tells whether it belongs to a
// table item or an exception. For an item write, prepareWrite() fills the work record and checks
// the rights, then adaptorOf() supplies the adaptor that acts on the facade. Exceptions are
// reached by name through their own adaptor instead.
class ScpParameterForMMS : public SCP::ScpParameter {
public:
    // What is known about one item before any access, kept so that the console address, expression
    // and attributes need not be worked out again each time. x and y are not in it; they belong to
    // ParamItemMmsWork.
    struct InternalCache {
        const ParameterItem* item;
        // Five entries, the same bound that arrayIndices has and that NO_INDEX relies on.
        // levelCount must therefore never exceed 5.
        uint32_t fastAddress[5];
        uint32_t levelCount;
        uint32_t type;
        const Expression::IExpression* expression;
        Expression::PrmAttribute attribute;
        // An attribute record holds its unit as a bare pointer, and copying the record copies only
        // that pointer. A record that points here is therefore valid only as long as this entry
        // stays where it is; growing the vector that holds it would move the text.
        char unitText[Expression::PrmAttribute::kUnitSize + 1];  // terminated, for the attribute record
    };
    struct SubAddress {
        uint32_t x;
        uint32_t y;
        uint8_t factor;
    };
    // Scratch record of a single access, filled by getMmsWork() and passed on by reference. It
    // bundles the cached entry with the indices made from this call's x and y.
    struct ParamItemMmsWork {
        // Pointers start as null and the indices as 0, while addr starts invalid through its own
        // constructor, so a work record that was never filled can be recognised.
        ParamItemMmsWork()
            : facade(nullptr), binding(nullptr), row(nullptr), arrayIndices{0, 0, 0, 0, 0}, expression(nullptr),
              attribute(nullptr)
        {
        }
        DeviceControl::IFacade* facade;
        // Points to a cached entry and does not own it, so it must not be kept beyond a change to
        // the cache.
        const InternalCache* binding;
        const ParameterItem* row;
        MMSAddrInfo addr;
        // Storage for this access's own indices. MMSAddrInfo keeps only pointers, so if addr
        // refers to this array, a copied work record would still refer to the original's array.
        uint32_t arrayIndices[5];
        const Expression::IExpression* expression;
        const Expression::PrmAttribute* attribute;
    };

    ScpParameterForMMS();
    ~ScpParameterForMMS() override;

    uint32_t initialize(SCP::IScpParameterCallback* callback) override;
    // Turns a name into the index that the other calls take; getAddress() goes the other way.
    uint32_t getIndexFromAddress(uint32_t& index, const SCP::ScpString& address) const override;
    uint32_t getAddress(SCP::ScpString& address, uint32_t index) const override;
    // Indices have to run without gaps from 0 to this count minus 1: ScpAddressLayout::build()
    // asks for the attributes of each one in turn. A layout built earlier does not follow a later
    // change of the count.
    uint32_t getAddressNum() const override;
    uint32_t setValue(uint8_t factor, uint32_t index, uint32_t x, uint32_t y, const JVariant& value) override;
    uint32_t setRatio(uint8_t factor, uint32_t index, uint32_t x, uint32_t y, uint32_t ratio,
                      uint32_t resolution) override;
    uint32_t incDec(uint8_t factor, uint32_t index, uint32_t x, uint32_t y, int32_t delta, uint32_t fineness,
                    uint32_t speed) override;
    uint32_t setText(uint8_t factor, uint32_t index, uint32_t x, uint32_t y, const SCP::ScpString& text) override;
    uint32_t setAttrib(SCP::ScpAddressAttrib& attrib, uint32_t index) override;
    uint32_t getValue(uint8_t factor, JVariant& value, uint32_t index, uint32_t x, uint32_t y) const override;
    uint32_t getRatio(uint8_t factor, uint32_t& ratio, uint32_t resolution, uint32_t index, uint32_t x,
                      uint32_t y) const override;
    uint32_t getText(uint8_t factor, SCP::ScpString& text, uint32_t index, uint32_t x, uint32_t y) const override;
    // The x and y counts given here decide how many places ScpAddressLayout reserves. There a
    // count of 0, or a failing call, is taken as 1.
    uint32_t getAttrib(SCP::ScpAddressAttrib& attrib, uint32_t index) const override;
    uint32_t checkDirty(uint32_t& count) override;
    uint32_t getSnapshotNum(const SCP::ScpString& category) const override;
    uint32_t getSnapshotAttrib(SCP::ScpSnapshotAttrib& attrib, const SCP::ScpString& category,
                               uint32_t index) const override;
    uint32_t getCurrentSnapshot(uint32_t& index, bool& flag, const SCP::ScpString& category) const override;
    // The factor is a uint8_t here but a uint32_t in ISnapshotAdaptor, so passing it on widens it
    // without loss.
    uint32_t recallSnapshot(uint8_t factor, const SCP::ScpString& category, uint32_t index) override;
    uint32_t updateSnapshot(uint8_t factor, const SCP::ScpString& category, uint32_t index) override;

    // Each table comes as a pointer with its count. Facades, factor converter and snapshot adaptor
    // are held as plain pointers, so they must stay alive while this object uses them. The
    // expression collection has no member of its own; the cache entries point to single
    // expressions.
    uint32_t start(FacadeCollection* facades, IFactorConverter* factors, ISnapshotAdaptor* snapshots,
                   Expression::IExpressionCollection* expressions, const ParameterItem* items, uint32_t itemCount,
                   const ParameterItemException* exceptions, uint32_t exceptionCount);
    uint32_t stop();

    // Rights of outside writers; none set: every write is let through.
    void setWriteGuard(const IWriteGuard* guard) { m_pWriteGuard = guard; }
    // Channel counts of the model; none set: the tree's array sizes.
    void setArraySizeLimit(const IArraySizeLimit* limit) { m_pArrayLimit = limit; }

private:
    // INVALID gives an index that is neither item nor exception its own answer, so a caller can
    // reject it before touching either vector.
    enum ItemType { ITEM = 0, EXCEPTION = 1, INVALID = 2 };
    ItemType getItemType(uint32_t index) const;
    const ParameterItemException* getItemException(uint32_t index) const;
    // Const and writing only to the caller's record, so reads and writes can both resolve their
    // address through it.
    uint32_t getMmsWork(ParamItemMmsWork& work, uint32_t index, uint32_t x, uint32_t y) const;
    // Resolves an item write and checks the writer's rights; 0 lets it run.
    uint32_t prepareWrite(ParamItemMmsWork& work, uint8_t& mmsFactor, uint8_t factor, uint32_t index, uint32_t x,
                          uint32_t y) const;
    // Returns a reference, so the caller has no null case to handle; m_defaultAdaptor is there as
    // an adaptor that needs no table entry.
    const IParameterAdaptor& adaptorOf(const ParamItemMmsWork& work) const;
    // Returns nothing, so a problem while reporting cannot alter the result of the write it
    // reports.
    void reportWrite(uint8_t factor, uint32_t index, uint32_t x, uint32_t y);
    // The size comes back separately from the status, so a real size of 0 stays distinct from a
    // failure. The facade's index is needed besides its pointer because IArraySizeLimit asks by
    // index.
    uint32_t arraySize(unsigned int& size, DeviceControl::IFacade* facade, uint32_t facadeIndex,
                       const uint32_t* fastAddress, uint32_t depth) const;

    std::vector<std::vector<InternalCache> > m_addresses;
    // Pointers to exception rows, not copies, so the rows must outlive their entries here.
    std::vector<const ParameterItemException*> m_exceptions;
    // The keys are pointers to the names, not copies. A name must neither go away nor change its
    // text while it is a key, or the map's order breaks.
    std::map<const char*, uint32_t, cmp_str> m_itemMap;
    std::map<const char*, uint32_t, cmp_str> m_exceptionMap;
    FacadeCollection* m_pFacades;
    IFactorConverter* m_pFactors;
    ISnapshotAdaptor* m_pSnapshots;
    const IWriteGuard* m_pWriteGuard;
    const IArraySizeLimit* m_pArrayLimit;
    // Held by value, so it exists before start() is called and lives exactly as long as this
    // object.
    ParameterAdaptor m_defaultAdaptor;
};

}  // namespace SCPMMS

#endif  // SCPMMS_SCPMMS_SCPPARAMETER_H
