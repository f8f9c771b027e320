/*
 * Keeps, for each DCA group, the list of channels assigned to it, and tells registered callbacks
 * when those lists or the selected fader bank need another look. Model notifications just set a
 * flag; the next update reads the assignments again through the parameter addresses, refills the
 * lists and then calls the callbacks. The lists, callback tables and addresses share one recursive
 * mutex, so an operation can call another while holding it. Calls to the model and to callbacks
 * are made after the function's own hold on that mutex has ended. A model must be bound before
 * nodes are observed, and observers are registered on the task that bound it when that task is
 * known.
 */
#include "FaderBank/faderbank_DCAChList.h"
#include "FaderBank/faderbank_Common.h"

#include <cstring>
#include <new>
#include <string>

#include "MMSFunc/config/mmsf_FieldCollectionForZQ.h"
#include "MMSFunc/mmsf_RecursiveMutex.h"
#include "ModelFramework/IModelDataCollection.h"
#include "oswrap/oswrap.h"
#include "TavrinCore/TavrinProductInfo.h"

namespace FaderBank {

namespace {

// Returned both when the mutex is refused and when an operation rejects its arguments, so a caller
// cannot tell the two apart by the value.
const unsigned int kFailed = 0x80000000u;
const unsigned int kMixing = 0;
const unsigned int kNodeAddressWords = 16;

} // namespace

// The instance is made on the first call, and the language guarantees that tasks racing here get
// the same, fully constructed object.
DCAChList& DCAChList::getInstance()
{
    static DCAChList instance;
    return instance;
}

DCAChList::DCAChList()
    : m_updateRequested(false), m_pModelDataCollection(nullptr), m_modelTask(0), m_modelTaskKnown(false), m_observeRequested(false), m_pMutex(nullptr), m_closed(false)
{
    resolveAddresses();
    // The outer vector gets its size here and keeps it, so a group number is valid when it is
    // below this size; rebuilding replaces just the inner lists.
    m_dcaStripChLists.resize(TAVRIN::TavrinChInfo::getDCAChNum());
    (void)initialize();
}

// Runs again whenever a tree is built or a model is bound, because addresses resolved against an
// earlier tree do not name the fields of the new one.
void DCAChList::resolveAddresses()
{
    MMSFUNC::FieldCollectionForZQ fields;
    (void)m_inputChAssignAddress.setAddress(&fields, kMixing, "Mixing", "InputChannel/DCAGroup/Assign");
    (void)m_stInChAssignAddress.setAddress(&fields, kMixing, "Mixing", "StInChannel/DCAGroup/Assign");
    (void)m_fxRtnChAssignAddress.setAddress(&fields, kMixing, "Mixing", "FxRtnChannel/DCAGroup/Assign");
    (void)m_selectedBankAddress.setAddress(&fields, kConsoleSetup, "ConsoleSetup", "FaderBank/SelectedBank");
}

DCAChList::~DCAChList()
{
    delete m_pMutex.load();
    // Replaced mutexes are freed here and not earlier, since another task may have loaded the
    // pointer just before the replacement.
    for (MMSFUNC::RecursiveMutex* m : m_retired) {
        delete m;
    }
}

unsigned int DCAChList::initialize()
{
    // A separate standard mutex serialises initialization, because the list's own mutex is the
    // very thing that may still have to be made.
    std::lock_guard<std::mutex> hold(m_creation);
    MMSFUNC::RecursiveMutex* mutex = m_pMutex.load();
    // A mutex whose semaphore could not be made (the OS layer was not up)
    // is replaced; nobody can hold it.
    if (mutex != nullptr && mutex->begin() == 0x80000002u) {
        m_retired.push_back(mutex);
        m_pMutex.store(nullptr);
        mutex = nullptr;
    } else if (mutex != nullptr) {
        (void)mutex->end();
    }
    if (mutex == nullptr) {
        // If allocation fails the pointer stays null; the call still returns 0, but beginMutex
        // refuses until a later initialize succeeds.
        m_pMutex.store(new (std::nothrow) MMSFUNC::RecursiveMutex("DCAChList"));
    }
    m_closed.store(false);
    return 0;
}

unsigned int DCAChList::finalize()
{
    MMSFUNC::RecursiveMutex* mutex = m_pMutex.load();
    // Taking the mutex first lets an operation running on another task finish before the list
    // closes. When it cannot be taken, the list is closed all the same.
    const bool held = mutex != nullptr && mutex->begin() == 0;
    m_closed.store(true);
    // The model goes with its owner (the GUI hub that finalizes the list):
    // the list stops observing it, and a model bound after the list opens
    // again is taken.
    ModelFramework::IModelDataCollection* model = m_pModelDataCollection;
    m_pModelDataCollection = nullptr;
    m_observeRequested.store(false);
    if (held) {
        (void)mutex->end();
    }
    // Works on the saved pointer after the member is cleared and the mutex released, so ownModel
    // no longer hands the model out while its observers are being removed.
    if (model != nullptr) {
        observeNodes(*model, false);
    }
    return 0;
}

unsigned int DCAChList::beginMutex()
{
    MMSFUNC::RecursiveMutex* mutex = m_pMutex.load();
    if (mutex == nullptr || mutex->begin() != 0) {
        return kFailed;
    }
    // Checked after the mutex is taken, so a task that was waiting while finalize ran is refused
    // too. The level just taken is given back before returning.
    if (m_closed.load()) {
        (void)mutex->end();
        return kFailed;
    }
    return 0;
}

unsigned int DCAChList::endMutex()
{
    // Does not look at the closed flag: a task that already holds the mutex must be able to
    // release it after the list has closed.
    MMSFUNC::RecursiveMutex* mutex = m_pMutex.load();
    return mutex != nullptr && mutex->end() == 0 ? 0 : kFailed;
}

// Returns f's own result when the mutex was taken. On refusal f does not run at all, so variables
// it would have filled keep their initial values.
template <typename F>
unsigned int DCAChList::locked(F f)
{
    if (beginMutex() != 0) {
        return kFailed;
    }
    const unsigned int result = f();
    (void)endMutex();
    return result;
}

template <typename Callback, typename Registered, typename Call>
void DCAChList::callOutsideLock(const std::vector<Callback*>& callbacks, Registered registered, Call call)
{
    // Called without the list's mutex, so a callback may take its own
    // locks in any order; one that left meanwhile is skipped.
    for (Callback* callback : callbacks) {
        // Starts false so that a refused lock, as after finalize, counts as not registered and the
        // callback is skipped.
        bool present = false;
        (void)locked([&]() {
            present = registered(callback);
            return 0u;
        });
        if (present) {
            call(callback);
        }
    }
}

unsigned int DCAChList::registerDataChangeCallBack(IDataChangeCallback* callback)
{
    return locked([&]() {
        if (callback == nullptr) {
            return kFailed;
        }
        // A callback is held once; a duplicate is refused, so one unregister is enough to remove
        // it.
        for (IDataChangeCallback* c : m_dataChangeCallbacks) {
            if (c == callback) {
                return kFailed;
            }
        }
        m_dataChangeCallbacks.push_back(callback);
        return 0u;
    });
}

unsigned int DCAChList::unregisterDataChangeCallBack(IDataChangeCallback* callback)
{
    return locked([&]() {
        for (auto it = m_dataChangeCallbacks.begin(); callback != nullptr && it != m_dataChangeCallbacks.end(); ++it) {
            if (*it == callback) {
                m_dataChangeCallbacks.erase(it);
                return 0u;
            }
        }
        return kFailed;
    });
}

// The entry is filed under the calling task's id, and update delivers to it when called on that
// same task. A callback already registered is refused even if another task registered it.
unsigned int DCAChList::registerFaderBankChangedCallBack(IFaderBankChangedCallback* callback)
{
    return locked([&]() {
        unsigned short task = 0;
        if (callback == nullptr || !taskId(task)) {
            return kFailed;
        }
        for (const auto& entry : m_faderBankChangedCallbacks) {
            if (entry.second.callback == callback) {
                return kFailed;
            }
        }
        // The mark starts false, so the first call comes only after a request has been made.
        m_faderBankChangedCallbacks.insert({task, FaderBankChangedCallbackInfo{false, callback}});
        return 0u;
    });
}

// Searches the entries of all tasks, so a callback can be removed from a task other than the one
// that registered it. Null or unknown callbacks give the failure value.
unsigned int DCAChList::unregisterFaderBankChangedCallBack(IFaderBankChangedCallback* callback)
{
    return locked([&]() {
        for (auto it = m_faderBankChangedCallbacks.begin(); callback != nullptr && it != m_faderBankChangedCallbacks.end();
             ++it) {
            if (it->second.callback == callback) {
                m_faderBankChangedCallbacks.erase(it);
                return 0u;
            }
        }
        return kFailed;
    });
}

unsigned int DCAChList::setModelDataCollection(ModelFramework::IModelDataCollection* model)
{
    unsigned short task = 0;
    const bool known = taskId(task);
    const unsigned int bound = locked([&]() {
        // One model is bound at a time; a second is refused until finalize has let the first go.
        if (model == nullptr || m_pModelDataCollection != nullptr) {
            return kFailed;
        }
        m_pModelDataCollection = model;
        m_modelTask = task;
        // When the task id could not be read, this stays false and ownModel then accepts any task
        // that has an id.
        m_modelTaskKnown = known;
        // The tree of the model bound now: the one there when the list was
        // made may have been taken down and built again since.
        resolveAddresses();
        return 0u;
    });
    if (bound != 0) {
        return kFailed;
    }
    // Without a console model the ZQ8's custom bank is observed.
    const TAVRIN::TavrinProductInfo& product = TAVRIN::TavrinProductInfo::getInstance();
    // With product type 0 the path becomes /ConsoleSetup/FaderBank/CustomBankZQ8/ChStrip/Source.
    // It is kept as a member so that finalize unregisters the same node that was registered here.
    m_customSourceNode = std::string("/ConsoleSetup/FaderBank/CustomBank") +
                         (product.productType(0) == 0 ? "ZQ8" : product.productName(0)) + "/ChStrip/Source";
    // Observing comes before the forced update, so a change made during the first rebuild sets the
    // flag again. The update fills the lists at once, and callbacks may therefore run before this
    // function returns.
    observeNodes(*model, true);
    (void)requestUpdate();
    (void)update();
    return 0;
}

unsigned int DCAChList::treeBuilt()
{
    const unsigned int resolved = locked([&]() {
        resolveAddresses();
        if (m_pModelDataCollection != nullptr) {
            m_observeRequested.store(true);
        }
        return 0u;
    });
    if (resolved != 0) {
        return kFailed;
    }
    if (ModelFramework::IModelDataCollection* model = ownModel()) {
        // The exchange lets a single caller act on the request. On another task ownModel gives
        // null, the flag stays set and update on the model's task does the registering.
        if (m_observeRequested.exchange(false)) {
            observeNodes(*model, true);
        }
    }
    return requestUpdate();
}

ModelFramework::IModelDataCollection* DCAChList::ownModel()
{
    unsigned short task = 0;
    if (!taskId(task)) {
        return nullptr;
    }
    ModelFramework::IModelDataCollection* model = nullptr;
    (void)locked([&]() {
        if (!m_modelTaskKnown || m_modelTask == task) {
            model = m_pModelDataCollection;
        }
        return 0u;
    });
    return model;
}

// Clears the addresses under the mutex, so a rebuild in progress on another task finishes its
// reads before this returns.
unsigned int DCAChList::treeReleased()
{
    return locked([&]() {
        for (MMSFUNC::MMSAddress* address :
             {&m_inputChAssignAddress, &m_stInChAssignAddress, &m_fxRtnChAssignAddress, &m_selectedBankAddress}) {
            (void)address->clear();
        }
        return 0u;
    });
}

void DCAChList::observeNodes(ModelFramework::IModelDataCollection& model, bool observe)
{
    const char* const nodes[] = {m_customSourceNode.c_str(), "/Mixing/InputChannel/DCAGroup/Assign",
                                 "/Mixing/FxRtnChannel/DCAGroup/Assign", "/Mixing/StInChannel/DCAGroup/Assign"};
    for (const char* text : nodes) {
        unsigned int number[kNodeAddressWords] = {};
        (void)model.stringToNumber(number, kNodeAddressWords, text, std::strlen(text));
        if (observe) {
            (void)model.registerNodeObserver(*this, number, kNodeAddressWords);
        } else {
            (void)model.unregisterNodeObserver(*this, number, kNodeAddressWords);
        }
    }
}

unsigned int DCAChList::dataChanged(const ModelFramework::IModelDataCollection&, const unsigned int*, size_t,
                                    unsigned int)
{
    // Does no reading here; several changes before the next update are merged into one rebuild.
    return requestUpdate();
}

unsigned int DCAChList::requestUpdate()
{
    // Needs no mutex, as the flag is atomic. A request made while the list is closed is kept until
    // an update can take the mutex.
    m_updateRequested.store(true);
    return 0;
}

// Changes the channel numbers inside the shared address before reading, so it must run with the
// list's mutex held. A failed read counts as not assigned.
bool DCAChList::readAssign(MMSFUNC::MMSAddress& address, unsigned int channel, unsigned int dca)
{
    (void)address.setChVector(channel, dca, 0, 0, 0);
    JVariant value;
    return address.getValue(value) == 0 && value.toUInt32() != 0;
}

unsigned int DCAChList::updateDCAStripChList(unsigned int dca)
{
    return locked([&]() {
        if (dca >= m_dcaStripChLists.size()) {
            return kFailed;
        }
        using TAVRIN::TavrinChInfo;
        std::vector<TavrinChInfo>& list = m_dcaStripChLists[dca];
        list.clear();
        const int inputs = static_cast<int>(TavrinChInfo::getInputChNum());
        for (int c = 0; c < inputs; ++c) {
            if (readAssign(m_inputChAssignAddress, static_cast<unsigned int>(c), dca)) {
                list.push_back(TavrinChInfo(TavrinChInfo::CHCAT_INPUT, c, false));
            }
        }
        for (int j = 0; j < static_cast<int>(TavrinChInfo::getInputExtChNum()); ++j) {
            // Extra inputs follow the normal ones in the same assignment field: with 32 inputs,
            // extra input 1 is read at 33 but listed as index 1 of its own category.
            if (readAssign(m_inputChAssignAddress, static_cast<unsigned int>(inputs + j), dca)) {
                list.push_back(TavrinChInfo(TavrinChInfo::CHCAT_INPUT_EXT, j, false));
            }
        }
        // Stereo pairs are listed by their left (even) channel only.
        for (int k = 0; k < static_cast<int>(TavrinChInfo::getStInChNum(true)); ++k) {
            // k counts pairs, so pair 3 is read and listed as channel 6.
            if (readAssign(m_stInChAssignAddress, static_cast<unsigned int>(2 * k), dca)) {
                list.push_back(TavrinChInfo(TavrinChInfo::CHCAT_ST_IN, 2 * k, false));
            }
        }
        for (int m = 0; m < static_cast<int>(TavrinChInfo::getFXChNum(true)); ++m) {
            if (readAssign(m_fxRtnChAssignAddress, static_cast<unsigned int>(2 * m), dca)) {
                list.push_back(TavrinChInfo(TavrinChInfo::CHCAT_FX_RTN, 2 * m, false));
            }
        }
        return 0u;
    });
}

std::vector<TAVRIN::TavrinChInfo> DCAChList::getDCAStripChList(unsigned int dca)
{
    // The caller gets its own copy, which later rebuilds do not touch. It is empty for an unknown
    // group or a closed list.
    std::vector<TAVRIN::TavrinChInfo> copy;
    (void)locked([&]() {
        if (dca < m_dcaStripChLists.size()) {
            copy = m_dcaStripChLists[dca];
        }
        return 0u;
    });
    return copy;
}

// Only marks the entries; the calls are made by the next update on the given task.
unsigned int DCAChList::requestFaderBankChanged(unsigned short task)
{
    return locked([&]() {
        auto range = m_faderBankChangedCallbacks.equal_range(task);
        for (auto it = range.first; it != range.second; ++it) {
            it->second.requested = true;
        }
        return 0u;
    });
}

unsigned int DCAChList::requestFaderBankChanged()
{
    return locked([&]() {
        for (auto& entry : m_faderBankChangedCallbacks) {
            entry.second.requested = true;
        }
        return 0u;
    });
}

unsigned int DCAChList::update()
{
    // A cheap test first, so that the usual update with nothing pending does not take the mutex
    // for ownModel.
    if (m_observeRequested.load()) {
        if (ModelFramework::IModelDataCollection* model = ownModel()) {
            if (m_observeRequested.exchange(false)) {
                observeNodes(*model, true);
            }
        }
    }
    std::vector<IDataChangeCallback*> rebuilt;
    const unsigned int rebuild = locked([&]() {
        // The flag is cleared before the assignments are read, so a change arriving during the
        // rebuild sets it again and is picked up next time. If the mutex is refused, the flag is
        // left set.
        if (m_updateRequested.exchange(false)) {
            for (unsigned int dca = 0; dca < m_dcaStripChLists.size(); ++dca) {
                (void)updateDCAStripChList(dca);
            }
            // The callbacks are copied under the mutex, because the table may change while they
            // are being called without it.
            rebuilt = m_dataChangeCallbacks;
            (void)requestFaderBankChanged();
        }
        return 0u;
    });
    if (rebuild != 0) {
        return kFailed;
    }
    callOutsideLock(
        rebuilt,
        [&](IDataChangeCallback* callback) {
            for (IDataChangeCallback* c : m_dataChangeCallbacks) {
                if (c == callback) {
                    return true;
                }
            }
            return false;
        },
        [](IDataChangeCallback* callback) { (void)callback->notifyDataChange(); });

    unsigned short task = 0;
    if (!taskId(task)) {
        return kFailed;
    }
    JVariant value;
    (void)locked([&]() { return m_selectedBankAddress.getValue(value); });
    // Read once per update, so all callbacks of this round are given the same bank.
    const KindOfFaderBank kind = exchangeBankSelect(value.toUInt32());

    std::vector<IFaderBankChangedCallback*> marked;
    const unsigned int collected = locked([&]() {
        auto range = m_faderBankChangedCallbacks.equal_range(task);
        for (auto it = range.first; it != range.second; ++it) {
            if (it->second.requested) {
                // Cleared before the call, so a request made from inside the callback is kept for
                // the next update.
                it->second.requested = false;
                marked.push_back(it->second.callback);
            }
        }
        return 0u;
    });
    if (collected != 0) {
        return kFailed;
    }
    callOutsideLock(
        marked,
        [&](IFaderBankChangedCallback* callback) {
            // Looks under this task's id alone, so a callback that has since been registered again
            // by another task is not called from here.
            auto range = m_faderBankChangedCallbacks.equal_range(task);
            for (auto it = range.first; it != range.second; ++it) {
                if (it->second.callback == callback) {
                    return true;
                }
            }
            return false;
        },
        [&](IFaderBankChangedCallback* callback) { (void)callback->faderBankChanged(kind); });
    return 0;
}

} // namespace FaderBank
