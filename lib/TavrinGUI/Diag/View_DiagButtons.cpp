// The self-diagnosis view's buttons and its panel navigation: the screen
// encoder moves a cursor over the page's buttons and its push key presses
// the chosen one; user-defined keys B, D and E work CLOSE, STOP and PLAY.
#include "TavrinGUI/Diag/View_Diag.h"

#include "ModelFramework/IModelData.h"
#include "TMS/AbstractMessage.h"
#include "TavrinCore/DiagAccessor.h"
#include "TavrinCore/TavrinProductInfo.h"
#include "TavrinGUI/Diag/Widget_DiagPopupConfirm.h"
#include "TavrinGUI/Diag/Widget_DiagPopupMessage.h"
#include "UI/GUISystem/IGUISystem.h"
#include "UI/GUIWidget/GUIClock.h"
#include "UI/GUIWidget/HUIEvent.h"
#include "UI/GUIWidget/PAButton.h"

namespace TAVRIN {

namespace {

// Turning the encoder and pushing it arrive with the same category, so both the tick handler and
// the button handler compare with this value.
const unsigned int kScreenEncoder = 8;
// The index within this category picks the key, counted from 0: B is 1, D is 3 and E is 4.
const unsigned int kUserKeys = 11;

}  // namespace

// Only tag 4, CLOSE, does anything here. Where it leads depends on the page: the main list,
// measurement and fader pages go to the start page, and the sub-items go to the main list except
// in the HL12R test.
void View_Diag::pressToolBarButton(UIWidgets::PAButton* pButton)
{
    if (pButton == nullptr || pButton->tag() != 4) {
        return;
    }
    switch (m_viewMode) {
    case VIEW_MODE_MAIN:
        (void)setViewMode(VIEW_MODE_START);
        break;
    case VIEW_MODE_SUB: {
        // Preset so that the comparison below has a defined value even if the read fails. HL12R is
        // opened from the start page straight into its sub-items, so closing it skips the main
        // list.
        DiagData::DiagCategory category = DiagData::DIAG_CATEGORY_VERSION;
        (void)getModelCurrentCategory(category);
        (void)setViewMode(category == DiagData::DIAG_CATEGORY_HL12R ? VIEW_MODE_START : VIEW_MODE_MAIN);
        break;
    }
    // leaveFaderPage has to come before the page change because it decides by m_viewMode. For the
    // measurement page it writes no progress number and only clears the waiting flag.
    case VIEW_MODE_MEASURE:
    case VIEW_MODE_FADER_IQC:
    case VIEW_MODE_FADER_CALIB:
        leaveFaderPage();
        (void)setViewModeAndDiagTypeCategory(VIEW_MODE_START, DiagData::DIAG_TYPE_TOTAL,
                                             DiagData::DIAG_CATEGORY_VERSION);
        break;
    default:
        break;
    }
    refresh();
}

void View_Diag::leaveFaderPage()
{
    if (m_viewMode == VIEW_MODE_FADER_IQC) {
        (void)setModelValue(250, QLatin1String(kProgress));
    } else if (m_viewMode == VIEW_MODE_FADER_CALIB) {
        (void)setModelValue(205, QLatin1String(kProgress));
    }
    // Nobody waits for the panel's answer once the page is left, whichever page it was.
    m_panelWaiting = false;
}

// The page, type and category are set before the targets, and the results are cleared last, so a
// newly opened test shows nothing from an earlier one.
unsigned int View_Diag::openTest(DiagData::DiagType type, DiagData::DiagCategory category, bool refreshNow)
{
    (void)setViewModeAndDiagTypeCategory(VIEW_MODE_MAIN, type, category);
    (void)initAllTargetCategory(type);
    (void)initAllDiagCommandTarget();
    (void)initAllDiagCommandResult();
    if (refreshNow) {
        refresh();
    }
    return 0;
}

unsigned int View_Diag::pressStartTag(unsigned int tag, bool rack)
{
    if (tag >= 1 && tag <= 11) {
        (void)setClickableBaseStart(false, tag);
    }
    // The rack's start page takes no part in these four: the HA and PNFD tests, fader inspection
    // and fader calibration. They count as handled and return 0.
    if (rack && (tag == 3 || tag == 4 || tag == 9 || tag == 10)) {
        return 0;
    }
    switch (tag) {
    case 1:
        return openTest(DiagData::DIAG_TYPE_TOTAL, DiagData::DIAG_CATEGORY_VERSION, true);
    case 2:
        return openTest(DiagData::DIAG_TYPE_MAINCOM, DiagData::DIAG_CATEGORY_VERSION, true);
    case 3:
        return openTest(DiagData::DIAG_TYPE_HACOM, DiagData::DIAG_CATEGORY_HA_GAIN, true);
    case 4:
        return openTest(DiagData::DIAG_TYPE_PNFDCOM, DiagData::DIAG_CATEGORY_CPU_PORT, true);
    case 5:
        return openTest(DiagData::DIAG_TYPE_PNCOM, DiagData::DIAG_CATEGORY_CPU_PORT, true);
    case 6:
        return getGUISystem().sendCloseViewEvent(QStringLiteral("LayerDiag"), QString(), true);
    case 7:
        // Only asks the question. No request to initialise anything leaves from here, and without
        // the popup the press has no effect.
        if (m_pPopupConfirm != nullptr) {
            (void)m_pPopupConfirm->setMessage(QStringLiteral("Initializing all memories?"));
            (void)m_pPopupConfirm->setConfirmType(Widget_DiagPopupConfirm::kConfirmInitAllMemory);
            showPopup(m_pPopupConfirm, true);
        }
        return 0;
    case 8:
    case 9:
    case 10: {
        const ViewMode mode = tag == 8 ? VIEW_MODE_MEASURE : (tag == 9 ? VIEW_MODE_FADER_IQC : VIEW_MODE_FADER_CALIB);
        (void)setViewModeAndDiagTypeCategory(mode, DiagData::DIAG_TYPE_TOTAL, DiagData::DIAG_CATEGORY_VERSION);
        refresh();
        // The measurement page needs no answer from the panel. The fader pages write their entry
        // number, 211 for tag 9 and 1 for tag 10, and then start the wait with the current time.
        if (tag != 8) {
            (void)setModelValue(tag == 9 ? 211u : 1u, QLatin1String(kProgress));
            m_panelWaiting = true;
            m_panelTime = UIWidgets::GUIClock::now();
        }
        return 0;
    }
    // openTest leaves the view on the main list, so its refresh is held back until the play mode,
    // the category and the sub-item page are set. The operator goes directly to the sub-items.
    case 11:
        (void)openTest(DiagData::DIAG_TYPE_HL12R, DiagData::DIAG_CATEGORY_HL12R, false);
        (void)setPlayMode(PLAY_MODE_CATEGORY);
        (void)setInitCurrentCategory(DiagData::DIAG_CATEGORY_HL12R);
        (void)setViewMode(VIEW_MODE_SUB);
        refresh();
        return 0;
    default:
        return 0;
    }
}

void View_Diag::pressBaseStartButton(UIWidgets::PAButton* pButton)
{
    if (pButton != nullptr) {
        (void)pressStartTag(pButton->tag(), false);
    }
}

void View_Diag::pressBaseStartButtonRack(UIWidgets::PAButton* pButton)
{
    if (pButton != nullptr) {
        (void)pressStartTag(pButton->tag(), true);
    }
}

// Example of a whole run: the first press finds 0, clears the results and writes 1; the second
// finds 1 and writes 2 to pause; the third finds 2 and writes 1 to go on with results and cursor
// untouched.
unsigned int View_Diag::stepTransport(bool fromMain)
{
    ModelFramework::IModelData* transport = modelData(1);
    if (transport == nullptr) {
        return 0x80000000u;
    }
    const unsigned int value = transport->value(false, nullptr, nullptr).toUInt32();
    // A value other than 0, 1 or 2 is written back as it was.
    unsigned int next = value;
    if (value == 0) {
        // A full restart applies to the main page in any play mode, and to the sub-item page when
        // the play mode is already PLAY_MODE_ALL. That is why the mode needs setting only when the
        // press came from the main page.
        if (fromMain || m_playMode == PLAY_MODE_ALL) {
            (void)initAllDiagCommandResult();
            (void)setInitCurrentCategory(DiagData::DIAG_CATEGORY_VERSION);
            if (fromMain) {
                (void)setPlayMode(PLAY_MODE_ALL);
            }
        } else {
            // Only the category under the cursor is cleared and restarted; the results of the
            // others stay on the main list.
            DiagData::DiagCategory category = DiagData::DIAG_CATEGORY_VERSION;
            (void)getModelCurrentCategory(category);
            (void)initDiagCommandResult(category);
            (void)setInitCurrentCategory(category);
        }
        // Written to the transport only after the resets above, so the run cannot begin with old
        // results.
        next = 1;
    } else if (value == 1) {
        next = 2;
    } else if (value == 2) {
        next = 1;
    }
    JVariant written;
    written.setUInt32(next);
    (void)transport->setValue(written, 0);
    return 0;
}

void View_Diag::stopTransport()
{
    ModelFramework::IModelData* transport = modelData(1);
    if (transport == nullptr) {
        return;
    }
    const unsigned int value = transport->value(false, nullptr, nullptr).toUInt32();
    // Only a running or paused transport is written. A stopped one stays untouched, and results
    // and cursor are kept in both cases.
    if (value == 1 || value == 2) {
        JVariant written;
        written.setUInt32(0);
        (void)transport->setValue(written, 0);
    }
}

void View_Diag::pressBaseMainButton(UIWidgets::PAButton* pButton)
{
    if (pButton == nullptr) {
        return;
    }
    const unsigned int tag = pButton->tag();
    // Tags 2, 3 and 5 become the flags 0, 1 and 2; tag 4 between them belongs to saving the log.
    if (tag == 2 || tag == 3 || tag == 5) {
        (void)setMainSelectItemFlag(m_diagType, tag == 2 ? 0 : (tag == 3 ? 1 : 2));
    } else if (tag == 4) {
        TMS::AbstractMessage message;
        (void)message.initialize(TMS::MESSAGE_TYPE_USER, 0);
        (void)message.addData("CommandName", "SaveDiagLog");
        const std::string path = TavrinProductInfo::getInstance().storagePath() + "/DiagLog.txt";
        (void)message.addData("Path", path.c_str());
        // Queued: the GUI does not wait for the diag thread's ring.
        m_requests.post(message);
    } else if (tag == 6) {
        (void)stepTransport(true);
    } else if (tag == 7) {
        stopTransport();
    } else if (tag >= 21 && tag <= 35) {
        // The page is shared by all categories, so the cursor of the last one is dropped first.
        // The category is the tag minus 21: tag 21 gives category 0 and tag 35 gives category 14.
        // Play mode and category are set before the page so that it opens with them in place.
        m_selButton[VIEW_MODE_SUB] = 0;
        (void)setPlayMode(PLAY_MODE_CATEGORY);
        (void)setInitCurrentCategory(static_cast<DiagData::DiagCategory>(tag - 21));
        (void)setViewMode(VIEW_MODE_SUB);
        refresh();
    }
}

void View_Diag::pressBaseSubButton(UIWidgets::PAButton* pButton)
{
    if (pButton == nullptr) {
        return;
    }
    if (pButton->tag() == 1) {
        (void)stepTransport(false);
    } else if (pButton->tag() == 2) {
        stopTransport();
    }
}

void View_Diag::pressBaseMeasureButton(UIWidgets::PAButton* pButton)
{
    // The range check protects the table access below: tag 1 reads row 0 and tag 11 reads row 10,
    // while tag 0 would fall outside the table.
    if (pButton == nullptr || pButton->tag() < 1 || pButton->tag() > 11) {
        return;
    }
    const DiagData::DiagMeasureCommand& row = DiagData::getDiagMeasureCmdTable()[pButton->tag() - 1];
    const char* name = DiagFramework::DiagAccessor::getCommandName(row.commandId);
    // Both are checked before the request is queued, so no measurement is started without the
    // popup that carries its BREAK button.
    if (name == nullptr || m_pPopupMeasure == nullptr) {
        return;
    }
    (void)m_requests.request(name);
    (void)setDisableWidgetUnderDiagPlay(true);
    (void)m_pPopupMeasure->setMessage(QStringLiteral("%1\n%2").arg(QLatin1String(row.title),
                                                                    QLatin1String(row.description)));
    (void)m_pPopupMeasure->setCommandId(static_cast<unsigned int>(row.commandId));
    (void)m_pPopupMeasure->setPopupType(DIAG_POPUP_BREAK);
    (void)m_pPopupMeasure->setButton1Title(QStringLiteral("BREAK"));
    showPopup(m_pPopupMeasure, true);
}

// Moves the page's cursor to the next visible button in the given direction, skipping hidden and
// null ones. With the cursor at 2 and buttons 3 and 4 hidden, a delta of 1 puts it on 5. At either
// end it stays where it is, without wrapping round, and still returns 0.
unsigned int View_Diag::incDecSelButton(int delta, ViewMode mode, unsigned int count, UIWidgets::PAWidget* base)
{
    if (isInvalidViewMode(mode) || count < 2 || base == nullptr) {
        return 0x80000000u;
    }
    unsigned int& selected = m_selButton[mode];
    const unsigned int total = getSelButtonNum(mode);
    bool moved = false;
    if (delta == 1 && selected + 1 < count) {
        for (unsigned int n = selected + 1; n < total && !moved; ++n) {
            UIWidgets::PAButton* button = getSelButton(n, mode);
            if (button != nullptr && button->isVisible()) {
                selected = n;
                moved = true;
            }
        }
    } else if (delta == -1 && selected > 0) {
        // The counter is signed so that it can reach -1 and end the loop; an unsigned one would
        // wrap at 0 and never fail the test.
        for (int n = static_cast<int>(selected) - 1; n >= 0 && !moved; --n) {
            UIWidgets::PAButton* button = getSelButton(static_cast<unsigned int>(n), mode);
            if (button != nullptr && button->isVisible()) {
                selected = static_cast<unsigned int>(n);
                moved = true;
            }
        }
    }
    // The page is repainted only when the cursor has really moved.
    if (moved) {
        base->update();
    }
    return 0;
}

UIWidgets::PAButton* View_Diag::findVisibleButton(ViewMode mode)
{
    const unsigned int count = getSelButtonNum(mode);
    // The mode must be checked before the array access below. With fewer than two buttons there is
    // no other one to find.
    if (isInvalidViewMode(mode) || count < 2) {
        return nullptr;
    }
    unsigned int& selected = m_selButton[mode];
    // The button under the cursor is not tested itself, only its neighbours. With the cursor at 3
    // and button 2 hidden, a visible button 1 is chosen even if 4 is visible as well.
    for (int n = static_cast<int>(selected) - 1; n >= 0; --n) {
        UIWidgets::PAButton* button = getSelButton(static_cast<unsigned int>(n), mode);
        if (button != nullptr && button->isVisible()) {
            selected = static_cast<unsigned int>(n);
            return button;
        }
    }
    for (unsigned int n = selected + 1; n < count; ++n) {
        UIWidgets::PAButton* button = getSelButton(n, mode);
        if (button != nullptr && button->isVisible()) {
            selected = n;
            return button;
        }
    }
    // No other button is visible, and the cursor has not been changed.
    return nullptr;
}

bool View_Diag::panelEncoderTick(UIWidgets::HUIEncoderEvent* event)
{
    // The mode is checked before it is used to look up the page and its number of buttons. The
    // tick returns true whether or not the cursor moved.
    if (event != nullptr && event->panelId().category() == kScreenEncoder && !isInvalidViewMode(m_viewMode)) {
        (void)incDecSelButton(event->delta(), m_viewMode, getSelButtonNum(m_viewMode), page(m_viewMode));
    }
    return true;
}

bool View_Diag::panelButtonPress(UIWidgets::HUIButtonEvent* event)
{
    (void)diagPanelButtonPressRelease(event, true);
    // True even when the call above refused the press, for instance because the button is
    // disabled.
    return true;
}

bool View_Diag::panelButtonRelease(UIWidgets::HUIButtonEvent* event)
{
    (void)diagPanelButtonPressRelease(event, false);
    return true;
}

// The target is looked up anew for the press and for the release, from the page and the cursor as
// they are at that moment.
unsigned int View_Diag::diagPanelButtonPressRelease(UIWidgets::HUIButtonEvent* event, bool press)
{
    if (event == nullptr) {
        return 0x80000000u;
    }
    const unsigned int kind = event->panelId().category();
    UIWidgets::PAButton* button = nullptr;
    if (kind == kScreenEncoder) {
        // An invalid mode yields null here instead of reading past the cursor array, and the next
        // check then refuses the call.
        button = isInvalidViewMode(m_viewMode) ? nullptr : getSelButton(m_selButton[m_viewMode], m_viewMode);
        if (button == nullptr || !button->isEnabled()) {
            return 0x80000000u;
        }
    } else if (kind == kUserKeys) {
        const unsigned int key = event->panelId().index();
        if (key == 1) {
            if (m_pTitleBar == nullptr) {
                return 0x80000000u;
            }
            // CLOSE sits in the title bar, so this key works on each page, unlike STOP and PLAY
            // below.
            button = childOf<UIWidgets::PAButton>(m_pTitleBar, 4);
        } else if ((key == 3 || key == 4) && (m_viewMode == VIEW_MODE_MAIN || m_viewMode == VIEW_MODE_SUB)) {
            const bool main = m_viewMode == VIEW_MODE_MAIN;
            // The two pages number their transport buttons differently: STOP is 7 on the main list
            // and 2 on the sub-items, PLAY is 6 and 1. The tags must match those tested in
            // pressBaseMainButton and pressBaseSubButton.
            const unsigned int tag = key == 3 ? (main ? 7u : 2u) : (main ? 6u : 1u);
            button = childOf<UIWidgets::PAButton>(page(m_viewMode), tag);
        } else {
            // A key without a function on this page is no error, so it returns 0, while a key
            // whose button is absent or disabled is refused.
            return 0;
        }
        // A key works its button as a finger would: not while it is disabled.
        if (button == nullptr || !button->isEnabled()) {
            return 0x80000000u;
        }
    } else {
        return 0x80000000u;
    }
    // The call goes to the button itself and not to a slot of the view, so the panel needs no
    // handling of its own for each function.
    if (press) {
        button->press();
    } else {
        button->release();
    }
    return 0;
}

}  // namespace TAVRIN
