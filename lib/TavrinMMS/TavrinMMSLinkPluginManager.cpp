/*
 * Creates the link plug-ins for a fixed table of roots, fills them with link nodes and keeps the
 * cue stack in step with the stored cue mode. appendPlugin comes first and hands the plug-ins to
 * their fields; initialize then needs one for each root in the table and builds the nodes root by
 * root. Later roots use the stereo link made for Mixing and the cue stack made for Volatile.
 * Plug-ins, nodes and stereo-link info belong to the manager, the collection is only borrowed.
 * onSynchronized and onRecalled refresh the derived state afterwards.
 */
#include "TavrinMMS/TavrinMMSLinkPluginManager.h"

#include <cstring>
#include <new>

#include "MMS/Core/IField.h"
#include "MMS/Core/IMutex.h"
#include "MMSFunc/mmsf_FieldCollection.h"
#include "TavrinMMS/TavrinMMSLinkPlugin.h"
#include "TavrinMMS/TavrinMMSStLinkInfo.h"
#include "TavrinMMS/TavrinCueMode.h"
#include "TavrinMMS/TavrinCueStack.h"
#include "TavrinMMS/TavrinDelayLink.h"
#include "TavrinMMS/TavrinMuteLink.h"
#include "TavrinMMS/TavrinOneKnobComp.h"
#include "TavrinMMS/TavrinOneKnobEQ.h"
#include "TavrinMMS/TavrinPanLink.h"
#include "TavrinMMS/TavrinSendPointLink.h"
#include "TavrinMMS/TavrinStLink.h"
#include "TavrinMMS/TavrinStLinkFlags.h"
#include "TavrinMMS/TavrinStLinkProcessing.h"
#include "TavrinMMS/TavrinStereoSubLink.h"
#include "TavrinMMS/TavrinUserAccountLink.h"
#include "TavrinMMS/TavrinStLinkOtherField.h"

namespace TAVRIN {

namespace {

// The table order is not the id order: Volatile (6) stands before Setup (3) because the Setup step
// attaches its cue mode to the cue stack and updates it, and that stack exists only once the
// Volatile step has run.
struct LinkedRoot {
    MMSFIELDID id;
    const char* root;
    const char* attach;
};

// The roots that carry a link plug-in, in the order their nodes are made.
const LinkedRoot kRoots[] = {
    {MMSFIELD_MIXING, "Mixing", "/Mixing"},       {MMSFIELD_PROCESSING, "Processing", "/Processing"},
    {MMSFIELD_VOLATILE, "Volatile", "/Volatile"}, {MMSFIELD_SETUP, "Setup", "/Setup"},
    {MMSFIELD_SECURITY, "Security", "/Security"}, {MMSFIELD_SCENEINFO, "SceneInfo", "/SceneInfo"},
};

const LinkedRoot* rootOf(unsigned int fieldId)
{
    for (const LinkedRoot& r : kRoots) {
        if (static_cast<unsigned int>(r.id) == fieldId) return &r;
    }
    return nullptr;
}

}  // namespace

TavrinMMSLinkPluginManager::TavrinMMSLinkPluginManager()
    : m_stLink(nullptr), m_info(new (std::nothrow) TavrinMMSStLinkInfo()), m_cueStack(nullptr), m_collection(nullptr)
{
    m_nodes.reserve(15);
}

TavrinMMSLinkPluginManager::~TavrinMMSLinkPluginManager()
{
    // Nodes go before the plug-ins they were registered with, and m_info goes last because several
    // nodes were constructed with its pointer. The fields were given the plug-in pointers too, so
    // they must not run them after this.
    for (TavrinMMSPluginNode* node : m_nodes) delete node;
    m_nodes.clear();
    for (auto& entry : m_plugins) delete entry.second;
    m_plugins.clear();
    delete m_info;
}

// An id outside the table is no error: it returns 0 and attaches nothing. Only a plug-in that the
// field accepted enters m_plugins, which is where initialize looks for it.
unsigned int TavrinMMSLinkPluginManager::appendPlugin(MMS::IField* field, unsigned int fieldId)
{
    if (field == nullptr) return kLinkFailure;
    const LinkedRoot* root = rootOf(fieldId);
    if (root == nullptr) return 0;
    TavrinMMSLinkPlugin* plugin = new (std::nothrow) TavrinMMSLinkPlugin();
    if (plugin == nullptr) return kLinkFailure;
    if (linkFailed(field->appendPlugin(plugin, root->root, root->attach,
                                       static_cast<unsigned int>(std::strlen(root->attach))))) {
        delete plugin;
        return kLinkFailure;
    }
    if (!m_plugins.insert(std::make_pair(fieldId, plugin)).second) {
        // The field holds it now; only the first plug-in of an id is ours
        // to run.
        return 0;
    }
    return 0;
}

TavrinMMSLinkPlugin* TavrinMMSLinkPluginManager::getPlugin(MMSFIELDID id) const
{
    auto it = m_plugins.find(static_cast<unsigned int>(id));
    return (it == m_plugins.end()) ? nullptr : it->second;
}

TavrinMMSLinkPlugin* TavrinMMSLinkPluginManager::rootPlugin(MMSFIELDID id) const
{
    // Mixing passes without a field check; the other roots need m_collection to be set and to hold
    // their field.
    if (id != MMSFIELD_MIXING && (m_collection == nullptr || m_collection->field(id) == nullptr)) return nullptr;
    return getPlugin(id);
}

// Skips a null node, which is what a failed nothrow allocation gives. The result of registNode is
// dropped, and the node is stored for deletion either way.
void TavrinMMSLinkPluginManager::adopt(TavrinMMSLinkPlugin* plugin, TavrinMMSPluginNode* node)
{
    if (node == nullptr) return;
    (void)plugin->registNode(node);
    m_nodes.push_back(node);
}

void TavrinMMSLinkPluginManager::adoptOtherField(TavrinMMSLinkPlugin* plugin, TavrinStLinkOtherField* node)
{
    adopt(plugin, node);
    // Makes the node known to the stereo link as well, so m_stLink has to exist before the first
    // such node; the Mixing step sees to that.
    if (node != nullptr && m_stLink != nullptr) (void)m_stLink->addStLinkOtherField(node);
}

void TavrinMMSLinkPluginManager::adoptFlags(TavrinMMSLinkPlugin* plugin, const StLinkFlagTable& table)
{
    adoptOtherField(plugin, new (std::nothrow) TavrinStLinkFlags(table, m_collection->field(table.fieldId), m_info));
}

// Run it after appendPlugin has succeeded for the roots in the table. The first missing plug-in or
// failed start ends the loop, and the nodes made so far stay owned until destruction. The
// collection is kept by pointer and has to outlive its later use here.
unsigned int TavrinMMSLinkPluginManager::initialize(MMSFUNC::FieldCollection& collection)
{
    m_collection = &collection;
    for (const LinkedRoot& root : kRoots) {
        TavrinMMSLinkPlugin* plugin = rootPlugin(root.id);
        if (plugin == nullptr) return kLinkFailure;
        if (root.id == MMSFIELD_MIXING) {
            m_stLink = new (std::nothrow) TavrinStLink(m_collection, m_info);
            adopt(plugin, m_stLink);
            adopt(plugin, new (std::nothrow) TavrinGEQLink());
            adopt(plugin, new (std::nothrow) TavrinPanLink());
            adopt(plugin, new (std::nothrow) TavrinOneKnobEQ());
            adopt(plugin, new (std::nothrow) TavrinOneKnobComp());
            adopt(plugin, new (std::nothrow) TavrinStereoSubLink(m_collection));
            adopt(plugin, new (std::nothrow) TavrinDelayLink());
            adopt(plugin, new (std::nothrow) TavrinSendPointLink(m_collection));
            adopt(plugin, new (std::nothrow) TavrinMuteLinkMixing(m_collection));
        } else if (root.id == MMSFIELD_PROCESSING) {
            adoptOtherField(plugin, new (std::nothrow) TavrinStLinkProcessing(
                                        m_collection, m_collection->field(MMSFIELD_PROCESSING), m_info));
        } else if (root.id == MMSFIELD_VOLATILE) {
            m_cueStack = new (std::nothrow) TavrinCueStack(m_collection->field(MMSFIELD_VOLATILE), m_info);
            adoptOtherField(plugin, m_cueStack);
            adoptFlags(plugin, stLinkVolatileTable());
        } else if (root.id == MMSFIELD_SETUP) {
            TavrinCueMode* mode = new (std::nothrow) TavrinCueMode();
            adopt(plugin, mode);
            if (mode != nullptr && m_cueStack != nullptr) (void)mode->attach(m_cueStack);
            adoptFlags(plugin, stLinkSetupTable());
            adopt(plugin, new (std::nothrow) TavrinMuteLinkSetup(m_collection));
        } else if (root.id == MMSFIELD_SECURITY) {
            adoptFlags(plugin, stLinkSecurityTable());
            adopt(plugin, new (std::nothrow) TavrinUserAccountLink(m_collection));
        } else if (root.id == MMSFIELD_SCENEINFO) {
            adoptFlags(plugin, stLinkSceneInfoTable());
        }
        const unsigned int initialized = plugin->initialize();
        if (linkFailed(initialized)) return initialized;
        if (root.id == MMSFIELD_SETUP) {
            // The stored mode goes in only after the Setup plug-in is initialised. updateCueMode
            // fails on a null stack, so clearCue below is reached only with a real one.
            if (linkFailed(updateCueMode(m_cueStack))) return kLinkFailure;
            (void)m_cueStack->clearCue();
        }
    }
    return 0;
}

unsigned int TavrinMMSLinkPluginManager::updateCueMode(TavrinCueStack* stack)
{
    if (stack == nullptr) return kLinkFailure;
    const MMS_FAST_ADDR none;
    return linkFailed(stack->update(getCueMode(), "Cue/Mode", 8, none)) ? kLinkFailure : 0;
}

namespace {

// The tree's control and set locks, as a write holds them: the cue stack's
// state is otherwise changed only inside writes.
class TreeHold {
public:
    // A null field, or a null mutex from it, gives a hold that locks nothing. The destructor
    // releases in the reverse of the order taken here.
    explicit TreeHold(MMS::IField* field) : m_lock(field != nullptr ? field->getMutex() : nullptr)
    {
        if (m_lock != nullptr) {
            (void)m_lock->ctrlLock();
            (void)m_lock->setPrmLock();
        }
    }
    ~TreeHold()
    {
        if (m_lock != nullptr) {
            (void)m_lock->setPrmUnlock();
            (void)m_lock->ctrlUnlock();
        }
    }
    TreeHold(const TreeHold&) = delete;
    TreeHold& operator=(const TreeHold&) = delete;

private:
    MMS::IMutex* m_lock;
};

}  // namespace

// When Cue/Mode cannot be read, the result is a JVariant made from the kLinkFailure value, which
// the callers here hand on to the cue stack as the mode.
JVariant TavrinMMSLinkPluginManager::getCueMode() const
{
    MMS::IField* setup = (m_collection != nullptr) ? m_collection->field(MMSFIELD_SETUP) : nullptr;
    JVariant mode;
    const unsigned int ch[2] = {0, 0};
    if (setup == nullptr || linkFailed(setup->getPrm(&mode, nullptr, "Setup", "Cue/Mode", 9, ch, 2, 0, 0))) {
        return JVariant(0x80000000u);
    }
    return mode;
}

MMS::IField* TavrinMMSLinkPluginManager::volatileField() const
{
    return (m_collection != nullptr) ? m_collection->field(MMSFIELD_VOLATILE) : nullptr;
}

// Rebuilds the whole cue cache, where onRecalled only passes the mode on. Stereo-link info is
// refreshed first, outside the hold. A null cue stack counts as success here but as failure in
// onRecalled.
unsigned int TavrinMMSLinkPluginManager::onSynchronized()
{
    if (m_stLink != nullptr && linkFailed(m_stLink->updateStLinkInfo())) return kLinkFailure;
    if (m_cueStack == nullptr) return 0;
    TreeHold hold(volatileField());
    return linkFailed(m_cueStack->buildCueCacheFromCurrentMMS(getCueMode())) ? kLinkFailure : 0;
}

unsigned int TavrinMMSLinkPluginManager::onRecalled()
{
    if (m_stLink != nullptr && linkFailed(m_stLink->updateStLinkInfo())) return kLinkFailure;
    TreeHold hold(volatileField());
    return updateCueMode(m_cueStack);
}

}  // namespace TAVRIN
