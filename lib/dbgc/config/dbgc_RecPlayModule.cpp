#include <stdio.h>
#include <string.h>

#include <memory>
#include <string>

#include "RecPlay/Core/ExclusiveRecPlayHost.h"
#include "RecPlay/Core/IRecPlayData.h"
#include "RecPlay/Core/IRecPlayHost.h"
#include "RecPlay/Core/TavrinRecPlayFacade.h"
#include "TMS/AbstractMessage.h"
#include "WMSG/WarningRequest.h"
#include "dbgc/config/dbgc_DebugModules.h"
#include "dbgc/dbgc_stdapi.h"
#include "jlib/JVariant.h"
#include "jlib/jlib_log.h"
#include "jlib/jlib_makeVersion.h"

namespace DBGC {

namespace {
const unsigned int kRecFail = 0x80000000u;

const char* const kRecPlayHelp[] = {
    "format xxx          : \n",
    "set_volume_name xxx : \n",
    "get_volume_name     : \n",
    "get_storage_info    : \n",
    "\n",
    "ls|get_file_list    : \n",
    "mkdir XXX           : XXX = long_file_name\n",
    "rm xxx              : xxx = short_file_name\n",
    "rmdir xxx           : xxx = short_name\n",
    "rename XXX YYY      : XXX, YYY = long file name\n",
    "rename_dir XXX YYY  : XXX, YYY = long file name\n",
    "\n",
    "play xxx 0|1        : xxx = short_file_name, 0|1=playFlag\n",
    "play                : start pause file\n",
    "pause               : \n",
    "stop                : \n",
    "pos xxx             : xxx = msec\n",
    "rec                 : \n",
    "userflag xxx flag  : xxx = short_name, flag=uint32_t",
    "\n",
    "get_pcm_info xxx    : xxx = short_file_name\n",
    "get_mp3_info xxx    : xxx = short_file_name\n",
    "\n",
    "cd|set_dir xxx      : xxx = short_file_name\n",
    "\n",
    "to_ios xxx          : xxx = send_data\n",
    "\n",
    "version             : (print version)\n",
    "get_firm_version    : (send get_request)\n",
    "get_max_packet_len  : \n",
    "set_mode (mode)     : mode: diag | idle\n",
    "get_mfi_version     : \n",
    "set_vbus (onoff)    : onoff: 0 | 1\n",
    "get_failure_flag    : \n",
    "clear_failure_flag  : \n",
    "\n",
    "firmupdate          : \n",
    "msg_update_start    : \n",
    "msg_update (per)    : per = 0-100\n",
    "msg_update_finish   : \n",
    "dbg_get (cnt)       : cnt : overrun | underrun\n",
    "dbg_measure (cntl) (target) :  cntl: start | stop, target: wr | rd\n",
    "dbg_measure show    : \n",
    "\n",
    "dbgbrk|debug_break  : J_DBGBRK()\n",
    "flush|fflush        : fflush() stdout,stderr\n",
    "help | ?            : This help\n",
    "\n",
};

// The command line as the interpreter reads it.
struct Words {
    explicit Words(const TMS::AbstractMessage& message)
    {
        count = message.data("argc").isValid() ? message.data("argc").toInt32() : 0;
        static const char* const kTexts[] = {"argv0_str", "argv1_str", "argv2_str", "argv3_str"};
        for (int i = 0; i < 4; ++i) {
            const char* t = message.data(kTexts[i]).toString();
            text[i] = t != nullptr ? t : "";
        }
        number1 = message.data("argv1").toUInt32();
        number2 = message.data("argv2").toUInt32();
    }
    bool is(const char* word) const { return text[0] == word; }
    int count;
    std::string text[4];
    unsigned int number1;
    unsigned int number2;
};

unsigned int fails(unsigned int result, const char* line)
{
    if ((result & kRecFail) != 0 && line != nullptr) {
        (void)dbgPrintf("%s", line);
    }
    return result;
}

unsigned int debugCounters(RecPlay::IRecPlayHost& host, RecPlay::IRecPlayData& data, const std::string& which)
{
    const bool over = which == "overrun";
    if (!over && which != "underrun") {
        (void)dbgPrintf("[dbg] invalid parameter\n");
        return kRecFail;
    }
    unsigned int result = over ? host.requestDebugGetOverrunStats() : host.requestDebugGetUnderrunStats();
    if (result != 0) {
        (void)dbgPrintf(over ? "[dbg] requestDebugGetOverrunStats failed\n" : "[dbg] requestDebugGetUnderrunStats failed\n");
        return result;
    }
    unsigned int counts[3] = {};
    result = over ? data.getOverrunStats(counts) : data.getUnderrunStats(counts);
    if (result != 0) {
        (void)dbgPrintf(over ? "[dbg] getOverrunStats failed\n" : "[dbg] getUnderrunStats failed\n");
    } else {
        (void)dbgPrintf(over ? "[dbg] overrun stats : %d - %d - %d\n" : "[dbg] underrun stats : %d - %d - %d\n",
                        static_cast<int>(counts[0]), static_cast<int>(counts[1]), static_cast<int>(counts[2]));
    }
    return result;
}

unsigned int measure(RecPlay::IRecPlayHost& host, const Words& w)
{
    const int target = w.text[2] == "wr" ? 0 : w.text[2] == "rd" ? 1 : -1;
    if (target < 0 || (w.text[1] != "start" && w.text[1] != "stop")) {
        (void)dbgPrintf("[dbg] invalid debug command\n");
        return kRecFail;
    }
    const bool start = w.text[1] == "start";
    const unsigned int result = start ? host.requestDebugStartMeasure(static_cast<unsigned char>(target))
                                      : host.requestDebugStopMeasure(static_cast<unsigned char>(target));
    if (result != 0) {
        (void)dbgPrintf(start ? "[dbg] requestDebugStartMeasure failed\n" : "[dbg] requestDebugStopMeasure failed\n");
    }
    return result;
}

unsigned int showMeasure(RecPlay::IRecPlayData& data)
{
    unsigned char target = 0;
    unsigned char count = 0;
    unsigned int values[4] = {};
    const unsigned int result = data.getMeasureResult(&target, &count, values);
    if (result != 0) {
        (void)dbgPrintf("[dbg] requestDebugGetMeasureResult failed\n");
        return result;
    }
    (void)dbgPrintf("[dbg] measure result [%d:%d] : ", target, count);
    for (unsigned int i = 0; i < count && i < 4; ++i) {
        (void)dbgPrintf("0x%08X ", values[i]);
    }
    (void)dbgPrintf("\n");
    return result;
}

unsigned int interpret(DebugConsole& console, const TMS::AbstractMessage& message)
{
    const std::shared_ptr<RecPlay::IRecPlayHost> owned = TAVRIN::TavrinRecPlayFacade().getHost();
    if (owned == nullptr) {
        return kRecFail;
    }
    RecPlay::IRecPlayHost& host = *owned;
    RecPlay::IRecPlayData* data = host.getRecPlayData();
    RecPlay::ExclusiveRecPlayHost* exclusive = dynamic_cast<RecPlay::ExclusiveRecPlayHost*>(&host);
    const Words w(message);
    if (w.count < 1) {
        return kRecFail;
    }
    if (w.is("help") || w.is("?")) {
        return dbgPrintLines(console, kRecPlayHelp, false);
    }
    const char* name = w.text[1].c_str();
    const bool one = w.count >= 2;
    const bool two = w.count >= 3;
    const RecPlay::TimeInfo noTime = {};
    if (w.is("format") && one) return fails(host.requestFormatUsbStrage(name), "[dbg] requestFormatUsbStrage failed\n");
    if (w.is("set_volume_name") && one) {
        const unsigned int r = fails(host.requestSetUsbStrageVolumeName(name), "[dbg] requestSetUsbStrageVolumeName failed\n");
        if ((r & kRecFail) == 0) (void)dbgPrintf("[dbg] requestSetUsbStrageVolumeName success: %s\n", name);
        return r;
    }
    if (w.is("get_volume_name")) return exclusive != nullptr ? exclusive->requestGetUsbStrageVolumeName() : kRecFail;
    if (w.is("get_storage_info")) return exclusive != nullptr ? exclusive->requestGetUsbStrageInfo() : kRecFail;
    if (w.is("get_file_list") || w.is("ls")) {
        return exclusive != nullptr ? fails(exclusive->requestGetFileList(), "[dbg] requestGetFileList failed\n") : kRecFail;
    }
    if (w.is("mkdir") && one) return host.requestMakeDirectory(name, noTime);
    if (w.is("rm") && one) return host.requestDeleteFile(name);
    if (w.is("rmdir") && one) return host.requestDeleteDirectory(name);
    if (w.is("rename") && two) return host.requestRenameFile(name, w.text[2].c_str());
    if (w.is("rename_dir") && two) return host.requestRenameDirectory(name, w.text[2].c_str());
    if (w.is("play")) {
        const unsigned int r = one ? host.requestPlay(name, two ? w.number2 != 0 : true) : host.requestPlay(nullptr, true);
        return fails(r, "[dbg] requestPlay failed\n");
    }
    if (w.is("pause")) return fails(host.requestPause(), "[dbg] requestPause failed\n");
    if (w.is("stop")) return fails(host.requestStop(), "[dbg] requestStop failed\n");
    if (w.is("pos") && one) {
        const unsigned int r = host.requestChangePosition(w.number1);
        if ((r & kRecFail) != 0) (void)dbgPrintf("[dbg] requestSetPlayPosition %u failed\n", w.number1);
        return r;
    }
    if (w.is("rec")) {
        RecPlay::PcmMetaData pcm = {};
        if (one) pcm.samplingRate = w.number1;
        if (two) pcm.bits = static_cast<uint8_t>(w.number2 & 0xFFu);
        const RecPlay::PcmOptMetaData options;
        return fails(host.requestRecPcm("a.wav", pcm, options, noTime), "[dbg] requestRecPcm failed\n");
    }
    if (w.is("userflag") && two) return fails(host.setUserFlag(name, w.number2), "[dbg] setUserFlag failed\n");
    if ((w.is("get_pcm_info") || w.is("get_mp3_info")) && one) {
        if (exclusive == nullptr) return kRecFail;
        const unsigned int r = w.is("get_pcm_info") ? exclusive->requestGetPcmMetaData(name)
                                                    : exclusive->requestGetMp3MetaData(name);
        if ((r & kRecFail) != 0) (void)dbgPrintf("[dbg] requestGetPcmMetaData %s failed\n", name);
        return r;
    }
    if ((w.is("set_dir") || w.is("cd")) && one) {
        const unsigned int r = host.requestChangeCurrentDirectory(name);
        if ((r & kRecFail) != 0) (void)dbgPrintf("[dbg] requestChangeCurrentDirectory %s failed\n", name);
        return r;
    }
    if (w.is("to_ios") && one) {
        return fails(host.requestSendToiOS(reinterpret_cast<const unsigned char*>(name),
                                           static_cast<unsigned int>(w.text[1].size())),
                     "[dbg] requestSendToiOS failed\n");
    }
    if (w.is("version")) {
        unsigned int boot = 0;
        unsigned int program = 0;
        const unsigned int r = data != nullptr ? data->getFirmwareVersion(boot, program) : kRecFail;
        if (r != 0) {
            (void)dbgPrintf("[dbg] getFirmwareVersion failed\n");
            return r;
        }
        char bootText[8];
        char programText[8];
        (void)jlib_makeVersionString(bootText, sizeof(bootText), boot);
        (void)jlib_makeVersionString(programText, sizeof(programText), program);
        (void)dbgPrintf("\n");
        (void)dbgPrintf("Boot : %s\n", bootText);
        (void)dbgPrintf("Prog : %s\n", programText);
        return r;
    }
    if (w.is("get_firm_version")) {
        return exclusive != nullptr ? fails(exclusive->requestGetFirmwareVersion(), "[dbg] requestGetFirmwareVersion failed\n")
                                    : kRecFail;
    }
    if (w.is("get_max_packet_len")) {
        return exclusive != nullptr ? fails(exclusive->requestGetMaxPacketLen(), "[dbg] requestGetMaxPacketLen failed\n")
                                    : kRecFail;
    }
    if (w.is("set_mode") && one) {
        if (w.text[1] != "diag" && w.text[1] != "idle") return kRecFail;
        return fails(host.requestChangeMode(w.text[1] == "diag" ? 4 : 0), "[dbg] requestChangeMode failed\n");
    }
    if (w.is("get_mfi_version")) {
        return exclusive != nullptr ? fails(exclusive->requestGetMfiVersion(), "[dbg] requestGetMfiVersion failed\n")
                                    : kRecFail;
    }
    if (w.is("set_vbus") && one) return fails(host.requestSetVBUS(w.number1 != 0), "[dbg] requestSetVBUS failed\n");
    if (w.is("get_failure_flag")) {
        (void)dbgPrintf("[dbg] getFailureFlag 0x%X\n", data != nullptr ? data->getFailureFlag() : 0u);
        return kRecFail;
    }
    if (w.is("clear_failure_flag")) {
        const unsigned int r = fails(host.clearFailureFlag(63), "[dbg] clearFailureFlag failed\n");
        if ((r & kRecFail) == 0) (void)dbgPrintf("[dbg] getFailureFlag 0x%X\n", data != nullptr ? data->getFailureFlag() : 0u);
        return r;
    }
    if (w.is("firmupdate")) return fails(host.requestFirmwareUpdate(0, 0), "[dbg] requestFirmwareUpdate failed\n");
    if (w.is("msg_update_start")) {
        (void)WMSG::requestWarningMessage("WMID_RECORDER_UPDATE_START");
        return kRecFail;
    }
    if (w.is("msg_update") && one) {
        (void)WMSG::requestWarningMessage("WMID_RECORDER_UPDATE_PROGRESS", JVariant(w.number1));
        return kRecFail;
    }
    if (w.is("msg_update_finish")) {
        (void)WMSG::requestWarningMessage("WMID_RECORDER_UPDATE_FINISH");
        return kRecFail;
    }
    if (w.is("dbg_get") && w.count == 2) return data != nullptr ? debugCounters(host, *data, w.text[1]) : kRecFail;
    if (w.is("dbg_measure") && w.count == 3) return measure(host, w);
    if (w.is("dbg_measure") && w.count == 2) {
        return w.text[1] == "show" && data != nullptr ? showMeasure(*data) : kRecFail;
    }
    if (w.is("dbgbrk") || w.is("debug_break")) {
        jlib_cfg_dbgbrk("lib/dbgc/config/dbgc_RecPlayModule", __LINE__);
        return kRecFail;
    }
    if (w.is("flush") || w.is("fflush")) {
        (void)fflush(stdout);
        (void)fflush(stderr);
        return kRecFail;
    }
    (void)dbgPrintf("[dbg] unknown command\n");
    return kRecFail;
}
}  // namespace

unsigned int dbgRecPlayModule(DebugConsole& console, unsigned int argc, const StringElement* argv)
{
    if (argc == 0) {
        return kRecFail;
    }
    TMS::AbstractMessage message;
    unsigned int result = message.initialize(TMS::MESSAGE_TYPE_USER, 0xFFFF);
    result |= message.addData("argc", argc);
    static const char* const kNumbers[] = {"argv0", "argv1", "argv2", "argv3"};
    static const char* const kTexts[] = {"argv0_str", "argv1_str", "argv2_str", "argv3_str"};
    for (unsigned int i = 0; i < argc && i < 4; ++i) {
        result |= message.addData(kNumbers[i], argv[i].dec2UInt());
        result |= message.addData(kTexts[i], argv[i].c_str());
    }
    if ((result & kRecFail) != 0) {
        return kRecFail;
    }
    const unsigned int interpreted = interpret(console, message);
    return (interpreted & kRecFail) != 0 ? interpreted : 0;
}

}  // namespace DBGC
