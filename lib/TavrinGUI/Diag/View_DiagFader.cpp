// The fader inspection and calibration pages of the self-diagnosis view: a
// front end over the calibration progress that the panel answers.
#include "TavrinGUI/Diag/View_Diag.h"

#include <map>

#include <QPainter>

#include "ModelFramework/IModelData.h"
#include "TavrinCore/TavrinProductInfo.h"
#include "TavrinGUI/Diag/Widget_DiagPopupMessage.h"
#include "UI/GUIWidget/DrawHelper.h"
#include "UI/GUIWidget/GUIClock.h"
#include "UI/GUIWidget/PAButton.h"
#include "UI/GUIWidget/PALabel.h"
#include "dbgc/dbgc_stdapi.h"

namespace TAVRIN {

namespace {

// Stays empty until initFaderCalibProgress fills it; before that, lookups fail and
// getFaderCalibWidgetProp returns null. Keys are progress values as the model carries them, and
// the mapped values are the states the view works with.
std::map<unsigned int, View_Diag::StateFaderCalib> s_faderCalibProgressMap;
std::map<unsigned int, View_Diag::StateFaderIQC> s_faderIQCProgressMap;

// The position in this array is the number of the state: progress 20 stands at index 4 and becomes
// state 4. Inserting a value shifts the ones behind it, so the enum, the rows of
// s_faderCalibWidgetProps and kWrites, and the bounds 18 and 19 have to change together with it.
const unsigned int kCalibProgress[19] = {0, 1, 2, 3, 20, 21, 40, 41, 60, 61, 80, 81, 90, 91, 100, 200, 201, 204, 205};
// Read in the same way, so progress 213 is state 3 and 250 is state 8, the highest that
// setFaderIQCState accepts.
const unsigned int kIQCProgress[9] = {0, 211, 212, 213, 214, 215, 220, 230, 250};

using Prop = View_Diag::FaderCalibWidgetProp;
// The tag is what setupFaderCalibWidget looks up among the children of the page. Labels get fixed
// visible and enabled flags, so what varies from row to row is the buttons and the texts.
#define DIAG_BTN(visible, enabled, tag, title) Prop{3, visible, enabled, tag, title}
#define DIAG_LBL(tag, title) Prop{2, true, true, tag, title}
const char* const kAD = "A/D Calibration :";
const char* const kMotor = "Motor Calibration :";
const char* const kMinusInf = "MOVE ALL SELECTED FADERS TO  [ -oo ]  dB and Press 'NEXT' Button.";
const char* const kMinus20 = "MOVE ALL SELECTED FADERS TO  [ -20 ]  dB and Press 'NEXT' Button.";
const char* const kZero = "MOVE ALL SELECTED FADERS TO  [ 0 ]  dB and Press 'NEXT' Button.";
const char* const kPlus10 = "MOVE ALL SELECTED FADERS TO  [ +10 ]  dB and Press 'NEXT' Button.";
const char* const kApplied = "Is calibration data applied?";
// One row per state, in the order of kCalibProgress, with five entries for the tags 1, 2, 3, 37
// and 38. Progress 200 is row 15: it hides the start button and offers APPLY and CANCEL. Progress
// 20 and 21 show the same instruction, but row 5 disables NEXT, so the step can't be confirmed
// twice while its progress is pending.
const Prop s_faderCalibWidgetProps[19][5] = {
    {DIAG_BTN(true, true, 1, "START"), DIAG_BTN(false, true, 2, "OK"), DIAG_BTN(false, true, 3, "CANCEL"), DIAG_LBL(37, ""), DIAG_LBL(38, kAD)},
    {DIAG_BTN(true, false, 1, "START"), DIAG_BTN(false, true, 2, "OK"), DIAG_BTN(false, true, 3, "CANCEL"), DIAG_LBL(37, ""), DIAG_LBL(38, kAD)},
    {DIAG_BTN(true, true, 1, "START"), DIAG_BTN(false, true, 2, "OK"), DIAG_BTN(false, true, 3, "CANCEL"), DIAG_LBL(37, ""), DIAG_LBL(38, kAD)},
    {DIAG_BTN(true, false, 1, "START"), DIAG_BTN(false, true, 2, "OK"), DIAG_BTN(false, true, 3, "CANCEL"), DIAG_LBL(37, ""), DIAG_LBL(38, kAD)},
    {DIAG_BTN(true, true, 1, "NEXT"), DIAG_BTN(false, true, 2, "OK"), DIAG_BTN(false, true, 3, "CANCEL"), DIAG_LBL(37, kMinusInf), DIAG_LBL(38, kAD)},
    {DIAG_BTN(true, false, 1, "NEXT"), DIAG_BTN(false, true, 2, "OK"), DIAG_BTN(false, true, 3, "CANCEL"), DIAG_LBL(37, kMinusInf), DIAG_LBL(38, kAD)},
    {DIAG_BTN(true, true, 1, "NEXT"), DIAG_BTN(false, true, 2, "OK"), DIAG_BTN(false, true, 3, "CANCEL"), DIAG_LBL(37, kMinus20), DIAG_LBL(38, kAD)},
    {DIAG_BTN(true, false, 1, "NEXT"), DIAG_BTN(false, true, 2, "OK"), DIAG_BTN(false, true, 3, "CANCEL"), DIAG_LBL(37, kMinus20), DIAG_LBL(38, kAD)},
    {DIAG_BTN(true, true, 1, "NEXT"), DIAG_BTN(false, true, 2, "OK"), DIAG_BTN(false, true, 3, "CANCEL"), DIAG_LBL(37, kZero), DIAG_LBL(38, kAD)},
    {DIAG_BTN(true, false, 1, "NEXT"), DIAG_BTN(false, true, 2, "OK"), DIAG_BTN(false, true, 3, "CANCEL"), DIAG_LBL(37, kZero), DIAG_LBL(38, kAD)},
    {DIAG_BTN(true, true, 1, "NEXT"), DIAG_BTN(false, true, 2, "OK"), DIAG_BTN(false, true, 3, "CANCEL"), DIAG_LBL(37, kPlus10), DIAG_LBL(38, kAD)},
    {DIAG_BTN(true, false, 1, "NEXT"), DIAG_BTN(false, true, 2, "OK"), DIAG_BTN(false, true, 3, "CANCEL"), DIAG_LBL(37, kPlus10), DIAG_LBL(38, kAD)},
    {DIAG_BTN(false, true, 1, "START"), DIAG_BTN(true, true, 2, "OK"), DIAG_BTN(false, true, 3, "CANCEL"), DIAG_LBL(37, "[Motor Calibration] Are you sure?"), DIAG_LBL(38, kAD)},
    {DIAG_BTN(true, false, 1, "START"), DIAG_BTN(false, true, 2, "OK"), DIAG_BTN(false, true, 3, "CANCEL"), DIAG_LBL(37, "Don't touch Fader."), DIAG_LBL(38, kMotor)},
    {DIAG_BTN(true, false, 1, "START"), DIAG_BTN(false, true, 2, "OK"), DIAG_BTN(false, true, 3, "CANCEL"), DIAG_LBL(37, "Don't touch Fader."), DIAG_LBL(38, kMotor)},
    {DIAG_BTN(false, true, 1, "RESTART"), DIAG_BTN(true, true, 2, "APPLY"), DIAG_BTN(true, true, 3, "CANCEL"), DIAG_LBL(37, kApplied), DIAG_LBL(38, kMotor)},
    {DIAG_BTN(false, false, 1, "START"), DIAG_BTN(true, false, 2, "APPLY"), DIAG_BTN(true, false, 3, "CANCEL"), DIAG_LBL(37, kApplied), DIAG_LBL(38, kMotor)},
    {DIAG_BTN(true, true, 1, "RESTART"), DIAG_BTN(false, true, 2, "APPLY"), DIAG_BTN(false, true, 3, "CANCEL"), DIAG_LBL(37, "Calibration data applied."), DIAG_LBL(38, kMotor)},
    {DIAG_BTN(true, true, 1, "RESTART"), DIAG_BTN(false, true, 2, "APPLY"), DIAG_BTN(false, true, 3, "CANCEL"), DIAG_LBL(37, ""), DIAG_LBL(38, kMotor)},
};
#undef DIAG_BTN
#undef DIAG_LBL

// Progress values the view writes that wait for the panel's answer.
bool isCalibRequest(View_Diag::StateFaderCalib state)
{
    // The result arms m_panelWaiting in modelValueChangedFaderCalib. States not listed,
    // FADER_CALIB_INVALID among them, arm no wait, so a new request state must be added here if it
    // is to be timed.
    switch (state) {
    case View_Diag::FADER_CALIB_ENTER_REQUEST:
    case View_Diag::FADER_CALIB_AD_START_REQUEST:
    case View_Diag::FADER_CALIB_AD_MINUS_INF_REQUEST:
    case View_Diag::FADER_CALIB_AD_MINUS_20_REQUEST:
    case View_Diag::FADER_CALIB_AD_0DB_REQUEST:
    case View_Diag::FADER_CALIB_AD_PLUS_10_REQUEST:
    case View_Diag::FADER_CALIB_MOTOR_START_REQUEST:
    case View_Diag::FADER_CALIB_APPLY_REQUEST:
        return true;
    default:
        return false;
    }
}

unsigned int selectionOf(const View_Diag& view, unsigned int fader)
{
    // The result of the read is ignored, so the preset 0 makes a fader whose value can't be
    // fetched count as not selected.
    unsigned int value = 0;
    (void)view.getModelValue(value, QStringLiteral("/Calibration/FaderCalib:0/Fader:%1/Selected:0").arg(fader));
    return value;
}

}  // namespace

unsigned int View_Diag::compensationProgressValue(unsigned int progress)
{
    // Progress runs through 100 to 199 while the motors are calibrated, but the map holds the key
    // 100 alone. Folding the range lets 137 find the same state as 100; the other values pass
    // unchanged and need an exact match.
    return progress >= 100 && progress <= 199 ? 100 : progress;
}

unsigned int View_Diag::faderCalibPercent(unsigned int progress)
{
    // Two runs from 0 to 100 share one number line. Below 90 the integer division drops the units,
    // so 40 and 41 both show 40%, and 90 ends the first run with 100%. From 91 the second run
    // starts at 0%, 137 shows 37%, and 200 and above stay at 100%.
    if (progress < 90) {
        return progress / 10 * 10;
    }
    if (progress == 90) {
        return 100;
    }
    if (progress < 100) {
        return 0;
    }
    return progress < 200 ? progress - 100 : 100;
}

unsigned int View_Diag::faderCalibProgressToState(unsigned int progress, StateFaderCalib& state)
{
    // Progress 137 is folded to 100 and gives state 14, while 50 has no entry and gives
    // FADER_CALIB_INVALID with the error code. The state is written in both cases, so callers may
    // ignore the return value and test the state instead.
    const auto found = s_faderCalibProgressMap.find(compensationProgressValue(progress));
    if (found == s_faderCalibProgressMap.end()) {
        state = FADER_CALIB_INVALID;
        return 0x80000000u;
    }
    state = found->second;
    return 0;
}

unsigned int View_Diag::faderIQCProgressToState(unsigned int progress, StateFaderIQC& state)
{
    // Unlike the calibration lookup, no range is folded here: the progress has to equal one of the
    // nine values of kIQCProgress.
    const auto found = s_faderIQCProgressMap.find(progress);
    if (found == s_faderIQCProgressMap.end()) {
        state = FADER_IQC_INVALID;
        return 0x80000000u;
    }
    state = found->second;
    return 0;
}

const View_Diag::FaderCalibWidgetProp* View_Diag::getFaderCalibWidgetProp(unsigned int progress, unsigned int index)
{
    StateFaderCalib state = FADER_CALIB_INVALID;
    // The order of the tests matters: the lookup fills state before it is compared with the row
    // count. The returned pointer refers to the static table, so the caller must not free it and
    // may keep it.
    if (s_faderCalibProgressMap.empty() || index >= 5 || faderCalibProgressToState(progress, state) != 0 ||
        state >= 19) {
        return nullptr;
    }
    return &s_faderCalibWidgetProps[state][index];
}

unsigned int View_Diag::initFaderIQCProgress()
{
    // The map has to be filled before the setup call below, which looks up progress 0 in it.
    // Running this again is harmless, since emplace leaves existing keys alone. The setup fails
    // without a page, so constructBaseFaderIQC must have found it first.
    for (unsigned int i = 0; i < 9; ++i) {
        s_faderIQCProgressMap.emplace(kIQCProgress[i], static_cast<StateFaderIQC>(i));
    }
    return setupFaderIQCWidget(0);
}

unsigned int View_Diag::initFaderCalibProgress()
{
    // Filling comes before the setup here too, because progress 0 must resolve to a row of the
    // widget table. The returned code is an error if constructBaseFaderCalib has not found the
    // page yet.
    for (unsigned int i = 0; i < 19; ++i) {
        s_faderCalibProgressMap.emplace(kCalibProgress[i], static_cast<StateFaderCalib>(i));
    }
    return setupFaderCalibWidget(0);
}

unsigned int View_Diag::setFaderCalibState(StateFaderCalib state)
{
    // The cast to unsigned turns a negative value into a large one, so a single comparison covers
    // both ends. A rejected state leaves m_faderCalibState as it was, which keeps it usable as an
    // index into kWrites.
    if (static_cast<uint32_t>(state) > 18) {
        jlib_cfg_dbgbrk(__FILE__, __LINE__);
        return 0x80000000u;
    }
    m_faderCalibState = state;
    return 0;
}

unsigned int View_Diag::setFaderIQCState(StateFaderIQC state)
{
    if (static_cast<uint32_t>(state) > 8) {
        jlib_cfg_dbgbrk(__FILE__, __LINE__);
        return 0x80000000u;
    }
    m_faderIQCState = state;
    return 0;
}

bool View_Diag::isFaderCalibFaderSelected() const
{
    // The upper bound is inclusive because there are 33 entries: faders 1 to 32 belong to the
    // labels with tags 4 to 35, and fader 0 is the one drawn as "ST" with tag 36.
    for (unsigned int fader = 0; fader <= 32; ++fader) {
        if (selectionOf(*this, fader) == 1) {
            return true;
        }
    }
    return false;
}

bool View_Diag::isFaderIQCFaderSelected() const
{
    // Faders 0 to 7 are those behind the buttons with tags 5 to 12 on this page.
    for (unsigned int fader = 0; fader < 8; ++fader) {
        if (selectionOf(*this, fader) == 1) {
            return true;
        }
    }
    return false;
}

unsigned int View_Diag::constructBaseFaderIQC()
{
    m_pBaseFaderIQC = findPage("FaderIQC");
    if (m_pBaseFaderIQC == nullptr) {
        return 0x80000000u;
    }
    // The role of a widget follows from its tag alone, so the ranges below must agree with the
    // tags in View_DiagLayout.cpp. The search stays on direct children, which keeps widgets nested
    // deeper from being wired by a matching tag.
    for (UIWidgets::PAWidget* child : m_pBaseFaderIQC->findChildren<UIWidgets::PAWidget*>(
             QString(), Qt::FindDirectChildrenOnly)) {
        const unsigned int tag = child->tag();
        UIWidgets::PAButton* button = qobject_cast<UIWidgets::PAButton*>(child);
        if (tag >= 1 && tag <= 4 && button != nullptr) {
            connect(button, &UIWidgets::PAButton::released, this, &View_Diag::pressBaseFaderIQCButton);
        } else if (tag >= 13 && tag <= 20) {
            // These labels lie over the fader buttons. Without this attribute they would take the
            // mouse events, and a press on the number would not reach the button below.
            child->setAttribute(Qt::WA_TransparentForMouseEvents);
            connect(child, &UIWidgets::PAWidget::delegatePaintEvent, this, &View_Diag::paintFaderIQCSelLabel);
        } else if (tag >= 21 && tag <= 28) {
            child->setAttribute(Qt::WA_TransparentForMouseEvents);
            connect(child, &UIWidgets::PAWidget::delegatePaintEvent, this, &View_Diag::paintFaderIQCIsNgLabel);
        } else if (tag == 31) {
            if (ModelFramework::IModelData* duty = child->modelData(0)) {
                JVariant value;
                // Sets the drive duty to its starting value each time the page is constructed. It
                // is the same 35 that the reset button writes, so both places have to change
                // together.
                value.setUInt32(35);
                (void)duty->setValue(value, 0);
            }
        }
    }
    return 0;
}

unsigned int View_Diag::constructBaseFaderCalib()
{
    m_pBaseFaderCalib = findPage("FaderCalib");
    if (m_pBaseFaderCalib == nullptr) {
        return 0x80000000u;
    }
    // The product type must be known before this runs. A ZQ6 hides the tags 28 to 35, leaving
    // faders 1 to 24; a ZQ4 hides 20 to 35, leaving 1 to 16. For other types the limit 36 lies
    // above the last tag tested below, so nothing is hidden.
    const uint32_t model = m_productInfo.productType;
    const unsigned int firstHidden =
        model == TavrinProductInfo::PRODUCT_ZQ6 ? 28u : (model == TavrinProductInfo::PRODUCT_ZQ4 ? 20u : 36u);
    for (UIWidgets::PAWidget* child : m_pBaseFaderCalib->findChildren<UIWidgets::PAWidget*>(
             QString(), Qt::FindDirectChildrenOnly)) {
        const unsigned int tag = child->tag();
        UIWidgets::PAButton* button = qobject_cast<UIWidgets::PAButton*>(child);
        if (tag >= 1 && tag <= 3 && button != nullptr) {
            connect(button, &UIWidgets::PAButton::released, this, &View_Diag::pressBaseFaderCalibButton);
        } else if (tag >= 4 && tag <= 36) {
            connect(child, &UIWidgets::PAWidget::delegatePaintEvent, this, &View_Diag::paintBaseFaderCalibLabel);
            // Tag 36 is left out of the test on purpose of the range: the "ST" label is shown
            // whatever the product type.
            if (tag >= firstHidden && tag <= 35) {
                child->hide();
            }
        }
    }
    return 0;
}

void View_Diag::cursorCheck(UIWidgets::PAWidget* base)
{
    // This check has to come first, as the view mode is used as an index into m_selButton right
    // after it.
    if (isInvalidViewMode(m_viewMode)) {
        return;
    }
    UIWidgets::PAButton* selected = getSelButton(m_selButton[m_viewMode], m_viewMode);
    // A state change may have hidden the button the cursor stands on, as progress 90 does with
    // START. The selection then moves to a button that is visible, and the page is repainted to
    // show it.
    if (selected != nullptr && !selected->isVisible()) {
        (void)findVisibleButton(m_viewMode);
        if (base != nullptr) {
            base->update();
        }
    }
}

unsigned int View_Diag::setupFaderCalibWidget(unsigned int progress)
{
    // The percentage comes from the number alone and needs no state, so it is written before the
    // table is consulted.
    if (UIWidgets::PALabel* percent = childOf<UIWidgets::PALabel>(m_pBaseFaderCalib, 39)) {
        percent->setTitle(QStringLiteral("%1%").arg(faderCalibPercent(progress)));
        percent->update();
    }
    for (unsigned int entry = 0; entry < 5; ++entry) {
        const FaderCalibWidgetProp* prop = getFaderCalibWidgetProp(progress, entry);
        // Whether a row exists depends on the progress and not on the entry, so an unknown
        // progress stops at the first entry, before any widget of the table is touched.
        if (prop == nullptr || m_pBaseFaderCalib == nullptr) {
            return 0x80000000u;
        }
        UIWidgets::PAWidget* child = childOf<UIWidgets::PAWidget>(m_pBaseFaderCalib, prop->tag);
        // A tag that the page doesn't carry is skipped, and the remaining entries are still
        // applied.
        if (child == nullptr) {
            continue;
        }
        child->setVisible(prop->visible);
        child->setEnabled(prop->enabled);
        // Buttons and labels have separate title setters, so the actual class of the child decides
        // which one is called.
        if (UIWidgets::PAButton* button = qobject_cast<UIWidgets::PAButton*>(child)) {
            button->setTitle(QLatin1String(prop->title));
        } else if (UIWidgets::PALabel* label = qobject_cast<UIWidgets::PALabel*>(child)) {
            label->setTitle(QLatin1String(prop->title));
        }
        child->update();
    }
    StateFaderCalib state = FADER_CALIB_INVALID;
    (void)faderCalibProgressToState(progress, state);
    // This comparison relies on the enum keeping all states of a running calibration next to each
    // other. While it holds, the other diagnosis widgets are disabled.
    const bool busy = state >= FADER_CALIB_AD_START_REQUEST && state <= FADER_CALIB_APPLY_REQUEST;
    (void)setDisableWidgetUnderDiagPlay(busy);
    (void)setupFaderCalibStartButton(state);
    // Has to follow the visibility changes above, since it looks for a selected button that has
    // just been hidden.
    cursorCheck(m_pBaseFaderCalib);
    return 0;
}

unsigned int View_Diag::setupFaderCalibStartButton(StateFaderCalib state)
{
    UIWidgets::PAButton* start = childOf<UIWidgets::PAButton>(m_pBaseFaderCalib, 1);
    if (start == nullptr) {
        return 0x80000000u;
    }
    // During a run the same button serves as NEXT, and its enabled flag has just been taken from
    // the table. Returning here keeps that flag, whatever faders are selected.
    if (state >= FADER_CALIB_AD_START_REQUEST && state <= FADER_CALIB_APPLY_REQUEST) {
        return 0;
    }
    // Outside a run the selection overrides the flag from the table: START and RESTART need at
    // least one selected fader.
    start->setEnabled(isFaderCalibFaderSelected());
    return 0;
}

unsigned int View_Diag::setupFaderIQCWidget(unsigned int progress)
{
    StateFaderIQC state = FADER_IQC_INVALID;
    // An unknown progress is no error here as long as the page exists. The labels then keep their
    // last content, the start button is disabled because the state is neither READY nor END, and 0
    // is returned.
    const bool valid = faderIQCProgressToState(progress, state) == 0;
    if (valid) {
        const bool busy = state >= FADER_IQC_START_REQUEST && state <= FADER_IQC_TESTING;
        (void)setDisableWidgetUnderDiagPlay(busy);
        if (m_pBaseFaderIQC == nullptr) {
            return 0x80000000u;
        }
        for (UIWidgets::PAWidget* child : m_pBaseFaderIQC->findChildren<UIWidgets::PAWidget*>(
                 QString(), Qt::FindDirectChildrenOnly)) {
            const unsigned int tag = child->tag();
            if (tag >= 21 && tag <= 28) {
                unsigned int flag = 0;
                if (getModelValue(flag, QStringLiteral("/Calibration/FaderCalib:0/Fader:%1/Selected:0").arg(tag - 21)) ==
                    0) {
                    child->setVisible(state == FADER_IQC_END);
                }
            } else if (tag == 29) {
                if (UIWidgets::PALabel* label = qobject_cast<UIWidgets::PALabel*>(child)) {
                    // States other than aging, post-aging, testing and end clear the message, so
                    // no text of an earlier run remains when a new one is requested.
                    label->setTitle(state == FADER_IQC_AGING || state == FADER_IQC_POST_AGING
                                        ? QStringLiteral("Don't Touch. Now Aging.")
                                        : (state == FADER_IQC_TESTING
                                               ? QStringLiteral("Don't Touch. Now Testing.")
                                               : (state == FADER_IQC_END ? QStringLiteral("Fader IQC End.")
                                                                         : QString())));
                    label->update();
                }
            } else if (tag == 30) {
                if (UIWidgets::PALabel* label = qobject_cast<UIWidgets::PALabel*>(child)) {
                    label->setTitle(QString::fromStdString(m_productInfo.faderIqcVersion));
                    label->update();
                }
            } else if (tag >= 5 && tag <= 20) {
                // Covers the fader buttons and the selection labels above them. Disabling the
                // labels also dims them, because paintSelection lowers the opacity for a disabled
                // label.
                child->setEnabled(!busy);
            }
        }
    } else if (m_pBaseFaderIQC == nullptr) {
        return 0x80000000u;
    }
    (void)setupFaderIQCStartButton(state);
    cursorCheck(m_pBaseFaderIQC);
    return 0;
}

unsigned int View_Diag::setupFaderIQCStartButton(StateFaderIQC state)
{
    UIWidgets::PAButton* start = childOf<UIWidgets::PAButton>(m_pBaseFaderIQC, 1);
    if (start == nullptr) {
        return 0x80000000u;
    }
    // FADER_IQC_END is accepted as well as READY, so a finished check can be repeated without
    // leaving the page.
    start->setEnabled((state == FADER_IQC_READY || state == FADER_IQC_END) && isFaderIQCFaderSelected());
    return 0;
}

unsigned int View_Diag::modelValueChangedFaderCalib(unsigned int index, const ModelFramework::IModelData& data)
{
    // Index 2 brings a new progress and rebuilds the page. Index 3 only affects the start button,
    // which is judged again with the stored state because the set of selected faders may have
    // changed.
    if (index == 2) {
        const unsigned int progress = data.value(false, nullptr, nullptr).toUInt32();
        // On an unknown progress the stored state and the running wait stay as they were. The
        // notice is the only reaction, and the return value is still 0.
        if (setupFaderCalibWidget(progress) != 0) {
            showNotice(QStringLiteral("Invalid progress value!"));
            return 0;
        }
        StateFaderCalib state = FADER_CALIB_INVALID;
        (void)faderCalibProgressToState(progress, state);
        (void)setFaderCalibState(state);
        // A request waits a bounded time for the panel (see checkWaits).
        m_panelWaiting = isCalibRequest(state);
        // The time is taken for every valid progress and not just for requests, so a new request
        // is measured from its own arrival.
        m_panelTime = UIWidgets::GUIClock::now();
    } else if (index == 3) {
        (void)setupFaderCalibStartButton(m_faderCalibState);
    }
    return 0;
}

unsigned int View_Diag::modelValueChangedFaderIQC(unsigned int index, const ModelFramework::IModelData& data)
{
    if (index == 2) {
        const unsigned int progress = data.value(false, nullptr, nullptr).toUInt32();
        if (setupFaderIQCWidget(progress) != 0) {
            return 0;
        }
        StateFaderIQC state = FADER_IQC_INVALID;
        // Setup also succeeds for an unknown progress, hence this second test: the stored state is
        // replaced only by a valid one. FADER_IQC_INVALID then ends the waiting below, as it
        // matches neither request.
        if (faderIQCProgressToState(progress, state) == 0) {
            (void)setFaderIQCState(state);
        }
        m_panelWaiting = state == FADER_IQC_ENTER_REQUEST || state == FADER_IQC_START_REQUEST;
        m_panelTime = UIWidgets::GUIClock::now();
    } else if (index == 3) {
        (void)setupFaderIQCStartButton(m_faderIQCState);
    }
    return 0;
}

void View_Diag::pressBaseFaderCalibButton(UIWidgets::PAButton* pButton)
{
    // The tag minus 1 is used as a column of kWrites, so tags outside 1 to 3 must be turned away
    // here.
    if (pButton == nullptr || pButton->tag() < 1 || pButton->tag() > 3) {
        return;
    }
    // What START/NEXT/RESTART, OK/APPLY and CANCEL write in each state; 0
    // writes nothing. RESTART is offered in both states after the
    // calibration: both start a new one.
    static const unsigned int kWrites[19][3] = {
        {1, 0, 0},  {0, 0, 0}, {3, 0, 0},  {0, 0, 0}, {21, 0, 0}, {0, 0, 0},   {41, 0, 0}, {0, 0, 0}, {61, 0, 0}, {0, 0, 0},
        {81, 0, 0}, {0, 0, 0}, {0, 91, 0}, {0, 0, 0}, {0, 0, 0},  {0, 201, 2}, {0, 0, 0},  {3, 0, 0}, {3, 0, 0}};
    // In state 4 (progress 20) NEXT writes 21; in state 15 (progress 200) APPLY writes 201 and
    // CANCEL goes back to 2. The state itself is not changed here but in
    // modelValueChangedFaderCalib, once the new progress arrives. The comparison keeps the row
    // index inside the table.
    const unsigned int next = m_faderCalibState <= FADER_CALIB_EXIT ? kWrites[m_faderCalibState][pButton->tag() - 1] : 0;
    if (next != 0) {
        (void)setModelValue(next, QLatin1String(kProgress));
    }
}

void View_Diag::pressBaseFaderIQCButton(UIWidgets::PAButton* pButton)
{
    if (pButton == nullptr || pButton->tag() < 1 || pButton->tag() > 4) {
        return;
    }
    const unsigned int tag = pButton->tag();
    if (tag == 1) {
        // Repeats the condition that enables the button, so a press that arrives during a run
        // writes nothing.
        if (m_faderIQCState == FADER_IQC_READY || m_faderIQCState == FADER_IQC_END) {
            (void)setModelValue(213, QLatin1String(kProgress));
        }
        return;
    }
    ModelFramework::IModelData* duty = pButton->modelData(0);
    if (duty == nullptr) {
        return;
    }
    const unsigned int v = duty->value(false, nullptr, nullptr).toUInt32();
    // Plus stops at 50 and minus at 25, so 50 stays 50 and 25 stays 25. Minus tests the limit
    // before it subtracts, which keeps an unsigned 0 from wrapping and yields 25 instead. Tag 4
    // resets to 35.
    const unsigned int next = tag == 2 ? (v + 1 > 50 ? 50 : v + 1) : (tag == 3 ? (v <= 25 ? 25 : v - 1) : 35);
    JVariant value;
    value.setUInt32(next);
    (void)duty->setValue(value, 0);
}

void View_Diag::pressedFaderIQCButton(UIWidgets::PAButton* pButton)
{
    if (pButton == nullptr || pButton->tag() < 5 || pButton->tag() > 12) {
        return;
    }
    // The label above a fader button has the button's tag plus 8, so button 7 leads to label 15.
    // paintFaderIQCSelLabel goes the opposite way with minus 8.
    if (UIWidgets::PAWidget* label = childOf<UIWidgets::PAWidget>(m_pBaseFaderIQC, pButton->tag() + 8)) {
        label->setHandled(true);
    }
}

namespace {

// The label a painter draws, with its bound value; null (and the toolkit
// paints) for any other widget or a label without a value.
UIWidgets::PALabel* boundLabel(UIWidgets::PAWidget& widget, bool& returnConsumed, unsigned int& value)
{
    UIWidgets::PALabel* label = qobject_cast<UIWidgets::PALabel*>(&widget);
    ModelFramework::IModelData* data = label != nullptr ? label->modelData(0) : nullptr;
    if (data == nullptr) {
        // Clearing the flag tells the toolkit that nothing was drawn. On success the flag keeps
        // the value the caller passed in, and value is written only then.
        returnConsumed = false;
        return nullptr;
    }
    value = data->value(false, nullptr, nullptr).toUInt32();
    return label;
}

// The selection label of a fader: white with black text when selected,
// dark gray with white text otherwise.
void paintSelection(UIWidgets::PALabel& label, const QString& text, unsigned int fontId, bool selected,
                    const QColor* fill)
{
    QPainter painter(&label);
    // The opacity is set before the first drawing call, so it dims the background and the text
    // alike.
    if (!label.isEnabled()) {
        painter.setOpacity(0.3);
    }
    // A given fill replaces the background but not the text colour: on cyan, a selected fader
    // still has black text and an unselected one white, so the selection stays readable during a
    // press.
    painter.fillRect(label.rect(), fill != nullptr ? *fill : (selected ? QColor(Qt::white) : QColor(Qt::darkGray)));
    (void)UIWidgets::DrawHelper::drawText(painter, label.rect(), text, fontId,
                                          selected ? QColor(Qt::black) : QColor(Qt::white), 0x84, -1, nullptr);
}

}  // namespace

void View_Diag::paintBaseFaderCalibLabel(UIWidgets::PAWidget& widget, QPaintEvent&, bool& returnConsumed)
{
    unsigned int selected = 0;
    UIWidgets::PALabel* label = boundLabel(widget, returnConsumed, selected);
    if (label == nullptr || label->tag() < 4 || label->tag() > 36) {
        return;
    }
    // Tag 4 is drawn as "1" and tag 35 as "32"; this replaces the title "1" that the layout gives
    // to all of these labels.
    const QString text = label->tag() == 36 ? QStringLiteral("ST") : QString::number(label->tag() - 3);
    paintSelection(*label, text, 2, selected != 0, nullptr);
}

void View_Diag::paintFaderIQCSelLabel(UIWidgets::PAWidget& widget, QPaintEvent&, bool& returnConsumed)
{
    unsigned int selected = 0;
    UIWidgets::PALabel* label = boundLabel(widget, returnConsumed, selected);
    if (label == nullptr || label->tag() < 13 || label->tag() > 20) {
        return;
    }
    // The pressed look is read from the button under the label, since the label covers part of it
    // and has to show the cyan itself.
    UIWidgets::PAButton* button = childOf<UIWidgets::PAButton>(m_pBaseFaderIQC, label->tag() - 8);
    const QColor cyan(Qt::cyan);
    paintSelection(*label, QString::number(label->tag() - 12), 8, selected != 0,
                   button != nullptr && button->isHandled() ? &cyan : nullptr);
}

void View_Diag::paintFaderIQCIsNgLabel(UIWidgets::PAWidget& widget, QPaintEvent&, bool& returnConsumed)
{
    unsigned int ng = 0;
    UIWidgets::PALabel* label = boundLabel(widget, returnConsumed, ng);
    if (label == nullptr || label->tag() < 21 || label->tag() > 28) {
        return;
    }
    QPainter painter(label);
    // The background is black for both results, and the bound value decides the rest: 0 gives a
    // white "OK", anything else a red "NG".
    painter.fillRect(label->rect(), Qt::black);
    (void)UIWidgets::DrawHelper::drawText(painter, label->rect(), ng != 0 ? QStringLiteral("NG") : QStringLiteral("OK"),
                                          8, ng != 0 ? QColor(Qt::red) : QColor(Qt::white), 0x84, -1, nullptr);
}

}  // namespace TAVRIN
