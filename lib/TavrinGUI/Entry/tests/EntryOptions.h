// The options each entry pop-up needs to open: shared by the pop-ups' own
// gallery and the editor's gallery of every registered view.
#pragma once

#include <QMap>
#include <QString>
#include <QVariant>

#include "MMSFunc/mmsf_ListItemHandle.h"
#include "TavrinCore/TavrinChInfo.h"
#include "TavrinCore/TavrinChInfoMetaType.h"
#include "TavrinGUI/Scene/ListItemHandleMetaType.h"

namespace entrytest {

// A name without a branch gets an empty map, which suits a pop-up that opens without options, such
// as View_KeyboardUnitname. Value types differ by view: "_Mode" is a number, a text or a bool.
inline QMap<QString, QVariant> optionsFor(const QString& view)
{
    using TAVRIN::TavrinChInfo;
    // Each on a channel that has the parameter it edits.
    const unsigned int channel = TavrinChInfo(TavrinChInfo::CHCAT_INPUT, 0, false).toData();
    const unsigned int output = TavrinChInfo(TavrinChInfo::CHCAT_AUX, 0, false).toData();
    const unsigned int stereoIn = TavrinChInfo(TavrinChInfo::CHCAT_ST_IN, 0, false).toData();
    QMap<QString, QVariant> o;
    if (view == "View_KeyboardAuthorization") {
        // An account without a stored password completes this pop-up while it opens. To see it on
        // screen, the caller must first store one for account 2.
        o.insert("_UserAccountIndex", 2u);
        o.insert("_Mode", 3u);
    } else if (view == "View_KeyboardUserPassword" || view == "View_KeyboardUserNameComment") {
        o.insert("_UserAccountIndex", 2u);
    } else if (view == "View_KeyboardInputGain") {
        o.insert("_ChInfo", channel);
    } else if (view == "View_KeyboardOutGain") {
        o.insert("_ChInfo", output);
    } else if (view == "View_KeyboardPFLTrim") {
        // Here the address names the edited parameter directly, whereas the gain pop-ups get a
        // channel packed by toData().
        o.insert("_MMSAddress", "/Setup/Cue:0/Output:0/Trim:0");
    } else if (view == "View_KeyboardRTAOffset") {
        o.insert("_MMSAddress", "/ConsoleSetup/Preference:0/RTA:0/Offset:0");
    } else if (view == "View_KeyboardAutoMixerWeight") {
        o.insert("_MMSAddress", "/Mixing/InputChannel:0/AutoMixer:0/Weight:0");
    } else if (view == "View_KeyboardDelayTime") {
        o.insert("_Unit", "ms");
        // The address and "_ChInfo" have to name the same channel, here the first stereo input.
        o.insert("_MMSAddress", "/Mixing/StInChannel:0/Delay:0/Time:0");
        o.insert("_ChInfo", stereoIn);
    } else if (view == "View_SelChFx") {
        o.insert("_FxKind", 0);
    } else if (view == "View_FxSelectType") {
        o.insert("_FxKind", 0);
        o.insert("_FxId", 0u);
        // This view gets the channel as a TavrinChInfo value rather than the packed number used
        // above, so the type must be known to QVariant.
        o.insert("_ChInfo", QVariant::fromValue(TavrinChInfo(TavrinChInfo::CHCAT_FX_RTN, 0, false)));
    } else if (view == "View_KeyboardNetwork") {
        o.insert("_ViewName", "View_SettingNetwork");
        o.insert("_IPAddress", "192.168.0.2");
        o.insert("_SubnetMask", "255.255.255.0");
        o.insert("_GatewayAddress", "192.168.0.1");
    } else if (view == "View_KeyboardLibrary") {
        o.insert("_Mode", "storeAs");
        o.insert("_ChType", 0u);
        o.insert("_Category", 1u);
    } else if (view == "View_KeyboardScene") {
        // A bool here, unlike the text modes of the library and save/load pop-ups.
        o.insert("_Mode", true);
        o.insert("_Bank", 0);
        o.insert("_Number", "A01");
        o.insert("_Title", "Opening");
    } else if (view == "View_KeyboardRecorder") {
        o.insert("_EditMode", "rename");
        o.insert("_FileName", "take1.wav");
    } else if (view == "View_KeyboardSaveLoad") {
        o.insert("_Mode", "saveas");
    }
    return o;
}

}  // namespace entrytest
