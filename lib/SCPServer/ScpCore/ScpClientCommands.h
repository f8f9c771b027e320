// The client command classes: one per command the client sends and per
// command word whose replies and notifications it reads.
#ifndef SCP_SCPCLIENTCOMMANDS_H
#define SCP_SCPCLIENTCOMMANDS_H

#include "SCPServer/ScpCore/ScpClientCommand.h"

namespace SCP {

// Goes in the public part of a class body and declares the static command word, the default
// constructor and the three overrides that the command must define in a source file. The
// constructor name is pasted from the first argument, so it has to match the class:
// SCP_CLIENT_COMMAND(GET, "get") declares ScpClientCommandGET(). The last line carries its own
// semicolon, which is why the uses have none.
#define SCP_CLIENT_COMMAND(upper, lower)                                                                   \
    static const char* getCommandName() { return lower; }                                                  \
    ScpClientCommand##upper();                                                                             \
    uint32_t receive(uint8_t connection, const ScpUnicodeStringTable& names, const ScpUnicodeStringTable& values, \
                     ScpInfoReporter& reporter) override;                                                  \
    uint32_t run(uint8_t connection, ScpInfoReporter& reporter) override;                                  \
    uint32_t notify(uint8_t connection, ScpInfoReporter& reporter) override;

// A received text read in double quotes or bare: racks quote meter types
// and values, the project's own server writes them bare.
class ScpElementLooseString : public ScpElementString {
public:
    // Only reading differs from ScpElementString: decode is the one override, so setting a value
    // follows the base class.
    uint32_t decode(const ScpString& word) override;
};

// ---- device and session ----------------------------------------------------

class ScpClientCommandDeviceText : public ScpClientCommand {
public:
    // Fills the tag alone; m_data has no setter, so callers cannot supply it through this
    // interface.
    uint32_t set(const char* tag) { return m_tag.set(tag); }

protected:
    // Protected, so only derived commands can be built, and each must pass a name up because there
    // is no default constructor to fall back on.
    ScpClientCommandDeviceText(const char* name);
    ScpElementAlNum m_tag;
    ScpElementString m_data;
};

// Adds no fields or setters: this class and DEVSTATUS share the tag and data layout, and differ in
// their command word and their own receive, run and notify.
class ScpClientCommandDEVINFO : public ScpClientCommandDeviceText {
public:
    SCP_CLIENT_COMMAND(DEVINFO, "devinfo")
};

class ScpClientCommandDEVSTATUS : public ScpClientCommandDeviceText {
public:
    SCP_CLIENT_COMMAND(DEVSTATUS, "devstatus")
};

// Carries one mode element and no tag, so it derives from ScpClientCommand directly and not from
// the device text class.
class ScpClientCommandDEVMODE : public ScpClientCommand {
public:
    SCP_CLIENT_COMMAND(DEVMODE, "devmode")
    uint32_t set(const char* mode) { return m_mode.set(mode); }

private:
    ScpElementAlNum m_mode;
};

class ScpClientCommandEVENT : public ScpClientCommand {
public:
    SCP_CLIENT_COMMAND(EVENT, "event")
    uint32_t set(const ScpString& eventId, const ScpString& data);

private:
    ScpElementAlNum m_eventId;
    ScpElementString m_data;
};

class ScpClientCommandSCPMODE : public ScpClientCommand {
public:
    SCP_CLIENT_COMMAND(SCPMODE, "scpmode")
    uint32_t set(const char* tag, const char* data);

private:
    ScpElementAlNum m_tag;
    ScpElementAlNum m_data;
};

// ---- parameters ------------------------------------------------------------

// Address, x and y of one parameter element; X is the index kind.
template <typename X>
class ScpClientCommandAddressed : public ScpClientCommand {
public:
    // Common setter that the derived set methods can forward to. The result is that of setting y
    // alone; those for the address and x are discarded. The indices pass through int, so a value
    // above 0x7FFFFFFF turns negative: 0xFFFFFFFF is handed on as -1.
    uint32_t setAddress(const ScpString& address, uint32_t x, uint32_t y)
    {
        (void)m_address.set(address);
        (void)m_x.set(static_cast<int>(x));
        return m_y.set(static_cast<int>(y));
    }

protected:
    // The constructor and find have no body here, so code that instantiates the template with a
    // new X needs their definitions in view or an explicit instantiation for that X.
    explicit ScpClientCommandAddressed(const char* name);
    // The address index and the checked x and y: 0x80000005, 0x80000004,
    // or the lookup's result.
    uint32_t find(const ScpParameter& parameters, uint32_t& index) const;
    ScpElementAlNum m_address;
    // The derived class picks the kind: GET, GETN, GETT and SETR use ScpElementInteger, while SET,
    // SETN and SETT use ScpElementSubAddress.
    X m_x;
    X m_y;
};

class ScpClientCommandGET : public ScpClientCommandAddressed<ScpElementInteger> {
public:
    SCP_CLIENT_COMMAND(GET, "get")
    uint32_t set(const ScpString& address, uint32_t x, uint32_t y) { return setAddress(address, x, y); }

private:
    // The three get commands share the address part and differ in this element: a parameter
    // element in GET, an integer in GETN and a string in GETT.
    ScpElementParameter m_param;
};

class ScpClientCommandGETN : public ScpClientCommandAddressed<ScpElementInteger> {
public:
    SCP_CLIENT_COMMAND(GETN, "getn")
    uint32_t set(const ScpString& address, uint32_t x, uint32_t y) { return setAddress(address, x, y); }

private:
    ScpElementInteger m_nparam;
};

class ScpClientCommandGETT : public ScpClientCommandAddressed<ScpElementInteger> {
public:
    SCP_CLIENT_COMMAND(GETT, "gett")
    uint32_t set(const ScpString& address, uint32_t x, uint32_t y) { return setAddress(address, x, y); }

private:
    ScpElementString m_text;
};

class ScpClientCommandSET : public ScpClientCommandAddressed<ScpElementSubAddress> {
public:
    SCP_CLIENT_COMMAND(SET, "set")
    uint32_t set(const ScpString& address, uint32_t x, uint32_t y, const JVariant& value);
    // The text of a reply may be absent.
    uint32_t decode(const ScpUnicodeStringTable& names, const ScpUnicodeStringTable& values) override;
    bool isOK(uint8_t mask) const override;

private:
    uint32_t store(uint8_t connection, ScpInfoReporter& reporter, bool merge);
    ScpElementParameter m_param;
    ScpElementString m_text;
};

class ScpClientCommandSETN : public ScpClientCommandAddressed<ScpElementSubAddress> {
public:
    // The most indices an "all" stands for on one axis.
    static constexpr uint32_t kMaxRange = 1024;
    SCP_CLIENT_COMMAND(SETN, "setn")
    uint32_t set(const ScpString& address, uint32_t x, uint32_t y, uint32_t ratio);

private:
    ScpElementInteger m_param;
    ScpElementString m_text;
};

class ScpClientCommandSETR : public ScpClientCommandAddressed<ScpElementInteger> {
public:
    // The step is signed, unlike x and y, so a caller can ask for a change in either direction.
    SCP_CLIENT_COMMAND(SETR, "setr")
    uint32_t set(const ScpString& address, uint32_t x, uint32_t y, int32_t step);

private:
    ScpElementInteger m_param;
};

class ScpClientCommandSETT : public ScpClientCommandAddressed<ScpElementSubAddress> {
public:
    SCP_CLIENT_COMMAND(SETT, "sett")
    uint32_t set(const ScpString& address, uint32_t x, uint32_t y, const ScpString& text);

private:
    ScpElementString m_text;
};

class ScpClientCommandPRMNUM : public ScpClientCommand {
public:
    SCP_CLIENT_COMMAND(PRMNUM, "prmnum")

private:
    ScpElementInteger m_number;
};

class ScpClientCommandPRMINFO : public ScpClientCommand {
public:
    // The index is the only field a caller fills; the eleven elements after it have no setter.
    SCP_CLIENT_COMMAND(PRMINFO, "prminfo")
    uint32_t set(uint32_t index) { return m_index.set(static_cast<int>(index)); }

private:
    ScpElementInteger m_index;
    ScpElementString m_address;
    ScpElementInteger m_xnum, m_ynum, m_min, m_max, m_default;
    ScpElementString m_unit;
    ScpElementAlNum m_type, m_ui, m_attrib;
    ScpElementInteger m_scaling;
};

// ---- meters ----------------------------------------------------------------

class ScpClientCommandMTR : public ScpClientCommand {
public:
    // Usable as a constant expression from the in-class value; because it is not declared
    // constexpr or inline, binding it to a reference, as std::min does, also needs a definition in
    // one source file.
    static const uint32_t kValues = 150;
    SCP_CLIENT_COMMAND(MTR, "mtr")

private:
    ScpElementAlNum m_address;
    ScpElementLooseString m_type;
    // Each entry is a loose string, so quoted and bare values can be read by the same array.
    ScpElementArray<ScpElementLooseString> m_data;
};

class ScpClientCommandMTRINFO : public ScpClientCommand {
public:
    SCP_CLIENT_COMMAND(MTRINFO, "mtrinfo")
    uint32_t set(uint32_t index) { return m_index.set(static_cast<int>(index)); }

private:
    ScpElementInteger m_index;
    ScpElementString m_address;
    ScpElementInteger m_num;
    ScpElementAlNum m_type;
};

class ScpClientCommandMTRNUM : public ScpClientCommand {
public:
    SCP_CLIENT_COMMAND(MTRNUM, "mtrnum")

private:
    ScpElementInteger m_num;
};

class ScpClientCommandMTRSTART : public ScpClientCommand {
public:
    SCP_CLIENT_COMMAND(MTRSTART, "mtrstart")
    uint32_t set(const ScpString& address, uint32_t interval);

private:
    ScpElementAlNum m_address;
    ScpElementInteger m_interval;
};

class ScpClientCommandMTRSTOP : public ScpClientCommand {
public:
    SCP_CLIENT_COMMAND(MTRSTOP, "mtrstop")
    uint32_t set(const ScpString& address) { return m_address.set(address); }

private:
    ScpElementAlNum m_address;
};

// ---- snapshots -------------------------------------------------------------

// The snapshot classes: one layout per kind, with the category first in
// the "_ex" forms (in lower case on receipt).
class ScpClientCommandSnapshotBase : public ScpClientCommand {
public:
    // Each kind serves two command words, the plain one and its "_ex" form, so five kinds cover
    // the ten classes made below.
    enum Kind { KIND_NUM, KIND_INFO, KIND_CURRENT, KIND_RECALL, KIND_UPDATE };
    // For requests without arguments: it stores nothing and leaves an earlier category or index in
    // place. The derived classes declare no set of their own; one added there would hide all four
    // overloads unless it came with a using-declaration.
    uint32_t set() { return 0; }
    uint32_t set(uint32_t index) { return m_index.set(static_cast<int>(index)); }
    uint32_t set(const ScpString& category) { return m_category.set(category); }
    uint32_t set(const ScpString& category, uint32_t index)
    {
        (void)m_category.set(category);
        // The uint32_t argument selects the index overload, whose result is returned; the result
        // of storing the category is dropped.
        return set(index);
    }

protected:
    // The derived constructors must choose the form and the kind here, since these two values are
    // what tells one snapshot class from another within the shared code.
    ScpClientCommandSnapshotBase(const char* name, bool withCategory, Kind kind);
    uint32_t handle(uint8_t connection, ScpInfoReporter& reporter);

    // Declared ahead of the elements, so both flags are initialised before any element is
    // constructed.
    bool m_withCategory;
    Kind m_kind;
    ScpElementAlNum m_category;
    ScpElementInteger m_index;
    ScpElementInteger m_number;
    ScpElementString m_numtext, m_title, m_comment;
    ScpElementAlNum m_attrib;
    ScpElementAlNum m_status;
};

// Builds a whole class whose public part is just the command declarations; the setters and fields
// come from the base. A new snapshot command needs one line below plus its constructor, receive,
// run and notify in a source file.
#define SCP_CLIENT_SNAPSHOT(upper, lower)                                  \
    class ScpClientCommand##upper : public ScpClientCommandSnapshotBase {  \
    public:                                                                \
        SCP_CLIENT_COMMAND(upper, lower)                                   \
    };

SCP_CLIENT_SNAPSHOT(SSNUM_EX, "ssnum_ex")
SCP_CLIENT_SNAPSHOT(SSNUM, "ssnum")
SCP_CLIENT_SNAPSHOT(SSINFO_EX, "ssinfo_ex")
SCP_CLIENT_SNAPSHOT(SSINFO, "ssinfo")
SCP_CLIENT_SNAPSHOT(SSCURRENT_EX, "sscurrent_ex")
SCP_CLIENT_SNAPSHOT(SSCURRENT, "sscurrent")
SCP_CLIENT_SNAPSHOT(SSRECALL_EX, "ssrecall_ex")
SCP_CLIENT_SNAPSHOT(SSRECALL, "ssrecall")
SCP_CLIENT_SNAPSHOT(SSUPDATE_EX, "ssupdate_ex")
SCP_CLIENT_SNAPSHOT(SSUPDATE, "ssupdate")

#undef SCP_CLIENT_SNAPSHOT

}  // namespace SCP

#endif  // SCP_SCPCLIENTCOMMANDS_H
