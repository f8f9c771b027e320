// Base of every fader bank: which channel each strip of one bank shows on
// the current console model, kept in step with the selected bank, the
// selected channel, stereo pairs, DCA assignments and the sends-on-fader
// target bus. Derived banks give a table of strips per console model.
#ifndef FADERBANK_FADERBANK_ABSTRACTFADERBANK_H
#define FADERBANK_FADERBANK_ABSTRACTFADERBANK_H

#include <vector>

#include "FaderBank/faderbank_DCAChList.h"
#include "FaderBank/faderbank_IChStripCollection.h"
#include "MMSFunc/config/mmsf_FieldCollectionForZQ.h"
#include "MMSFunc/mmsf_MMSAddress.h"
#include "ModelFramework/IModelDataObserver.h"

namespace ModelFramework {
class IModelData;
}

namespace FaderBank {

class ILinkControl;

class AbstractFaderBank : public ModelFramework::IModelDataObserver,
                          public IChStripCollection,
                          public DCAChList::IDataChangeCallback {
public:
    // The strips of one bank on one console model.
    struct FaderBankChStripInfo {
        const TAVRIN::TavrinChInfo* strips;
        unsigned int num;
    };
    // The byte of the bank's own writes of the selected channel.
    static constexpr unsigned char OWN_WRITE_TAG = 17;

    // records: one per model index (0 ZQ-RACK, 1 ZQ8 or none, 2 ZQ6, 3 ZQ4).
    AbstractFaderBank(KindOfFaderBank kind, const FaderBankChStripInfo* records, unsigned int recordNum,
                      bool deferStripList);
    ~AbstractFaderBank() override;

    unsigned int dataChanged(const ModelFramework::IModelData& data, unsigned int reason) override;
    TAVRIN::TavrinChInfo getChInfo(unsigned int strip) override;
    bool isRollOut(unsigned int) override { return false; }
    unsigned int getChStripNum() const override;
    unsigned int constractStripChList() override;
    virtual bool exchangeLRChannel(TAVRIN::TavrinChInfo channel);
    virtual unsigned int setSendsOnFaderTargetBus(int bus);
    unsigned int setFaderBankMode(KindOfFaderBank kind) override;
    KindOfFaderBank getFaderBankMode() override;
    unsigned int setModelDataCollection(ModelFramework::IModelDataCollection* model) override;
    virtual unsigned int modelValueChanged(unsigned int, const ModelFramework::IModelData&) { return 0; }
    unsigned int notifyDataChange() override;
    virtual const FaderBankChStripInfo* getFaderBankChStripInfo() const;
    virtual TAVRIN::TavrinChInfo getChStripInfo(unsigned int strip) const;

    static unsigned int getProductTypeIndex();
    static unsigned int exchangeFaderBank(KindOfFaderBank kind) { return FaderBank::exchangeFaderBank(kind); }
    static KindOfFaderBank exchangeBankSelect(unsigned int value) { return FaderBank::exchangeBankSelect(value); }

    TAVRIN::TavrinChInfo getCurrentSelectedCh() const;
    bool getMemorizeFaderSel();
    TAVRIN::TavrinChInfo getBankSelCh(KindOfFaderBank kind);
    unsigned int setBankSelCh(const JVariant& value, KindOfFaderBank kind);
    TAVRIN::TavrinChInfo getCurrentSelectedChOnFaderBank();
    unsigned int getSendsOnFaderTargetBus() const;
    KindOfFaderBank kind() const { return m_kind; }

protected:
    bool exchangeLRChLibrary(const TAVRIN::TavrinChInfo& channel, std::vector<TAVRIN::TavrinChInfo>& list) const;
    // The last strip shows the target bus's channel.
    static void setStereoChForOverView(int bus, std::vector<TAVRIN::TavrinChInfo>& list);
    unsigned int beginMutex() { return DCAChList::getInstance().beginMutex(); }
    unsigned int endMutex() { return DCAChList::getInstance().endMutex(); }

    std::vector<TAVRIN::TavrinChInfo> m_stripChList;

private:
    AbstractFaderBank(const AbstractFaderBank&) = delete;
    AbstractFaderBank& operator=(const AbstractFaderBank&) = delete;

    ModelFramework::IModelData* bind(const char* text, const char* failure);
    void tellViews(bool update);

    KindOfFaderBank m_kind;
    MMSFUNC::FieldCollectionForZQ m_fieldCollection;
    ILinkControl* m_pLinkControl;
    ModelFramework::IModelDataCollection* m_pModelDataCollection;
    ModelFramework::IModelData* m_pSelectedBank;
    ModelFramework::IModelData* m_pSelectedCh;
    ModelFramework::IModelData* m_pTargetBus;
    MMSFUNC::MMSAddress m_bankSelChAddress;
    MMSFUNC::MMSAddress m_memorizeSelAddress;
    const FaderBankChStripInfo* m_pStripInfo;
    unsigned int m_stripInfoNum;
};

} // namespace FaderBank

#endif
