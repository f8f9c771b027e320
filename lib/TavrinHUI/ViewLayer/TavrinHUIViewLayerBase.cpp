/*
 * Runs the main layer of the panel: it builds the view sections, owns them and keeps them in step
 * with the fader bank, the mute masters, the sends-on-fader bus and the GEQ target. Changes come
 * in through modelValueChanged and faderBankChanged, are stored in the members and are then pushed
 * to the sections concerned. A bank change takes two steps: the strip and meter sections follow at
 * once, the others on the next onTimer. While the GEQ target is not 0, the GEQ section is shown
 * instead of the strips. A product with no strips gets fewer sections, and most handlers then
 * return early.
 */
#include "TavrinHUI/ViewLayer/TavrinHUIViewLayerBase.h"

#include "ModelFramework/IModelData.h"
#include "TavrinCore/TavrinProductInfo.h"
#include "TavrinHUI/HUIViewSection/TavrinHUITapTempo.h"
#include "TavrinHUI/PanelSystem/TavrinHUIFaderPositionLib.h"
#include "TavrinHUI/TavrinChStripCollection.h"
#include "TavrinHUI/TavrinHUIChStripCollectionFactory.h"
#include "jlib/jlib_log.h"

#include <new>

namespace TAVRIN {

namespace {

const char* const kSendsTargetAddress = "/ConsoleSetup/Common:0/SendsOnFader:0/TargetBus:0";
const char* const kGEQTargetAddress = "/ConsoleStatus/Common:0/GEQOnFader:0/TargetGEQ:0";

// Mute master n is bit n of the mask and slot n + 1 of the layer.
struct MuteMasterRow {
    unsigned int bit;
    unsigned int slot;
    const char* address;
};
// modelValueChanged works out the bit from the slot number, not from this table. The slots must
// therefore stay consecutive and in bit order, or a single change would set another bit than
// recomputeMuteMask does.
const MuteMasterRow kMuteMasterRows[TavrinHUIViewLayerBase::kMuteMasters] = {
    {0, 1, "/Setup/MuteMaster:0/On:0"}, {1, 2, "/Setup/MuteMaster:1/On:0"}, {2, 3, "/Setup/MuteMaster:2/On:0"},
    {3, 4, "/Setup/MuteMaster:3/On:0"}, {4, 5, "/Setup/MuteMaster:4/On:0"}, {5, 6, "/Setup/MuteMaster:5/On:0"},
};

// The order matters: sections are parented, initialised, finalised and deleted in the order of
// this list.
const TavrinHUILayerSection kWithStrips[] = {
    kSectionSTIN,   kSectionDISPLAY,   kSectionUserDefinedKey, kSectionMUTE,         kSectionFX,
    kSectionMeter,  kSectionFaderBank, kSectionMaster,         kSectionSendsOnFader, kSectionGEQOnFader,
};
// STIN, FX, Master and GEQOnFader are left out, so their entries in m_Sections stay null. That is
// why code looking up a section by role tests the pointer first.
const TavrinHUILayerSection kRack[] = {
    kSectionDISPLAY, kSectionUserDefinedKey, kSectionMUTE, kSectionMeter, kSectionFaderBank, kSectionSendsOnFader,
};

// A result of 0 means a product without channel strips and turns off strip sections, slots and
// timer work throughout this class. A product type not named here is treated as having 32 strips.
unsigned int stripCountOf(unsigned int product)
{
    switch (product) {
    case TavrinProductInfo::PRODUCT_ZQ6:
        return 24;
    case TavrinProductInfo::PRODUCT_ZQ4:
        return 16;
    case TavrinProductInfo::PRODUCT_ZQRACK:
        return 0;
    default:
        return 32;
    }
}

unsigned int unsignedOf(const ModelFramework::IModelData& data)
{
    return data.value(false, nullptr, nullptr).toUInt32();
}

// Each kind listed gets a strip section of its own. A kind missing here would have no entry in the
// map, and stripSection would return null for it.
const FaderBank::KindOfFaderBank kStripKinds[] = {FaderBank::Input1, FaderBank::Input2, FaderBank::Output,
                                                  FaderBank::Group, FaderBank::Custom};

// The current and previous bank are kept as plain numbers, which leaves room for kNoBank. This
// turns them back into the enum for the calls that want it.
FaderBank::KindOfFaderBank kindOf(unsigned int kind)
{
    return static_cast<FaderBank::KindOfFaderBank>(kind);
}

}  // namespace

TavrinHUIViewLayerBase::TavrinHUIViewLayerBase(HUISYSTEM::ViewInfo& info, HUISYSTEM::HUIObject* parent)
    : HUISYSTEM::HUIView(info, parent),
      m_MuteMasterMask(0),
      m_pCollection(nullptr),
      m_Sections{},
      m_BankChangePending(false),
      m_CurrentBank(0),
      m_PreviousBank(kNoBank),
      m_SendsOnFader(false),
      m_SendsBus(0),
      m_GEQTarget(0),
      m_pTapTempo(nullptr),
      m_StripCount(stripCountOf(TavrinProductInfo::getInstance().productType())),
      m_CallbackRegistered(false)
{
    // The strips come first because this step also makes m_pCollection, which buildOtherSections
    // hands on to the master section.
    if (m_StripCount > 0) {
        buildStripSections();
    }
    buildOtherSections();
    (void)setParent(parent);
    if (m_StripCount == 0) {
        return;
    }
    // Must run before the choice below, since it replaces the initial 0 in m_GEQTarget with the
    // value held by the model.
    bindSlots();
    if (m_GEQTarget != 0) {
        showGEQOnFader(true);
    } else {
        showStripSection(m_CurrentBank, true);
    }
}

void TavrinHUIViewLayerBase::buildStripSections()
{
    TavrinHUIChStripCollectionFactory factory;
    m_pCollection = factory.create();
    // If no collection could be made, the bank stays at the 0 set by the constructor.
    if (m_pCollection != nullptr) {
        (void)m_pCollection->setModelDataCollection(modelDataCollection());
        m_CurrentBank = static_cast<unsigned int>(m_pCollection->getFaderBankMode());
    }
    (void)FaderBank::DCAChList::getInstance().registerFaderBankChangedCallBack(this);
    // Noted so that the destructor unregisters only what was registered; a product without strips
    // never gets here.
    m_CallbackRegistered = true;
    for (FaderBank::KindOfFaderBank kind : kStripKinds) {
        IHUIViewSection* section = tavrinMakeLayerSection(kSectionChStrip, kind, m_StripCount);
        if (section == nullptr) {
            J_DEVICELOG("[E] TavrinHUIViewLayerBase - no channel strip section for bank %u\n",
                        static_cast<unsigned int>(kind));
            // The bank is left without an entry, and later calls for it are skipped. The remaining
            // banks still get their sections.
            continue;
        }
        m_StripSections[kind] = section;
    }
    for (auto& entry : m_StripSections) {
        (void)entry.second->setParent(this);
        // Tested after setParent, so a section that is already initialised by then is not
        // initialised a second time.
        if (!tavrinIsSectionInitialized(kSectionChStrip, *entry.second)) {
            initializeStripSection(entry.first);
        }
    }
}

// Used while building and again by faderBankChanged for a section that is still not initialised.
// The section is initialised first, then given the collection, then told its own kind, which need
// not be the current bank.
void TavrinHUIViewLayerBase::initializeStripSection(FaderBank::KindOfFaderBank kind)
{
    IHUIViewSection* section = stripSection(kind);
    if (section == nullptr) {
        return;
    }
    (void)section->initialize();
    (void)tavrinSetChStripCollection(kSectionChStrip, *section, m_pCollection);
    (void)section->faderBankChanged(kind, false);
}

void TavrinHUIViewLayerBase::buildOtherSections()
{
    const TavrinHUILayerSection* roles = m_StripCount > 0 ? kWithStrips : kRack;
    const size_t count = m_StripCount > 0 ? sizeof(kWithStrips) / sizeof(kWithStrips[0])
                                          : sizeof(kRack) / sizeof(kRack[0]);
    for (size_t i = 0; i < count; ++i) {
        IHUIViewSection* section = tavrinMakeLayerSection(roles[i], FaderBank::Input1, m_StripCount);
        if (section == nullptr) {
            J_DEVICELOG("[E] TavrinHUIViewLayerBase - no %s section\n", tavrinLayerSectionName(roles[i]));
            continue;
        }
        m_Sections[roles[i]] = section;
        // Only sections that were really made enter m_Order, so loops over it can use
        // m_Sections[role] without a null test.
        m_Order.push_back(roles[i]);
    }
    // With nothrow a failed allocation gives null instead of an exception, and the layer then runs
    // without tap tempo.
    m_pTapTempo = new (std::nothrow) TavrinHUITapTempo();
    if (m_pTapTempo == nullptr) {
        J_DEVICELOG("[E] TavrinHUIViewLayerBase - no tap tempo\n");
    }
    // All sections get their parent before the first one is initialised. The GEQ section is hidden
    // right away and shown only once there is a target for it.
    for (TavrinHUILayerSection role : m_Order) {
        (void)m_Sections[role]->setParent(this);
        if (role == kSectionGEQOnFader) {
            (void)m_Sections[role]->hide();
        }
    }
    // Handed over before the sections are initialised below, so both receivers already have the
    // object by then.
    if (m_pTapTempo != nullptr) {
        (void)m_pTapTempo->setParent(this);
        (void)m_pTapTempo->initialize();
        for (TavrinHUILayerSection role : {kSectionUserDefinedKey, kSectionSendsOnFader}) {
            if (m_Sections[role] != nullptr) {
                (void)m_Sections[role]->setTapTempoObject(m_pTapTempo);
            }
        }
    }
    for (TavrinHUILayerSection role : m_Order) {
        // The GEQ section has to wait: its target is not known until bindSlots has read the model,
        // and it is initialised there.
        if (role != kSectionGEQOnFader) {
            (void)m_Sections[role]->initialize();
        }
    }
    if (m_StripCount > 0 && m_Sections[kSectionMaster] != nullptr) {
        (void)tavrinSetChStripCollection(kSectionMaster, *m_Sections[kSectionMaster], m_pCollection);
    }
}

void TavrinHUIViewLayerBase::bindSlots()
{
    (void)setParameterName(HUISYSTEM::HUIString(kSendsTargetAddress), SLOT_SENDS_TARGET, true);
    for (const MuteMasterRow& row : kMuteMasterRows) {
        (void)setParameterName(HUISYSTEM::HUIString(row.address), row.slot, true);
    }
    (void)setParameterName(HUISYSTEM::HUIString(kGEQTargetAddress), SLOT_GEQ_TARGET, true);
    ModelFramework::IModelData* target = modelData(SLOT_GEQ_TARGET);
    IHUIViewSection* geq = m_Sections[kSectionGEQOnFader];
    // Without model data the target stays 0 and the GEQ section is not initialised here. Otherwise
    // it gets its target first and is initialised afterwards, so it starts out on the right one.
    if (target != nullptr) {
        m_GEQTarget = unsignedOf(*target);
        if (geq != nullptr) {
            (void)tavrinSetGEQTarget(kSectionGEQOnFader, *geq, static_cast<GEQBandChannel>(m_GEQTarget));
            (void)geq->initialize();
        }
    }
}

// The order follows who was given what. Strip sections go first, then the others are all finalised
// before any of them is deleted. The tap tempo object and the strip collection come after that,
// because sections were handed pointers to them.
TavrinHUIViewLayerBase::~TavrinHUIViewLayerBase()
{
    for (auto& entry : m_StripSections) {
        delete entry.second;
    }
    m_StripSections.clear();
    for (TavrinHUILayerSection role : m_Order) {
        (void)m_Sections[role]->finalize();
    }
    for (TavrinHUILayerSection role : m_Order) {
        delete m_Sections[role];
        m_Sections[role] = nullptr;
    }
    delete m_pTapTempo;
    m_pTapTempo = nullptr;
    delete m_pCollection;
    m_pCollection = nullptr;
    if (m_CallbackRegistered) {
        (void)FaderBank::DCAChList::getInstance().unregisterFaderBankChangedCallBack(this);
    }
}

IHUIViewSection* TavrinHUIViewLayerBase::stripSection(unsigned int kind) const
{
    const auto found = m_StripSections.find(kindOf(kind));
    return found != m_StripSections.end() ? found->second : nullptr;
}

// A bank that has no section is passed over silently, so callers need not check for one.
void TavrinHUIViewLayerBase::showStripSection(unsigned int kind, bool show)
{
    if (IHUIViewSection* section = stripSection(kind)) {
        (void)(show ? section->show() : section->hide());
    }
}

void TavrinHUIViewLayerBase::showGEQOnFader(bool show)
{
    if (IHUIViewSection* geq = m_Sections[kSectionGEQOnFader]) {
        (void)(show ? geq->show() : geq->hide());
    }
}

bool TavrinHUIViewLayerBase::evaluateParameterAddress(const HUISYSTEM::HUIObject&, HUISYSTEM::HUIString&) const
{
    return true;
}

unsigned int TavrinHUIViewLayerBase::faderMoved(const HUISYSTEM::HUIFader&, bool& cancel)
{
    cancel = false;
    return 0;
}

// Rebuilds the mask from the model instead of changing single bits. With masters 0 and 2 on, it is
// 1 | 4 = 5. A slot without data counts as off.
unsigned int TavrinHUIViewLayerBase::recomputeMuteMask()
{
    unsigned int mask = 0;
    for (const MuteMasterRow& row : kMuteMasterRows) {
        ModelFramework::IModelData* data = modelData(row.slot);
        if (data != nullptr && unsignedOf(*data) != 0) {
            mask |= 1u << row.bit;
        }
    }
    m_MuteMasterMask = mask;
    return mask;
}

// With false only the current bank's strips get the mask, along with FX and STIN. The other strip
// sections may then hold an old mask, which onTimer puts right after their bank has been selected.
void TavrinHUIViewLayerBase::muteMaskToSections(bool allStripKinds)
{
    if (allStripKinds) {
        for (auto& entry : m_StripSections) {
            (void)tavrinSetMuteGroupMaster(kSectionChStrip, *entry.second, m_MuteMasterMask);
        }
    } else if (IHUIViewSection* strips = stripSection(m_CurrentBank)) {
        (void)tavrinSetMuteGroupMaster(kSectionChStrip, *strips, m_MuteMasterMask);
    }
    for (TavrinHUILayerSection role : {kSectionFX, kSectionSTIN}) {
        if (m_Sections[role] != nullptr) {
            (void)tavrinSetMuteGroupMaster(role, *m_Sections[role], m_MuteMasterMask);
        }
    }
}

// The argument decides only whether the current strips are told; the four other sections hear of
// the mode either way.
void TavrinHUIViewLayerBase::sendsModeToSections(bool stripSection_)
{
    if (stripSection_) {
        if (IHUIViewSection* strips = stripSection(m_CurrentBank)) {
            (void)tavrinSetSendsOnFaderMode(kSectionChStrip, *strips, m_SendsOnFader, m_SendsBus);
        }
    }
    for (TavrinHUILayerSection role : {kSectionSendsOnFader, kSectionFX, kSectionSTIN, kSectionMaster}) {
        if (m_Sections[role] != nullptr) {
            (void)tavrinSetSendsOnFaderMode(role, *m_Sections[role], m_SendsOnFader, m_SendsBus);
        }
    }
}

unsigned int TavrinHUIViewLayerBase::eventOpen(const HUISYSTEM::HUIOptions&)
{
    if (m_StripCount == 0) {
        return 0;
    }
    if (m_pCollection != nullptr) {
        // The bank may have changed since construction, so it is read again. Because it is stored
        // here, the faderBankChanged call further down sees no change of bank and does not reset
        // the sub level link.
        m_CurrentBank = static_cast<unsigned int>(m_pCollection->getFaderBankMode());
    }
    for (TavrinHUILayerSection role : {kSectionFX, kSectionSTIN, kSectionMaster, kSectionSendsOnFader}) {
        if (m_Sections[role] != nullptr) {
            (void)m_Sections[role]->faderBankChanged(kindOf(m_CurrentBank), true);
        }
    }
    (void)recomputeMuteMask();
    muteMaskToSections(true);
    (void)updateSendsOnFader();
    (void)faderBankChanged(kindOf(m_CurrentBank));
    (void)addTimer(TavrinHUIViewSectionTimerIds::kLayer, kTimerPeriodMs, false);
    (void)getTimer(TavrinHUIViewSectionTimerIds::kLayer).start();
    return 0;
}

unsigned int TavrinHUIViewLayerBase::updateSendsOnFader()
{
    ModelFramework::IModelData* data = modelData(SLOT_SENDS_TARGET);
    // Without model data the last known bus and mode are kept, and the caller gets the error code.
    if (data == nullptr) {
        return 0x80000000u;
    }
    m_SendsBus = unsignedOf(*data);
    m_SendsOnFader = isSendsOnFaderBus(m_SendsBus);
    if (m_StripCount > 0) {
        // While a GEQ target is set, the strips are left out. faderBankChanged passes them the
        // mode when it next runs.
        sendsModeToSections(m_GEQTarget == 0);
    }
    return 0;
}

unsigned int TavrinHUIViewLayerBase::faderBankChanged(FaderBank::KindOfFaderBank kind)
{
    if (m_StripCount == 0) {
        return 0;
    }
    (void)recomputeMuteMask();
    if (m_pTapTempo != nullptr) {
        (void)m_pTapTempo->refresh();
    }
    // Has to be compared before m_CurrentBank is overwritten. A repeated call for the same bank
    // leaves the link alone.
    if (static_cast<unsigned int>(kind) != m_CurrentBank) {
        (void)TavrinHUISubLevelLink::getInstance().reset();
    }
    m_CurrentBank = static_cast<unsigned int>(kind);
    // Leaves the remaining sections to onTimer. If several changes arrive before the next tick,
    // those sections are updated once, for the last bank.
    m_BankChangePending = true;
    IHUIViewSection* current = stripSection(m_CurrentBank);
    if (current != nullptr && !tavrinIsSectionInitialized(kSectionChStrip, *current)) {
        initializeStripSection(kindOf(m_CurrentBank));
    }
    if (m_GEQTarget == 0) {
        // The new strips are shown before the old ones are hidden. If both banks were the same,
        // the hide would undo the show, so that case is left out, as is the first call, when there
        // is no previous bank.
        if (m_CurrentBank != m_PreviousBank && m_PreviousBank != kNoBank) {
            showStripSection(m_CurrentBank, true);
            showStripSection(m_PreviousBank, false);
        }
        showGEQOnFader(false);
    } else {
        showStripSection(m_PreviousBank, false);
        showGEQOnFader(true);
    }
    if (current != nullptr) {
        const unsigned int rc = tavrinSetSendsOnFaderMode(kSectionChStrip, *current, m_SendsOnFader, m_SendsBus);
        // Group and Custom always get the full bank change, whatever the mode call returned. For
        // the other kinds it is sent only when that call reports the error code.
        if (rc == 0x80000000u || m_CurrentBank == FaderBank::Group || m_CurrentBank == FaderBank::Custom) {
            (void)current->faderBankChanged(kindOf(m_CurrentBank), true);
        }
    }
    if (m_Sections[kSectionMeter] != nullptr) {
        (void)m_Sections[kSectionMeter]->faderBankChanged(kindOf(m_CurrentBank), true);
    }
    // Set last, because the show and hide steps above still need the bank that was left.
    m_PreviousBank = m_CurrentBank;
    return 0;
}

// Finishes a bank change that faderBankChanged began, if one is pending. The update of the channel
// list at the end runs on each tick, pending or not.
unsigned int TavrinHUIViewLayerBase::onTimer(unsigned int, unsigned int)
{
    if (m_StripCount == 0) {
        return 0;
    }
    if (m_BankChangePending) {
        const FaderBank::KindOfFaderBank kind = kindOf(m_CurrentBank);
        for (TavrinHUILayerSection role : {kSectionSendsOnFader, kSectionMaster}) {
            if (m_Sections[role] != nullptr) {
                (void)m_Sections[role]->faderBankChanged(kind, true);
            }
        }
        if (IHUIViewSection* strips = stripSection(m_CurrentBank)) {
            (void)tavrinSetMuteGroupMaster(kSectionChStrip, *strips, m_MuteMasterMask);
        }
        for (TavrinHUILayerSection role : {kSectionFX, kSectionSTIN}) {
            if (m_Sections[role] != nullptr) {
                (void)m_Sections[role]->faderBankChanged(kind, true);
            }
        }
        // A second loop, so that FX and STIN have both taken the new bank before either gets the
        // mute mask.
        for (TavrinHUILayerSection role : {kSectionFX, kSectionSTIN}) {
            if (m_Sections[role] != nullptr) {
                (void)tavrinSetMuteGroupMaster(role, *m_Sections[role], m_MuteMasterMask);
            }
        }
        m_BankChangePending = false;
    }
    (void)FaderBank::DCAChList::getInstance().update();
    return 0;
}

unsigned int TavrinHUIViewLayerBase::modelValueChanged(unsigned int slot, const ModelFramework::IModelData& data)
{
    const unsigned int value = unsignedOf(data);
    if (slot == SLOT_SENDS_TARGET) {
        m_SendsBus = value;
        m_SendsOnFader = isSendsOnFaderBus(value);
        if (m_StripCount > 0) {
            sendsModeToSections(true);
        }
    } else if (slot >= SLOT_MUTE_MASTER_1 && slot < SLOT_MUTE_MASTER_1 + kMuteMasters) {
        // For the third master the slot is 2 above the first, giving 1 << 2 = 4. Switching it off
        // turns a mask of 5 into 1, and the other masters keep their bits.
        const unsigned int bit = 1u << (slot - SLOT_MUTE_MASTER_1);
        m_MuteMasterMask = value != 0 ? (m_MuteMasterMask | bit) : (m_MuteMasterMask & ~bit);
        muteMaskToSections(false);
    } else if (slot == SLOT_GEQ_TARGET && value != m_GEQTarget) {
        IHUIViewSection* geq = m_Sections[kSectionGEQOnFader];
        if (value == 0) {
            showGEQOnFader(false);
            showStripSection(m_CurrentBank, true);
            // Must be 0 before the call below, since faderBankChanged would otherwise hide the
            // strips and show the GEQ section again.
            m_GEQTarget = 0;
            (void)faderBankChanged(kindOf(m_CurrentBank));
            if (geq != nullptr) {
                (void)tavrinSetGEQTarget(kSectionGEQOnFader, *geq, GEQ_BAND_NONE);
            }
        } else if (m_GEQTarget != 0) {
            // The GEQ section is already on the faders, so going from one GEQ to another changes
            // only the target, with no show or hide.
            if (geq != nullptr) {
                (void)tavrinSetGEQTarget(kSectionGEQOnFader, *geq, static_cast<GEQBandChannel>(value));
            }
            m_GEQTarget = value;
        } else {
            // Coming from the strips, the GEQ section is shown and given its target before the
            // strips are hidden.
            m_GEQTarget = value;
            showGEQOnFader(true);
            if (geq != nullptr) {
                (void)tavrinSetGEQTarget(kSectionGEQOnFader, *geq, static_cast<GEQBandChannel>(value));
            }
            showStripSection(m_CurrentBank, false);
        }
    }
    return 0;
}

unsigned int TavrinHUIViewLayerBase::update(bool reread, bool)
{
    if (m_StripCount == 0) {
        return 0;
    }
    // Without a reread the mask held in memory is simply sent out again; with it, mask and sends
    // mode are first taken afresh from the model.
    if (reread) {
        (void)recomputeMuteMask();
        (void)updateSendsOnFader();
    }
    muteMaskToSections(false);
    return 0;
}

unsigned int TavrinHUIViewLayerBase::eventRefresh()
{
    J_DEVICELOG("[i] TavrinHUIViewLayerBase::eventRefresh()\n");
    (void)FaderBank::DCAChList::getInstance().requestUpdate();
    (void)FaderBank::DCAChList::getInstance().update();
    // There is no test for the strip count here, as this section belongs to products with and
    // without strips. It is missing only if it could not be made.
    if (m_Sections[kSectionSendsOnFader] != nullptr) {
        (void)tavrinSectionEventRefresh(kSectionSendsOnFader, *m_Sections[kSectionSendsOnFader]);
    }
    return 0;
}

unsigned int TavrinHUIViewLayerBase::eventNotification(const HUISYSTEM::HUIOptions& informations)
{
    // Goes through all entries and passes over names it does not know. Any non-zero number for the
    // mode means on.
    for (const auto& entry : informations) {
        if (entry.first == HUISYSTEM::HUIString("PowerSaveMode")) {
            (void)setPowerSave(entry.second.toUInt32() != 0);
        }
    }
    return 0;
}

unsigned int TavrinHUIViewLayerBase::setPowerSave(bool on)
{
    // Only the display section is told about power saving, and the result is 0 even when that
    // section is missing.
    if (m_Sections[kSectionDISPLAY] != nullptr) {
        (void)m_Sections[kSectionDISPLAY]->setPowerSave(on);
    }
    return 0;
}

}  // namespace TAVRIN
