// The options each operation confirmation needs to open: shared by the
// confirmations' gallery and the editor's gallery of every registered view.
#pragma once

#include <QMap>
#include <QString>
#include <QVariant>

#include "TavrinCore/TavrinChInfo.h"

namespace optest {

// Picks the options by the view's registered name, one branch for each view that is given some. A
// name without a branch, such as View_ConfirmQuickConfig, gets an empty map, so a caller can pass
// it on without a special case. Keys are matched exactly, and their spelling differs between views
// ("_MMSAddress", "_MmsAddress", "_ModelAdrs"), so they must not be made uniform here alone.
inline QMap<QString, QVariant> operationOptionsFor(const QString& view)
{
    using TAVRIN::TavrinChInfo;
    QMap<QString, QVariant> o;
    if (view == "View_ConfirmChangePatchSelect") {
        o.insert("_ConfirmMode", "ChangeInputSelect");
        o.insert("_MMSAddress", "/Mixing/InputChannel:0/Patch:0/Select:0");
        // The u suffix makes the QVariant hold an unsigned int; a plain 1 would be stored as int,
        // which a check of the variant's type tells apart.
        o.insert("_SetValue", 1u);
        o.insert("_Message", "INPUT -> USB");
    } else if (view == "View_ConfirmCompOneKnob") {
        o.insert("_ModelAdrs", "/Mixing/InputChannel:0/Comp:0/Bank:0/OneKnob:0/On:0");
    } else if (view == "View_ConfirmEQOneKnob") {
        o.insert("_MmsAddress", "/Mixing/InputChannel:0/PEQ:0/Bank:0/OneKnob:0/Mode:0");
        o.insert("_Value", "Vocal");
    } else if (view == "View_ConfirmGEQLinkOn") {
        // A QVariant map cannot take the channel object as it is here, so it travels in the form
        // toData() gives; the default channel setting below does the same.
        o.insert("_ChInfoData", TavrinChInfo(TavrinChInfo::CHCAT_AUX, 4, false).toData());
    } else if (view == "View_ConfirmCustomFaderBank") {
        o.insert("_ConfirmMode", 1u);
        o.insert("_FaderTop", 5u);
        o.insert("_FaderEnd", 9u);
    } else if (view == "View_ConfirmFaderCalibration") {
        o.insert("_ConfirmType", "CalibStart");
    } else if (view == "View_ConfirmInitializeMemory") {
        o.insert("_InitMemoryType", "CurrentMemory");
    } else if (view == "View_ConfirmInput") {
        o.insert("_StartCh", 8u);
        o.insert("_ChNumber", 8u);
        o.insert("_Select", 1u);
    } else if (view == "View_ConfirmResetAllPortTrim") {
        o.insert("_PortType", "Output");
        o.insert("_PortNum", 4u);
    } else if (view == "View_ConfirmReturnDefaultChSetting") {
        o.insert("_ViewName", "View_SelChGate");
        o.insert("_ChInfoData", TavrinChInfo(TavrinChInfo::CHCAT_INPUT, 0, false).toData());
        o.insert("_CopyType", 6u);
    } else if (view == "View_ConfirmWarning") {
        o.insert("_Message", "Power Supply Fan has Malfunctioned!");
        o.insert("_Level", 2u);
    } else if (view == "View_ConfirmUpdateFirmware") {
        // The line break makes this a two-line message, shown together with the "Wide" size.
        o.insert("_Message", "Update Failed.\nPlease Retry.");
        o.insert("_Size", "Wide");
    } else if (view == "View_ConfirmVBusOnOff") {
        o.insert("_USBConnectorName", "_Other");
    } else if (view == "View_ConfirmNetwork") {
        o.insert("_ConfirmMode", "ChangeDHCP");
    } else if (view == "View_ConfirmRecorder") {
        o.insert("_Mode", "confirmDeleteFile");
        o.insert("_FileName", "Live at the hall, second set.wav");
    }
    return o;
}

}  // namespace optest
