// Which channel sits on which strip of every fader bank: one bank per kind,
// the current bank read and written through the parameter tree, DCA member
// lists, and the one-byte strip factors by which events name a strip.
#ifndef TAVRINHUI_TAVRINCHSTRIPCOLLECTION_H
#define TAVRINHUI_TAVRINCHSTRIPCOLLECTION_H

#include "FaderBank/faderbank_AbstractChStripCollection.h"
#include "MMSFunc/config/mmsf_FieldCollectionForZQ.h"
#include "MMSFunc/mmsf_MMSAddress.h"

#include <map>
#include <vector>

namespace TAVRIN {

class TavrinChStripCollection : public FaderBank::AbstractChStripCollection {
public:
    // Strips an unregistered kind answers for.
    static const unsigned int kDefaultStripNum = 33;

    TavrinChStripCollection();
    ~TavrinChStripCollection() override;

    // The whole collection has no strips of its own.
    TavrinChInfo getChInfo(unsigned int) override { return TavrinChInfo(TavrinChInfo::CHCAT_NONE, -1, false); }
    bool isRollOut(unsigned int) override { return false; }
    unsigned int getChStripNum() const override { return 0; }
    unsigned int setFaderBankMode(FaderBank::KindOfFaderBank kind) override;
    FaderBank::KindOfFaderBank getFaderBankMode() override;
    unsigned int setModelDataCollection(ModelFramework::IModelDataCollection* collection) override;
    unsigned int constractStripChList() override;
    TavrinChInfo getChInfo(FaderBank::KindOfFaderBank kind, unsigned int index) override;

    TavrinChInfo getChInfo(FaderBank::KindOfFaderBank kind, unsigned int index, bool& rollOut);
    bool isRollOut(FaderBank::KindOfFaderBank kind, unsigned int index);
    unsigned int getChStripNum(FaderBank::KindOfFaderBank kind) const;
    int getChStripNoExceptedStrip(FaderBank::KindOfFaderBank kind, unsigned char factor) const;

    // The collection owns the bank from here on.
    unsigned int addFaderBank(FaderBank::KindOfFaderBank kind, FaderBank::IChStripCollection* bank);
    unsigned int getDCAStripChList(unsigned int dca, std::vector<TavrinChInfo>& list);
    unsigned int getDCAStripChList(const TavrinChInfo& dca, std::vector<TavrinChInfo>& list);
    unsigned int update(bool) { return 0; }

    static unsigned char getChStripFactor(int index);
    static int getChStripNo(unsigned char factor);

private:
    TavrinChStripCollection(const TavrinChStripCollection&) = delete;
    TavrinChStripCollection& operator=(const TavrinChStripCollection&) = delete;
    FaderBank::IChStripCollection* bank(FaderBank::KindOfFaderBank kind) const;

    std::map<FaderBank::KindOfFaderBank, FaderBank::IChStripCollection*> m_banks;
    MMSFUNC::FieldCollectionForZQ m_fields;
    MMSFUNC::MMSAddress m_selectedBank;
};

} // namespace TAVRIN

#endif
