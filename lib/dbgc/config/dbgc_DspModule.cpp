#include "TMS/AbstractMessage.h"
#include "dbgc/config/dbgc_DebugModules.h"
#include "oswrap/oswrap.h"

namespace DBGC {

namespace {
const unsigned int kDspFail = 0x80000000u;
const unsigned int kDspBusy = 0x80000008u;
const unsigned int kDspMessage = 0x68838000u;
const unsigned int kDspTries = 3;

const char* const kDspHelp[] = {
    "help | ?       : This help\n",
    "mtrig          : MUTE ON => MUTE OFF automatic\n",
    "ha_min         : All HA - 6dB\n",
    "ha_max         : All HA +66dB\n",
    "clk_44         : Master Clock => INT44.1kHz\n",
    "clk_48         : Master Clock => INT48.0kHz\n",
    "clk_sl         : Master Clock => SLOT\n",
    "pll            : Check PLL Lock/Unlock Detection\n",
    "dump_pllpt     : Dump PLLPT all regsiter value\n",
    "pic1           : (SRC On)\n",
    "pic2           : (SRC Bypass)\n",
    "cpld_mute_on   : Mute on\n",
    "cpld_mute_off  : Mute off\n",
    "dsp_spi        : DSP SPI communication error log check\n",
    "dsp_port       : ERR_COM and HALT_COM force activate\n",
    "dsp_sdram      : DSP SDRAM R/W Check\n",
    "dsp_i2c        : DSP <-> HACPU  I2C Communication\n",
    "dsp_load(ld)   : Get DSP1-5 load\n",
    "prm            : Get DSP1-5 prm Info\n",
    "test_comm_load : Test SPI Communication load\n",
    "fx0            : Test fx type change to 0\n",
    "fx1            : Test fx type change to 1\n",
    "haad12_min     : Audio bypass INPUT 1-16 -> OMNI 1-16, HA - 6dB\n",
    "haad34_min     : Audio bypass INPUT17-32 -> OMNI 1-16, HA - 6dB\n",
    "haad12_max     : Audio bypass INPUT 1-16 -> OMNI 1-16, HA +66dB\n",
    "haad34_max     : Audio bypass INPUT17-32 -> OMNI 1-16, HA +66dB\n",
    "stin           : Audio bypass STIN1/2    -> OMNI 1-4\n",
    "da_audio       : OMNI 1-16 and PHONES are all INPUT1/2\n",
    "da_noise       : OMNI 1-16 and PHONES are all minimized\n",
    "da_max         : Test tone send to OMNI 1-16 and PHONES\n",
    "da_amute       : Test tone send to OMNI 1-16 and PHONES, DA Mute set\n",
};
}  // namespace

const char* const kDbgParameterKeys[3] = {"Parameter1", "Parameter2", "Parameter3"};

unsigned int dbgDspModule(DebugConsole& console, unsigned int argc, const StringElement* argv)
{
    if (argc == 0 || argv[0].c_str() == nullptr) {
        return kDspFail;
    }
    if (dbgIsHelpWord(argv[0])) {
        return dbgPrintLines(console, kDspHelp);
    }
    TMS::AbstractMessage message;
    if (((message.initialize(TMS::MESSAGE_TYPE_USER, kDspMessage) | message.addData("CommandName", argv[0].c_str())) &
         kDspFail) != 0) {
        return kDspFail;
    }
    for (unsigned int i = 1; i < argc && i <= 3 && argv[i].c_str() != nullptr; ++i) {
        if ((message.addData(kDbgParameterKeys[i - 1], argv[i].c_str()) & kDspFail) != 0) {
            return kDspFail;
        }
    }
    unsigned int result = kDspBusy;
    for (unsigned int attempt = 0; attempt < kDspTries && result == kDspBusy; ++attempt) {
        if (attempt > 0) {
            (void)oswrap_WaiTsk(100);
        }
        result = message.send("DSP");
    }
    if (result == kDspBusy) {
        (void)console.output("\tDSP Thread is BUSY, command aborted\n");
    }
    return result == 0 ? 0 : kDspFail;
}

}  // namespace DBGC
