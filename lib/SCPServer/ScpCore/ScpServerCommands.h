// The 28 server commands. Each lists its elements in raw word order; the
// mask letters of a field are A (request), R (reply), L (every remaining
// word).
#ifndef SCP_SCPSERVERCOMMANDS_H
#define SCP_SCPSERVERCOMMANDS_H

#include "SCPServer/ScpCore/ScpServerCommand.h"

namespace SCP {

// These masks are passed to add() and decide whether an element belongs to the request, the reply
// or both.
const uint8_t kA = SCP_MASK_REQUEST;
const uint8_t kR = SCP_MASK_REPLY;
const uint8_t kAR = SCP_MASK_REQUEST | SCP_MASK_REPLY;

// Declares what a command class needs: its name, the default constructor and the override of the
// general run. Each use obliges a source file to define that constructor and that run. It belongs
// in a public section and is undefined at the end of this header.
#define SCP_COMMAND_NAME(upper, lower)                 \
    static const char* getCommandName() { return lower; } \
    ScpServerCommand##upper();                          \
    uint32_t run(uint8_t session, ScpInfoAccessor& accessor) override;

// ---- device and session ----------------------------------------------------

// "devinfo" and "devstatus": a tag and the device's text for it.
class ScpServerCommandDeviceText : public ScpServerCommand {
protected:
    // The constructor is protected, so this class serves only as a base for the two commands
    // below, which share its elements and the runText body.
    ScpServerCommandDeviceText(const char* name, bool status);
    uint32_t runText(uint8_t session, ScpInfoAccessor& accessor);

public:
    // The same command from plain values; "WrongFormat" when one is missing.
    uint32_t run(uint8_t session, ScpInfoAccessor& accessor, const char* tag, const char* data);
    using ScpServerCommand::run;

private:
    bool m_status;
    ScpElementAlNum m_tag;
    ScpElementString m_data;
};

// The macro declares a run of its own, which hides every inherited overload of that name. The
// using line makes the overload taking plain values callable on this class again.
class ScpServerCommandDEVINFO : public ScpServerCommandDeviceText {
public:
    SCP_COMMAND_NAME(DEVINFO, "devinfo")
    using ScpServerCommandDeviceText::run;
};

class ScpServerCommandDEVSTATUS : public ScpServerCommandDeviceText {
public:
    SCP_COMMAND_NAME(DEVSTATUS, "devstatus")
    using ScpServerCommandDeviceText::run;
};

class ScpServerCommandDEVMODE : public ScpServerCommand {
public:
    SCP_COMMAND_NAME(DEVMODE, "devmode")
private:
    ScpElementAlNum m_mode;
};

class ScpServerCommandEVENT : public ScpServerCommand {
public:
    SCP_COMMAND_NAME(EVENT, "event")
    // An event without data words is complete.
    bool isOK(uint8_t mask) const override;

private:
    ScpElementAlNum m_eventId;
    // An array, because an event can carry any number of data words, including none. That is why
    // isOK is overridden above.
    ScpElementArray<ScpElementString> m_data;
};

// Both overloads of run are declared in this class itself, so neither hides the other.
class ScpServerCommandSCPMODE : public ScpServerCommand {
public:
    SCP_COMMAND_NAME(SCPMODE, "scpmode")
    uint32_t run(uint8_t session, ScpInfoAccessor& accessor, const char* tag, const char* data);
private:
    ScpElementAlNum m_tag;
    ScpElementAlNum m_data;
};

// ---- parameter reads -------------------------------------------------------

class ScpServerCommandPRMNUM : public ScpServerCommand {
public:
    SCP_COMMAND_NAME(PRMNUM, "prmnum")
private:
    ScpElementInteger m_number;
};

class ScpServerCommandPRMINFO : public ScpServerCommand {
public:
    SCP_COMMAND_NAME(PRMINFO, "prminfo")
private:
    // The index is the input. The remaining members are outputs that run copies from the
    // attributes of that parameter.
    ScpElementInteger m_index;
    ScpElementString m_address;
    ScpElementInteger m_xnum, m_ynum, m_min, m_max, m_default;
    ScpElementString m_unit;
    ScpElementAlNum m_type, m_ui, m_attrib;
    ScpElementInteger m_scaling;
};

// "get", "getn" and "gett": one position or a whole axis.
template <typename Item>
class ScpServerCommandReadBase : public ScpServerCommand {
public:
    // Capacity of the value list. It limits how many positions of a whole axis fit into one reply.
    static const uint32_t kValues = 200;
    ScpServerCommandReadBase(const char* name, const char* listTag);
    using ScpServerCommand::run;
    // Takes unsigned positions and stores them as integers before running the command, so a call
    // from code goes through the same checks as a parsed request.
    uint32_t run(uint8_t session, ScpInfoAccessor& accessor, const char* address, uint32_t x, uint32_t y);

protected:
    // One value of the list; negative on failure.
    virtual uint32_t read(uint8_t session, ScpInfoAccessor& accessor, uint32_t index, uint32_t x, uint32_t y,
                          Item& item) = 0;
    // Derived classes call this from their general run and supply read(). It calls read() once per
    // position, with the address already resolved to an index.
    uint32_t runRead(uint8_t session, ScpInfoAccessor& accessor, const char* name);

    ScpElementAlNum m_address;
    // The sub-address type can also stand for a whole axis, which the plain integers of the write
    // commands cannot.
    ScpElementSubAddress m_x, m_y;
    ScpElementArray<Item> m_values;
};

// The base is a template instance per item type, so the using line has to name that instance.
// Without it, the overload with address, x and y would be hidden by the run the macro declares.
class ScpServerCommandGET : public ScpServerCommandReadBase<ScpElementParameter> {
public:
    SCP_COMMAND_NAME(GET, "get")
    using ScpServerCommandReadBase<ScpElementParameter>::run;
protected:
    uint32_t read(uint8_t, ScpInfoAccessor&, uint32_t, uint32_t, uint32_t, ScpElementParameter&) override;
};

class ScpServerCommandGETN : public ScpServerCommandReadBase<ScpElementInteger> {
public:
    SCP_COMMAND_NAME(GETN, "getn")
    using ScpServerCommandReadBase<ScpElementInteger>::run;
protected:
    // The item is an integer because this command returns a ratio at the session's resolution
    // instead of the parameter's own value.
    uint32_t read(uint8_t, ScpInfoAccessor&, uint32_t, uint32_t, uint32_t, ScpElementInteger&) override;
};

class ScpServerCommandGETT : public ScpServerCommandReadBase<ScpElementString> {
public:
    SCP_COMMAND_NAME(GETT, "gett")
    using ScpServerCommandReadBase<ScpElementString>::run;
protected:
    uint32_t read(uint8_t, ScpInfoAccessor&, uint32_t, uint32_t, uint32_t, ScpElementString&) override;
};

// ---- parameter writes ------------------------------------------------------

class ScpServerCommandWriteBase : public ScpServerCommand {
protected:
    // Appends address, x and y after the command name.
    explicit ScpServerCommandWriteBase(const char* name);
    // Address and position from plain values, then the run.
    uint32_t runWith(uint8_t session, ScpInfoAccessor& accessor, const char* address, uint32_t x, uint32_t y);
    // Resolve, check, write, read back. Write gives the write's result.
    template <typename Write>
    uint32_t runWrite(uint8_t session, ScpInfoAccessor& accessor, const char* name, Write write, bool normalized);

    // All value members live in the base so that one runWrite can fill them, but a command sends
    // only those its constructor registers. "setn", for example, registers m_nparam and m_text and
    // leaves m_param unused.
    ScpElementAlNum m_address;
    ScpElementInteger m_x, m_y;
    ScpElementParameter m_param;
    ScpElementInteger m_nparam;
    // Used by "setr" alone. It holds the requested step and is not touched by the read-back.
    ScpElementInteger m_relative;
    ScpElementString m_text;
};

class ScpServerCommandSET : public ScpServerCommandWriteBase {
public:
    SCP_COMMAND_NAME(SET, "set")
    using ScpServerCommand::run;
    // Stores the value, then goes through runWith to the general run, so both ways of calling end
    // in the same write.
    uint32_t run(uint8_t session, ScpInfoAccessor& accessor, const char* address, uint32_t x, uint32_t y, int value);
};

class ScpServerCommandSETN : public ScpServerCommandWriteBase {
public:
    SCP_COMMAND_NAME(SETN, "setn")
    using ScpServerCommand::run;
    // The ratio is counted in steps of the session's resolution, so a caller must scale it to the
    // session it passes.
    uint32_t run(uint8_t session, ScpInfoAccessor& accessor, const char* address, uint32_t x, uint32_t y, uint32_t ratio);
};

class ScpServerCommandSETR : public ScpServerCommandWriteBase {
public:
    SCP_COMMAND_NAME(SETR, "setr")
    using ScpServerCommand::run;
    // The step is signed, and it is relative to the held value, so repeating the call repeats the
    // change.
    uint32_t run(uint8_t session, ScpInfoAccessor& accessor, const char* address, uint32_t x, uint32_t y, int step);
};

class ScpServerCommandSETT : public ScpServerCommandWriteBase {
public:
    SCP_COMMAND_NAME(SETT, "sett")
    using ScpServerCommand::run;
    // The text is both input and output: after a successful write the element holds the text read
    // back.
    uint32_t run(uint8_t session, ScpInfoAccessor& accessor, const char* address, uint32_t x, uint32_t y, const char* text);
};

// ---- meters ----------------------------------------------------------------

class ScpServerCommandMTRNUM : public ScpServerCommand {
public:
    SCP_COMMAND_NAME(MTRNUM, "mtrnum")
private:
    ScpElementInteger m_number;
};

class ScpServerCommandMTRINFO : public ScpServerCommand {
public:
    SCP_COMMAND_NAME(MTRINFO, "mtrinfo")
private:
    ScpElementInteger m_index;
    ScpElementString m_address;
    // The number of values the meter at this address has, as opposed to the number of addresses
    // that "mtrnum" reports.
    ScpElementInteger m_num;
    ScpElementAlNum m_type;
};

class ScpServerCommandMTRSTART : public ScpServerCommand {
public:
    SCP_COMMAND_NAME(MTRSTART, "mtrstart")
    using ScpServerCommand::run;
    // The address is overwritten with the meter set's own form during the run, so the element may
    // differ from the argument afterwards.
    uint32_t run(uint8_t session, ScpInfoAccessor& accessor, const char* address, uint32_t interval);
private:
    ScpElementAlNum m_address;
    ScpElementInteger m_interval;
};

class ScpServerCommandMTRSTOP : public ScpServerCommand {
public:
    SCP_COMMAND_NAME(MTRSTOP, "mtrstop")
    using ScpServerCommand::run;
    // Needs no interval: the address alone identifies what the session stops.
    uint32_t run(uint8_t session, ScpInfoAccessor& accessor, const char* address);
private:
    ScpElementAlNum m_address;
};

// ---- snapshots -------------------------------------------------------------

class ScpServerCommandSnapshotBase : public ScpServerCommand {
protected:
    // The "_ex" forms name the category first.
    ScpServerCommandSnapshotBase(const char* name, bool withCategory);
    // The category of the request, or the empty default category.
    const ScpString& category() const { return m_hasCategory ? m_category.get() : m_empty; }

    // Set once in the constructor, and it must agree with whether m_category was registered, since
    // category() relies on it.
    bool m_hasCategory = false;
    ScpElementAlNum m_category;
    // category() returns a reference, so the empty default has to be a member that lives as long
    // as the command. A local string would be gone before the caller used it.
    ScpString m_empty{1, scpStringAllocator()};
};

class ScpServerCommandSSCURRENT : public ScpServerCommandSnapshotBase {
public:
    SCP_COMMAND_NAME(SSCURRENT, "sscurrent")
protected:
    ScpElementInteger m_index;
    ScpElementAlNum m_status;
};

// Derived from the snapshot base and not from the plain command, so it needs its own elements and
// run. Both runs call one shared helper.
class ScpServerCommandSSCURRENT_EX : public ScpServerCommandSnapshotBase {
public:
    SCP_COMMAND_NAME(SSCURRENT_EX, "sscurrent_ex")
protected:
    ScpElementInteger m_index;
    ScpElementAlNum m_status;
};

class ScpServerCommandSSINFO : public ScpServerCommandSnapshotBase {
public:
    SCP_COMMAND_NAME(SSINFO, "ssinfo")
protected:
    // Protected, so that only derived classes can choose the form with a category. The public
    // default constructor passes false.
    explicit ScpServerCommandSSINFO(bool withCategory);
    ScpElementInteger m_index;
    ScpElementString m_numtext, m_title, m_comment;
    ScpElementAlNum m_attrib;
};

// The macro is avoided on purpose here: it would declare another run override, and the inherited
// one already handles the category.
class ScpServerCommandSSINFO_EX : public ScpServerCommandSSINFO {
public:
    // This static function hides the one of the base and is not virtual. The same name is also
    // written in the base constructor, and the two must stay equal.
    static const char* getCommandName() { return "ssinfo_ex"; }
    ScpServerCommandSSINFO_EX();
};

class ScpServerCommandSSNUM : public ScpServerCommandSnapshotBase {
public:
    SCP_COMMAND_NAME(SSNUM, "ssnum")
protected:
    // Selects the name and the category word together, in the same way as the "ssinfo" pair.
    explicit ScpServerCommandSSNUM(bool withCategory);
    ScpElementInteger m_number;
};

class ScpServerCommandSSNUM_EX : public ScpServerCommandSSNUM {
public:
    // Must match the name the base constructor chooses when its flag is true.
    static const char* getCommandName() { return "ssnum_ex"; }
    ScpServerCommandSSNUM_EX();
};

class ScpServerCommandSSRECALL : public ScpServerCommandSnapshotBase {
public:
    SCP_COMMAND_NAME(SSRECALL, "ssrecall")
protected:
    explicit ScpServerCommandSSRECALL(bool withCategory);
    ScpElementInteger m_index;
};

// Inherits run unchanged, including its check for a negative index. Only the name and the leading
// category word differ.
class ScpServerCommandSSRECALL_EX : public ScpServerCommandSSRECALL {
public:
    static const char* getCommandName() { return "ssrecall_ex"; }
    ScpServerCommandSSRECALL_EX();
};

class ScpServerCommandSSUPDATE : public ScpServerCommandSnapshotBase {
public:
    SCP_COMMAND_NAME(SSUPDATE, "ssupdate")
protected:
    // Filled by run with the snapshot that was current, so it is an output here.
    ScpElementInteger m_index;
};

// A separate class and not a derived one, because the index is an input here and run works
// differently from the plain form.
class ScpServerCommandSSUPDATE_EX : public ScpServerCommandSnapshotBase {
public:
    SCP_COMMAND_NAME(SSUPDATE_EX, "ssupdate_ex")
protected:
    ScpElementInteger m_index;
};

#undef SCP_COMMAND_NAME

}  // namespace SCP

#endif  // SCP_SCPSERVERCOMMANDS_H
