// GEQ on fader: the fader strips carry the bands of one graphic EQ (AUX 1
// to 8, STEREO L or R) from a start band up, and the channel-name displays
// show a pop-up naming the GEQ. The band strips do the per-strip work; the
// section lays the bands onto them, pages with the start band and locks the
// faders while the bus has no band left to spend.
#ifndef TAVRINHUI_HUIVIEWSECTION_TAVRINHUIVIEWSECTIONGEQONFADER_H
#define TAVRINHUI_HUIVIEWSECTION_TAVRINHUIVIEWSECTIONGEQONFADER_H

#include "MMSFunc/config/mmsf_FieldCollectionForZQ.h"
#include "TavrinCore/TavrinChInfo.h"
#include "TavrinHUI/HUIViewSection/TavrinHUIViewSectionBase.h"
#include "TavrinHUI/HUIViewSection/TavrinGEQBandInfo.h"
#include "TavrinHUI/HUIViewSection/TavrinHUIDisplayViewParts.h"
#include "TavrinHUI/HUIViewSection/TavrinHUIGEQBand.h"
#include "TavrinMMS/TavrinMMSLinkControl.h"
#include "UI/HUIEntity/HUIDisplay.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace TAVRIN {

// Plays three roles through its bases: a view section driven by model changes and timers, an
// observer told when display parts move, and a listener told about events on the band strips. Its
// unique_ptr members make it non-copyable, which also keeps two sections from holding the same raw
// band pointers.
class TavrinHUIViewSectionGEQOnFader : public TavrinHUIViewSectionBase,
                                       public HUISYSTEM::ITavrinHUIDisplayUpdateObserver,
                                       public ITavrinHUIGEQBandEventListener {
public:
    // Four displays of eight strips give the 32 strip positions that firstDisplay() counts back
    // from, so these two constants and the literal 32 there have to change together.
    static const unsigned int kDisplays = 4;
    static const unsigned int kStripsPerBoard = 8;
    // Matches the ten buses that have a graphic EQ here: AUX 1 to 8 plus STEREO L and R.
    static const unsigned int kLastChannel = 10;
    // Slot numbers tell bound parameters apart when a change arrives in modelValueChanged(), so
    // two parameters bound on this section must not share a value.
    static const unsigned int kBrightnessSlot = 1;
    static const unsigned int kStartBandSlot = 2;
    static const unsigned int kGEQOnSlot = 4;
    static const unsigned char kTextEntity = 220;
    static const unsigned char kSeparatorEntity = 221;

    explicit TavrinHUIViewSectionGEQOnFader(unsigned int strips);
    ~TavrinHUIViewSectionGEQOnFader() override;

    unsigned int initialize() override;
    unsigned int finalize() override;
    unsigned int update(bool redraw, bool treeWide) override;
    unsigned int modelValueChanged(unsigned int slot, const ModelFramework::IModelData& data) override;
    unsigned int onTimer(unsigned int timerId, unsigned int count) override;
    // Overriding one overload hides the base class's other functions of that name, which is why
    // the using-declaration that follows has to stay.
    unsigned int dataChanged(const ModelFramework::IModelDataCollection& collection, const unsigned int* address,
                             size_t count, unsigned int kind) override;
    using HUISYSTEM::HUIObject::dataChanged;

    unsigned int elementsMoved(HUISYSTEM::TavrinHUIDisplayViewParts* part) override;
    unsigned int notifyNominalFunction(const TavrinGEQBandInfo* band) override;
    unsigned int geinChanged() override;

    unsigned int setTargetChannel(unsigned int target);
    unsigned int updateAllBand(bool redraw);
    unsigned int updateFaderLockStatus();
    unsigned int showGEQOnFaderPopup();
    unsigned int setupAllBandGainObserver();
    unsigned int stopAllBandGainObserver();

    // These helpers are static and take just the target number, so a channel, pop-up text or
    // parameter address can be worked out without a section and regardless of the current target.
    static TavrinChInfo toChInfo(unsigned int target);
    static std::string createGEQOnFaderPopupString(unsigned int target);
    static std::string startBandAddress(unsigned int target);
    static std::string geqOnAddress(unsigned int target);
    // "PNFD8_" + (board + 1) + word + (strip + 1).
    static std::string createSelElementName(unsigned int board, unsigned int strip);
    // Board and strip count from zero while the panel names count from one: in the pattern above,
    // board 1 and strip 2 give "PNFD8_2", the word, then "3".
    static std::string createCueElementName(unsigned int board, unsigned int strip);
    static std::string createMeterElementName(unsigned int board, unsigned int strip);
    static std::string createOnElementName(unsigned int board, unsigned int strip);
    static std::string createChColorElementName(unsigned int board, unsigned int strip);
    static std::string createFaderElementName(unsigned int board, unsigned int strip);

    unsigned int targetChannel() const { return m_Target; }
    unsigned int topBand() const { return m_TopBand; }
    unsigned int bandStripCount() const { return m_BandStrips; }
    // A smaller panel uses the displays at the high end: 32 strips start at display 0, 16 at
    // display 2 and 8 at display 3. The subtraction is unsigned, so the strip count must not
    // exceed 32.
    unsigned int firstDisplay() const { return (32 - m_Strips) / kStripsPerBoard; }
    bool geqOn() const { return m_GEQOn; }
    bool faderLocked() const { return m_FaderLock; }
    unsigned int availableBands() const { return m_AvailableBands; }
    TavrinHUIGEQBand* band(unsigned int strip) const;
    // The modulo folds any index into the array, so 5 reaches display 1 rather than running past
    // the end. The reference can be used only once that element's pointer has been filled.
    HUISYSTEM::TavrinHUIDisplayViewParts& textPart(unsigned int display) { return *m_TextParts[display % kDisplays]; }
    HUISYSTEM::HUIDisplay& display(unsigned int index) { return *m_Displays[index % kDisplays]; }

private:
    unsigned int createBandCollection();
    unsigned int createBandInfo();
    unsigned int createBand();
    unsigned int createDummyBandInfo();
    unsigned int initializeEntities();
    unsigned int initializeChannelName();
    void setupDisplayParts(unsigned int display);
    unsigned int setupBrightnessBankObserver();
    unsigned int setupAllChNameBrightnessObserver();
    unsigned int setupStartBandObserver(unsigned int target);
    unsigned int setupGEQStatusObserver(unsigned int target);
    unsigned int getTopBandID();
    // The band containers hold raw pointers, so erasing or clearing an entry frees nothing by
    // itself; objects have to be deleted before their entries go.
    void deleteBandInfo();
    void deleteBandCollection();
    void deleteBand();
    void deleteDummyBandInfo();
    void placeholderOn(unsigned int strip, bool redraw);

    unsigned int m_Target;
    std::map<unsigned int, TavrinGEQBandCollection*> m_Collections;
    // Members are initialised in declaration order whatever order a constructor lists them in. A
    // count worked out from the strip total during initialisation therefore relies on this one
    // standing before the two that follow.
    unsigned int m_Strips;
    unsigned int m_BandStrips;
    unsigned int m_ExtraStrips;
    std::map<unsigned int, TavrinHUIGEQBand*> m_Bands;
    std::vector<TavrinGEQBandInfo*> m_DummyBands;
    unsigned int m_TopBand;
    bool m_GEQOn;
    bool m_FaderLock;
    unsigned int m_AvailableBands;
    bool m_GainObserved;
    unsigned int m_GainNode[16];
    // Members are destroyed in reverse order, so the separator and text parts go before the
    // displays. Keep the displays declared first, or parts would outlive the display they belong
    // to.
    std::unique_ptr<HUISYSTEM::HUIDisplay> m_Displays[kDisplays];
    std::unique_ptr<HUISYSTEM::TavrinHUIDisplayViewParts> m_TextParts[kDisplays];
    std::unique_ptr<HUISYSTEM::TavrinHUIDisplayViewParts> m_SeparatorParts[kDisplays];
    MMSFUNC::FieldCollectionForZQ m_Fields;
    std::unique_ptr<TavrinMMSLinkControl> m_pLinkControl;
};

}  // namespace TAVRIN

#endif
