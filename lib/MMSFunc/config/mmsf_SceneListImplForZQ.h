// The ZQ family's scene banks: bank A (0) and B (1), numbers "A00" to "B99",
// the status parameters of the SceneList and SceneStatus fields (bank as
// channel 0, scene as channel 1) and the fade settings of every scene.
#ifndef MMSFUNC_CONFIG_MMSF_SCENELISTIMPLFORZQ_H
#define MMSFUNC_CONFIG_MMSF_SCENELISTIMPLFORZQ_H

#include "MMSFunc/mmsf_ISceneListImpl.h"
#include "MMSFunc/mmsf_MMSAddress.h"

namespace MMSFUNC {

class SceneListImplForZQ : public ISceneListImpl {
public:
    SceneListImplForZQ();
    ~SceneListImplForZQ() override;

    // "BankA" (first ten characters) is 0, any other name 1.
    unsigned int initializeBank(unsigned int* bank, const char* name) const override;
    unsigned int initializeAddressFileName(MMSAddress& a, unsigned int bank, FieldCollection& c) const override;
    unsigned int initializeAddressDataType(MMSAddress& a, unsigned int bank, FieldCollection& c) const override;
    unsigned int initializeAddressProtect(MMSAddress& a, unsigned int bank, FieldCollection& c) const override;
    unsigned int initializeAddressTitle(MMSAddress& a, unsigned int bank, FieldCollection& c) const override;
    unsigned int initializeAddressComment(MMSAddress& a, unsigned int bank, FieldCollection& c) const override;
    unsigned int initializeAddressYear(MMSAddress& a, unsigned int bank, FieldCollection& c) const override;
    unsigned int initializeAddressMonth(MMSAddress& a, unsigned int bank, FieldCollection& c) const override;
    unsigned int initializeAddressDay(MMSAddress& a, unsigned int bank, FieldCollection& c) const override;
    unsigned int initializeAddressHour(MMSAddress& a, unsigned int bank, FieldCollection& c) const override;
    unsigned int initializeAddressMinute(MMSAddress& a, unsigned int bank, FieldCollection& c) const override;
    unsigned int initializeAddressSecond(MMSAddress& a, unsigned int bank, FieldCollection& c) const override;
    unsigned int initializeAddresses(unsigned int bank, FieldCollection& collection) override;
    // At most two digits after the bank letter; 0x80000000 for "".
    unsigned int cnvNumber2Index(const std::string& number) const override;
    // "%c%02d" with 'A' + bank.
    std::string cnvIndex2Number(unsigned int index, unsigned int bank) const override;
    // Publishes every scene's fade time and fade switch (0 for a free slot
    // and for a scene whose value cannot be read).
    unsigned int refreshSceneStatus(unsigned int count, const std::vector<SceneItem*>& items) override;

private:
    static unsigned int point(MMSAddress& a, FieldCollection& c, unsigned int field, const char* text,
                              unsigned int bank);

    MMSAddress m_FadeTimeAddress;
    MMSAddress m_FadeOnAddress;
};

} // namespace MMSFUNC

#endif
