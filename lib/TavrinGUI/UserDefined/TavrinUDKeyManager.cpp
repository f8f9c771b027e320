/*
 * Keeps seven slots, six keys and the foot switch, each with its three observed assignment
 * parameters and the key object built from them. A changed assignment only marks its slot and
 * queues one call; rebuildPending() later deletes and rebuilds the marked keys from the event
 * loop. Button events find their key by panel id and are dropped while the console is locked.
 * releaseBindings() gives everything back, both on destruction and before another collection is
 * bound.
 */
#include "TavrinGUI/UserDefined/TavrinUDKeyManager.h"

#include <QMetaObject>

#include <cstdio>
#include <cstring>
#include <new>
#include <vector>

#include "ModelFramework/IModelData.h"
#include "ModelFramework/IModelDataCollection.h"
#include "TavrinGUI/UserDefined/TavrinUDKey.h"
#include "TavrinGUI/UserDefined/TavrinUDKeyFactory.h"

namespace TAVRIN {

namespace {

// The order follows the Assignment enum, which indexes both format lists. The two numbers are bank
// and control, so slot 2 gives "/ConsoleSetup/UserDefinedKeys:0/Bank:0/Key:2/Function:0".
const char* const kKeyFormats[] = {"/ConsoleSetup/UserDefinedKeys:0/Bank:%u/Key:%u/Function:0",
                                   "/ConsoleSetup/UserDefinedKeys:0/Bank:%u/Key:%u/Parameter1:0",
                                   "/ConsoleSetup/UserDefinedKeys:0/Bank:%u/Key:%u/Parameter2:0"};
const char* const kFootSwitchFormats[] = {"/ConsoleSetup/FootSwitch:0/Bank:%u/Port:%u/Function:0",
                                          "/ConsoleSetup/FootSwitch:0/Bank:%u/Port:%u/Parameter1:0",
                                          "/ConsoleSetup/FootSwitch:0/Bank:%u/Port:%u/Parameter2:0"};
const char* const kLock = "/Volatile/ConsoleLock:0/Lock:0";
const unsigned int kKeyCategory = 11;
const unsigned int kFootSwitchCategory = 15;

// Turns a failed lookup into null. What it returns is released again in releaseBindings().
ModelFramework::IModelData* lookUp(ModelFramework::IModelDataCollection& collection, const char* address)
{
    ModelFramework::IModelData* data = nullptr;
    if (ModelFramework::isERR(collection.getModelData(data, address, std::strlen(address)))) {
        return nullptr;
    }
    return data;
}

ITavrinUDKeyManager* createManager(ModelFramework::IModelDataCollection& collection)
{
    return new (std::nothrow) TavrinUDKeyManager(collection);
}

}  // namespace

TavrinUDKeyManager::TavrinUDKeyManager(ModelFramework::IModelDataCollection& collection)
    : m_collection(nullptr), m_lock(nullptr), m_rebuildQueued(false)
{
    // Everything is cleared first because setModelDataCollection() starts with releaseBindings(),
    // which deletes or releases whatever pointers it finds.
    for (unsigned int slot = 0; slot < SLOT_COUNT; ++slot) {
        for (auto& assignment : m_assignments) {
            assignment[slot] = nullptr;
        }
        m_keys[slot] = nullptr;
        m_pending[slot] = false;
        m_builds[slot] = 0;
    }
    (void)setModelDataCollection(&collection);
}

TavrinUDKeyManager::~TavrinUDKeyManager()
{
    releaseBindings();
}

void TavrinUDKeyManager::registerCreator()
{
    ITavrinUDKeyManager::setCreator(&createManager);
}

void TavrinUDKeyManager::releaseBindings()
{
    for (unsigned int slot = 0; slot < SLOT_COUNT; ++slot) {
        (void)deleteUDKeyItem(slot);
        // The slot's key is already deleted here, before its assignment data is let go. Each
        // pointer is then cleared, so a second call finds nothing to release.
        for (auto& assignment : m_assignments) {
            if (assignment[slot] != nullptr) {
                (void)assignment[slot]->unregisterObserver(*this);
                (void)assignment[slot]->release();
                assignment[slot] = nullptr;
            }
        }
    }
    if (m_lock != nullptr) {
        (void)m_lock->unregisterObserver(*this);
        (void)m_lock->release();
        m_lock = nullptr;
    }
}

unsigned int TavrinUDKeyManager::setModelDataCollection(ModelFramework::IModelDataCollection* collection)
{
    // A null collection is refused before anything is released, so the present keys stay in use.
    if (collection == nullptr) {
        return kFail;
    }
    releaseBindings();
    m_collection = collection;
    for (unsigned int slot = 0; slot < SLOT_COUNT; ++slot) {
        const bool foot = slot == FOOT_SWITCH_SLOT;
        // The foot switch is counted from 0 in its own address: slot 6 becomes Port:0.
        const unsigned int control = foot ? slot - FOOT_SWITCH_SLOT : slot;
        // Parameter2 is observed too, though the manager never reads its value: a key may judge it
        // in isValid() or read it in initialize(), so a change must rebuild the key. The longest
        // address, 57 characters, fits the buffer.
        for (unsigned int a = 0; a < ASSIGNMENT_COUNT; ++a) {
            // Only bank 0 of the assignments drives the keys.
            char address[70];
            (void)std::snprintf(address, sizeof(address), foot ? kFootSwitchFormats[a] : kKeyFormats[a], 0u, control);
            m_assignments[a][slot] = lookUp(*collection, address);
            if (m_assignments[a][slot] != nullptr) {
                (void)m_assignments[a][slot]->registerObserver(*this);
            }
        }
        (void)reconstructUDKeyItem(slot);
    }
    // Held as observed: the collection keeps only the data someone watches.
    m_lock = lookUp(*collection, kLock);
    if (m_lock != nullptr) {
        (void)m_lock->registerObserver(*this);
    }
    return 0;
}

unsigned int TavrinUDKeyManager::refreshAllKeys()
{
    unsigned int result = 0;
    for (unsigned int slot = 0; slot < SLOT_COUNT; ++slot) {
        // One failing slot does not stop the others; its kFail bit remains in the combined result.
        result |= reconstructUDKeyItem(slot);
    }
    return result;
}

unsigned int TavrinUDKeyManager::reconstructUDKeyItem(unsigned int slot)
{
    if (slot >= SLOT_COUNT) {
        return kFail;
    }
    // Cleared first, so a direct rebuild also settles a queued one and rebuildPending() skips this
    // slot.
    m_pending[slot] = false;
    ++m_builds[slot];
    (void)deleteUDKeyItem(slot);
    ModelFramework::IModelData* function = m_assignments[FUNCTION][slot];
    ModelFramework::IModelData* param1 = m_assignments[PARAMETER1][slot];
    // The old key is gone by now, so a slot without its Function or Parameter1 data stays empty. A
    // missing Parameter2 does not prevent a build.
    if (function == nullptr || param1 == nullptr) {
        return kFail;
    }
    const JVariant functionValue = function->value(false, nullptr, nullptr);
    const JVariant param1Value = param1->value(false, nullptr, nullptr);
    const UIWidgets::PanelId id = slot == FOOT_SWITCH_SLOT ? UIWidgets::PanelId(0, 0, kFootSwitchCategory, 0, 0)
                                                           : UIWidgets::PanelId(0, 0, kKeyCategory, 0, slot);
    // May be null for an unknown or refused assignment. That still returns 0, and the slot then
    // ignores its button.
    m_keys[slot] = TavrinUDKeyFactory::create(m_collection, id, functionValue, param1Value);
    return 0;
}

unsigned int TavrinUDKeyManager::deleteUDKeyItem(unsigned int slot)
{
    if (slot < SLOT_COUNT) {
        TavrinUDKey* key = m_keys[slot];
        // The slot is emptied before the delete, so a lookup made during the key's destruction
        // finds null, not a dying object.
        m_keys[slot] = nullptr;
        delete key;
    }
    return 0;
}

TavrinUDKey* TavrinUDKeyManager::getUDKeyItem(const UIWidgets::PanelId& id) const
{
    // The index is checked against 6, so a key id can never reach the foot switch's slot. This
    // must mirror the ids given out in reconstructUDKeyItem().
    if (id.category() == kKeyCategory && id.index() < FOOT_SWITCH_SLOT) {
        return m_keys[id.index()];
    }
    if (id.category() == kFootSwitchCategory && id.index() == 0) {
        return m_keys[FOOT_SWITCH_SLOT];
    }
    return nullptr;
}

bool TavrinUDKeyManager::isLocked() const
{
    // Read afresh for each button event, so dataChanged() need not handle the lock. With no lock
    // data the console counts as unlocked.
    return m_lock != nullptr && m_lock->value(false, nullptr, nullptr).toUInt32() != 0;
}

unsigned int TavrinUDKeyManager::panelButtonPress(const UIWidgets::PanelId& id)
{
    // Null stands for a locked console, an unknown id and an empty slot alike; the event is
    // dropped and still returns 0.
    TavrinUDKey* key = isLocked() ? nullptr : getUDKeyItem(id);
    if (key != nullptr) {
        (void)key->press();
    }
    return 0;
}

unsigned int TavrinUDKeyManager::panelButtonRelease(const UIWidgets::PanelId& id)
{
    TavrinUDKey* key = isLocked() ? nullptr : getUDKeyItem(id);
    if (key != nullptr) {
        (void)key->release();
    }
    return 0;
}

unsigned int TavrinUDKeyManager::panelButtonRepeat(const UIWidgets::PanelId& id)
{
    TavrinUDKey* key = isLocked() ? nullptr : getUDKeyItem(id);
    if (key != nullptr) {
        (void)key->repeat();
    }
    return 0;
}

unsigned int TavrinUDKeyManager::panelButtonHold(const UIWidgets::PanelId& id)
{
    TavrinUDKey* key = isLocked() ? nullptr : getUDKeyItem(id);
    if (key != nullptr) {
        (void)key->hold();
    }
    return 0;
}

unsigned int TavrinUDKeyManager::dataChanged(const ModelFramework::IModelData& data, unsigned int)
{
    unsigned int found = SLOT_COUNT;
    for (unsigned int slot = 0; slot < SLOT_COUNT && found == SLOT_COUNT; ++slot) {
        for (auto& assignment : m_assignments) {
            if (assignment[slot] == &data) {
                found = slot;
                break;
            }
        }
    }
    // A change of the lock ends here, as it belongs to no slot.
    if (found == SLOT_COUNT) {
        return 0;
    }
    std::vector<unsigned int> channels;
    (void)data.chVector(channels);
    if (channels.size() < 3) {
        return 0;
    }
    // The search only tells keys from the foot switch; the slot itself comes from the third
    // channel number. A key parameter with 3 there gives slot 3, a foot switch parameter with 0
    // gives 0 + 6 = 6.
    const unsigned int slot = channels[2] + (found == FOOT_SWITCH_SLOT ? static_cast<unsigned int>(FOOT_SWITCH_SLOT) : 0u);
    if (slot >= SLOT_COUNT) {
        return 0;
    }
    ModelFramework::uint8 tag = 0;
    (void)data.value(false, &tag, nullptr);
    if (tag == TavrinUDKey::kOwnWriteTag) {
        // The key wrote its own assignment: it must not be rebuilt under it.
        if (m_keys[slot] != nullptr) {
            (void)m_keys[slot]->updateLED();
        }
        return 0;
    }
    // The key may be the writer, inside its own handler: rebuild once the
    // handler has returned, and once for the three writes of one assignment.
    m_pending[slot] = true;
    // One queued call serves all marked slots: writing Function, Parameter1 and Parameter2 of a
    // key in one go marks it three times but builds it once.
    if (!m_rebuildQueued) {
        m_rebuildQueued = true;
        // With this object as the context, Qt drops the call if the manager is destroyed before it
        // runs.
        QMetaObject::invokeMethod(this, [this] { rebuildPending(); }, Qt::QueuedConnection);
    }
    return 0;
}

void TavrinUDKeyManager::rebuildPending()
{
    // Reset before the loop, so a change that arrives during a rebuild queues another pass and is
    // not lost on a slot already handled.
    m_rebuildQueued = false;
    for (unsigned int slot = 0; slot < SLOT_COUNT; ++slot) {
        if (m_pending[slot]) {
            (void)reconstructUDKeyItem(slot);
        }
    }
}

}  // namespace TAVRIN
