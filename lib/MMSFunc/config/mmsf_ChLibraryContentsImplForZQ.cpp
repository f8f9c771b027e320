/*
 * Caches the settings of a channel, its partner and a group's members, and writes them back, whole
 * or in part, to the same or a compatible module. store fills one block per module with a cache
 * for each of three fields. recall picks the blocks that fit the target, plans them as steps and
 * runs each step through a work field, where values the target has to keep are put back before the
 * result goes to the live field. Pan, pair and delay corrections follow last. initialize has to
 * come before both, and recall fails while there are no blocks.
 */
#include "MMSFunc/config/mmsf_ChLibraryContentsImplForZQ.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <string>

#include "MMS/Core/IField.h"
#include "MMSFunc/config/TavrinAddressSupport.h"
#include "MMSFunc/config/mmsf_FieldIndexForZQ.h"
#include "MMSFunc/config/mmsf_TavrinInputPortData.h"
#include "MMSFunc/mmsf_AbstractFilter.h"
#include "MMSFunc/mmsf_FieldCollection.h"
#include "MMSFunc/mmsf_FieldFactory.h"
#include "MMSFunc/mmsf_Internal.h"
#include "MMSFunc/mmsf_RecallSafe.h"

namespace MMSFUNC {

const char* const CHTYPE_CH = "CH";
const char* const CHTYPE_STIN = "STIN";
const char* const CHTYPE_FXRTN = "FXRN";
const char* const CHTYPE_GROUP = "GRP";
const char* const CHTYPE_MIX = "MX";
const char* const CHTYPE_STMIX = "MXst";
const char* const CHTYPE_STEREO = "ST";
const char* const CHTYPE_MONO = "MONO";
const char* const CHTYPE_DCA = "DCA";
const char* const CHTYPE_FX = "FX";
const char* const CHTYPE_INSFX = "InFX";
const char* const CHTYPE_MATRIX = "MTX";

const char* const LIBTYPE_CHALL = "ALL";
const char* const LIBTYPE_EQ = "EQ";
const char* const LIBTYPE_GATE = "GATE";
const char* const LIBTYPE_COMP = "COMP";
const char* const LIBTYPE_LEVELER = "LEVELER";
const char* const LIBTYPE_DUCKER = "DUCKER";
const char* const LIBTYPE_GEQ = "GEQ";
const char* const LIBTYPE_FX = "FX";
const char* const LIBTYPE_DELAY = "DELAY";

namespace {

const unsigned int kAny = MMSAddress::CH_ANY;
// Values of Signal/Relation that mark a stereo pair: correctPair gives 128 to the module passed
// first, which recall makes the one with the lower id, and 1 to its partner. A module without a
// partner gets 0.
const unsigned int kRelationFirst = 128;
const unsigned int kRelationSecond = 1;
// The two ends to which correctPan moves a stereo pair; a single module gets 0, halfway between
// them.
const int kPanLeft = -63;
const int kPanRight = 63;

// Compares the text and not the pointers. A null on either side is no match, so a lookup with a
// null name ends without a row instead of reaching strcmp.
bool same(const char* a, const char* b)
{
    return a != nullptr && b != nullptr && std::strcmp(a, b) == 0;
}

typedef TavrinModuleInfo M;

// Library types that a recall rule admits. canLibraryRecall walks a list up to its null pointer,
// so each list has to end in one.
const char* const kAllEqGateComp[] = {"ALL", "EQ", "GATE", "COMP", nullptr};
const char* const kAllEq[] = {"ALL", "EQ", nullptr};
const char* const kEq[] = {"EQ", nullptr};
const char* const kAllEqFx[] = {"ALL", "EQ", "FX", nullptr};
const char* const kFx[] = {"FX", nullptr};
const char* const kAllEqGeqComp[] = {"ALL", "EQ", "GEQ", "COMP", nullptr};
const char* const kEqComp[] = {"EQ", "COMP", nullptr};
const char* const kEqGeqComp[] = {"EQ", "GEQ", "COMP", nullptr};
const char* const kComp[] = {"COMP", nullptr};
const char* const kAllEqCompFx[] = {"ALL", "EQ", "COMP", "FX", nullptr};
const char* const kAllEqComp[] = {"ALL", "EQ", "COMP", nullptr};
const char* const kAllEqDelay[] = {"ALL", "EQ", "DELAY", nullptr};

} // namespace

// Ties a channel type name to its module type and to the node that getMixingAddress and the
// corrections put in front of their paths. Both lookups stop at the null name, so that row has to
// stay last.
const ChLibraryContentsImplForZQ::ChTypeRow ChLibraryContentsImplForZQ::m_ChTypeToAddressTable[] = {
    {CHTYPE_CH, M::TYPE_CH, "InputChannel"},   {CHTYPE_STIN, M::TYPE_STIN, "StInChannel"},
    {CHTYPE_FXRTN, M::TYPE_FXRN, "FxRtnChannel"}, {CHTYPE_GROUP, M::TYPE_GRP, "Group"},
    {CHTYPE_MIX, M::TYPE_MX, "Mix"},            {CHTYPE_STMIX, M::TYPE_MXST, "StMix"},
    {CHTYPE_STEREO, M::TYPE_ST, "Stereo"},      {CHTYPE_MONO, M::TYPE_MONO, "Mono"},
    {CHTYPE_DCA, M::TYPE_DCA, "DCA"},           {CHTYPE_FX, M::TYPE_FX, "FX"},
    {CHTYPE_INSFX, M::TYPE_INFX, "InsFX"},      {CHTYPE_MATRIX, M::TYPE_MTX, "Matrix"},
    {nullptr, 0, nullptr},
};

// "DELAY" names no part of a channel here: such a recall writes nothing.
const ChLibraryContentsImplForZQ::LibTypeRow ChLibraryContentsImplForZQ::m_LibTypeTable[] = {
    {LIBTYPE_CHALL, "", true, true}, {LIBTYPE_EQ, "/PEQ", false, false},
    {LIBTYPE_GATE, "/Gate", false, false}, {LIBTYPE_COMP, "/Comp", false, false},
    {LIBTYPE_LEVELER, "/Leveler", false, false}, {LIBTYPE_DUCKER, "/Ducker", false, false},
    {LIBTYPE_GEQ, "/GEQ", false, false}, {LIBTYPE_FX, nullptr, false, true},
    {LIBTYPE_DELAY, nullptr, false, false}, {nullptr, nullptr, false, false},
};

// Target type, stored type, id range and admitted library types. Range 1 wants both ids below 32,
// 2 both from 32 up, and 0 takes any. ALL appears only where both types are equal. A pair of
// different types has one row for each direction with the same list, so a change to one row needs
// the same change in the other. The loop over the table ends at the null list.
const ChLibraryContentsImplForZQ::RecallRule ChLibraryContentsImplForZQ::m_RecallRuleTable[] = {
    {M::TYPE_CH, M::TYPE_CH, 1, kAllEqGateComp},
    {M::TYPE_CH, M::TYPE_CH, 2, kAllEq},
    {M::TYPE_STIN, M::TYPE_STIN, 0, kAllEq},
    {M::TYPE_STIN, M::TYPE_FXRN, 0, kEq},
    {M::TYPE_FXRN, M::TYPE_FXRN, 0, kAllEqFx},
    {M::TYPE_FXRN, M::TYPE_MXST, 0, kFx},
    {M::TYPE_FXRN, M::TYPE_STIN, 0, kEq},
    {M::TYPE_MX, M::TYPE_MX, 0, kAllEqGeqComp},
    {M::TYPE_MX, M::TYPE_MXST, 0, kEqComp},
    {M::TYPE_MX, M::TYPE_ST, 0, kEqGeqComp},
    {M::TYPE_MX, M::TYPE_MONO, 0, kComp},
    {M::TYPE_MX, M::TYPE_MTX, 0, kEq},
    {M::TYPE_MXST, M::TYPE_MXST, 0, kAllEqCompFx},
    {M::TYPE_MXST, M::TYPE_FXRN, 0, kFx},
    {M::TYPE_MXST, M::TYPE_MX, 0, kEqComp},
    {M::TYPE_MXST, M::TYPE_ST, 0, kEqComp},
    {M::TYPE_MXST, M::TYPE_MONO, 0, kComp},
    {M::TYPE_MXST, M::TYPE_MTX, 0, kEq},
    {M::TYPE_ST, M::TYPE_ST, 0, kAllEqGeqComp},
    {M::TYPE_ST, M::TYPE_MX, 0, kEqGeqComp},
    {M::TYPE_ST, M::TYPE_MXST, 0, kEqComp},
    {M::TYPE_ST, M::TYPE_MONO, 0, kComp},
    {M::TYPE_ST, M::TYPE_MTX, 0, kEq},
    {M::TYPE_MONO, M::TYPE_MONO, 0, kAllEqComp},
    {M::TYPE_MONO, M::TYPE_MX, 0, kComp},
    {M::TYPE_MONO, M::TYPE_MXST, 0, kComp},
    {M::TYPE_MONO, M::TYPE_ST, 0, kComp},
    {M::TYPE_MTX, M::TYPE_MTX, 0, kAllEqDelay},
    {M::TYPE_MTX, M::TYPE_MX, 0, kEq},
    {M::TYPE_MTX, M::TYPE_MXST, 0, kEq},
    {M::TYPE_MTX, M::TYPE_ST, 0, kEq},
    {0, 0, 0, nullptr},
};

ChLibraryContentsImplForZQ::FieldCacheBlock::FieldCacheBlock()
    : m_HasMixing(false), m_HasProcessing(false), m_HasFX(false)
{
}

void ChLibraryContentsImplForZQ::FieldCacheBlock::clear()
{
    (void)m_ModuleInfo.clear();
    (void)m_MixingCache.uncache();
    (void)m_ProcessingCache.uncache();
    (void)m_FXCache.uncache();
    // store sets these flags along with the caches, so they have to fall together with them.
    m_HasMixing = m_HasProcessing = m_HasFX = false;
}

ChLibraryContentsImplForZQ::ChLibraryContentsImplForZQ() : m_FieldCollection(nullptr) {}

ChLibraryContentsImplForZQ::~ChLibraryContentsImplForZQ() {}

unsigned int ChLibraryContentsImplForZQ::initialize(FieldCollection& collection)
{
    // Only the pointer is kept, so the collection has to live as long as this object uses it.
    // Until it is set, store and recall return kFailure.
    m_FieldCollection = &collection;
    return 0;
}

unsigned int ChLibraryContentsImplForZQ::clear()
{
    m_Blocks.clear();
    return 0;
}

const ChLibraryContentsImplForZQ::ChTypeRow* ChLibraryContentsImplForZQ::getChTypeTable(const char* name) const
{
    for (const ChTypeRow* row = m_ChTypeToAddressTable; row->name != nullptr; ++row) {
        if (same(row->name, name)) {
            return row;
        }
    }
    return nullptr;
}

// Finds the row by module type. An invalid module and a type without a row both give null, which
// most callers take as nothing to do rather than as an error.
const ChLibraryContentsImplForZQ::ChTypeRow*
ChLibraryContentsImplForZQ::getChTypeTable(const TavrinModuleInfo& module) const
{
    if (!module.isValid()) {
        return nullptr;
    }
    for (const ChTypeRow* row = m_ChTypeToAddressTable; row->name != nullptr; ++row) {
        if (row->moduleType == module.getType()) {
            return row;
        }
    }
    return nullptr;
}

// An unknown name leaves the module as it was constructed, without a type or id set; store and
// recall test isValid before they use the result.
TavrinModuleInfo ChLibraryContentsImplForZQ::makeModuleInfo(const char* name, unsigned int id) const
{
    TavrinModuleInfo module;
    const ChTypeRow* row = getChTypeTable(name);
    if (row != nullptr) {
        (void)module.set(row->moduleType, id);
    }
    return module;
}

const ChLibraryContentsImplForZQ::LibTypeRow* ChLibraryContentsImplForZQ::libTypeRow(const char* libType)
{
    for (const LibTypeRow* row = m_LibTypeTable; row->name != nullptr; ++row) {
        if (same(row->name, libType)) {
            return row;
        }
    }
    return nullptr;
}

// Reads the assign matrix, with the input channel as first index and the group as second, and
// collects the channels whose value is not 0 in rising order. recall counts on that order when it
// matches the k-th assigned channel with the k-th stored one. A failed read returns kFailure and
// may leave a partial list, so members counts only when the result is 0.
unsigned int ChLibraryContentsImplForZQ::getGroupMembers(const TavrinModuleInfo& group,
                                                         std::vector<TavrinModuleInfo>& members) const
{
    members.clear();
    if (m_FieldCollection == nullptr || group.getType() != M::TYPE_GRP) {
        return kFailure;
    }
    MMSAddress assign(m_FieldCollection, kMixing, nullptr, "InputChannel/SubGroup/Assign");
    if (!assign.isValid()) {
        return kFailure;
    }
    const unsigned int channels = assign.getChNum(0);
    for (unsigned int c = 0; c < channels; ++c) {
        JVariant value;
        if (assign.setCh(0, c) != 0 || assign.setCh(1, group.getId()) != 0 || failed(assign.getValue(value))) {
            return kFailure;
        }
        if (value.toUInt32(nullptr) != 0) {
            members.push_back(TavrinModuleInfo(M::TYPE_CH, c));
        }
    }
    return 0;
}

// Decides from the types, the ids and the library type alone, without reading a field, so it also
// works before initialize. recall calls it for each block to find its candidates.
bool ChLibraryContentsImplForZQ::canLibraryRecall(const TavrinModuleInfo& target, const TavrinModuleInfo& stored,
                                                  const char* libType) const
{
    if (libType == nullptr || !target.isValid() || !stored.isValid()) {
        return false;
    }
    const unsigned int t = target.getType();
    const unsigned int s = stored.getType();
    // These types have no row in the rule table: they take an entry of their own type with any
    // known library type. LEVELER and DUCKER can pass only here, as no list in the table names
    // them.
    if (t == s && (t == M::TYPE_GRP || t == M::TYPE_DCA || t == M::TYPE_FX || t == M::TYPE_INFX)) {
        return libTypeRow(libType) != nullptr;
    }
    for (const RecallRule* rule = m_RecallRuleTable; rule->libTypes != nullptr; ++rule) {
        if (rule->target != t || rule->stored != s) {
            continue;
        }
        // Two rows share the pair CH and CH, so a row with the wrong range is skipped and the
        // search goes on. From CH 35 to CH 40 the second row admits EQ but not GATE; from CH 40 to
        // CH 3 neither low nor high holds, and nothing is admitted.
        const bool low = target.getId() < 32 && stored.getId() < 32;
        const bool high = target.getId() >= 32 && stored.getId() >= 32;
        if ((rule->idRange == 1 && !low) || (rule->idRange == 2 && !high)) {
            continue;
        }
        for (const char* const* type = rule->libTypes; *type != nullptr; ++type) {
            if (same(*type, libType)) {
                return true;
            }
        }
    }
    return false;
}

// Adds the leaves below a path to the list by calling itself for each child node, because
// restoreCurrentData copies values address by address. A path that the field does not have adds
// nothing and returns kFailure, which lets getMixingAddress name nodes that only some module types
// own.
unsigned int ChLibraryContentsImplForZQ::appendExceptAddress(std::vector<MMSAddress>& list, MMS::IField* field,
                                                             const char* base, const char* path, unsigned int ch0)
{
    if (path == nullptr) {
        return kFailure;
    }
    MMSAddress address(field, base, path);
    // ch0 picks the module and the deeper channel levels are wildcards, so one entry covers all
    // values below that module's node.
    if (!address.isValid() || address.setChVector(ch0, kAny, kAny, kAny, kAny) != 0) {
        return kFailure;
    }
    const unsigned int children = address.getChildNodeNum();
    if (children == 0) {
        list.push_back(address);
        return 0;
    }
    for (unsigned int i = 0; i < children; ++i) {
        const MMSAddress child = address.getChildAddress(i);
        char text[120] = {0};
        // A child whose path cannot be read into the buffer is left out, and its siblings are
        // still added.
        if (failed(child.getAddress(text, sizeof(text)))) {
            continue;
        }
        (void)appendExceptAddress(list, field, base, text, ch0);
    }
    return 0;
}

// Sets the address of the wanted part in the Mixing field and lists the exceptions, which are the
// values the target keeps from before the recall. A result of 0 with an invalid address means that
// this field has nothing for the module, which is no error; only an unknown library type is one.
// Exceptions may lie outside a narrow part such as EQ, which does no harm, since only the part at
// the address is exported later.
unsigned int ChLibraryContentsImplForZQ::getMixingAddress(MMS::IField* field, const char* base,
                                                          const FieldCache& cache, MMSAddress& address,
                                                          std::vector<MMSAddress>& exceptions,
                                                          const TavrinModuleInfo& module,
                                                          const TavrinModuleInfo& otherModule, const char* libType,
                                                          AddressOption option) const
{
    const LibTypeRow* lib = libTypeRow(libType);
    if (lib == nullptr) {
        return kFailure;
    }
    const ChTypeRow* row = getChTypeTable(module);
    // FX and DELAY carry a null suffix and so end here without an address, while the empty suffix
    // of ALL goes on and selects the whole node.
    if (lib->mixingSuffix == nullptr || row == nullptr) {
        return 0;
    }
    const std::string node = row->node;
    const unsigned int id = module.getId();
    if (address.setAddress(field, base, (node + lib->mixingSuffix).c_str()) != 0 || address.setCh(0, id) != 0) {
        (void)address.clear();
        return 0;
    }
    const auto except = [&](const char* suffix) {
        (void)appendExceptAddress(exceptions, field, base, (node + suffix).c_str(), id);
    };
    // The pair state belongs to the target and is not taken from the library; where a recall has
    // to set it, correctPair writes it afterwards.
    except("/Signal/Relation");
    if (module.getType() == M::TYPE_MONO) {
        except("/Fader/LevelLinkWithSt");
        except("/Fader/LevelOffset");
    }
    except("/SendPoint/Pre");
    // The comparison depends on the order of the option values in the enum: an option added
    // between these two also keeps the left-right links of the target.
    if (option >= OPTION_SINGLE && option <= OPTION_FIRST_OF_TWO) {
        except("/GEQ/LRLink");
        except("/Delay/LRLink");
    }
    // store passes OPTION_PLAIN while its cache is still empty, so the cache may be read only for
    // the other options.
    if (option != OPTION_PLAIN && (same(libType, LIBTYPE_CHALL) || same(libType, LIBTYPE_EQ))) {
        MMSAddress oneKnob(field, base, "InputChannel/PEQ/Bank/OneKnob/Mode");
        // From id 32 up, a stored one-knob mode of "Vocal" makes the whole PEQ node an exception,
        // so that the target keeps its current EQ. The mode comes from the cache and not from the
        // live field, because the stored data decide.
        if (oneKnob.isValid() && oneKnob.setCh(0, id) == 0 && id >= 32) {
            unsigned int code = 0;
            const JVariant stored = cache.getValue(oneKnob, &code);
            const char* text = stored.toString(nullptr);
            // The limit of 20 is longer than the word, so the comparison includes the terminator:
            // "Vocal" matches and a longer text that begins with it does not.
            if (!failed(code) && text != nullptr && std::strncmp(text, "Vocal", 20) == 0) {
                except("/PEQ");
            }
        }
    }
    if (option != OPTION_PLAIN && same(libType, LIBTYPE_CHALL) && otherModule.isValid()) {
        const unsigned int other = otherModule.getId();
        // Ids 0 and 1 form one side and higher ids the other, and a patch is not carried across. A
        // recall from STIN 2 to STIN 1 keeps the target's patch, while one from STIN 0 to STIN 1
        // replaces it.
        if (module.getType() == M::TYPE_STIN && otherModule.getType() == M::TYPE_STIN &&
            ((id <= 1) != (other <= 1))) {
            except("/Patch/Select");
        }
        // The AutoMixer node is carried over only when both ids are below 8. From CH 9 to CH 3 the
        // target keeps its own values.
        if (module.getType() == M::TYPE_CH && !(id < 8 && other < 8)) {
            except("/AutoMixer");
        }
    }
    return 0;
}

// The input port settings belong to the port and not to the channel, so the address follows the
// port that is patched to the module now. A recall therefore writes to the port of the target,
// whichever port the stored channel used. Only ALL has the processing flag set; for other library
// types the address stays invalid. m_FieldCollection is used without a test, which
// getTargetAddress has made before the call.
unsigned int ChLibraryContentsImplForZQ::getProcessingAddress(MMS::IField* field, const char* base,
                                                              MMSAddress& address, const TavrinModuleInfo& module,
                                                              const char* libType) const
{
    const LibTypeRow* lib = libTypeRow(libType);
    if (lib == nullptr) {
        return kFailure;
    }
    if (!lib->processing || getChTypeTable(module) == nullptr) {
        return 0;
    }
    TavrinInputPortData port;
    (void)TavrinAddressSupport::getPatchedInputPort(*m_FieldCollection, port, module);
    // A port of another kind, USB for example, gets no path, so the address stays invalid and this
    // field is neither stored nor written.
    const char* path = port.kind == TavrinInputPortData::KIND_BUILTIN ? "BuiltIn/InputPort"
                       : port.kind == TavrinInputPortData::KIND_SLOT  ? "Slot/InputPort"
                                                                      : nullptr;
    // The port number is the second channel index here, whereas module ids go into the first.
    if (path != nullptr && (address.setAddress(field, base, path) != 0 || address.setCh(1, port.port) != 0)) {
        (void)address.clear();
    }
    return 0;
}

// Finds the effect unit behind a module. Two neighbouring modules share one unit, so their id is
// halved: FXRN 4 and 5 both lead to FX 2, and MXST 2 and 3 to InsFX 1. The FX and INFX types name
// the unit themselves and keep their id. writeLibraryName repeats this mapping and has to stay in
// step with it.
unsigned int ChLibraryContentsImplForZQ::getFXAddress(MMS::IField* field, const char* base, MMSAddress& address,
                                                      const TavrinModuleInfo& module, const char* libType) const
{
    const LibTypeRow* lib = libTypeRow(libType);
    if (lib == nullptr) {
        return kFailure;
    }
    if (!lib->fx) {
        return 0;
    }
    const unsigned int id = module.getId();
    const char* path = nullptr;
    unsigned int channel = id;
    switch (module.getType()) {
    case M::TYPE_FXRN:
        path = "FX";
        channel = id / 2;
        break;
    case M::TYPE_GRP:
    case M::TYPE_MXST:
        path = "InsFX";
        channel = id / 2;
        break;
    case M::TYPE_FX:
        path = "FX";
        break;
    case M::TYPE_INFX:
        path = "InsFX";
        break;
    default:
        return 0;
    }
    if (address.setAddress(field, base, path) != 0 || address.setCh(0, channel) != 0) {
        (void)address.clear();
    }
    return 0;
}

// Common entry for the three fields. The caller has to look at both results: a failure means a
// wrong argument, while success with an invalid address means that the field has nothing to store
// or write for this module. Both outputs are emptied first, so nothing is left over from an
// earlier call.
unsigned int ChLibraryContentsImplForZQ::getTargetAddress(unsigned int fieldIndex, MMS::IField* field,
                                                          const char* base, const FieldCache& cache,
                                                          MMSAddress& address, std::vector<MMSAddress>& exceptions,
                                                          const TavrinModuleInfo& module,
                                                          const TavrinModuleInfo& otherModule, const char* libType,
                                                          AddressOption option) const
{
    if (m_FieldCollection == nullptr || fieldIndex >= m_FieldCollection->fieldNum()) {
        return kFailure;
    }
    (void)address.clear();
    exceptions.clear();
    unsigned int rc = 0;
    switch (fieldIndex) {
    case kMixing:
        rc = getMixingAddress(field, base, cache, address, exceptions, module, otherModule, libType, option);
        break;
    case kProcessing:
        rc = getProcessingAddress(field, base, address, module, libType);
        break;
    case kFX:
        rc = getFXAddress(field, base, address, module, libType);
        break;
    default:
        break;
    }
    // Tells the caller that some values of the target are kept; recall passes this flag on in its
    // own result.
    if (!exceptions.empty() && !failed(rc)) {
        rc |= RESULT_EXCEPTIONS;
    }
    return rc;
}

// Writes the name to the effect unit of the module, in the live field after a store or in the work
// field during a recall. A null field or name, or a type without a unit, is passed over with 0.
unsigned int ChLibraryContentsImplForZQ::writeLibraryName(MMS::IField* field, const TavrinModuleInfo& module,
                                                          const char* name) const
{
    if (field == nullptr || name == nullptr) {
        return 0;
    }
    const char* path = nullptr;
    unsigned int channel = module.getId();
    switch (module.getType()) {
    case M::TYPE_FXRN:
        path = "FX/Param/LibraryName";
        channel /= 2;
        break;
    case M::TYPE_GRP:
    case M::TYPE_MXST:
        path = "InsFX/Param/LibraryName";
        channel /= 2;
        break;
    case M::TYPE_FX:
        path = "FX/Param/LibraryName";
        break;
    case M::TYPE_INFX:
        path = "InsFX/Param/LibraryName";
        break;
    default:
        return 0;
    }
    MMSAddress address(field, nullptr, path);
    JVariant value;
    // Longer names are cut after 24 bytes: a name of 30 bytes gives a length of 24.
    const unsigned int length = static_cast<unsigned int>(std::min<size_t>(std::strlen(name), 24));
    (void)value.setString(name, length + 1);
    if (address.setCh(0, channel) != 0) {
        return kFailure;
    }
    return failed(address.setValue(value, 0, 1, 0, 0)) ? kFailure : 0;
}

// Replaces all blocks with a fresh copy of the module and of those that getStoreChTable adds. With
// storeDefaults the caches receive default values in place of the current ones, and no library
// name is written.
unsigned int ChLibraryContentsImplForZQ::store(const char* libraryName, const char* chTypeName, unsigned int id,
                                               bool storeDefaults)
{
    const TavrinModuleInfo module = makeModuleInfo(chTypeName, id);
    if (m_FieldCollection == nullptr || !module.isValid() || getChTypeTable(module) == nullptr) {
        return kFailure;
    }
    std::vector<TavrinModuleInfo> table;
    if (failed(TavrinAddressSupport::getStoreChTable(*m_FieldCollection, table, module))) {
        return kFailure;
    }
    m_CachedChTable = table;
    m_Blocks.assign(table.size(), FieldCacheBlock());
    const TavrinModuleInfo none;
    for (unsigned int i = 0; i < table.size(); ++i) {
        FieldCacheBlock& block = m_Blocks[i];
        block.m_ModuleInfo = table[i];
        // The loop variable f serves both as index into these arrays and as field index, so their
        // order has to match the values of kMixing, kProcessing and kFX.
        FieldCache* caches[3] = {&block.m_MixingCache, &block.m_ProcessingCache, &block.m_FXCache};
        bool* flags[3] = {&block.m_HasMixing, &block.m_HasProcessing, &block.m_HasFX};
        for (unsigned int f = 0; f < 3; ++f) {
            MMS::IField* live = m_FieldCollection->field(f);
            MMSAddress address;
            std::vector<MMSAddress> exceptions;
            if (f == kProcessing && storeDefaults) {
                // The port that the default patch selects.
                const char* patch = table[i].getType() == M::TYPE_CH     ? "InputChannel/Patch/Select"
                                    : table[i].getType() == M::TYPE_STIN ? "StInChannel/Patch/Select"
                                                                         : nullptr;
                // Default data have to go with the default patch, which may select another port
                // than the current one, so getPatchedInputPort cannot be used here. Module types
                // without a patch node leave the address invalid.
                if (patch != nullptr) {
                    MMSAddress select(m_FieldCollection, kMixing, nullptr, patch);
                    JVariant def;
                    (void)select.setCh(0, table[i].getId());
                    (void)select.getDefault(def);
                    const TavrinInputPortData port = TavrinAddressSupport::patchValueToInputPort(def, table[i]);
                    const char* path = port.kind == TavrinInputPortData::KIND_BUILTIN ? "BuiltIn/InputPort"
                                       : port.kind == TavrinInputPortData::KIND_SLOT  ? "Slot/InputPort"
                                                                                      : nullptr;
                    if (path != nullptr && (address.setAddress(live, nullptr, path) != 0 ||
                                            address.setCh(1, port.port) != 0)) {
                        (void)address.clear();
                    }
                }
            } else if (failed(getTargetAddress(f, live, nullptr, *caches[f], address, exceptions, table[i], none,
                                               LIBTYPE_CHALL, OPTION_PLAIN))) {
                return kFailure;
            }
            *flags[f] = address.isValid();
            // Without an address the cache is marked empty, and recallMMSField later passes over
            // this field.
            if (!address.isValid()) {
                (void)caches[f]->uncache();
            } else if (storeDefaults) {
                (void)caches[f]->makeDefaultField(live, nullptr, address, false);
            } else {
                (void)caches[f]->storeFromField(live, nullptr, address, false);
            }
        }
    }
    // Comes after the caching, so the caches still hold the earlier name. That does not matter on
    // a recall that is given a name, because adjustParameter writes it into the work field over
    // the cached one.
    if (!storeDefaults && libraryName != nullptr) {
        (void)writeLibraryName(m_FieldCollection->field(kFX), module, libraryName);
    }
    return 0;
}

// Dry run of a step: true when at least one field has cached data and an address to write them to.
// It only works out addresses and changes no field.
bool ChLibraryContentsImplForZQ::writesSomething(const Step& step, const char* libType) const
{
    const FieldCacheBlock& block = m_Blocks[step.block];
    const FieldCache* caches[3] = {&block.m_MixingCache, &block.m_ProcessingCache, &block.m_FXCache};
    for (unsigned int f = 0; f < 3; ++f) {
        if (!caches[f]->isCached()) {
            continue;
        }
        MMSAddress address;
        std::vector<MMSAddress> exceptions;
        const unsigned int rc = getTargetAddress(f, m_FieldCollection->field(f), nullptr, *caches[f], address,
                                                 exceptions, step.target, block.m_ModuleInfo, libType, step.option);
        if (!failed(rc) && address.isValid()) {
            return true;
        }
    }
    return false;
}

// Plans the steps from the number of matching blocks and from whether the target has a partner,
// then writes them. One block for a pair goes to both sides, two blocks for a pair go to one side
// each, and a target without a partner takes one block only. Plan and checks come before the first
// write, so a recall refused there leaves the live fields as they were.
unsigned int ChLibraryContentsImplForZQ::recall(const char* libraryName, const char* chTypeName, unsigned int id,
                                                const char* libType, const RecallSafe* recallSafe,
                                                unsigned int passThrough)
{
    const TavrinModuleInfo target = makeModuleInfo(chTypeName, id);
    if (m_FieldCollection == nullptr || !target.isValid() || libTypeRow(libType) == nullptr) {
        return kFailure;
    }
    // Recall safe filters apply to ALL only; a recall of a single part, such as EQ, goes through
    // without them.
    if (!same(libType, LIBTYPE_CHALL)) {
        recallSafe = nullptr;
    }
    std::vector<unsigned int> candidates;
    for (unsigned int i = 0; i < m_Blocks.size(); ++i) {
        if (canLibraryRecall(target, m_Blocks[i].m_ModuleInfo, libType)) {
            candidates.push_back(i);
        }
    }
    // An entry offers one module or a stereo pair, so one or two blocks can match. None, as after
    // clear, or more than two cannot be assigned to a target.
    if (candidates.empty() || candidates.size() > 2) {
        return kFailure;
    }
    TavrinModuleInfo partner;
    (void)TavrinAddressSupport::getPairCh(*m_FieldCollection, partner, target);
    const TavrinModuleInfo none;
    std::vector<Step> steps;
    bool stereoCorrection = false;
    bool singleCorrection = false;
    if (partner.isValid()) {
        // The lower id is the left side, whichever of the two the caller named: with target 5 and
        // partner 4, low is 4.
        const TavrinModuleInfo& low = target.getId() < partner.getId() ? target : partner;
        const TavrinModuleInfo& high = target.getId() < partner.getId() ? partner : target;
        if (candidates.size() == 1) {
            // A GEQ is the one part that may go to just one side of a pair. Only a link that is
            // read successfully as 0 counts as unlinked; if the read fails, both sides are
            // written.
            bool linkedGEQ = true;
            if (same(libType, LIBTYPE_GEQ)) {
                const ChTypeRow* row = getChTypeTable(target);
                MMSAddress link(m_FieldCollection, kMixing, nullptr,
                                (std::string(row != nullptr ? row->node : "") + "/GEQ/LRLink").c_str());
                JVariant value;
                linkedGEQ = !(link.setCh(0, id) == 0 && !failed(link.getValue(value)) &&
                              value.toUInt32(nullptr) == 0);
            }
            if (!linkedGEQ) {
                steps.push_back({target, OPTION_SINGLE, candidates[0]});
            } else {
                steps.push_back({low, OPTION_STEREO_L, candidates[0]});
                steps.push_back({high, OPTION_STEREO_R, candidates[0]});
                stereoCorrection = true;
            }
        } else {
            // The stored pair is ordered by id as well, because its blocks need not be: with
            // blocks for ids 7 and 6 in that order, candidates[1] goes to the left side.
            const bool firstLow = m_Blocks[candidates[0]].m_ModuleInfo.getId() <
                                  m_Blocks[candidates[1]].m_ModuleInfo.getId();
            steps.push_back({low, OPTION_PAIR_L, firstLow ? candidates[0] : candidates[1]});
            steps.push_back({high, OPTION_PAIR_R, firstLow ? candidates[1] : candidates[0]});
        }
    } else if (candidates.size() == 1) {
        steps.push_back({target, OPTION_SINGLE, candidates[0]});
    } else {
        // Half of a stored pair goes to a single module, so its pan and pair state have to be set
        // back to those of a single one afterwards.
        steps.push_back({target, OPTION_FIRST_OF_TWO, candidates[0]});
        singleCorrection = true;
    }
    // Nothing is written unless the whole recall can be placed.
    if (target.getType() == M::TYPE_GRP) {
        // For a group the members are recalled too. Stored and assigned channels are matched by
        // position and not by id: with stored CH 3 and 7 and CH 10 and 12 assigned now, 3 goes to
        // 10 and 7 to 12.
        std::vector<TavrinModuleInfo> assigned;
        std::vector<unsigned int> stored;
        for (unsigned int i = 0; i < m_Blocks.size(); ++i) {
            if (m_Blocks[i].m_ModuleInfo.getType() == M::TYPE_CH) {
                stored.push_back(i);
            }
        }
        // With different counts some channel would be left without a counterpart, so the whole
        // recall is refused, the group's own part included.
        if (failed(getGroupMembers(target, assigned)) || assigned.size() != stored.size()) {
            return kFailure;
        }
        for (unsigned int k = 0; k < assigned.size(); ++k) {
            steps.push_back({assigned[k], OPTION_GROUP_MEMBER, stored[k]});
        }
    }
    // Passing the rules does not mean that there is something to write. DELAY on a matrix is
    // admitted by its rule, but no field yields an address for it, so the recall ends here with
    // kFailure.
    bool writes = false;
    for (const Step& step : steps) {
        writes = writes || writesSomething(step, libType);
    }
    if (!writes) {
        return kFailure;
    }

    unsigned int rc = 0;
    for (const Step& step : steps) {
        rc |= recallCh(libraryName, step, libType, recallSafe, passThrough);
    }
    // Has to follow the steps, as both sides have just received the values of the same stored
    // module, the same pan included.
    if (stereoCorrection) {
        const TavrinModuleInfo& low = target.getId() < partner.getId() ? target : partner;
        const TavrinModuleInfo& high = target.getId() < partner.getId() ? partner : target;
        rc |= correctPan(low, high);
        rc |= correctPair(low, high);
        if (target.getType() == M::TYPE_MTX) {
            rc |= correctDelayTime(target, partner);
        }
    }
    if (singleCorrection) {
        rc |= correctPan(target, none);
        rc |= correctPair(target, none);
    }
    // On success the flags gathered from the steps are passed on, RESULT_EXCEPTIONS among them.
    return failed(rc) ? kFailure : rc;
}

// Runs one step through the three fields. A failure in one does not stop the others; the results
// are joined by OR and judged in recall.
unsigned int ChLibraryContentsImplForZQ::recallCh(const char* libraryName, const Step& step, const char* libType,
                                                  const RecallSafe* recallSafe, unsigned int passThrough)
{
    const FieldCacheBlock& block = m_Blocks[step.block];
    unsigned int rc = recallMMSField(libraryName, step.target, block.m_ModuleInfo, libType, step.option,
                                     block.m_MixingCache, kMixing, recallSafe, passThrough);
    rc |= recallMMSField(libraryName, step.target, block.m_ModuleInfo, libType, step.option,
                         block.m_ProcessingCache, kProcessing, recallSafe, passThrough);
    rc |= recallMMSField(libraryName, step.target, block.m_ModuleInfo, libType, step.option, block.m_FXCache, kFX,
                         recallSafe, passThrough);
    return rc;
}

// Writes one field of one step. The cache is unpacked into a work field, the values to keep are
// copied there from the live field, and only the wanted part is exported and imported into the
// live field. In this way the live field receives the finished result in one import and never
// holds the values that had to be put back.
unsigned int ChLibraryContentsImplForZQ::recallMMSField(const char* libraryName, const TavrinModuleInfo& target,
                                                        const TavrinModuleInfo& stored, const char* libType,
                                                        AddressOption option, const FieldCache& cache,
                                                        unsigned int fieldIndex, const RecallSafe* recallSafe,
                                                        unsigned int passThrough)
{
    if (!cache.isCached()) {
        return 0;
    }
    // A null filter, when recall safe is absent or not in use, makes the import below run
    // unfiltered.
    const AbstractFilter* filter =
        recallSafe != nullptr && recallSafe->isUsed() ? &recallSafe->filter(fieldIndex) : nullptr;
    MMS::IField* live = m_FieldCollection->field(fieldIndex);
    MMSAddress liveAddress;
    std::vector<MMSAddress> liveExceptions;
    unsigned int rc = getTargetAddress(fieldIndex, live, nullptr, cache, liveAddress, liveExceptions, target, stored,
                                       libType, option);
    if (failed(rc)) {
        return kFailure;
    }
    // Nothing to write in this field, as with EQ in the Processing field, so no work field is
    // created.
    if (!liveAddress.isValid() || live == nullptr) {
        return rc;
    }
    FieldFactory factory(live);
    MMS::IField* work = factory.createInstance("Root", nullptr, false);
    if (work == nullptr) {
        return kFailure;
    }
    MMSAddress workAddress;
    std::vector<MMSAddress> workExceptions;
    // store caches the ALL part, so the work address has to be that of ALL too, even if libType
    // names a smaller part. Its exceptions are not used, and their flag is masked out so that the
    // result reports only those of the live address.
    rc |= getTargetAddress(fieldIndex, work, nullptr, cache, workAddress, workExceptions, target, stored,
                           LIBTYPE_CHALL, OPTION_PLAIN) &
          ~static_cast<unsigned int>(RESULT_EXCEPTIONS);
    if (workAddress.isValid()) {
        rc |= cache.recallToField(work, nullptr, workAddress, nullptr,
                                  static_cast<unsigned char>(passThrough & 0xFFu), false, false, true);
    }
    // Has to run after the unpacking, which would otherwise overwrite the restored values, and
    // before the export, which carries them to the live field.
    rc |= restoreCurrentData(work, liveExceptions);
    rc |= adjustParameter(libraryName, fieldIndex, work, target);

    unsigned int size = 0;
    bool ok = !failed(work->getExportDataSizeFast(&size, nullptr, liveAddress.addrVector(), liveAddress.vectorLen(),
                                                  0)) &&
              size != 0;
    // From here on each step runs only while ok holds, so that no path leaves before the buffer is
    // deleted and the work field destroyed. An export size of 0 counts as a failure.
    unsigned char* buffer = ok ? new (std::nothrow) unsigned char[size] : nullptr;
    ok = ok && buffer != nullptr;
    unsigned int written = 0;
    // The address is the one made for the live field. It limits the export to the wanted part: an
    // EQ recall takes only the PEQ node from the work field.
    ok = ok && !failed(work->exportDataFast(buffer, &written, size, nullptr, liveAddress.addrVector(),
                                            liveAddress.chVector(), liveAddress.vectorLen(), 0, 0, 0, 0, 1,
                                            nullptr));
    ok = ok && !failed(live->importDataFast(buffer, written, filter != nullptr ? filter->filter() : nullptr,
                                            filter != nullptr ? filter->filterSize() : 0, nullptr,
                                            liveAddress.addrVector(), liveAddress.chVector(),
                                            liveAddress.vectorLen(),
                                            static_cast<unsigned char>(passThrough & 0xFFu), 1, 0, 0, nullptr));
    delete[] buffer;
    (void)factory.destroyInstance(work);
    return ok && !failed(rc) ? rc : kFailure;
}

// Copies the current values at the exception addresses from the live field into the work field.
// The addresses are bound to the live field, so each is rebuilt on the work field from its text
// and its channel indexes, wildcards included. An address whose text cannot be read is skipped.
unsigned int ChLibraryContentsImplForZQ::restoreCurrentData(MMS::IField* work,
                                                            const std::vector<MMSAddress>& exceptions)
{
    if (work == nullptr) {
        return kFailure;
    }
    for (const MMSAddress& live : exceptions) {
        // The extra byte, with the buffer filled with zeros, gives the text a terminator.
        std::vector<char> text(live.getAddressBuffSize() + 1, '\0');
        if (failed(live.getAddress(text.data(), static_cast<unsigned int>(text.size()))) || text[0] == '\0') {
            continue;
        }
        MMSAddress target(work, nullptr, text.data());
        (void)target.setChVector(live.chVector(), MMSAddress::MAX_DEPTH);
        std::vector<JVariant> values;
        (void)live.getValues(MMSAddress::GET_VALUE, values);
        (void)target.setValues(values);
    }
    return 0;
}

// Last changes to the work field before the export. In the Mixing field a patch that does not fit
// the target is replaced; in the FX field the library name is set. The Processing field needs
// nothing.
unsigned int ChLibraryContentsImplForZQ::adjustParameter(const char* libraryName, unsigned int fieldIndex,
                                                         MMS::IField* work, const TavrinModuleInfo& target) const
{
    const ChTypeRow* row = getChTypeTable(target);
    if (row == nullptr) {
        return 0;
    }
    if (fieldIndex == kMixing) {
        MMSAddress patch(work, nullptr, (std::string(row->node) + "/Patch/Select").c_str());
        JVariant value;
        // A stored patch value may name no port on the target, for example a value other than 0, 1
        // or 2. The default patch then takes its place. Types without a patch node fail isValid
        // and are passed over.
        if (patch.isValid() && patch.setCh(0, target.getId()) == 0 && !failed(patch.getValue(value)) &&
            !TavrinAddressSupport::patchValueToInputPort(value, target).isValid()) {
            JVariant def;
            (void)patch.getDefault(def);
            (void)patch.setValue(def, 0, 1, 0, 0);
        }
    } else if (fieldIndex == kFX) {
        (void)writeLibraryName(work, target, libraryName);
    }
    return 0;
}

// Sets one pan of a module for each of its destinations, which are the second channel index. A
// failed write is noted in the result and the remaining destinations are still written.
unsigned int ChLibraryContentsImplForZQ::setPan(const TavrinModuleInfo& module, const char* suffix, int value)
{
    const ChTypeRow* row = getChTypeTable(module);
    if (!module.isValid() || suffix == nullptr || row == nullptr) {
        return kFailure;
    }
    MMSAddress pan(m_FieldCollection, kMixing, nullptr, (std::string(row->node) + suffix).c_str());
    if (!pan.isValid()) {
        return kFailure;
    }
    unsigned int rc = 0;
    const unsigned int destinations = pan.getChNum(1);
    for (unsigned int k = 0; k < destinations; ++k) {
        if (pan.setCh(0, module.getId()) != 0 || pan.setCh(1, k) != 0 ||
            failed(pan.setValue(JVariant(value), 0, 1, 0, 0))) {
            rc = kFailure;
        }
    }
    return rc;
}

// With two modules, a goes fully left and b fully right; with an invalid b, a goes to the centre.
// The results of setPan are dropped on purpose of the loop, since a type that lacks one of the
// three nodes makes setPan fail there.
unsigned int ChLibraryContentsImplForZQ::correctPan(const TavrinModuleInfo& a, const TavrinModuleInfo& b)
{
    if (!a.isValid()) {
        return 0;
    }
    for (const char* suffix : {"/ToMix/Pan", "/ToStMix/Pan", "/ToStereo/Pan"}) {
        if (b.isValid()) {
            (void)setPan(a, suffix, kPanLeft);
            (void)setPan(b, suffix, kPanRight);
        } else {
            (void)setPan(a, suffix, 0);
        }
    }
    return 0;
}

// Writes the pair state that the recall itself leaves out as an exception: 128 for a and 1 for b,
// or 0 for a when b is invalid. A type without the Relation node is passed over with 0.
unsigned int ChLibraryContentsImplForZQ::correctPair(const TavrinModuleInfo& a, const TavrinModuleInfo& b)
{
    const ChTypeRow* row = getChTypeTable(a);
    if (row == nullptr) {
        return 0;
    }
    const std::string path = std::string(row->node) + "/Signal/Relation";
    MMSAddress relation(m_FieldCollection, kMixing, nullptr, path.c_str());
    if (!relation.isValid()) {
        return 0;
    }
    JVariant first;
    first.setUInt32(b.isValid() ? kRelationFirst : 0);
    if (relation.setCh(0, a.getId()) == 0) {
        (void)relation.setValue(first, 0, 1, 0, 0);
    }
    if (b.isValid() && relation.setCh(0, b.getId()) == 0) {
        JVariant second;
        second.setUInt32(kRelationSecond);
        (void)relation.setValue(second, 0, 1, 0, 0);
    }
    return 0;
}

// Sets the delay offset of both matrices of a pair to 0, so that neither keeps an offset from
// before both received the same stored data. Other types are passed over with 0, but an invalid
// module is a failure.
unsigned int ChLibraryContentsImplForZQ::correctDelayTime(const TavrinModuleInfo& a, const TavrinModuleInfo& b)
{
    if (!a.isValid() || !b.isValid()) {
        return kFailure;
    }
    if (a.getType() != M::TYPE_MTX) {
        return 0;
    }
    MMSAddress offset(m_FieldCollection, kMixing, nullptr, "Matrix/Delay/TimeOffset");
    unsigned int rc = offset.setCh(0, a.getId());
    rc |= offset.setValue(JVariant(0), 0, 1, 0, 0);
    rc |= offset.setCh(0, b.getId());
    rc |= offset.setValue(JVariant(0), 0, 1, 0, 0);
    return failed(rc) ? kFailure : 0;
}

// Returns the variant as constructed, without a value set, when the module is not a valid matrix
// or initialize has not run.
JVariant ChLibraryContentsImplForZQ::getMatrixDelayTime(const TavrinModuleInfo& module) const
{
    JVariant value;
    if (m_FieldCollection != nullptr && module.isValid() && module.getType() == M::TYPE_MTX) {
        MMSAddress time(m_FieldCollection, kMixing, nullptr, "Matrix/Delay/Time");
        if (time.setCh(0, module.getId()) == 0) {
            (void)time.getValue(value);
        }
    }
    return value;
}

} // namespace MMSFUNC
