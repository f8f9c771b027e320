#include "dbgc/config/dbgc_DebugModules.h"

namespace DBGC {

namespace {
const unsigned int kTopFail = 0x80000000u;

const char* const kTopHelp[] = {
    "Top Command help -----------------\n",
    "＜共通コマンドヘルプ＞\n",
    "?                   :ヘルプファイル表示 \n",
    "moduleName          :サブモジュールに移動 \n",
    "/moduleName ...     :コマンドの絶対パス指定 \n",
    "..                  :標準モジュールに戻る \n",
    "log                 :デバッグ出力制御 \n",
    "logm                :デバッグ出力一括制御 \n",
    "; or : or #         :コメント（これより右側は実行しない） \n",
    "\n",
    "＜モジュール一覧＞\n",
};
}  // namespace

unsigned int dbgTopModule(DebugConsole& console, unsigned int argc, const StringElement* argv)
{
    if (argc == 0) {
        return kTopFail;
    }
    if (dbgIsHelpWord(argv[0])) {
        (void)console.startOutput();
        (void)dbgPrintLines(console, kTopHelp, false);
        const DBG_MODULE_INFO* table = console.moduleTable();
        for (unsigned int i = 0; table != nullptr && i < console.moduleCount(); ++i) {
            (void)console.output("%-12s%s\n", table[i].name, table[i].help);
        }
        (void)console.output("\n");
        (void)console.endOutput();
    }
    return 0;
}

}  // namespace DBGC
