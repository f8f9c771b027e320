// The self-diagnosis catalogue: test types, categories, their sub-commands
// with sequence types, time-outs and operator messages, which of them each
// test type offers and selects, and the measurement-support commands. The
// ZQ-RACK has tables of its own; the process-wide product type picks them.
#ifndef TAVRINGUI_DIAG_DIAGDATA_H
#define TAVRINGUI_DIAG_DIAGDATA_H

#include <cstdint>

namespace TAVRIN {

// The look-ups are static and work from the one product type that setDiagProductType stores for
// the whole process. Set it before reading tables or building pages from them; View_Diag does this
// in getProductInfo, early in its constructor.
class DiagData {
public:
    // Types 0 to 5 are valid. isInvalidDiagType tests against a literal 5 and not DIAG_TYPE_NUM,
    // so a new type needs both places changed.
    enum DiagType : int32_t {
        DIAG_TYPE_TOTAL = 0,
        DIAG_TYPE_MAINCOM = 1,
        DIAG_TYPE_PNCOM = 2,
        DIAG_TYPE_PNFDCOM = 3,
        DIAG_TYPE_HACOM = 4,
        DIAG_TYPE_HL12R = 5,
        DIAG_TYPE_NUM = 6
    };
    // As with the types, isInvalidDiagCategory carries the upper limit 15 as a literal that must
    // follow this list.
    enum DiagCategory : int32_t {
        DIAG_CATEGORY_VERSION = 0,
        DIAG_CATEGORY_CPU_PORT = 1,
        DIAG_CATEGORY_CPLD = 2,
        DIAG_CATEGORY_SLOT = 3,
        DIAG_CATEGORY_DSP = 4,
        DIAG_CATEGORY_IPOD = 5,
        DIAG_CATEGORY_AIN_AOUT = 6,
        DIAG_CATEGORY_LCD = 7,
        DIAG_CATEGORY_CH_NAME = 8,
        DIAG_CATEGORY_SWITCH = 9,
        DIAG_CATEGORY_ALL_LED = 10,
        DIAG_CATEGORY_LED = 11,
        DIAG_CATEGORY_ENCODER = 12,
        DIAG_CATEGORY_FADER = 13,
        DIAG_CATEGORY_HA_GAIN = 14,
        DIAG_CATEGORY_HL12R = 15,
        DIAG_CATEGORY_NUM = 16
    };
    enum DiagSeqType : int32_t {
        DIAG_SEQ_AUTO = 0,
        DIAG_SEQ_OPERATION = 1,
        DIAG_SEQ_JUDGMENT = 2,
        DIAG_SEQ_WAIT = 3,
        DIAG_SEQ_VIEW = 4
    };
    // What an out-of-range look-up answers.
    static constexpr int32_t kNoCommand = 10000;
    static constexpr int32_t kDefaultTimeOut = 20000;
    // View_Diag::setBaseSubWidget and setBaseSubItemTitle count the same ten rows with literals of
    // their own, the latter as button tags 21 to 30.
    static constexpr unsigned int kMaxSubCommands = 10;
    static constexpr unsigned int kMainSlots = 16;
    static constexpr unsigned int kMeasureCommands = 11;

    struct DiagMainTitle {
        const char* title;
        uint32_t flag;
    };
    struct DiagCategoryInfo {
        const char* title;
        int32_t firstCommandId;
        int32_t lastCommandId;
    };
    struct DiagSubCommand {
        int32_t commandId;
        int32_t seqType;
        int32_t timeOut;
        const char* title;
        const char* message;
    };
    // The rows carry no end mark to rely on: bound the index by count.
    // View_Diag::setBaseSubItemTitle also stops at the first row without a title.
    struct DiagSubCommandTable {
        uint32_t count;
        const DiagSubCommand* rows;
    };
    // Default targets: 0 none, 1 not selected, 2 selected.
    struct DiagMainItem {
        int32_t category;
        uint32_t reserved;
        // Zero disables the row's widgets on the Main page, but they stay visible; zero in
        // DiagSubItem::available hides the row on the Sub page.
        uint32_t available;
        uint32_t defaultTarget;
    };
    // One entry belongs to one sub-command row by index, so these arrays run parallel to
    // DiagSubCommandTable::rows.
    struct DiagSubItem {
        uint32_t available;
        uint32_t defaultTarget;
    };
    struct DiagMeasureCommand {
        int32_t commandId;
        const char* title;
        const char* description;
    };

    virtual ~DiagData() {}

    static unsigned int setDiagProductType(uint32_t productType);
    static uint32_t diagProductType();
    // View_Diag takes type 4 as the rack, with its own layout, start page slot and PNC version
    // kind.
    static bool isDOVavu(uint32_t productType) { return productType == 4; }
    static bool isInvalidDiagType(int32_t type) { return type < 0 || type > 5; }
    static bool isInvalidDiagCategory(int32_t category) { return category < 0 || category > 15; }
    static bool isInvalidDiagSeqCommandId(int32_t id) { return id < 0 || id > 100; }
    // Ids 101 to 112 pass here but are refused by isInvalidDiagSeqCommandId.
    static bool isInvalidDiagCommandId(int32_t id) { return id < 0 || id > 112; }

    // Callers must expect null for a slot; View_Diag::setBaseMainWidget then leaves that slot's
    // widgets as they are.
    static const DiagMainItem* getDiagMainItemData(int32_t type, int32_t slot);
    static const char* getDiagMainTitle(int32_t type);
    static const char* getDiagCategoryTitle(int32_t category);
    static const DiagCategoryInfo* getDiagCategoryTable(int32_t category);
    static const char* getDiagCommandName(int32_t commandId);
    static const DiagSubCommandTable& getDiagSubCmdTable(int32_t category);
    static const DiagSubCommand* getDiagSubCmdData(int32_t category);
    static unsigned int getDiagSubCmdNum(int32_t category);
    static int32_t getDiagCommandMinId() { return 0; }
    static int32_t getDiagCommandCategoryMinId(int32_t category);
    static unsigned int getDiagCommandOffset(int32_t category);
    static unsigned int getDiagCommandIdToCategorySubCommandId(int32_t commandId, int32_t& category,
                                                               unsigned int& index);
    // Compare the answer with kNoCommand before using it as an id, as View_Diag::setBaseSubWidget
    // does before its cast to unsigned.
    static int32_t getDiagSubCmdDataCommandId(int32_t category, unsigned int index);
    static int32_t getDiagSubSeqType(int32_t category, unsigned int index);
    static int32_t getDiagSubTimeOutValue(int32_t category, unsigned int index);
    static const DiagSubItem* getDiagSubItemData(int32_t category, int32_t type);
    static const DiagMeasureCommand* getDiagMeasureCmdTable();
};

}  // namespace TAVRIN

#endif
