#include "TMS/AbstractMessage.h"
#include "dbgc/config/dbgc_DebugModules.h"

namespace DBGC {

namespace {
const unsigned int kHuiFail = 0x80000000u;
const unsigned int kHuiMessage = 0x20000000u;

const char* const kHuiHelp[] = {
    "HELP | ?              : This help\n",
    "START                 : Debug mode start.\n",
    "END                   : Debug mode end.\n",
    "LED xxxx nnnn [color] : LED (LED Name 'xxxx') Brightness Value(nnnn<4096) Setting. \n",
    "                      : color [RED][GREEN][BLUE][ORANGE][YELLOW][WHITE]\n",
    "                      : It will light up all LED that you set to 'ALLON' on xxxx.\n",
    "                      : It will light off all LED that you set to 'ALLOFF' on xxxx.\n",
    "FADER [pos][duty%]    : Set motor drive duty and moving fader.\n",
    "                      : pos: [ 0 ~ 1023 ] , duty% : [ 0 ~ 100 ].\n",
    "FADER_MAX_SPD [speed] : Set max speed common parameter.\n",
    "MOTOR                 : Display now setting motor drive duty(%).\n",
    "AGING [count]         : Fader aging ( default 20count ) count: [ 1 ~ 100 ].\n",
    "DUMP [func]           : Fader calibration data dump.\n",
    "                      : func 'init': initialize , 'duty': ad and pwm duty dump\n",
    "STRESS                : HUI IO Communication Stress check.\n",
    "UPDATE [cpuname][path]: SubCPU Update Check.\n",
    "                      : cpuname [PNCOM] [PNFD8_1] [PNFD8_2] [PNFD8_3] [PNFD8_4]\n",
    "                      : path    File path of SubCPU binary file.\n",
    "                      :         Specify \"1\" or \"2\" at this filed, something occurs...?\n",
    "LIGHTUP               : ALLLED ON / ALL OLED Bit ON/ LCD MAX PWM \n",
    "VERSION               : Display SubCPU version. \n",
    "PRODUCT [model]       : Write to force the model name. \n",
    "                      : You don't specify the model name, or, it is invalid, it will be to UNKNOWN.\n",
    "                      : model   [ZQ8][ZQ6][ZQ4][UNKNOWN]\n",
    "PACKET                : Display packet that HUI send/receive to/from HardPanel. \n",
    "\n",
};
}  // namespace

unsigned int dbgHUIModule(DebugConsole& console, unsigned int argc, const StringElement* argv)
{
    if (argc == 0) {
        (void)console.output("Invalid Parameter\n");
        return kHuiFail;
    }
    if (dbgIsHelpWord(argv[0])) {
        return dbgPrintLines(console, kHuiHelp);
    }
    TMS::AbstractMessage message;
    unsigned int result = message.initialize(TMS::MESSAGE_TYPE_USER, kHuiMessage);
    result |= message.addData("CommandName", argv[0].c_str());
    for (unsigned int i = 1; i <= 3; ++i) {
        // All three keys are always there, empty for a missing word.
        result |= message.addData(kDbgParameterKeys[i - 1], i < argc ? argv[i].c_str() : "");
    }
    if ((result & kHuiFail) != 0) {
        return kHuiFail;
    }
    return message.sendWithWaiting("HUI");
}

}  // namespace DBGC
