/*
 * Adapts the items and cores of the model framework to the explorer's own interfaces. An adapter
 * registers itself with its item, passes the item's change notices on to its own observers and
 * gives the item back in its destructor. It deletes itself when release finds no observer left, so
 * a user registers after getting it, and later unregisters first and releases second, as
 * leaveModelData does. The collection makes such adapters from addresses and forwards its other
 * queries to the core. With no item or core to ask, queries report kExplorerFailed or give a
 * neutral value.
 */
#include "MMSExplorer/ExplorerModelData.h"

#include <algorithm>
#include <new>

#include "ModelFramework/IModelData.h"
#include "ModelFramework/ModelCore.h"

namespace UI {

namespace {

// Lets a caller that does not want the code pass null for err.
void store(unsigned* err, unsigned code)
{
    if (err != nullptr) {
        *err = code;
    }
}

// Accepts 0 and the single-bit codes. kTypeNone and combined bits such as 3 are refused, so
// valueType never hands out a code that would match two types.
bool knownType(unsigned code)
{
    switch (code) {
    case 0:
    case kTypeS8:
    case kTypeS16:
    case kTypeS32:
    case kTypeU8:
    case kTypeU16:
    case kTypeU32:
    case kTypeString:
    case kTypeFloat:
        return true;
    default:
        return false;
    }
}

}  // namespace

// Takes over the item: the destructor releases it, so the creator must not.
ExplorerModelData::ExplorerModelData(ModelFramework::IModelData* item)
    : m_modelData(item), m_notifying(false), m_releaseAfterNotice(false)
{
    if (m_modelData != nullptr) {
        (void)m_modelData->registerObserver(*this);
    }
}

ExplorerModelData::~ExplorerModelData()
{
    // The item is left as an observer while it is still held; after release this object has no
    // claim on it.
    if (m_modelData != nullptr) {
        (void)m_modelData->unregisterObserver(*this);
        (void)m_modelData->release();
    }
}

jerr_t ExplorerModelData::registerObserver(IExplorerModelDataObserver* observer)
{
    if (observer == nullptr) {
        return kExplorerFailed;
    }
    // Registering twice still returns 0 but adds no second entry, so an observer is called once
    // per notice and a single unregistration removes it.
    if (std::find(m_observers.begin(), m_observers.end(), observer) == m_observers.end()) {
        m_observers.push_back(observer);
    }
    return 0;
}

jerr_t ExplorerModelData::unregisterObserver(IExplorerModelDataObserver* observer)
{
    if (observer == nullptr) {
        return kExplorerFailed;
    }
    auto it = std::find(m_observers.begin(), m_observers.end(), observer);
    // An observer that was never registered, or has already left, is not an error: the result is 0
    // as well.
    if (it != m_observers.end()) {
        // During a notice the entry is only cleared: the walk goes on by
        // index and never calls an observer that has left (and may be gone).
        if (m_notifying) {
            *it = nullptr;
        } else {
            m_observers.erase(it);
        }
    }
    return 0;
}

// Entries cleared during a notice count as gone, and an empty list gives true.
bool ExplorerModelData::unobserved() const
{
    return std::all_of(m_observers.begin(), m_observers.end(),
                       [](const IExplorerModelDataObserver* o) { return o == nullptr; });
}

jerr_t ExplorerModelData::release()
{
    // Deleting now would destroy the list that notify is still walking. The wish is only noted,
    // and notify carries it out as its last step.
    if (m_notifying) {
        m_releaseAfterNotice = true;
        return 0;
    }
    // While anyone still observes, the call has no effect and still returns 0, so the last
    // observer to leave has to call release again. After the delete no member may be touched.
    if (unobserved()) {
        delete this;
    }
    return 0;
}

unsigned int ExplorerModelData::dataChanged(const ModelFramework::IModelData&, unsigned int flags)
{
    // Passes on a notice only when exactly one of the five lowest bits is set. Flags of 4 go
    // through, while 0 or 3 (1 and 2 together) are dropped, and the item gets 0 either way.
    if (flags == 1 || flags == 2 || flags == 4 || flags == 8 || flags == 16) {
        notify(flags);
    }
    return 0;
}

void ExplorerModelData::notify(unsigned flags)
{
    if (m_notifying) {
        return;  // a write from inside a notice: the walk under way tells everyone
    }
    m_notifying = true;
    // By index: observers that join during the walk are appended and told too.
    for (size_t i = 0; i < m_observers.size(); ++i) {
        // The entry is read anew at each step, because a registration inside the callback can move
        // the vector's storage.
        if (IExplorerModelDataObserver* observer = m_observers[i]) {
            (void)observer->dataChanged(*this, flags);
        }
    }
    m_notifying = false;
    // Drops the cleared entries in one pass, so [A, null, C] becomes [A, C] and the empty test
    // below sees only real observers.
    m_observers.erase(std::remove(m_observers.begin(), m_observers.end(), nullptr), m_observers.end());
    if (m_releaseAfterNotice) {
        m_releaseAfterNotice = false;
        // A postponed release lapses if someone still observes, just as a direct one would. The
        // delete has to stay last, as nothing of the object exists after it.
        if (m_observers.empty()) {
            delete this;
        }
    }
}

unsigned ExplorerModelData::valueType(unsigned* err) const
{
    if (m_modelData == nullptr) {
        store(err, kExplorerFailed);
        return kTypeNone;
    }
    // Starts as a failure, so an item that leaves the code unset is not taken for a success.
    unsigned int code = kExplorerFailed;
    const unsigned int type = m_modelData->valueType(&code);
    store(err, code);
    if (failed(code)) {
        return kTypeNone;
    }
    // A type the explorer does not know becomes kTypeNone while err still reports success, so a
    // caller has to look at the type as well as at the code.
    return knownType(type) ? type : kTypeNone;
}

jerr_t ExplorerModelData::setValue(const JVariant& value)
{
    return m_modelData == nullptr ? kExplorerFailed : m_modelData->setValue(value, 0);
}

JVariant ExplorerModelData::value(unsigned* err) const
{
    // The zero returned here is a filler; only err tells it from a real value of zero. The three
    // limit and default queries below work the same way.
    if (m_modelData == nullptr) {
        store(err, kExplorerFailed);
        return JVariant(0);
    }
    return m_modelData->value(false, nullptr, err);
}

JVariant ExplorerModelData::minimumValue(unsigned* err) const
{
    if (m_modelData == nullptr) {
        store(err, kExplorerFailed);
        return JVariant(0);
    }
    return m_modelData->minimumValue(err);
}

JVariant ExplorerModelData::maximumValue(unsigned* err) const
{
    if (m_modelData == nullptr) {
        store(err, kExplorerFailed);
        return JVariant(0);
    }
    return m_modelData->maximumValue(err);
}

JVariant ExplorerModelData::defaultValue(unsigned* err) const
{
    if (m_modelData == nullptr) {
        store(err, kExplorerFailed);
        return JVariant(0);
    }
    return m_modelData->defaultValue(err);
}

std::string ExplorerModelData::address(unsigned* err) const
{
    if (m_modelData == nullptr) {
        store(err, kExplorerFailed);
        return std::string();
    }
    const char* text = m_modelData->address(err);
    // Copies the item's text into a string of its own; null text becomes an empty string.
    return text != nullptr ? std::string(text) : std::string();
}

unsigned ExplorerModelData::state() const
{
    if (m_modelData == nullptr) {
        return 0;
    }
    const unsigned int s = m_modelData->state();
    // Only 1, 3 and 19 pass unchanged. Any other state, an item's own 0 included, becomes
    // 0xFFFFFFFF, which keeps 0 for an adapter without an item.
    return (s == 1 || s == 3 || s == 19) ? s : 0xFFFFFFFFu;
}

jerr_t leaveModelData(IExplorerModelData*& data, IExplorerModelDataObserver* observer)
{
    if (data == nullptr) {
        return 0;
    }
    // Unregistering comes first because release deletes the adapter only when nobody observes it.
    const jerr_t result = data->unregisterObserver(observer);
    if (failed(result)) {
        return result;
    }
    (void)data->release();
    // The adapter may just have deleted itself, so the caller's pointer must not survive the call.
    data = nullptr;
    return 0;
}

// ---- collection

ExplorerModelDataCollection::ExplorerModelDataCollection(ModelFramework::ModelCore* core) : m_modelCore(core) {}

jerr_t ExplorerModelDataCollection::save(const std::string& path) const
{
    return m_modelCore == nullptr ? kExplorerFailed : m_modelCore->save(path.c_str());
}

jerr_t ExplorerModelDataCollection::load(const std::string& path)
{
    return m_modelCore == nullptr ? kExplorerFailed : m_modelCore->load(path.c_str());
}

jerr_t ExplorerModelDataCollection::getModelData(const std::string& address, IExplorerModelData*& data) const
{
    if (m_modelCore == nullptr) {
        return kExplorerFailed;
    }
    ModelFramework::IModelData* item = nullptr;
    // The length passed includes the closing zero: "A:0" goes as 4.
    const unsigned int rc = m_modelCore->getModelData(item, address.c_str(), address.size() + 1);
    if (failed(rc)) {
        return rc;
    }
    // Success without an item counts as a failure, so an adapter made here has an item behind it.
    if (item == nullptr) {
        return kExplorerFailed;
    }
    data = new (std::nothrow) ExplorerModelData(item);
    // The item was already handed out and no adapter exists to release it, so it is given back
    // here.
    if (data == nullptr) {
        (void)item->release();
        return kExplorerFailed;
    }
    return rc;
}

const char* ExplorerModelDataCollection::name() const { return m_modelCore == nullptr ? "" : m_modelCore->name(); }

unsigned ExplorerModelDataCollection::sizeOfChildNodes(const std::string& address, unsigned* err) const
{
    if (m_modelCore == nullptr) {
        store(err, kExplorerFailed);
        return 0;
    }
    return m_modelCore->sizeOfChildNodes(address.c_str(), address.size() + 1, err);
}

jerr_t ExplorerModelDataCollection::childNodeName(const std::string& address, unsigned index, std::string* name) const
{
    if (m_modelCore == nullptr) {
        return kExplorerFailed;
    }
    unsigned int code = 0;
    size_t length = 0;
    const char* text = m_modelCore->childNodeName(address.c_str(), address.size() + 1, index, &length, &code);
    // A failed lookup empties the name, so no text from an earlier call is left in it.
    if (failed(code)) {
        if (name != nullptr) {
            name->clear();
        }
        return code;
    }
    if (name != nullptr) {
        *name = text != nullptr ? std::string(text) : std::string();
    }
    return 0;
}

// The core takes the address in numeric form here, so the text is converted first, into a buffer
// whose length the core itself gives.
unsigned ExplorerModelDataCollection::sizeOfAddressNumber(const std::string& address, unsigned depth,
                                                          unsigned* err) const
{
    if (m_modelCore == nullptr) {
        store(err, kExplorerFailed);
        return 0;
    }
    unsigned int code = 0;
    const size_t words = m_modelCore->numberAddressSize(&code);
    // A size of zero leaves no buffer to convert into. It is reported as kExplorerFailed even if
    // the core signalled success.
    if (failed(code) || words == 0) {
        store(err, failed(code) ? code : kExplorerFailed);
        return 0;
    }
    std::vector<unsigned int> number(words, 0u);
    code = m_modelCore->stringToNumber(number.data(), words, address.c_str(), address.size() + 1);
    if (failed(code)) {
        store(err, code);
        return 0;
    }
    return m_modelCore->sizeOfAddressNumber(number.data(), words, depth, err);
}

}  // namespace UI
