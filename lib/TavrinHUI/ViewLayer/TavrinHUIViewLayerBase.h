// The one view of the hardware panel ("baseLayer"): it divides the surface
// into the sections the console model has, follows the selected fader
// bank, shows the channel-strip section of the current bank or GEQ on
// fader in its place, and routes the sends-on-fader target, the mute
// masters and power save to the sections that use them.
#ifndef TAVRINHUI_VIEWLAYER_TAVRINHUIVIEWLAYERBASE_H
#define TAVRINHUI_VIEWLAYER_TAVRINHUIVIEWLAYERBASE_H

#include "FaderBank/faderbank_DCAChList.h"
#include "TavrinHUI/HUIViewSection/IHUIViewSection.h"
#include "TavrinHUI/HUIViewSection/TavrinGEQBandInfo.h"
#include "TavrinHUI/ViewLayer/TavrinHUILayerSectionOps.h"
#include "UI/HUISystem/hui_HUIView.h"

#include <map>
#include <vector>

namespace TAVRIN {

class TavrinChStripCollection;
class TavrinHUITapTempo;

class TavrinHUIViewLayerBase : public HUISYSTEM::HUIView, public FaderBank::DCAChList::IFaderBankChangedCallback {
public:
    static constexpr unsigned int kNoBank = 6;
    static constexpr unsigned int kTimerPeriodMs = 30;
    static constexpr unsigned int kMuteMasters = 6;
    enum : unsigned int { SLOT_SENDS_TARGET = 0, SLOT_MUTE_MASTER_1 = 1, SLOT_GEQ_TARGET = 7 };

    TavrinHUIViewLayerBase(HUISYSTEM::ViewInfo& info, HUISYSTEM::HUIObject* parent);
    ~TavrinHUIViewLayerBase() override;

    bool evaluateParameterAddress(const HUISYSTEM::HUIObject& requester, HUISYSTEM::HUIString& address) const override;
    unsigned int update(bool reread, bool recursive) override;
    unsigned int modelValueChanged(unsigned int slot, const ModelFramework::IModelData& data) override;
    unsigned int onTimer(unsigned int timerId, unsigned int count) override;
    unsigned int eventOpen(const HUISYSTEM::HUIOptions& options) override;
    unsigned int eventRefresh() override;
    unsigned int eventNotification(const HUISYSTEM::HUIOptions& informations) override;
    unsigned int faderMoved(const HUISYSTEM::HUIFader& fader, bool& cancel) override;
    unsigned int faderBankChanged(FaderBank::KindOfFaderBank kind) override;

    unsigned int setPowerSave(bool on);
    unsigned int updateSendsOnFader();

    // The model's sections; a kind the model has no strips for answers null.
    unsigned int stripCount() const { return m_StripCount; }
    TavrinChStripCollection* stripCollection() const { return m_pCollection; }
    TavrinHUITapTempo* tapTempo() const { return m_pTapTempo; }
    IHUIViewSection* stripSection(unsigned int kind) const;
    IHUIViewSection* section(TavrinHUILayerSection role) const { return m_Sections[role]; }
    unsigned int muteMasterMask() const { return m_MuteMasterMask; }
    unsigned int currentBank() const { return m_CurrentBank; }
    unsigned int previousBank() const { return m_PreviousBank; }
    bool bankChangePending() const { return m_BankChangePending; }
    bool sendsOnFaderActive() const { return m_SendsOnFader; }
    unsigned int sendsOnFaderBus() const { return m_SendsBus; }
    unsigned int geqTarget() const { return m_GEQTarget; }
    // A bus of 1 to 16 puts the strips into sends on fader; 0 and 17 and
    // above leave them normal (the value is still passed on).
    static bool isSendsOnFaderBus(unsigned int bus) { return bus >= 1 && bus <= 16; }

private:
    TavrinHUIViewLayerBase(const TavrinHUIViewLayerBase&) = delete;
    TavrinHUIViewLayerBase& operator=(const TavrinHUIViewLayerBase&) = delete;

    void buildStripSections();
    void buildOtherSections();
    void bindSlots();
    unsigned int recomputeMuteMask();
    void muteMaskToSections(bool allStripKinds);
    void sendsModeToSections(bool stripSection);
    void initializeStripSection(FaderBank::KindOfFaderBank kind);
    void showStripSection(unsigned int kind, bool show);
    void showGEQOnFader(bool show);

    unsigned int m_MuteMasterMask;
    TavrinChStripCollection* m_pCollection;
    std::map<FaderBank::KindOfFaderBank, IHUIViewSection*> m_StripSections;
    IHUIViewSection* m_Sections[kLayerSectionRoles];
    // The sections other than the strip sections in creation order: they
    // are attached, initialised, finalised and deleted in it.
    std::vector<TavrinHUILayerSection> m_Order;
    bool m_BankChangePending;
    unsigned int m_CurrentBank;
    unsigned int m_PreviousBank;
    bool m_SendsOnFader;
    unsigned int m_SendsBus;
    unsigned int m_GEQTarget;
    TavrinHUITapTempo* m_pTapTempo;
    unsigned int m_StripCount;
    bool m_CallbackRegistered;
};

}  // namespace TAVRIN

#endif
