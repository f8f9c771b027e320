/*
 * Keeps the list of channels that the strips of one fader bank show, and follows the console's
 * model as the bank, the selected channel or the sends-on-fader target changes. The fixed table of
 * the product type is copied into m_stripChList, where the selected half of a stereo pair can
 * replace its partner and the last strip can take the target bus. setModelDataCollection binds
 * three model objects and registers the bank as their observer. After that dataChanged does the
 * work, and only while this bank is the selected one. Views are told through DCAChList.
 */
#include "FaderBank/faderbank_AbstractFaderBank.h"
#include "FaderBank/faderbank_Common.h"

#include <cstring>

#include "FaderBank/faderbank_ILinkControl.h"
#include "ModelFramework/IModelData.h"
#include "ModelFramework/IModelDataCollection.h"
#include "ModelFramework/TempModelData.h"
#include "jlib/jlib_log.h"
#include "oswrap/oswrap.h"
#include "TavrinCore/TavrinProductInfo.h"

namespace FaderBank {

using TAVRIN::TavrinChInfo;

namespace {

const char* const kSelectedBank = "/ConsoleSetup/FaderBank:0/SelectedBank:0";
const char* const kSelectedCh = "/ConsoleSetup/Common:0/SelectedCH:0";
const char* const kTargetBus = "/ConsoleSetup/Common:0/SendsOnFader:0/TargetBus:0";

// Model index of each product type (none and unknown types take ZQ8's).
const unsigned int kModelIndexOfType[5] = {1, 1, 2, 3, 0};

} // namespace

// The records are kept by pointer, so they must outlive the bank. Any virtual call made during
// construction reaches this class's version, which is why deferStripList can leave the list empty
// for a later build. No model is bound yet, so the current channel is none unless MemorizeSel
// makes the bank use its stored one.
AbstractFaderBank::AbstractFaderBank(KindOfFaderBank kind, const FaderBankChStripInfo* records, unsigned int recordNum,
                                     bool deferStripList)
    : m_kind(kind), m_pLinkControl(nullptr), m_pModelDataCollection(nullptr), m_pSelectedBank(nullptr),
      m_pSelectedCh(nullptr), m_pTargetBus(nullptr), m_pStripInfo(records), m_stripInfoNum(recordNum)
{
    (void)m_bankSelChAddress.setAddress(&m_fieldCollection, kConsoleSetup, "ConsoleSetup", "FaderBank/Bank/SelectedCH");
    (void)m_memorizeSelAddress.setAddress(&m_fieldCollection, kConsoleSetup, "ConsoleSetup",
                                          "Preference/FaderBank/MemorizeSel");
    // Without a link control the bank shows stereo pairs as its table has them.
    m_pLinkControl = createLinkControl();
    if (m_pLinkControl != nullptr) {
        (void)m_pLinkControl->initialize(m_fieldCollection);
    }
    if (!deferStripList) {
        (void)constractStripChList();
        (void)exchangeLRChannel(getCurrentSelectedChOnFaderBank());
    }
}

AbstractFaderBank::~AbstractFaderBank()
{
    // Observing has to end before the reference is given back, or the model could still call a
    // bank that is gone.
    for (ModelFramework::IModelData** data : {&m_pSelectedBank, &m_pSelectedCh, &m_pTargetBus}) {
        if (*data != nullptr) {
            (void)(*data)->unregisterObserver(*this);
            (void)(*data)->release();
            *data = nullptr;
        }
    }
    delete m_pLinkControl;
}

unsigned int AbstractFaderBank::getProductTypeIndex()
{
    const int type = TAVRIN::TavrinProductInfo::getInstance().productType(0);
    // Types 0 and 1 share index 1, types 2 and 3 keep their number and type 4 takes index 0. The
    // range check keeps other numbers from reading outside the array.
    return type >= 0 && type <= 4 ? kModelIndexOfType[type] : 1;
}

// Gives null when there is no table or it has no record for this product type, so callers check
// before use.
const AbstractFaderBank::FaderBankChStripInfo* AbstractFaderBank::getFaderBankChStripInfo() const
{
    const unsigned int index = getProductTypeIndex();
    return m_pStripInfo != nullptr && index < m_stripInfoNum ? &m_pStripInfo[index] : nullptr;
}

unsigned int AbstractFaderBank::getChStripNum() const
{
    const FaderBankChStripInfo* info = getFaderBankChStripInfo();
    return info != nullptr ? info->num : 0;
}

TavrinChInfo AbstractFaderBank::getChStripInfo(unsigned int strip) const
{
    const FaderBankChStripInfo* info = getFaderBankChStripInfo();
    // A record may exist without strips, so its pointer is checked as well as the strip number.
    if (info == nullptr || info->strips == nullptr || strip >= info->num) {
        return TavrinChInfo(TavrinChInfo::CHCAT_NONE, -1, false);
    }
    return info->strips[strip];
}

// Answers from the live list, with swapped channels and target bus, while getChStripInfo reads the
// fixed table.
TavrinChInfo AbstractFaderBank::getChInfo(unsigned int strip)
{
    return strip < m_stripChList.size() ? m_stripChList[strip] : TavrinChInfo(TavrinChInfo::CHCAT_NONE, -1, false);
}

unsigned int AbstractFaderBank::constractStripChList()
{
    // Refilling from the table drops any partner swapped in earlier, so a caller that wants the
    // selected half shown runs exchangeLRChannel afterwards.
    m_stripChList.clear();
    m_stripChList.reserve(getChStripNum());
    for (unsigned int i = 0; i < getChStripNum(); ++i) {
        m_stripChList.push_back(getChStripInfo(i));
    }
    return 0;
}

bool AbstractFaderBank::exchangeLRChannel(TavrinChInfo channel)
{
    return exchangeLRChLibrary(channel, m_stripChList);
}

// Looks for strips whose stereo partner is the given channel and puts that channel in their place.
// If the table holds the left side of a pair and the right side is selected, the strip turns to
// the right side. A channel already in the list is not its own partner, so nothing changes and the
// result is false.
bool AbstractFaderBank::exchangeLRChLibrary(const TavrinChInfo& channel, std::vector<TavrinChInfo>& list) const
{
    if (!channel.isLRBundleModule() || channel.getCategory() == 0 || m_pLinkControl == nullptr) {
        return false;
    }
    bool changed = false;
    for (TavrinChInfo& strip : list) {
        if (!strip.isLRBundleModule()) {
            continue;
        }
        // Starts as an invalid channel, so a lookup that fills in nothing is not taken for a
        // match.
        TavrinChInfo partner(-1, -1, false);
        (void)m_pLinkControl->getStereoLinkPair(strip, partner);
        if (partner == channel) {
            strip = channel;
            changed = true;
        }
    }
    return changed;
}

unsigned int AbstractFaderBank::setSendsOnFaderTargetBus(int bus)
{
    // Changes the last strip and leaves the rest of the list as it is.
    setStereoChForOverView(bus, m_stripChList);
    return 0;
}

// Bus 0 is stereo, buses 1 to 8 are AUX channels 0 to 7, and buses 9 to 14 are AUX_EXT channels 0
// to 10 in steps of two. Bus 11, for example, gives 2 * (11 - 9) = 4. Any other number leaves the
// last strip with no channel.
void AbstractFaderBank::setStereoChForOverView(int bus, std::vector<TavrinChInfo>& list)
{
    if (list.empty()) {
        return;
    }
    TavrinChInfo last(TavrinChInfo::CHCAT_NONE, -1, false);
    if (bus == 0) {
        last = TavrinChInfo(TavrinChInfo::CHCAT_STEREO, 0, false);
    } else if (bus >= 1 && bus <= 8) {
        last = TavrinChInfo(TavrinChInfo::CHCAT_AUX, bus - 1, false);
    } else if (bus >= 9 && bus <= 14) {
        last = TavrinChInfo(TavrinChInfo::CHCAT_AUX_EXT, 2 * (bus - 9), false);
    }
    list.back() = last;
}

TavrinChInfo AbstractFaderBank::getCurrentSelectedCh() const
{
    // Before the model is bound there is no selection to read.
    if (m_pSelectedCh == nullptr) {
        return TavrinChInfo(TavrinChInfo::CHCAT_NONE, -1, false);
    }
    return TavrinChInfo(m_pSelectedCh->value(false, nullptr, nullptr).toUInt32());
}

bool AbstractFaderBank::getMemorizeFaderSel()
{
    (void)m_memorizeSelAddress.setChVector(0, 0, 0, 0, 0);
    JVariant value;
    (void)m_memorizeSelAddress.getValue(value);
    return value.toUInt32() != 0;
}

TavrinChInfo AbstractFaderBank::getBankSelCh(KindOfFaderBank kind)
{
    const int value = static_cast<int>(kind);
    // A kind outside 0 to 4 uses the slot of bank 0, so the address index stays in range.
    const unsigned int bank = value >= 0 && value <= 4 ? static_cast<unsigned int>(value) : 0u;
    (void)m_bankSelChAddress.setChVector(0, bank, 0, 0, 0);
    JVariant stored;
    (void)m_bankSelChAddress.getValue(stored);
    return TavrinChInfo(stored.toUInt32());
}

unsigned int AbstractFaderBank::setBankSelCh(const JVariant& value, KindOfFaderBank kind)
{
    const int k = static_cast<int>(kind);
    const unsigned int bank = k >= 0 && k <= 4 ? static_cast<unsigned int>(k) : 0u;
    (void)m_bankSelChAddress.setChVector(0, bank, 0, 0, 0);
    (void)m_bankSelChAddress.setValue(JVariant(TavrinChInfo(value.toUInt32()).toData()), 0, 1);
    return 0;
}

// With MemorizeSel on, each bank has its own stored channel, and otherwise the console's one
// selection counts for all banks.
TavrinChInfo AbstractFaderBank::getCurrentSelectedChOnFaderBank()
{
    return getMemorizeFaderSel() ? getBankSelCh(m_kind) : getCurrentSelectedCh();
}

unsigned int AbstractFaderBank::getSendsOnFaderTargetBus() const
{
    return m_pTargetBus != nullptr ? m_pTargetBus->value(false, nullptr, nullptr).toUInt32() : 0;
}

// Fetches one model object and starts observing it. The collection must already be set. The caller
// keeps the pointer until the destructor or the next setModelDataCollection releases it, and a
// failure is logged and gives null.
ModelFramework::IModelData* AbstractFaderBank::bind(const char* text, const char* failure)
{
    ModelFramework::IModelData* data = nullptr;
    // The length passed along includes the terminator.
    if (m_pModelDataCollection->getModelData(data, text, std::strlen(text) + 1) != 0 || data == nullptr) {
        J_DEVICELOG("[E] AbstractFaderBank::setModelDataCollection - Don't get model data of %s.\n", failure);
        return nullptr;
    }
    (void)data->registerObserver(*this);
    return data;
}

unsigned int AbstractFaderBank::setModelDataCollection(ModelFramework::IModelDataCollection* model)
{
    // A second binding lets the first objects go, so none keeps calling a
    // bank that is bound elsewhere.
    for (ModelFramework::IModelData** data : {&m_pSelectedBank, &m_pSelectedCh, &m_pTargetBus}) {
        if (*data != nullptr) {
            (void)(*data)->unregisterObserver(*this);
            (void)(*data)->release();
            *data = nullptr;
        }
    }
    // A null model is a plain unbind: the old objects are already released and the bank stays
    // without any.
    m_pModelDataCollection = model;
    if (model == nullptr) {
        return 0;
    }
    // A notification that arrives between these steps does no harm to the list, because
    // dataChanged returns until all three pointers are set.
    m_pSelectedBank = bind(kSelectedBank, "selected bank");
    m_pSelectedCh = bind(kSelectedCh, "selected Channel");
    m_pTargetBus = bind(kTargetBus, "SendsOnFader TargetBus");
    // The target bus goes first because it overwrites the last strip. The exchange then works on
    // the final list.
    if (m_pTargetBus != nullptr) {
        (void)setSendsOnFaderTargetBus(static_cast<int>(getSendsOnFaderTargetBus()));
        (void)exchangeLRChannel(getCurrentSelectedChOnFaderBank());
    }
    return 0;
}

void AbstractFaderBank::tellViews(bool update)
{
    unsigned short task = 0;
    // Without a task there is nobody to address, so no request is made.
    if (!taskId(task)) {
        return;
    }
    (void)DCAChList::getInstance().requestFaderBankChanged(task);
    if (update) {
        (void)DCAChList::getInstance().update();
    }
}

unsigned int AbstractFaderBank::dataChanged(const ModelFramework::IModelData& data, unsigned int)
{
    // Banks of other kinds can observe the same model objects, so each compares the selected bank
    // with its own kind and ignores the rest.
    if (m_pSelectedBank == nullptr || m_pSelectedCh == nullptr || m_pTargetBus == nullptr ||
        exchangeBankSelect(m_pSelectedBank->value(false, nullptr, nullptr).toUInt32()) != m_kind) {
        return 0;
    }
    if (&data == m_pSelectedBank) {
        // The newly selected bank brings back its stored channel by writing it to the console's
        // selection. That write comes back here as a change of m_pSelectedCh and ends at the tag
        // check.
        if (getMemorizeFaderSel()) {
            // The byte marks the write as the bank's own: it is not stored
            // again as a fresh selection.
            (void)m_pSelectedCh->setValue(JVariant(getBankSelCh(m_kind).toData()), OWN_WRITE_TAG);
        }
        (void)constractStripChList();
        (void)exchangeLRChannel(getCurrentSelectedChOnFaderBank());
        // A bank change is the one case that also asks for an immediate update.
        tellViews(true);
    } else if (&data == m_pSelectedCh) {
        ModelFramework::uint8 tag = 0;
        // The tag is read together with the value it was written with, which tells a restored
        // selection from a new one.
        const JVariant value = m_pSelectedCh->value(false, &tag, nullptr);
        if (tag == OWN_WRITE_TAG) {
            return 0;
        }
        (void)setBankSelCh(value, m_kind);
        const TavrinChInfo channel(value.toUInt32());
        bool changed = false;
        // A DCA has no stereo partner to swap. On the Group and Custom banks selecting one
        // rebuilds the list from the table, and on other banks the list stays as it is.
        if (channel.getCategory() == TavrinChInfo::CHCAT_DCA) {
            if (m_kind == Group || m_kind == Custom) {
                (void)constractStripChList();
                changed = true;
            }
        } else {
            changed = exchangeLRChannel(channel);
        }
        // Views are left alone when the selection did not alter any strip.
        if (changed) {
            tellViews(false);
        }
    } else if (&data == m_pTargetBus) {
        (void)setSendsOnFaderTargetBus(static_cast<int>(m_pTargetBus->value(false, nullptr, nullptr).toUInt32()));
        (void)exchangeLRChannel(getCurrentSelectedChOnFaderBank());
        tellViews(false);
    }
    return 0;
}

// Rebuilds the list on request without telling the views. It fails when the selected bank was
// never bound, and does nothing when another bank is selected.
unsigned int AbstractFaderBank::notifyDataChange()
{
    if (m_pSelectedBank == nullptr) {
        return 0x80000002u;
    }
    if (exchangeBankSelect(m_pSelectedBank->value(false, nullptr, nullptr).toUInt32()) == m_kind) {
        (void)constractStripChList();
        (void)exchangeLRChannel(getCurrentSelectedChOnFaderBank());
    }
    return 0;
}

// Writes the wish to the model and leaves the list alone. The list follows when the model reports
// the change to dataChanged. Without a model the call is ignored.
unsigned int AbstractFaderBank::setFaderBankMode(KindOfFaderBank kind)
{
    if (m_pModelDataCollection == nullptr) {
        return 0;
    }
    ModelFramework::IModelData* data = nullptr;
    (void)m_pModelDataCollection->getModelData(data, kSelectedBank, std::strlen(kSelectedBank) + 1);
    ModelFramework::TempModelData held(data);
    (void)held.setValue(JVariant(exchangeFaderBank(kind)), 0);
    return 0;
}

// Reads the bank selected on the console, which need not be this object's m_kind. With no model or
// a failed read the answer is Input1.
KindOfFaderBank AbstractFaderBank::getFaderBankMode()
{
    if (m_pModelDataCollection == nullptr) {
        return Input1;
    }
    ModelFramework::IModelData* data = nullptr;
    (void)m_pModelDataCollection->getModelData(data, kSelectedBank, std::strlen(kSelectedBank) + 1);
    ModelFramework::TempModelData held(data);
    unsigned int err = 0;
    const JVariant value = held.value(false, nullptr, &err);
    return ModelFramework::isERR(err) ? Input1 : exchangeBankSelect(value.toUInt32());
}

} // namespace FaderBank
