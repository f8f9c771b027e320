// Targets, results and the diagnosis parameters of the self-diagnosis view.
#include "TavrinGUI/Diag/View_Diag.h"

#include "ModelFramework/IModelData.h"
#include "ModelFramework/TempModelData.h"
#include "TavrinCore/DiagAccessor.h"
#include "TavrinCore/TavrinProductInfo.h"
#include "UI/GUIWidget/PAButton.h"
#include "UI/GUIWidget/PALabel.h"

namespace TAVRIN {

namespace {

// Builds the model address of one field of a command: id 54 with leaf "Target" gives
// "/Diagnostics/Command:54/Target:0". The Target and Result accesses in this code go through here,
// so reads and writes of a field agree on its address.
QString commandAddress(unsigned int commandId, const char* leaf)
{
    return QStringLiteral("/Diagnostics/Command:%1/%2:0").arg(commandId).arg(QLatin1String(leaf));
}

// Category 3 gives "/Diagnostics/Control:0/TargetCategory:3:0". The category number is part of the
// address, so each category keeps its own target value.
QString targetCategoryAddress(int category)
{
    return QStringLiteral("/Diagnostics/Control:0/TargetCategory:%1:0").arg(category);
}

}  // namespace

// Any code other than 1 and 2 reads as "---", including the 0 that initDiagCommandResult() writes
// to clear a result.
QString View_Diag::resultText(unsigned int result)
{
    return result == 1 ? QStringLiteral("PASS") : (result == 2 ? QStringLiteral("FAIL") : QStringLiteral("---"));
}

// Returns 0 once the address resolves to a valid handle, and 0x80000000 for an empty or unresolved
// address. What handle.setValue() reports is dropped, so 0 does not prove that the model took the
// value.
unsigned int View_Diag::setModelValue(unsigned int value, const QString& address)
{
    if (address.isEmpty()) {
        return 0x80000000u;
    }
    ModelFramework::TempModelData handle;
    (void)modelData(handle, address);
    if (!handle.isValid()) {
        return 0x80000000u;
    }
    JVariant written;
    written.setUInt32(value);
    (void)handle.setValue(written, 0);
    return 0;
}

// On failure the value argument is left untouched. Callers that ignore the return code therefore
// depend on the value they put there beforehand, usually 0.
unsigned int View_Diag::getModelValue(unsigned int& value, const QString& address) const
{
    if (address.isEmpty()) {
        return 0x80000000u;
    }
    ModelFramework::TempModelData handle;
    (void)modelData(handle, address);
    if (!handle.isValid()) {
        return 0x80000000u;
    }
    value = handle.value(false, nullptr, nullptr).toUInt32();
    return 0;
}

// When the cursor cannot be read, the category falls back to DIAG_CATEGORY_VERSION. The number
// from the model is cast without a range check, so callers have to test it with
// isInvalidDiagCategory() where the range matters.
unsigned int View_Diag::getModelCurrentCategory(DiagData::DiagCategory& category) const
{
    unsigned int value = 0;
    if (getModelValue(value, QLatin1String(kCursorCategory)) != 0) {
        category = DiagData::DIAG_CATEGORY_VERSION;
        return 0x80000000u;
    }
    category = static_cast<DiagData::DiagCategory>(value);
    return 0;
}

unsigned int View_Diag::setModelCurrentCategory(DiagData::DiagCategory category)
{
    return setModelValue(static_cast<unsigned int>(category), QLatin1String(kCursorCategory));
}

// Writes the category first and leaves the command alone if that fails, so a failed category write
// never leaves a new command beside the old category.
unsigned int View_Diag::setModelCurrentCategory(DiagData::DiagCategory category, unsigned int commandId)
{
    if (setModelCurrentCategory(category) != 0) {
        return 0x80000000u;
    }
    return setModelValue(commandId, QLatin1String(kCursorCommand));
}

// Both arguments are checked before either is written. The return value reports this check alone;
// the outcome of the model writes is discarded.
unsigned int View_Diag::setCurrentCategoryCommand(DiagData::DiagCategory category, int commandId)
{
    if (DiagData::isInvalidDiagCategory(category) || DiagData::isInvalidDiagSeqCommandId(commandId)) {
        return 0x80000000u;
    }
    (void)setModelCurrentCategory(category, static_cast<unsigned int>(commandId));
    return 0;
}

// Moves the command cursor along with the category, to the lowest command id of that category, so
// the cursor does not stay on a command of the category just left.
unsigned int View_Diag::setCurrentCategory(DiagData::DiagCategory category)
{
    if (DiagData::isInvalidDiagCategory(category)) {
        return 0x80000000u;
    }
    (void)setModelCurrentCategory(category, static_cast<unsigned int>(DiagData::getDiagCommandCategoryMinId(category)));
    return 0;
}

unsigned int View_Diag::initCountCategoryAndSubCommand()
{
    m_categoryIndex = 0;
    m_subCommandIndex = 0;
    return 0;
}

// The argument is output only: it is cleared first and then receives the command id held by the
// cursor. It reads 0 when the cursor is unavailable.
unsigned int View_Diag::getCurrentCommandIndexFromCommandId(unsigned int& commandId) const
{
    commandId = 0;
    return getModelValue(commandId, QLatin1String(kCursorCommand));
}

unsigned int View_Diag::setDiagCurrentCategoryCommandIndex(unsigned int commandId)
{
    const int category = DiagFramework::DiagAccessor::getCommandCategory(static_cast<int>(commandId));
    // The single | makes both writes happen even if one fails; || would skip the second after an
    // error and also turn the code into a bool. As each call returns 0 or 0x80000000, the combined
    // value is one of those two.
    return setModelValue(static_cast<unsigned int>(category), QStringLiteral("/Diagnostics/Control:0/CurrentCategory:0")) |
           setModelValue(commandId, QStringLiteral("/Diagnostics/Control:0/CurrentCommand:0"));
}

// A failed read leaves its variable at 0. An unreadable Target therefore counts as not targeted,
// and an unreadable cursor makes this look at command 0.
bool View_Diag::isDiagTargetCommand() const
{
    unsigned int commandId = 0;
    (void)getCurrentCommandIndexFromCommandId(commandId);
    unsigned int target = 0;
    (void)getModelValue(target, commandAddress(commandId, "Target"));
    return target != 0;
}

// Tells whether the product type rules a command out. The exclusions hold for DIAG_TYPE_TOTAL
// alone; with another type every command is allowed. Under TOTAL, command 53 is excluded on ZQ4
// but not on ZQ6, while 54 is excluded on both.
bool View_Diag::isProductTypeInvalidCommand(uint32_t type, unsigned int commandId) const
{
    if (m_diagType != DiagData::DIAG_TYPE_TOTAL) {
        return false;
    }
    switch (type) {
    case TavrinProductInfo::PRODUCT_ZQ6:
        return commandId == 54 || commandId == 62 || commandId == 79 || commandId == 91;
    case TavrinProductInfo::PRODUCT_ZQ4:
        return commandId == 53 || commandId == 54 || commandId == 61 || commandId == 62 || commandId == 78 ||
               commandId == 79 || commandId == 90 || commandId == 91;
    default:
        return false;
    }
}

// Writes the table defaults unchanged, so a default of 2 makes the category count as a target in
// setBaseMainDiagResult(). A missing table entry ends the loop with an error, and the categories
// before it keep the defaults just written.
unsigned int View_Diag::initAllTargetCategory(DiagData::DiagType type)
{
    for (int32_t i = 0; i < 16; ++i) {
        const DiagData::DiagMainItem* item = DiagData::getDiagMainItemData(type, i);
        if (item == nullptr) {
            return 0x80000000u;
        }
        (void)setModelValue(item->defaultTarget, targetCategoryAddress(i));
    }
    return 0;
}

// Depends on m_diagType and m_productInfo.productType, so both must be set before this runs;
// changing the type later does not recompute the targets.
unsigned int View_Diag::initDiagCommandTarget(DiagData::DiagCategory category)
{
    const DiagData::DiagSubItem* items = DiagData::getDiagSubItemData(category, m_diagType);
    if (DiagData::isInvalidDiagCategory(category) || items == nullptr) {
        return 0x80000000u;
    }
    const unsigned int rows = DiagData::getDiagSubCmdNum(category);
    // Row i of the item table and row i of the command table describe the same sub-command, so the
    // two tables must stay in the same order.
    for (unsigned int i = 0; i < rows; ++i) {
        const unsigned int id = static_cast<unsigned int>(DiagData::getDiagSubCmdDataCommandId(category, i));
        // The table marks a default target with 2, whereas the model stores 1 or 0. For command 53
        // with default 2 under DIAG_TYPE_TOTAL, ZQ4 gets 0 and ZQ6 gets 1. Writing the 0 as well
        // clears a choice left from before.
        const bool target = items[i].defaultTarget == 2 && !isProductTypeInvalidCommand(m_productInfo.productType, id);
        (void)setModelValue(target ? 1u : 0u, commandAddress(id, "Target"));
    }
    return 0;
}

// Errors of single categories are ignored, so one without items does not keep the later ones from
// being set.
unsigned int View_Diag::initAllDiagCommandTarget()
{
    for (int32_t c = 0; c < 16; ++c) {
        (void)initDiagCommandTarget(static_cast<DiagData::DiagCategory>(c));
    }
    return 0;
}

// Result 0 means not run yet: it shows as "---" and keeps a targeted category open in
// getCategoryResult().
unsigned int View_Diag::initDiagCommandResult(DiagData::DiagCategory category)
{
    if (DiagData::isInvalidDiagCategory(category)) {
        return 0x80000000u;
    }
    const unsigned int rows = DiagData::getDiagSubCmdNum(category);
    for (unsigned int i = 0; i < rows; ++i) {
        const unsigned int id = static_cast<unsigned int>(DiagData::getDiagSubCmdDataCommandId(category, i));
        (void)setModelValue(0, commandAddress(id, "Result"));
    }
    return 0;
}

unsigned int View_Diag::initAllDiagCommandResult()
{
    for (int32_t c = 0; c < 16; ++c) {
        (void)initDiagCommandResult(static_cast<DiagData::DiagCategory>(c));
    }
    return 0;
}

// Applies one choice to all categories and their sub-commands: flag 0 selects everything, 1 clears
// everything, 2 restores the defaults. Other flags are refused before anything is written.
unsigned int View_Diag::setMainSelectItemFlag(DiagData::DiagType type, int flag)
{
    if (DiagData::isInvalidDiagType(type) || flag < 0 || flag > 2) {
        return 0x80000000u;
    }
    // Category targets use 2 for selected and 1 for not selected, unlike the 1 and 0 of the
    // sub-commands. Flag 2 does not use this value and takes defaultTarget instead.
    const unsigned int value = flag == 0 ? 2u : 1u;
    for (int32_t i = 0; i < 16; ++i) {
        const DiagData::DiagMainItem* item = DiagData::getDiagMainItemData(type, i);
        UIWidgets::PAButton* box = childOf<UIWidgets::PAButton>(m_pBaseMain, 51 + static_cast<unsigned int>(i));
        // An unavailable category or a missing box skips only the category value; the sub-commands
        // below are still handled, with their own availability check.
        if (item != nullptr && box != nullptr && item->available != 0) {
            if (ModelFramework::IModelData* data = box->modelData(0)) {
                JVariant written;
                written.setUInt32(flag == 2 ? item->defaultTarget : value);
                (void)data->setValue(written, 0);
            }
        }
        (void)setSubSelectItemFlag(static_cast<DiagData::DiagCategory>(i), type, flag);
    }
    return 0;
}

// ALL and DEFAULT leave out the sub-commands the model lacks, as the
// defaults of a test and the run itself do.
unsigned int View_Diag::setSubSelectItemFlag(DiagData::DiagCategory category, DiagData::DiagType type, int flag)
{
    // The tables are looked up for the type passed in, while isProductTypeInvalidCommand() further
    // down goes by m_diagType. The two need to agree for the product exclusions to fit the table
    // used.
    const DiagData::DiagSubItem* items = DiagData::getDiagSubItemData(category, type);
    if (DiagData::isInvalidDiagCategory(category) || DiagData::isInvalidDiagType(type) ||
        DiagData::getDiagSubCmdData(category) == nullptr || items == nullptr || flag < 0 || flag > 2) {
        return 0x80000000u;
    }
    const unsigned int rows = DiagData::getDiagSubCmdNum(category);
    for (unsigned int i = 0; i < rows; ++i) {
        // Unavailable rows are passed over rather than cleared, so their Target keeps the value it
        // had.
        if (items[i].available == 0) {
            continue;
        }
        const unsigned int id = static_cast<unsigned int>(DiagData::getDiagSubCmdDataCommandId(category, i));
        // A row with defaultTarget 2 becomes 1 for flag 0, 0 for flag 1 and 1 for flag 2; a row
        // with another default gives 1, 0 and 0.
        unsigned int target = flag == 0 ? 1u : (flag == 1 ? 0u : (items[i].defaultTarget == 2 ? 1u : 0u));
        if (isProductTypeInvalidCommand(m_productInfo.productType, id)) {
            target = 0;
        }
        (void)setModelValue(target, commandAddress(id, "Target"));
    }
    return 0;
}

// "PASS" only when every target sub-command passed: one that has not run
// yet keeps the category open.
unsigned int View_Diag::getCategoryResult(DiagData::DiagCategory category) const
{
    // The return codes are those resultText() shows: 0 open, 1 passed, 2 failed. An invalid
    // category counts as failed, but a valid one without a table counts as open.
    if (DiagData::isInvalidDiagCategory(category)) {
        return 2;
    }
    if (DiagData::getDiagCategoryTable(category) == nullptr) {
        return 0;
    }
    bool passed = false;
    bool open = false;
    const unsigned int rows = DiagData::getDiagSubCmdNum(category);
    for (unsigned int i = 0; i < rows; ++i) {
        const unsigned int id = static_cast<unsigned int>(DiagData::getDiagSubCmdDataCommandId(category, i));
        unsigned int target = 0;
        // An unreadable Target fails the whole category, because it cannot be known whether the
        // command was meant to run. An unreadable Result below merely skips its row.
        if (getModelValue(target, commandAddress(id, "Target")) != 0) {
            return 2;
        }
        if (target == 0) {
            continue;
        }
        unsigned int result = 0;
        if (getModelValue(result, commandAddress(id, "Result")) != 0) {
            continue;
        }
        // One failure decides the category at once, even if other targets have not run yet.
        if (result == 2) {
            return 2;
        }
        passed = passed || result == 1;
        open = open || result != 1;
    }
    // Needs at least one pass and nothing open. Target results 1, 1, 0 give 0 and 1, 1 give 1; a
    // category without targets also gives 0 because passed stays false.
    return passed && !open ? 1u : 0u;
}

// The result is filled in even when the label is missing, since setBaseMainDiagResult() counts
// with it. Labels are found by tag 81 plus the category number.
unsigned int View_Diag::setBaseMainCategoryResult(DiagData::DiagCategory category, unsigned int& result)
{
    result = 0;
    if (DiagData::isInvalidDiagCategory(category)) {
        return 0x80000000u;
    }
    result = getCategoryResult(category);
    if (UIWidgets::PALabel* label = childOf<UIWidgets::PALabel>(m_pBaseMain, 81 + static_cast<unsigned int>(category))) {
        label->setTitle(resultText(result));
        label->update();
    }
    return 0;
}

unsigned int View_Diag::setBaseMainDiagResult(ViewMode mode)
{
    if (mode != VIEW_MODE_MAIN) {
        return 0;
    }
    unsigned int targets = 0;
    unsigned int open = 0;
    unsigned int failed = 0;
    for (int32_t i = 0; i < 16; ++i) {
        unsigned int target = 0;
        (void)getModelValue(target, targetCategoryAddress(i));
        // Every category's label is refreshed here, but only those with target value 2 enter the
        // overall result. An unreadable target stays 0 and is left out.
        unsigned int r = 0;
        (void)setBaseMainCategoryResult(static_cast<DiagData::DiagCategory>(i), r);
        if (target == 2) {
            ++targets;
            open += r == 0 ? 1u : 0u;
            failed += r == 2 ? 1u : 0u;
        }
    }
    // Open categories outweigh failed ones: category results 1, 2, 0 show "---", and "FAIL"
    // appears only when the last one has finished. Having no target also shows "---" rather than a
    // pass.
    const QString text = targets == 0 || open != 0 ? QStringLiteral("---")
                                                   : (failed != 0 ? QStringLiteral("FAIL") : QStringLiteral("PASS"));
    (void)setBaseSubTitleResultText(text);
    return 0;
}

// Refuses modes other than VIEW_MODE_SUB, which lets eventRefresh() call it whatever page is
// showing.
unsigned int View_Diag::setBaseSubItemResult(ViewMode mode, DiagData::DiagCategory category)
{
    if (mode != VIEW_MODE_SUB || DiagData::isInvalidDiagCategory(category) ||
        DiagData::getDiagSubCmdData(category) == nullptr) {
        return 0x80000000u;
    }
    const unsigned int rows = DiagData::getDiagSubCmdNum(category);
    for (unsigned int i = 0; i < rows; ++i) {
        UIWidgets::PALabel* label = childOf<UIWidgets::PALabel>(m_pBaseSub, 81 + i);
        if (label == nullptr) {
            continue;
        }
        const unsigned int id = static_cast<unsigned int>(DiagData::getDiagSubCmdDataCommandId(category, i));
        unsigned int result = 0;
        // An unreadable result blanks the label, which sets it apart from the "---" of a command
        // that has not run.
        label->setTitle(getModelValue(result, commandAddress(id, "Result")) == 0 ? resultText(result) : QString());
    }
    return 0;
}

unsigned int View_Diag::setBaseSubTitleResultText(const QString& text)
{
    UIWidgets::PALabel* label = childOf<UIWidgets::PALabel>(m_pTitleBar, 3);
    if (label == nullptr) {
        return 0x80000000u;
    }
    label->setTitle(text);
    label->update();
    return 0;
}

unsigned int View_Diag::setBaseSubTitleResult(DiagData::DiagCategory category)
{
    if (DiagData::isInvalidDiagCategory(category)) {
        return 0x80000000u;
    }
    return setBaseSubTitleResultText(resultText(getCategoryResult(category)));
}

// Repaints the ten labels tagged 81 to 90; setBaseSubItemResult() sets their titles without
// calling update() itself.
unsigned int View_Diag::updateBaseSubAllItemResultWidget()
{
    for (unsigned int tag = 81; tag <= 90; ++tag) {
        if (UIWidgets::PAWidget* label = childOf<UIWidgets::PAWidget>(m_pBaseSub, tag)) {
            label->update();
        }
    }
    return 0;
}

unsigned int View_Diag::setDiagType(DiagData::DiagType type)
{
    if (DiagData::isInvalidDiagType(type)) {
        return 0x80000000u;
    }
    m_diagType = type;
    return 0;
}

// Extends the base class lookup by replacing "#SEL_COMMAND" with a command of the current
// category, so the same button can stand for different commands. The return value is always that
// of the base class.
bool View_Diag::evaluateParameterAddress(const UIWidgets::PAWidget& widget, QString& address) const
{
    const bool result = UIWidgets::PAWidget::evaluateParameterAddress(widget, address);
    DiagData::DiagCategory category = DiagData::DIAG_CATEGORY_VERSION;
    if (getModelCurrentCategory(category) != 0 || !address.contains(QLatin1String("#SEL_COMMAND"))) {
        return result;
    }
    // Tags count up from 51, so tag 53 means row 2. If that row holds command 54, the placeholder
    // becomes "Command:54".
    const unsigned int row = widget.tag() - 51;
    const int32_t id = DiagData::getDiagSubCmdDataCommandId(category, row);
    // A row without a command leaves the placeholder in the address.
    if (id != DiagData::kNoCommand) {
        address.replace(QLatin1String("#SEL_COMMAND"), QStringLiteral("Command:%1").arg(id));
    }
    return result;
}

// The base class refresh runs first and its result is returned in every case. If the category
// cursor cannot be read, titles, results and visibility stay as they were. The steps that follow
// each receive the view mode, and their own errors are ignored.
jerr_t View_Diag::eventRefresh()
{
    const jerr_t result = UIWidgets::View::eventRefresh();
    DiagData::DiagCategory category = DiagData::DIAG_CATEGORY_VERSION;
    if (getModelCurrentCategory(category) != 0) {
        return result;
    }
    (void)setVisibleTitleBarWidget(m_viewMode, m_diagType, category);
    (void)setBaseMainDiagResult(m_viewMode);
    (void)setVisibleBaseWidget(m_viewMode, m_diagType, category);
    (void)setBaseSubItemResult(m_viewMode, category);
    (void)setBaseSubItemTitle(m_viewMode, category);
    return result;
}

}  // namespace TAVRIN
