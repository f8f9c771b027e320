// The snapshot commands, plain and "_ex" (category first).
#include "SCPServer/ScpCore/ScpServerCommands.h"

namespace SCP {

// This base constructor runs before the derived one adds its elements, so the category always
// directly follows the command name.
ScpServerCommandSnapshotBase::ScpServerCommandSnapshotBase(const char* name, bool withCategory)
    : m_hasCategory(withCategory)
{
    (void)m_command.set(name);
    // In the plain form m_category is never registered, so it is neither expected in a request nor
    // written to a reply, and category() falls back to the empty string.
    if (withCategory) {
        add(m_category, "category", kAR);
    }
}

namespace {

// Common body of the plain and "_ex" queries, which are separate classes with their own elements
// and therefore pass them in. Both elements are set even if rc is an error.
uint32_t readCurrent(ScpParameter& parameters, const ScpString& category, ScpElementInteger& index,
                     ScpElementAlNum& status)
{
    uint32_t current = 0;
    bool modified = false;
    const uint32_t rc = parameters.getCurrentSnapshot(current, modified, category);
    (void)index.set(static_cast<int>(current));
    (void)status.set(modified ? "modified" : "unmodified");
    return rc;
}

}  // namespace

ScpServerCommandSSCURRENT::ScpServerCommandSSCURRENT() : ScpServerCommandSnapshotBase(getCommandName(), false)
{
    add(m_index, "index", kR);
    add(m_status, "status", kR);
}

uint32_t ScpServerCommandSSCURRENT::run(uint8_t, ScpInfoAccessor& accessor)
{
    // For this command category() is always the empty string, because the constructor passed
    // false. The "_ex" twin runs the same line with the category from the request.
    return readCurrent(accessor.getParameters(), category(), m_index, m_status);
}

ScpServerCommandSSCURRENT_EX::ScpServerCommandSSCURRENT_EX() : ScpServerCommandSnapshotBase(getCommandName(), true)
{
    add(m_index, "index", kR);
    add(m_status, "status", kR);
}

uint32_t ScpServerCommandSSCURRENT_EX::run(uint8_t, ScpInfoAccessor& accessor)
{
    return readCurrent(accessor.getParameters(), category(), m_index, m_status);
}

ScpServerCommandSSINFO::ScpServerCommandSSINFO() : ScpServerCommandSSINFO(false) {}

// Both forms are built here, and the flag decides the name and the extra category word together.
// The name is spelled out because getCommandName() is static, so this class would not see the one
// in the derived class.
ScpServerCommandSSINFO::ScpServerCommandSSINFO(bool withCategory)
    : ScpServerCommandSnapshotBase(withCategory ? "ssinfo_ex" : "ssinfo", withCategory)
{
    add(m_index, "index", kAR);
    add(m_numtext, "numtext", kR);
    add(m_title, "title", kR);
    add(m_comment, "comment", kR);
    add(m_attrib, "attrib", kR);
}

// Passing true is the whole difference. The run below is inherited and picks up the category
// through category().
ScpServerCommandSSINFO_EX::ScpServerCommandSSINFO_EX() : ScpServerCommandSSINFO(true) {}

uint32_t ScpServerCommandSSINFO::run(uint8_t, ScpInfoAccessor& accessor)
{
    // This must precede the cast to unsigned, where a negative index would become a very large
    // one.
    if (m_index.get() < 0) {
        return SCP_ERROR_INVALID_ARGUMENT;
    }
    ScpSnapshotAttrib attrib;
    const uint32_t rc =
        accessor.getParameters().getSnapshotAttrib(attrib, category(), static_cast<uint32_t>(m_index.get()));
    (void)m_numtext.set(attrib.numberText);
    (void)m_title.set(attrib.title);
    (void)m_comment.set(attrib.comment);
    (void)m_attrib.set(attrib.attribToString());
    return rc;
}

ScpServerCommandSSNUM::ScpServerCommandSSNUM() : ScpServerCommandSSNUM(false) {}

ScpServerCommandSSNUM::ScpServerCommandSSNUM(bool withCategory)
    : ScpServerCommandSnapshotBase(withCategory ? "ssnum_ex" : "ssnum", withCategory)
{
    add(m_number, "number", kR);
}

ScpServerCommandSSNUM_EX::ScpServerCommandSSNUM_EX() : ScpServerCommandSSNUM(true) {}

// The count is returned with a fixed 0, so a category without snapshots would simply be reported
// through the number.
uint32_t ScpServerCommandSSNUM::run(uint8_t, ScpInfoAccessor& accessor)
{
    (void)m_number.set(static_cast<int>(accessor.getParameters().getSnapshotNum(category())));
    return 0;
}

ScpServerCommandSSRECALL::ScpServerCommandSSRECALL() : ScpServerCommandSSRECALL(false) {}

ScpServerCommandSSRECALL::ScpServerCommandSSRECALL(bool withCategory)
    : ScpServerCommandSnapshotBase(withCategory ? "ssrecall_ex" : "ssrecall", withCategory)
{
    add(m_index, "index", kAR);
}

ScpServerCommandSSRECALL_EX::ScpServerCommandSSRECALL_EX() : ScpServerCommandSSRECALL(true) {}

// The reply repeats the requested index and adds nothing else, so the outcome of the recall is
// visible only in the returned code.
uint32_t ScpServerCommandSSRECALL::run(uint8_t session, ScpInfoAccessor& accessor)
{
    if (m_index.get() < 0) {
        return SCP_ERROR_INVALID_ARGUMENT;
    }
    return accessor.getParameters().recallSnapshot(session, category(), static_cast<uint32_t>(m_index.get()));
}

ScpServerCommandSSUPDATE::ScpServerCommandSSUPDATE() : ScpServerCommandSnapshotBase(getCommandName(), false)
{
    // The index is a reply word here. The request cannot choose a snapshot, because the current
    // one is always the target.
    add(m_index, "index", kR);
}

uint32_t ScpServerCommandSSUPDATE::run(uint8_t session, ScpInfoAccessor& accessor)
{
    ScpParameter& parameters = accessor.getParameters();
    uint32_t current = 0;
    bool modified = false;
    // The current snapshot has to be known before anything is written, so a failure here returns
    // without an update. The modified flag is required by the call but not consulted, so an
    // unmodified snapshot is written as well.
    const uint32_t rc = parameters.getCurrentSnapshot(current, modified, category());
    if (scpIsError(rc)) {
        return rc;
    }
    // The index is stored whether or not the update succeeds, so the reply can name the snapshot
    // that was tried.
    const uint32_t updated = parameters.updateSnapshot(session, category(), current);
    (void)m_index.set(static_cast<int>(current));
    return updated;
}

ScpServerCommandSSUPDATE_EX::ScpServerCommandSSUPDATE_EX() : ScpServerCommandSnapshotBase(getCommandName(), true)
{
    // Unlike the plain form, the request names the snapshot to write, so no query of the current
    // one is needed.
    add(m_index, "index", kAR);
}

uint32_t ScpServerCommandSSUPDATE_EX::run(uint8_t session, ScpInfoAccessor& accessor)
{
    return accessor.getParameters().updateSnapshot(session, category(), static_cast<uint32_t>(m_index.get()));
}

}  // namespace SCP
