// A strip's 75-pixel column of its board's channel-name display: port name,
// phantom-power mark, gate and compressor marks, channel name, roll-out line
// and the short ID or level line, each a display part bound to the channel.
#ifndef TAVRINHUI_HUIVIEWSECTION_TAVRINHUICHNAMENORMALDISPLAY_H
#define TAVRINHUI_HUIVIEWSECTION_TAVRINHUICHNAMENORMALDISPLAY_H

#include "FaderBank/faderbank_KindOfFaderBank.h"
#include "TavrinCore/TavrinChInfo.h"
#include "TavrinHUI/HUIViewSection/TavrinHUIDisplayViewParts.h"
#include "TavrinHUI/HUIViewSection/TavrinHUIMeterSource.h"
#include "miniLCD/DrawAPI/dis_api.h"

#include <string>

namespace TAVRIN {

// The display pointer is borrowed and not deleted here. The parts are members, and references to
// this object are handed to them and to the model collection as observers.
class TavrinHUIChNameNormalDisplay : public HUISYSTEM::HUIObject,
                                     public HUISYSTEM::ITavrinHUIDisplayViewTimerObserver,
                                     public HUISYSTEM::ITavrinHUIDisplayMakeStringObserver,
                                     public HUISYSTEM::ITavrinHUIDisplayUpdateObserver,
                                     public HUISYSTEM::ITavrinHUIDisplayEventCallBack {
public:
    typedef HUISYSTEM::TavrinHUIDisplayViewParts Parts;
    // Output ports searched by makePortName: indices 0 to 15, printed as O01 to O16.
    static const unsigned int kOmniOutputs = 16;
    // Interval handed to the level part's timer, after which the ID returns.
    static const unsigned int kLevelShownMs = 1000;

    TavrinHUIChNameNormalDisplay();
    ~TavrinHUIChNameNormalDisplay() override;

    // Returns a failure code for a null display. A later call sets the parts up again without
    // registering the node observer twice.
    unsigned int initialize(HUISYSTEM::HUIDisplay* display, unsigned int unused, unsigned char entityBase,
                            unsigned short x, unsigned short y, const TavrinChInfo& ch);
    unsigned int finalize();
    unsigned int setChInfo(const TavrinChInfo& ch, bool rollOut, bool fading);
    // A target of 0 stands for normal mode. The numbering of the others is the one
    // TavrinHUIChStrip::elementSuffix decodes.
    unsigned int setSendsOnFaderMode(bool on, unsigned int target);
    // Stored only: the display draws the same in every bank.
    unsigned int setFaderBankSelect(FaderBank::KindOfFaderBank kind)
    {
        m_FaderBank = kind;
        return 0;
    }
    FaderBank::KindOfFaderBank faderBankSelect() const { return m_FaderBank; }
    unsigned int viewRollOutDrawing(bool on);
    // Gate and compressor marks: filled while their meter shows gain
    // reduction.
    unsigned int viewMeter();
    static const unsigned int kGateMeterPoint = 15;
    static const unsigned int kCompMeterPoint = 20;

    unsigned int update(bool first, bool second) override;
    unsigned int modelValueChanged(unsigned int slot, const ModelFramework::IModelData& data) override;
    unsigned int dataChanged(const ModelFramework::IModelDataCollection& collection, const unsigned int* address,
                             size_t count, unsigned int kind) override;
    unsigned int onTimerDisplayView() override;
    unsigned int makeStrings(char* buffer, unsigned int size, const char* source) override;
    // Required by the interface; this form writes nothing.
    unsigned int makeStrings(char*, unsigned int, unsigned int) override { return 0; }
    unsigned int elementsMoved(Parts* part) override;
    unsigned int modelValueChangedView(Parts* part, JVariant value) override;

    // Texts and addresses of a channel on this console model.
    std::string makePortName(const TavrinChInfo& ch) const;
    std::string createInputPatchAddress(const TavrinChInfo& ch) const;
    // Empty when the channel has no reachable head amp; callers then bind a dummy address.
    std::string createPhantomAddress(const TavrinChInfo& ch) const;
    std::string levelAddress(const TavrinChInfo& ch, bool fading) const;
    std::string elementSuffix(int element, bool sends) const;
    static std::string shortId(const TavrinChInfo& ch);
    static bool isOutPutCh(const TavrinChInfo& ch);

    bool rollOutShown() const { return m_RollOutShown; }
    // True while the unfilled mark is installed, that is, while no gain reduction is reported.
    bool gateMarkPlain() const { return m_GateMark.plain; }
    bool compMarkPlain() const { return m_CompMark.plain; }
    const TavrinHUIMeterSource& gateMeter() const { return m_GateMark.source; }
    Parts& portNamePart() { return m_PortName; }
    Parts& phantomPart() { return m_Phantom; }
    Parts& gatePart() { return m_Gate; }
    Parts& compPart() { return m_Comp; }
    Parts& namePart() { return m_Name; }
    Parts& rollOutPart() { return m_RollOut; }
    Parts& levelPart() { return m_Level; }

private:
    void setUpPart(Parts& part, unsigned char entity, short x, short y, unsigned short w, unsigned short h,
                   unsigned char font, MINILCD::XALIGNMODE xAlign, MINILCD::YALIGNMODE yAlign, bool flag2,
                   short offsetX);
    void displayPortName();
    void displayChID();
    void showRollOutLine(bool on);
    void setLevelColour();
    void setChVolumeInfo(const TavrinChInfo& ch, bool fading);
    bool isSendLevel() const;
    unsigned int patchSelect(const TavrinChInfo& ch) const;
    // found may be null; pass it where an unreadable parameter must not be mistaken for the value
    // 0.
    unsigned int readNumber(const std::string& address, bool* found = nullptr) const;
    unsigned int inputIndex(const TavrinChInfo& ch) const;
    void bindChannel(const TavrinChInfo& ch);
    // One gain-reduction mark: where its meter is read and what it shows.
    struct ReductionMark {
        TavrinHUIMeterSource source;
        // Reading of the previous viewMeter call; kNoData until a meter has delivered something.
        unsigned char last = TavrinHUIMeterSource::kNoData;
        // Must describe the bitmap installed as state 1. The swap logic compares against it, so a
        // state changed elsewhere would leave the wrong mark in place.
        bool plain = true;
        // Set when the channel changes, so one comparison takes place even with an unchanged
        // reading.
        bool refresh = false;
    };
    void setMeters(const TavrinChInfo& ch);
    void viewReductionMark(ReductionMark& mark, Parts& part, const T_BITMAP& plainMark, const T_BITMAP& filledMark);

    bool m_SendsOnFader;
    unsigned int m_SendsTarget;
    HUISYSTEM::HUIDisplay* m_pDisplay;
    unsigned short m_X;
    unsigned short m_Y;
    Parts m_PortName;
    Parts m_Phantom;
    Parts m_Gate;
    Parts m_Comp;
    Parts m_Name;
    Parts m_RollOut;
    Parts m_Level;
    // Channel the callbacks draw for. setChInfo replaces it; initialize does not.
    TavrinChInfo m_ChInfo;
    // Built-in inputs of this model: 24, 16 or 32. It is used as a divisor, so it must not be 0.
    int m_LocalInputCount;
    // Numeric form of the output patch node, needed again to unregister; it must stay unchanged
    // while m_NodeObserved is true.
    unsigned int m_OutputPatchNode[16];
    bool m_NodeObserved;
    // State of the roll-out line as last requested; update repaints the line from it.
    bool m_RollOutShown;
    // Fade state passed to the last setChInfo, which tells displayChID to leave the level visible.
    bool m_FadingOn;
    FaderBank::KindOfFaderBank m_FaderBank = FaderBank::Input1;
    ReductionMark m_GateMark;
    ReductionMark m_CompMark;
};

}  // namespace TAVRIN

#endif
