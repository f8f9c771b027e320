/*
 * Joins several model cores under one address space by putting a model in front of each core's own
 * addresses: a name before text addresses, an index word before numeric ones. A call finds the
 * core in m_Models, strips the model part and hands the rest to that core. Names are added first,
 * and a core is then installed under one of them. For node observers the collection registers
 * itself with the core; changes come back through dataChanged, which puts the index in front again
 * and walks the list kept for that node.
 */
#include "ModelFramework/ModelCoreCollection.h"

#include <cstring>

#include "ModelFramework/ModelCore.h"

namespace ModelFramework {

// Two words, a model index and a depth of 0, are what stringToNumber needs at least, so the size
// starts there before a core is installed.
ModelCoreCollection::ModelCoreCollection() : m_LargestAddress(2) {}

ModelCoreCollection::~ModelCoreCollection() {}

// The position of the name in m_Models becomes word 0 of the model's numeric addresses. The entry
// starts without a core, and a name already present is refused because look-ups stop at the first
// match.
unsigned int ModelCoreCollection::addModelName(const char* name)
{
    if (name == nullptr) {
        return ERR_NULLPOINTER;
    }
    for (const Model& m : m_Models) {
        if (m.name == name) {
            return ERR_INVALIDARG;
        }
    }
    m_Models.push_back(Model{nullptr, name});
    return 0;
}

// Fills the empty core slot of a name added before; an unknown name and a slot already taken both
// give ERR_INVALIDARG. The collection keeps only a pointer, so the core must outlive its
// installation.
unsigned int ModelCoreCollection::installModel(ModelCore& core, const char* name)
{
    if (name == nullptr) {
        return ERR_NULLPOINTER;
    }
    for (Model& m : m_Models) {
        if (m.name != name) {
            continue;
        }
        if (m.core != nullptr) {
            return ERR_INVALIDARG;
        }
        // Set before dataChanged is called, which finds the model by comparing core pointers and
        // would otherwise pass this one over.
        m.core = &core;
        // One more word than the core's own addresses take, for the model index: a core that needs
        // 7 words raises the size to 8.
        const size_t size = core.numberAddressSize(nullptr) + 1;
        if (size > m_LargestAddress) {
            m_LargestAddress = static_cast<unsigned int>(size);
        }
        // The core's root in core form, a depth word of 0; dataChanged turns it into {index, 0}.
        const unsigned int root[1] = {0};
        (void)dataChanged(core, root, 1, NOTIFY_MODEL_CHANGED);
        return 0;
    }
    return ERR_INVALIDARG;
}

unsigned int ModelCoreCollection::uninstallModel(ModelCore& core)
{
    for (unsigned int index = 0; index < modelCount(); ++index) {
        if (m_Models[index].core != &core) {
            continue;
        }
        // Observers are told while the core is still in its slot and their lists still exist.
        // Dropping the lists or clearing the slot first would leave dataChanged with nobody to
        // tell.
        const unsigned int root[1] = {0};
        (void)dataChanged(core, root, 1, NOTIFY_MODEL_CHANGED);
        dropModelLists(index, core);
        // Only the core goes. The name keeps its place, so the indices of the other models do not
        // shift and another core can be installed here.
        m_Models[index].core = nullptr;
        return 0;
    }
    return ERR_NOMODEL;
}

void ModelCoreCollection::dropModelLists(unsigned int index, ModelCore& core)
{
    // Every list of the model goes, not only those reachable from its root:
    // the next core under the name starts with no stale registrations.
    auto it = m_NodeObservers.lower_bound(Words{index});
    // The key without its first word is the address the core knows, so the collection withdraws
    // from the core with it before the entry that owns the key is erased.
    while (it != m_NodeObservers.end() && it->first[0] == index) {
        (void)core.unregisterNodeObserver(*this, it->first.data() + 1, it->first.size() - 1);
        if (it->second.observers.walking()) {
            // The walk drops the emptied list when it ends.
            it->second.observers.clear();
            ++it;
        } else {
            it = m_NodeObservers.erase(it);
        }
    }
}

// Gives the model's index, ROOT_INDEX for "" and "/", or modelCount() for null and for an unknown
// name. Callers test the result against modelCount() before they index m_Models or read the text.
unsigned int ModelCoreCollection::indexOfModels(const char* text) const
{
    if (text == nullptr) {
        return modelCount();
    }
    if (text[0] == '\0' || std::strcmp(text, "/") == 0) {
        return ROOT_INDEX;
    }
    for (unsigned int i = 0; i < modelCount(); ++i) {
        const std::string& name = m_Models[i].name;
        // The name must end where the text ends or at a "/". With models "Drive" and "Drive2", the
        // text "Drive2/x" matches the first five characters of "Drive", but the next one is "2",
        // so the search goes on. That character is read only after the whole name matched, so it
        // is never past the terminator.
        if (std::strncmp(text, name.c_str(), name.size()) == 0 &&
            (text[name.size()] == '\0' || text[name.size()] == '/')) {
            return i;
        }
    }
    return modelCount();
}

// A ":" anywhere marks the address of a parameter rather than a node. The length is ignored, so
// the text must be zero-terminated.
bool ModelCoreCollection::isNodeAddress(const char* text, size_t) const
{
    return text != nullptr && std::strchr(text, ':') == nullptr;
}

// Look-up for the reading calls. A missing depth word, an index past the models and a model
// without a core all give ERR_NOMODEL, where routedCore tells a bad index apart.
ModelCore* ModelCoreCollection::coreOf(const unsigned int* number, size_t words, unsigned int* code) const
{
    if (number == nullptr) {
        *code = ERR_NULLPOINTER;
        return nullptr;
    }
    if (words <= 1 || number[0] >= modelCount() || m_Models[number[0]].core == nullptr) {
        *code = ERR_NOMODEL;
        return nullptr;
    }
    *code = 0;
    return m_Models[number[0]].core;
}

// Look-up with finer codes; the first test that fails decides. rootCode is the caller's answer for
// the collection's root and must not be 0, because a zero code leads on to m_Models[number[0]].
// With depthNeeded an address of depth 0 is refused before its index is looked at.
ModelCore* ModelCoreCollection::routedCore(const unsigned int* number, size_t words, unsigned int rootCode,
                                           bool depthNeeded, unsigned int* code) const
{
    *code = 0;
    // The order matters: number[1] may be read only once words is known to exceed 1, and the slot
    // only once the index is in range.
    if (number == nullptr) {
        *code = ERR_NULLPOINTER;
    } else if (words <= 1) {
        *code = ERR_NOMODEL;
    } else if (depthNeeded && number[1] == 0) {
        *code = ERR_NOTPARAMETER;
    } else if (number[0] == ROOT_INDEX) {
        *code = rootCode;
    } else if (number[0] >= modelCount()) {
        *code = ERR_OUTOFRANGE;
    } else if (m_Models[number[0]].core == nullptr) {
        *code = ERR_NOMODEL;
    }
    return *code == 0 ? m_Models[number[0]].core : nullptr;
}

ModelCore* ModelCoreCollection::coreOfText(const char* text, size_t length, bool withSlash, const char** rest,
                                           size_t* restLength, unsigned int* code) const
{
    return coreAt(indexOfModels(text), text, length, withSlash, rest, restLength, code);
}

// Splits off the model name for an index found by indexOfModels on this same text; with another
// index the offsets would be wrong. For "Drive/A:1" of length 9, withSlash false gives the rest
// "A:1" of length 3, and withSlash true gives "/A:1" of length 4.
ModelCore* ModelCoreCollection::coreAt(unsigned int index, const char* text, size_t length, bool withSlash,
                                       const char** rest, size_t* restLength, unsigned int* code) const
{
    if (index >= modelCount()) {
        *code = ERR_OUTOFRANGE;
        return nullptr;
    }
    const Model& model = m_Models[index];
    if (model.core == nullptr) {
        *code = ERR_NOMODEL;
        return nullptr;
    }
    // The core reads the text after the name; with withSlash the "/" that
    // follows the name is kept.
    const size_t skip = model.name.size() + (withSlash ? 0 : 1);
    // When the name ends the text there is no "/" to skip, so the rest points at the terminator
    // itself instead of one character past it.
    const bool ended = text[model.name.size()] == '\0';
    *rest = ended ? text + model.name.size() : text + skip;
    *restLength = length > skip ? length - skip : 0;
    *code = 0;
    return model.core;
}

unsigned int ModelCoreCollection::getModelData(IModelData*& out, const char* text, size_t length)
{
    // Searched once and passed to coreAt; coreOfText would search the names a second time. Null
    // text yields modelCount() and leaves at the next test, before the text is read.
    const unsigned int index = indexOfModels(text);
    if (index >= modelCount()) {
        return ERR_OUTOFRANGE;
    }
    // The text starts with the model's name, followed by "/" or its end:
    // the name alone names no parameter.
    if (text[m_Models[index].name.size()] == '\0') {
        return ERR_NOTPARAMETER;
    }
    const char* rest = nullptr;
    size_t restLength = 0;
    unsigned int code = 0;
    ModelCore* core = coreAt(index, text, length, false, &rest, &restLength, &code);
    if (core == nullptr) {
        return code;
    }
    return core->getModelData(out, rest, restLength);
}

unsigned int ModelCoreCollection::getModelData(IModelData*& out, const unsigned int* number, size_t words)
{
    unsigned int code = 0;
    ModelCore* core = routedCore(number, words, ERR_NOTPARAMETER, false, &code);
    return core == nullptr ? code : core->getModelData(out, number + 1, words - 1);
}

// Failure shows only as 0, since there is no way here to hand the code back.
unsigned int ModelCoreCollection::kindOf(const unsigned int* number, size_t words)
{
    unsigned int code = 0;
    ModelCore* core = routedCore(number, words, ERR_NOTPARAMETER, false, &code);
    return core == nullptr ? 0 : core->kindOf(number + 1, words - 1);
}

unsigned int ModelCoreCollection::setValue(const unsigned int* number, size_t words, const JVariant& value, uint8 tag)
{
    unsigned int code = 0;
    ModelCore* core = routedCore(number, words, ERR_OUTOFRANGE, false, &code);
    return core == nullptr ? code : core->setValue(number + 1, words - 1, value, tag);
}

JVariant ModelCoreCollection::value(const unsigned int* number, size_t words, bool clearChanged, uint8* tagOut,
                                    unsigned int* err) const
{
    unsigned int code = 0;
    ModelCore* core = coreOf(number, words, &code);
    if (core == nullptr) {
        setErr(err, code);
        return ModelCore::NullValue;
    }
    return core->value(number + 1, words - 1, clearChanged, tagOut, err);
}

unsigned int ModelCoreCollection::depthOfNumberAddress(const unsigned int* number, size_t words) const
{
    unsigned int code = 0;
    ModelCore* core = coreOf(number, words, &code);
    return core == nullptr ? 0 : core->depthOfNumberAddress(number + 1, words - 1);
}

unsigned int ModelCoreCollection::sizeOfAddressNumber(const unsigned int* number, size_t words, unsigned int level,
                                                      unsigned int* err) const
{
    unsigned int code = 0;
    ModelCore* core = coreOf(number, words, &code);
    if (core == nullptr) {
        setErr(err, code);
        return 0;
    }
    return core->sizeOfAddressNumber(number + 1, words - 1, level, err);
}

// Passes depthNeeded, so a model's root, which has no level to set, gives ERR_NOTPARAMETER. The
// core writes into the caller's buffer behind the index word.
unsigned int ModelCoreCollection::setAddressNumber(unsigned int* number, size_t words, unsigned int level,
                                                   unsigned int value) const
{
    unsigned int code = 0;
    ModelCore* core = routedCore(number, words, ERR_OUTOFRANGE, true, &code);
    return core == nullptr ? code : core->setAddressNumber(number + 1, words - 1, level, value);
}

unsigned int ModelCoreCollection::addressNumber(const unsigned int* number, size_t words, unsigned int level,
                                                unsigned int* err) const
{
    unsigned int code = 0;
    ModelCore* core = coreOf(number, words, &code);
    if (core == nullptr) {
        setErr(err, code);
        return 0;
    }
    return core->addressNumber(number + 1, words - 1, level, err);
}

// A buffer of this size holds an address of whichever model is installed. The size only grows:
// uninstalling the core with the longest addresses does not lower it.
size_t ModelCoreCollection::numberAddressSize(unsigned int* err) const
{
    setErr(err, 0);
    return m_LargestAddress;
}

unsigned int ModelCoreCollection::stringToNumber(unsigned int* number, size_t words, const char* text,
                                                 size_t bound) const
{
    if (number == nullptr) {
        return ERR_NULLPOINTER;
    }
    if (words < 2) {
        return ERR_SHORTOFBUFF;
    }
    if (text == nullptr) {
        return ERR_NULLPOINTER;
    }
    const unsigned int index = indexOfModels(text);
    // Written before the index is checked, so after an unknown name the buffer holds
    // {modelCount(), 0}, which the numeric look-ups refuse. For the collection's root {ROOT_INDEX,
    // 0} is the finished result.
    number[0] = index;
    number[1] = 0;
    if (index == ROOT_INDEX) {
        return 0;
    }
    if (index >= modelCount()) {
        return ERR_OUTOFRANGE;
    }
    // The bare name is the model's root, {index, 0}. It is answered here without a core, so it
    // also resolves while none is installed.
    if (m_Models[index].name == text) {
        return 0;
    }
    const char* rest = nullptr;
    size_t restLength = 0;
    unsigned int code = 0;
    ModelCore* core = coreOfText(text, bound, false, &rest, &restLength, &code);
    if (core == nullptr) {
        return code;
    }
    return core->stringToNumber(number + 1, words - 1, rest, restLength);
}

unsigned int ModelCoreCollection::sizeOfChildNodes(const char* text, size_t bound, unsigned int* err) const
{
    unsigned int code = 0;
    if (text == nullptr) {
        code = ERR_NULLPOINTER;
    } else if (bound == 0) {
        code = ERR_OUTOFRANGE;
    } else if (indexOfModels(text) == ROOT_INDEX) {
        setErr(err, 0);
        // The children of the collection's root are the added names, counted whether or not a core
        // is installed.
        return modelCount();
    }
    const char* rest = nullptr;
    size_t restLength = 0;
    // A code set above skips the look-up and shares the error exit below. The core gets its text
    // with the leading "/" here, unlike in stringToNumber and getModelData.
    ModelCore* core = code == 0 ? coreOfText(text, bound, true, &rest, &restLength, &code) : nullptr;
    if (core == nullptr) {
        setErr(err, code);
        return 0;
    }
    return core->sizeOfChildNodes(rest, restLength, err);
}

const char* ModelCoreCollection::childNodeName(const char* text, size_t length, unsigned int index, size_t* nameSize,
                                               unsigned int* err) const
{
    unsigned int code = 0;
    if (text == nullptr) {
        code = ERR_NULLPOINTER;
    } else if (length == 0) {
        code = ERR_OUTOFRANGE;
    } else if (indexOfModels(text) == ROOT_INDEX) {
        if (index >= modelCount()) {
            setErr(err, ERR_OUTOFRANGE);
            return "";
        }
        setErr(err, 0);
        // The size counts the terminator, so "Drive" gives 6. The returned pointer refers to the
        // stored name itself, not to a copy; on an error nameSize is left as it was.
        if (nameSize != nullptr) {
            *nameSize = m_Models[index].name.size() + 1;
        }
        return m_Models[index].name.c_str();
    }
    const char* rest = nullptr;
    size_t restLength = 0;
    ModelCore* core = code == 0 ? coreOfText(text, length, true, &rest, &restLength, &code) : nullptr;
    if (core == nullptr) {
        setErr(err, code);
        return "";
    }
    return core->childNodeName(rest, restLength, index, nameSize, err);
}

unsigned int ModelCoreCollection::childNodeNumberSize(const char* text, size_t length, unsigned int index,
                                                      unsigned int* err) const
{
    unsigned int code = 0;
    if (text == nullptr) {
        code = ERR_NULLPOINTER;
    } else if (length == 0) {
        code = ERR_OUTOFRANGE;
    } else if (indexOfModels(text) == ROOT_INDEX) {
        // The children of the collection's root are models, not nodes of one core, so there is no
        // core to ask.
        code = ERR_NOMODEL;
    }
    const char* rest = nullptr;
    size_t restLength = 0;
    ModelCore* core = code == 0 ? coreOfText(text, length, true, &rest, &restLength, &code) : nullptr;
    if (core == nullptr) {
        setErr(err, code);
        return 0;
    }
    return core->childNodeNumberSize(rest, restLength, index, err);
}

bool ModelCoreCollection::isEqualNode(const unsigned int* a, const unsigned int* b) const
{
    if (a == nullptr || b == nullptr || a[0] >= modelCount() || b[0] >= modelCount()) {
        return false;
    }
    // Nodes can be equal only within one core, so the cores are compared before the indices are
    // stripped. Without a core even two identical addresses count as unequal.
    ModelCore* core = m_Models[a[0]].core;
    if (core == nullptr || core != m_Models[b[0]].core) {
        return false;
    }
    return core->isEqualNode(a + 1, b + 1);
}

// Copies the index, the depth and the node indices, which makes depth + 2 words, and leaves out
// the channel words, so all channels of a node share one observer list. {1, 2, 4, 0, 3, 5} has
// depth 2 and gives {1, 2, 4, 0}. The caller's array must hold that many words.
ModelCoreCollection::Words ModelCoreCollection::nodePart(const unsigned int* number)
{
    return Words(number, number + number[1] + 2);
}

unsigned int ModelCoreCollection::registerNodeObserver(IModelNodeObserver& observer, const unsigned int* number,
                                                       size_t words)
{
    if (number == nullptr) {
        return ERR_NULLPOINTER;
    }
    if (words <= 1) {
        return ERR_NOMODEL;
    }
    if (number[0] != ROOT_INDEX) {
        if (number[0] >= modelCount()) {
            return ERR_OUTOFRANGE;
        }
        ModelCore* core = m_Models[number[0]].core;
        if (core == nullptr) {
            return ERR_NOMODEL;
        }
        // The core is asked before the observer is listed, so an address it refuses leaves no list
        // behind.
        const unsigned int rc = core->registerNodeObserver(*this, number + 1, words - 1);
        if (isERR(rc)) {
            return rc;
        }
    } else if (number[1] != 0) {
        return ERR_OUTOFRANGE;
    }
    (void)listFor(m_NodeObservers, nodePartView(number), [number] { return nodePart(number); })
        .observers.add(&observer);
    return 0;
}

unsigned int ModelCoreCollection::unregisterNodeObserver(IModelNodeObserver& observer, const unsigned int* number,
                                                         size_t words)
{
    if (number == nullptr) {
        return ERR_NULLPOINTER;
    }
    if (words <= 1) {
        return ERR_NOMODEL;
    }
    // Observers of the collection's root may leave too (nothing notifies
    // them, but they must not stay behind once gone).
    const bool root = number[0] == ROOT_INDEX && number[1] == 0;
    // The root is let through first because ROOT_INDEX is no position in m_Models; the same flag
    // guards the array access at the end.
    if (!root && number[0] >= modelCount()) {
        return ERR_OUTOFRANGE;
    }
    auto it = m_NodeObservers.find(nodePartView(number));
    // Leaving a node without a list counts as success, so unregistering twice does no harm.
    if (it == m_NodeObservers.end()) {
        return 0;
    }
    (void)it->second.observers.remove(&observer);
    if (!it->second.observers.allFree()) {
        return 0;
    }
    // A list under a walk is dropped by the walk when it ends.
    if (!it->second.observers.walking()) {
        m_NodeObservers.erase(it);
    }
    // Reached only when the last observer of the node has left; until then the collection must
    // stay registered with the core for the others. After uninstallModel the slot is empty and
    // there is nothing to withdraw from.
    if (!root && m_Models[number[0]].core != nullptr) {
        (void)m_Models[number[0]].core->unregisterNodeObserver(*this, number + 1, words - 1);
    }
    return 0;
}

// Tells the observers listed under exactly this node part; lists of parent nodes are not visited.
// The number handed to them is in the collection's form, with the model index first.
void ModelCoreCollection::walkList(const Words& part, const unsigned int* number, size_t words, unsigned int reason)
{
    auto it = m_NodeObservers.find(part);
    if (it == m_NodeObservers.end()) {
        return;
    }
    NodeList& list = it->second;
    list.observers.walk([&](IModelNodeObserver* observer) { (void)observer->dataChanged(*this, number, words, reason); });
    // An observer may unregister during its call, which leaves an empty list in place for this
    // test. If the call led to a nested walk of the same list, the inner one still sees walking()
    // and leaves the erasing to the outer one.
    if (!list.observers.walking() && list.observers.allFree()) {
        m_NodeObservers.erase(part);
    }
}

// Called by the cores, and by installModel and uninstallModel, with an address in core form. A
// source that is not installed matches no model and is ignored, still with result 0.
unsigned int ModelCoreCollection::dataChanged(const IModelDataCollection& source, const unsigned int* number,
                                              size_t words, unsigned int reason)
{
    if (number == nullptr) {
        return ERR_NULLPOINTER;
    }
    if (words == 0) {
        return 0;
    }
    for (unsigned int index = 0; index < modelCount(); ++index) {
        const ModelCore* core = m_Models[index].core;
        // ModelCore has two base classes, so the pointer is converted to the interface before it
        // is compared with the source's address. The loop goes on after a match, since
        // installModel does not stop one core from standing under two names.
        if (core == nullptr || static_cast<const IModelDataCollection*>(core) != &source) {
            continue;
        }
        // The copy lives until the walk ends, so observers may use the number only during the
        // call.
        Words full(words + 1);
        full[0] = index;
        std::copy(number, number + words, full.begin() + 1);
        // number[0] is the depth in core form. For model 1 and {2, 4, 0, 3, 5} the full address is
        // {1, 2, 4, 0, 3, 5} and the part its first 4 words, the same key nodePart builds. The
        // minimum keeps the copy inside full when the depth claims more words than were given.
        const size_t partWords = std::min<size_t>(static_cast<size_t>(number[0]) + 2, full.size());
        walkList(Words(full.begin(), full.begin() + partWords), full.data(), full.size(), reason);
    }
    return 0;
}

} // namespace ModelFramework
