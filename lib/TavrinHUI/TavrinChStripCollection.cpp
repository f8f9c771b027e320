/*
 * Keeps one bank object per fader bank kind and forwards questions about channels, roll-out and
 * strip counts to it. The selected kind is held in a parameter tree field, not in a plain member:
 * setFaderBankMode writes it, getFaderBankMode reads it back, and constractStripChList rebuilds
 * the bank it names. Selecting a bank does not rebuild it, so that call has to follow. A kind
 * without a bank gets fixed fallback answers.
 */
#include "TavrinHUI/TavrinChStripCollection.h"

#include "FaderBank/faderbank_AbstractFaderBank.h"
#include "FaderBank/faderbank_DCAChList.h"

namespace TAVRIN {

namespace {

const unsigned int kConsoleSetup = 15;
// Strip factors: 97 + index for strips 0 to 47; 145 to 149 count from the
// end of a bank.
const int kFirstFactor = 97;
// 97 + 47 = 144, directly below the first from-end factor, so the two ranges cannot overlap.
const int kLastIndexed = 47;
const unsigned char kFromEndFirst = 145;
const int kFromEnd[] = {8, 7, 6, 5, 1};
const unsigned int kFromEndNum = sizeof(kFromEnd) / sizeof(kFromEnd[0]);

} // namespace

TavrinChStripCollection::TavrinChStripCollection()
{
    (void)m_selectedBank.setAddress(&m_fields, kConsoleSetup, "ConsoleSetup", "FaderBank/SelectedBank");
}

TavrinChStripCollection::~TavrinChStripCollection()
{
    // The map holds raw pointers, so clearing it alone would not free the banks.
    for (auto& entry : m_banks) {
        delete entry.second;
    }
    m_banks.clear();
    (void)m_selectedBank.clear();
}

// Uses find, not operator[], so asking for an unknown kind does not add a null entry that the
// loops over m_banks would call through.
FaderBank::IChStripCollection* TavrinChStripCollection::bank(FaderBank::KindOfFaderBank kind) const
{
    const auto found = m_banks.find(kind);
    return found != m_banks.end() ? found->second : nullptr;
}

unsigned int TavrinChStripCollection::setFaderBankMode(FaderBank::KindOfFaderBank kind)
{
    (void)m_selectedBank.setValue(JVariant(FaderBank::AbstractFaderBank::exchangeFaderBank(kind)), 0, 1, 0, 0);
    return 0;
}

FaderBank::KindOfFaderBank TavrinChStripCollection::getFaderBankMode()
{
    JVariant value;
    (void)m_selectedBank.getValue(value);
    return FaderBank::AbstractFaderBank::exchangeBankSelect(value.toUInt32());
}

unsigned int TavrinChStripCollection::setModelDataCollection(ModelFramework::IModelDataCollection* collection)
{
    for (auto& entry : m_banks) {
        (void)entry.second->setModelDataCollection(collection);
    }
    return 0;
}

// Only the selected bank is rebuilt; the others keep the lists they have. A selection without a
// bank still returns 0.
unsigned int TavrinChStripCollection::constractStripChList()
{
    FaderBank::IChStripCollection* current = bank(getFaderBankMode());
    if (current != nullptr) {
        (void)current->constractStripChList();
    }
    return 0;
}

TavrinChInfo TavrinChStripCollection::getChInfo(FaderBank::KindOfFaderBank kind, unsigned int index)
{
    FaderBank::IChStripCollection* found = bank(kind);
    return found != nullptr ? found->getChInfo(index) : TavrinChInfo(TavrinChInfo::CHCAT_NONE, -1, false);
}

// rollOut is written only when the kind has a bank, so the caller must give it a starting value.
TavrinChInfo TavrinChStripCollection::getChInfo(FaderBank::KindOfFaderBank kind, unsigned int index, bool& rollOut)
{
    FaderBank::IChStripCollection* found = bank(kind);
    if (found == nullptr) {
        return TavrinChInfo(TavrinChInfo::CHCAT_NONE, -1, false);
    }
    rollOut = found->isRollOut(index);
    return found->getChInfo(index);
}

bool TavrinChStripCollection::isRollOut(FaderBank::KindOfFaderBank kind, unsigned int index)
{
    FaderBank::IChStripCollection* found = bank(kind);
    return found != nullptr && found->isRollOut(index);
}

unsigned int TavrinChStripCollection::getChStripNum(FaderBank::KindOfFaderBank kind) const
{
    FaderBank::IChStripCollection* found = bank(kind);
    return found != nullptr ? found->getChStripNum() : kDefaultStripNum;
}

// With 33 strips, factor 145 gives 33 - 8 = 25 and 149 gives 32, the last strip. Fewer than 8
// strips give -1 for every factor, which keeps the result from going negative.
int TavrinChStripCollection::getChStripNoExceptedStrip(FaderBank::KindOfFaderBank kind, unsigned char factor) const
{
    const int n = static_cast<int>(getChStripNum(kind));
    if (n < 8 || factor < kFromEndFirst || factor >= kFromEndFirst + kFromEndNum) {
        return -1;
    }
    return n - kFromEnd[factor - kFromEndFirst];
}

// The bank must not be null, because setModelDataCollection calls through every entry.
unsigned int TavrinChStripCollection::addFaderBank(FaderBank::KindOfFaderBank kind, FaderBank::IChStripCollection* bank)
{
    m_banks[kind] = bank;
    return 0;
}

unsigned int TavrinChStripCollection::getDCAStripChList(unsigned int dca, std::vector<TavrinChInfo>& list)
{
    list = FaderBank::DCAChList::getInstance().getDCAStripChList(dca);
    return 0;
}

unsigned int TavrinChStripCollection::getDCAStripChList(const TavrinChInfo& dca, std::vector<TavrinChInfo>& list)
{
    return getDCAStripChList(static_cast<unsigned int>(dca.getId()), list);
}

// Strip 0 gives 97 and strip 47 gives 144; 0 stands for an index without a factor.
unsigned char TavrinChStripCollection::getChStripFactor(int index)
{
    return index >= 0 && index <= kLastIndexed ? static_cast<unsigned char>(index + kFirstFactor) : 0;
}

// Reverses getChStripFactor. Factors 145 to 149 give -1 here, since they need a bank's length;
// getChStripNoExceptedStrip resolves them.
int TavrinChStripCollection::getChStripNo(unsigned char factor)
{
    return factor >= kFirstFactor && factor <= kFirstFactor + kLastIndexed ? factor - kFirstFactor : -1;
}

} // namespace TAVRIN
