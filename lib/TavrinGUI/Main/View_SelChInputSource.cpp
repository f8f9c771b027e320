// The input page's source buttons, the port numbers of each console model
// and the stereo link of input channels.
#include <new>

#include <QPainter>

#include "MMSFunc/mmsf_MMSAddress.h"
#include "ModelFramework/IModelData.h"
#include "TavrinCore/TavrinUserLevel.h"
#include "TavrinGUI/Common/InputSourceRules.h"
#include "TavrinGUI/Main/View_SelChInput.h"
#include "TavrinGUI/Widget_PopupMenu.h"
#include "UI/GUIWidget/DrawHelper.h"
#include "UI/GUIWidget/PABase.h"
#include "UI/GUIWidget/PAButton.h"
#include "WMSG/WarningRequest.h"
#include "TavrinGUI/Main/MainPrivate.h"

namespace TAVRIN {

namespace {

// Names and draws the source buttons, asks before a change of source, and lets input channels be
// linked in pairs. linkState is the base: it derives the partner and the port offset from the
// selected channel, and setLinkChInfo stores the pair in m_chInfo and binds the slot status. The
// titles of linked channels read m_chInfo, so setLinkChInfo has to run before they are drawn. For
// the stereo link, makeStereoLinkMenu fills the parallel lists and builds the menu,
// releaseButtonStLink shows it, and selectedStLink turns the chosen index back into a link.
const int kStereoSlotOffset = 60;
const int kStereoLinkMenuWidth = 200;

// The two categories whose links can be made and broken. Stereo inputs stay out, because their
// pairs are fixed by id.
bool isInputCategory(int category)
{
    return category == TavrinChInfo::CHCAT_INPUT || category == TavrinChInfo::CHCAT_INPUT_EXT;
}

// The source a button stands for; -1 for another tag.
int sourceOfTag(unsigned int tag)
{
    // Two sets of buttons share these sources: 18 to 20 with a slot button, and 21 and 22 without
    // one. Callers must check for -1 before they use the result as an index.
    switch (tag) {
    case 18:
    case 21:
        return View_SelChInput::SOURCE_INPUT;
    case 19:
    case 22:
        return View_SelChInput::SOURCE_USB;
    case 20:
        return View_SelChInput::SOURCE_SLOT;
    default:
        return -1;
    }
}

// Faces of the source buttons (left, centre, right): off, off pressed, on,
// on pressed.
const char* const kFaces[3][4] = {
    {":/Common/Button/bt_l_off", ":/Common/Button/bt_l_off_handled", ":/Common/Button/bt_l_on",
     ":/Common/Button/bt_l_on_handled"},
    {":/Common/Button/bt_c_off", ":/Common/Button/bt_c_off_handled", ":/Common/Button/bt_c_on",
     ":/Common/Button/bt_c_on_handled"},
    {":/Common/Button/bt_r_off", ":/Common/Button/bt_r_off_handled", ":/Common/Button/bt_r_on",
     ":/Common/Button/bt_r_on_handled"}};
// The order is that of the rows in kIcons, which the paint method indexes with these values.
enum SourceIcon { ICON_INPUT, ICON_STIN, ICON_USB, ICON_PLAYBACK, ICON_SLOT };
// Icons of the sources, off and on.
const char* const kIcons[5][2] = {{":/Input/ipt_icon_input_off", ":/Input/ipt_icon_input_on"},
                                  {":/Input/ipt_icon_stin_off", ":/Input/ipt_icon_stin_on"},
                                  {":/Input/ipt_icon_usb_off", ":/Input/ipt_icon_usb_on"},
                                  {":/Input/ipt_icon_playback_off", ":/Input/ipt_icon_playback_on"},
                                  {":/Input/ipt_icon_slot_off", ":/Input/ipt_icon_slot_on"}};

// One menu entry: the state it stands for and its text, where %1 and %2 take the lower and the
// higher channel number.
struct StereoLinkTitle {
    View_SelChInput::STLINK_STATE state;
    const char* format;
};
// setPopupMenuList takes entries 0, 1 and 2 by position, so the order matters.
const StereoLinkTitle kStereoLinkTitles[3] = {
    {View_SelChInput::STLINK_NONE, "OFF"}, {View_SelChInput::STLINK_PREVIOUS, "CH%1 & %2"},
    {View_SelChInput::STLINK_NEXT, "CH%1 & %2"}};

}  // namespace

int View_SelChInput::getInputPortId(int category, int id)
{
    return InputSourceRules::inputPortId(category, id);
}

int View_SelChInput::getUSBPortId(int category, int id)
{
    return InputSourceRules::usbPortId(category, id);
}

int View_SelChInput::getSlotPortId(int category, int id)
{
    return InputSourceRules::slotPortId(category, id);
}

QString View_SelChInput::getInputPortMMSAddress(const TavrinChInfo& channel, unsigned int source)
{
    // A source above SOURCE_SLOT gives an empty path, which callers take as having no port to
    // bind.
    return source <= SOURCE_SLOT ? InputSourceRules::portPath(channel, source) : QString();
}

// Gives the number shown to the user, counted from 1, or -1 for a negative id. Extended channels
// go on after the normal inputs.
int View_SelChInput::getDispChNumber(int category, int id)
{
    if (id < 0) {
        return -1;
    }
    switch (category) {
    case TavrinChInfo::CHCAT_INPUT_EXT:
        return id + 1 + static_cast<int>(TavrinChInfo::getInputChNum());
    case TavrinChInfo::CHCAT_ST_IN:
        // Two stereo ids share one number. Ids 0 and 1 give (1 + 1) / 2 = 1 and (2 + 0) / 2 = 1;
        // ids 2 and 3 both give 2.
        return (id + 1 + (id + 1) % 2) / 2;
    default:
        return id + 1;
    }
}

unsigned int View_SelChInput::getPatchSelect() const
{
    const unsigned int source = modelValueUInt(1);
    // A value outside the enum counts as INPUT, so callers may use the result as an index from 0
    // to 2.
    return source <= SOURCE_SLOT ? source : SOURCE_INPUT;
}

bool View_SelChInput::hasStereoLinkCategory() const
{
    return isInputCategory(ChInfo().getCategory());
}

// Gives the link state and, through pointers that may be null, the selected channel, its partner
// and the offset from id to slot port. It reads the selection and the link control at each call
// and does not depend on m_chInfo.
View_SelChInput::STLINK_STATE View_SelChInput::linkState(TavrinChInfo* current, TavrinChInfo* partner,
                                                         unsigned int* portOffset) const
{
    const TavrinChInfo& selected = ChInfo();
    // Starts as the selected channel itself, so without a link both ids are equal and the state is
    // NONE.
    TavrinChInfo pair = selected;
    unsigned int offset = 0;
    const int category = selected.getCategory();
    if (category == TavrinChInfo::CHCAT_ST_IN) {
        // A stereo input is paired by its id, even with odd: 2 goes with 3 and 3 with 2. It
        // therefore never has the state NONE. The offset of 60 puts ids 2 and 3 on the zero-based
        // ports 62 and 63, shown as SLOT 63&64.
        offset = kStereoSlotOffset;
        (void)pair.setId((selected.getId() & 1) != 0 ? selected.getId() - 1 : selected.getId() + 1);
    } else if (category == TavrinChInfo::CHCAT_INPUT_EXT) {
        // Ids of extended channels start at 0 again, so their slot ports begin after those of the
        // normal inputs.
        offset = TavrinChInfo::getInputChNum();
    }
    if (isInputCategory(category) && m_linkControl.isStereoLink(selected)) {
        (void)m_linkControl.getStereoLinkPair(selected, pair);
    }
    // Ids are compared within one category. Selected id 4 with partner 5 gives NEXT, and selected
    // id 5 with partner 4 gives PREVIOUS.
    const STLINK_STATE state = selected.getId() < pair.getId()   ? STLINK_NEXT
                               : selected.getId() > pair.getId() ? STLINK_PREVIOUS
                                                                 : STLINK_NONE;
    if (current != nullptr) {
        *current = selected;
    }
    if (partner != nullptr) {
        *partner = pair;
    }
    if (portOffset != nullptr) {
        *portOffset = offset;
    }
    return state;
}

unsigned int View_SelChInput::setLinkChInfo()
{
    TavrinChInfo current(-1, -1, false);
    TavrinChInfo partner(-1, -1, false);
    unsigned int offset = 0;
    const STLINK_STATE state = linkState(&current, &partner, &offset);
    m_chInfo[0] = current;
    // Sorted by id, so entry 1 is the left side even when the right channel is selected. With
    // equal ids neither branch runs and just entry 0 is new.
    if (current.getId() < partner.getId()) {
        m_chInfo[1] = current;
        m_chInfo[2] = partner;
    } else if (current.getId() > partner.getId()) {
        m_chInfo[1] = partner;
        m_chInfo[2] = current;
    }
    // Slots 5 to 8 get dummy names first. Without a link slots 6 and 8 are not bound below, and
    // they would otherwise keep the ports of an earlier partner.
    for (unsigned int slot = 5; slot <= 8; ++slot) {
        setParameterName(QStringLiteral("/dummy/%1").arg(slot - 5), slot, false);
    }
    const int currentPort = current.getId() + static_cast<int>(offset);
    const int partnerPort = partner.getId() + static_cast<int>(offset);
    // The enable slots go by selection and the virtual slots by side. With id 5 selected and
    // linked to 4, slots 5 and 6 read ports 5 and 4, while slots 7 and 8 read ports 4 and 5, each
    // plus the offset.
    const int leftPort = state == STLINK_PREVIOUS ? partnerPort : currentPort;
    const QString enable = QStringLiteral("/Status/Slot:0/InputPort:%1/HeadAmp:0/Enable:0");
    const QString virtualPort = QStringLiteral("/Status/Slot:0/InputPort:%1/Virtual:0");
    setParameterName(enable.arg(currentPort), 5, false);
    setParameterName(virtualPort.arg(leftPort), 7, false);
    if (state != STLINK_NONE) {
        setParameterName(enable.arg(partnerPort), 6, false);
        setParameterName(virtualPort.arg(state == STLINK_PREVIOUS ? currentPort : partnerPort), 8, false);
    }
    return 0;
}

// Checks the right to change the source first, then the preference, and opens the confirmation
// view just when the button stands for a source other than the current one.
void View_SelChInput::confirmStateChangeEvent(UIWidgets::PAButton* pButton, bool& returnConsumed)
{
    if (pButton == nullptr) {
        return;
    }
    TavrinUserLevelFacade rights;
    if (!rights.isPermitted(ChInfo(), CHANNEL_USER_LEVEL_INSEL)) {
        (void)WMSG::requestWarningMessage("WMID_PERMISSION_DENIED");
        // Refused: the source stays as it is.
        returnConsumed = false;
        return;
    }
    MMSFUNC::MMSAddress preference;
    (void)preference.setAddress(&m_fields, 15, "ConsoleSetup", "Preference/Confirmation/Patch");
    JVariant confirm;
    // An unreadable preference counts as switched off: no view opens and returnConsumed keeps the
    // caller's value.
    if (!preference.isValid() || UIWidgets::isError(preference.getValue(confirm)) || confirm.toUInt32() == 0) {
        return;
    }
    // The button's first model data supplies the address that the confirmation view is given;
    // without it there is nothing to hand over.
    ModelFramework::IModelData* data = pButton->modelData(0);
    if (data == nullptr) {
        return;
    }
    const int target = sourceOfTag(pButton->tag());
    const unsigned int current = getPatchSelect();
    // The test for a negative target must come before the cast, which would turn -1 into a large
    // unsigned number.
    if (target < 0 || static_cast<unsigned int>(target) == current) {
        return;
    }
    // Tag for each source, indexed by the current one. Tags 21 and 22 are not needed, since
    // sourceOfTag maps them to the same sources and so to the same titles.
    static const unsigned int kTitleTags[3] = {18, 19, 20};
    const char* address = data->address(nullptr);
    QMap<QString, QVariant> options;
    options.insert(QStringLiteral("_ConfirmMode"), QStringLiteral("ChangeInputSelect"));
    options.insert(QStringLiteral("_MMSAddress"), QString::fromUtf8(address != nullptr ? address : ""));
    // Address and value travel together, so the view has what it needs to make the change itself.
    options.insert(QStringLiteral("_SetValue"), target);
    // Reads as old source, arrow, new source. For stereo id 2 on USB with the slot button pressed
    // it is "USB 33&34 -> SLOT 63&64".
    options.insert(QStringLiteral("_Message"), QStringLiteral("%0 -> %1")
                                                   .replace(QLatin1String("%0"),
                                                            getSelectButtonTitle(kTitleTags[current], false))
                                                   .replace(QLatin1String("%1"),
                                                            getSelectButtonTitle(pButton->tag(), false)));
    (void)getGUISystem().sendOpenViewEvent(QStringLiteral("View_ConfirmChangePatchSelect"), options, true);
    returnConsumed = false;
}

// Builds the title from a prefix and a number part, so the face can drop the prefix while the
// confirmation message keeps it. An unknown tag gives an empty string.
QString View_SelChInput::getSelectButtonTitle(unsigned int tag, bool withoutPrefix) const
{
    const TavrinChInfo& selected = ChInfo();
    const int category = selected.getCategory();
    const bool stereoInput = category == TavrinChInfo::CHCAT_ST_IN;
    // Stereo inputs are left out, because linkState reports a pair for them at all times and their
    // titles have fixed numbers.
    const bool linked = !stereoInput && linkState(nullptr, nullptr, nullptr) != STLINK_NONE;
    typedef int (*PortOf)(int, int);
    // The switch just picks the port function; the number is formatted once below, for a single
    // channel or a pair. Null means that the rest is already complete.
    PortOf portOfSource = nullptr;
    QString prefix;
    QString rest;
    switch (sourceOfTag(tag)) {
    case SOURCE_INPUT:
        if (stereoInput) {
            prefix = QStringLiteral("STIN ");
            // The rack's single stereo input needs no number.
            const bool rack = TavrinChInfo::getProductTableIndex() == 3;
            rest = rack ? QString() : QString::number(getDispChNumber(category, selected.getId()));
        } else {
            prefix = QStringLiteral("INPUT ");
            portOfSource = &View_SelChInput::getInputPortId;
        }
        break;
    case SOURCE_USB:
        // Stereo ids 0 and 1 have Playback in place of the USB ports. The paint method makes the
        // same split to choose the icon, so the two must change together.
        if (stereoInput && selected.getId() >= 2) {
            prefix = QStringLiteral("USB ");
            rest = QStringLiteral("33&34");
        } else if (stereoInput) {
            return withoutPrefix ? QStringLiteral(" ") : QStringLiteral("Playback");
        } else {
            prefix = QStringLiteral("USB ");
            portOfSource = &View_SelChInput::getUSBPortId;
        }
        break;
    case SOURCE_SLOT:
        prefix = QStringLiteral("SLOT ");
        if (stereoInput) {
            rest = QStringLiteral("63&64");
        } else {
            portOfSource = &View_SelChInput::getSlotPortId;
        }
        break;
    default:
        return QString();
    }
    if (portOfSource != nullptr) {
        if (linked) {
            // Takes the sorted pair from m_chInfo, so the lower channel comes first whichever is
            // selected. Zero-based ports 4 and 5 show as "5&6".
            rest = QStringLiteral("%1&%2")
                       .arg(portOfSource(m_chInfo[1].getCategory(), m_chInfo[1].getId()) + 1)
                       .arg(portOfSource(m_chInfo[2].getCategory(), m_chInfo[2].getId()) + 1);
        } else {
            rest = QString::number(portOfSource(category, selected.getId()) + 1);
        }
    }
    return withoutPrefix ? rest : prefix + rest;
}

void View_SelChInput::paintSelectInputButton(UIWidgets::PAWidget& widget, QPaintEvent&, bool&)
{
    UIWidgets::PAButton* button = qobject_cast<UIWidgets::PAButton*>(&widget);
    if (button == nullptr) {
        return;
    }
    const unsigned int tag = button->tag();
    const bool on = button->isOnState();
    const bool handled = button->isHandled();
    const bool stereoInput = ChInfo().getCategory() == TavrinChInfo::CHCAT_ST_IN;
    // Tags 21 and 22 form a row of two, so 22 gets the right face and no button in that row has
    // the centre one.
    const int face = tag == 18 || tag == 21 ? 0 : tag == 19 ? 1 : 2;
    SourceIcon kind = ICON_SLOT;
    switch (tag) {
    case 18:
        kind = stereoInput ? ICON_STIN : ICON_INPUT;
        break;
    case 21:
        kind = ICON_STIN;
        break;
    case 19:
        kind = ICON_USB;
        break;
    case 22:
        // Ids above 1 show the USB icon to match their "33&34" title; the others show the playback
        // icon.
        kind = stereoInput && ChInfo().getId() > 1 ? ICON_USB : ICON_PLAYBACK;
        break;
    default:
        break;
    }
    const QString icon = QLatin1String(kIcons[kind][on ? 1 : 0]);
    QPainter painter(button);
    (void)UIWidgets::DrawHelper::drawBackground(painter, button->rect(), UIWidgets::PaintStateInfo::Image9Parts,
                                                kFaces[face][(on ? 2 : 0) + (handled ? 1 : 0)]);
    const QSize iconSize = UIWidgets::DrawHelper::imageSize(icon);
    // Centres the icon by its real height, which may differ between the images.
    const int top = (button->height() - iconSize.height()) / 2;
    (void)UIWidgets::DrawHelper::drawImage(painter, QPoint(5, top), icon);
    // The icon ends at 5 plus its width, and the text area starts 5 pixels before that on the left
    // faces and 10 on the others. A 40 pixel icon gives 40 and 35.
    const int left = 5 + iconSize.width() - (tag == 18 || tag == 21 ? 5 : 10);
    // The icon tells the kind of source, so the face shows the title without its prefix.
    const QString text = getSelectButtonTitle(tag, true);
    (void)UIWidgets::DrawHelper::drawText(painter, QRect(left, 0, button->width() - left, button->height()), text, 13,
                                          QColor(on ? "#181818" : "#dadada"), 0x84, -1, nullptr);
}

// Lists OFF and the neighbours the selected channel may be linked with, and fails for other
// categories before it touches the lists.
unsigned int View_SelChInput::setPopupMenuList()
{
    if (!isInputCategory(ChInfo().getCategory())) {
        return kFail;
    }
    m_stLinkTitles.clear();
    m_stLinkStates.clear();
    // OFF goes first, so index 0 exists after a success and callers can fall back on it.
    m_stLinkTitles.append(QLatin1String(kStereoLinkTitles[0].format));
    m_stLinkStates.append(kStereoLinkTitles[0].state);
    const int n = getDispChNumber(ChInfo().getCategory(), ChInfo().getId());
    // Links stay within channels 1 to 32 or from 33 up. Channel 32 is offered 31 & 32 but not 33,
    // channel 33 is not offered 32, and channel 1 has just the next one.
    const int first = n > 32 ? 33 : 1;
    const int last = n > 32 ? static_cast<int>(TavrinChInfo::getInputAllChNum()) : 32;
    if (n - 1 >= first && n - 1 <= last) {
        m_stLinkTitles.append(QString::fromLatin1(kStereoLinkTitles[1].format).arg(n - 1).arg(n));
        // A state is appended right with its title, which keeps both lists at the same length and
        // order.
        m_stLinkStates.append(kStereoLinkTitles[1].state);
    }
    if (n + 1 >= first && n + 1 <= last) {
        m_stLinkTitles.append(QString::fromLatin1(kStereoLinkTitles[2].format).arg(n).arg(n + 1));
        m_stLinkStates.append(kStereoLinkTitles[2].state);
    }
    return 0;
}

// Replaces the menu for the current channel and sets the button to the title of the current link.
// It needs the button and the common panel, and reports failure without them.
unsigned int View_SelChInput::makeStereoLinkMenu()
{
    UIWidgets::PABase* header = m_panels[PANEL_COMMON];
    if (m_stLinkButton == nullptr || header == nullptr) {
        return kFail;
    }
    if (m_stLinkMenu != nullptr) {
        disconnect(m_stLinkMenu.data(), &Widget_PopupMenu::selected, this, &View_SelChInput::selectedStLink);
        // Without this the button would be connected once more at each rebuild, and one release
        // would run the slot several times.
        disconnect(m_stLinkButton.data(), &UIWidgets::PAButton::released, this, &View_SelChInput::releaseButtonStLink);
        delete m_stLinkMenu;
    }
    const unsigned int listed = setPopupMenuList();
    if (UIWidgets::isError(listed)) {
        return listed;
    }
    // indexOf gives -1 when the current link is not among the offered ones; qMax then selects OFF.
    const int index = qMax(0, m_stLinkStates.indexOf(linkState(nullptr, nullptr, nullptr)));
    const int height = Widget_PopupMenu::getHeight(static_cast<unsigned int>(m_stLinkTitles.size()));
    // The button's position is relative to its parent, so the panel's own position is added. The
    // menu is centred on the button and starts at its lower edge.
    const QRect rect(header->x() + m_stLinkButton->geometry().center().x() - kStereoLinkMenuWidth / 2,
                     header->y() + m_stLinkButton->geometry().bottom(), kStereoLinkMenuWidth, height);
    m_stLinkMenu = new (std::nothrow) Widget_PopupMenu(*this, rect, m_stLinkTitles, index);
    if (m_stLinkMenu == nullptr) {
        return kFail;
    }
    (void)m_stLinkMenu->setNozzle(Widget_PopupMenu::NOZZLE_TOP, -1);
    // The menu is built ahead and stays hidden until releaseButtonStLink shows it.
    m_stLinkMenu->hide();
    m_stLinkButton->setTitle(m_stLinkTitles[index]);
    m_stLinkButton->update();
    connect(m_stLinkMenu.data(), &Widget_PopupMenu::selected, this, &View_SelChInput::selectedStLink);
    connect(m_stLinkButton.data(), &UIWidgets::PAButton::released, this, &View_SelChInput::releaseButtonStLink);
    return 0;
}

void View_SelChInput::releaseButtonStLink(UIWidgets::PAButton*)
{
    // A rebuild that failed after the delete leaves no menu to show.
    if (m_stLinkMenu == nullptr) {
        return;
    }
    (void)m_stLinkMenu->setSelectIndex(qMax(0, m_stLinkStates.indexOf(linkState(nullptr, nullptr, nullptr))));
    // Brings the menu in front of sibling widgets that would cover it.
    m_stLinkMenu->raise();
    (void)m_stLinkMenu->show(false);
}

void View_SelChInput::selectedStLink(int32_t selectedIndex)
{
    // The index comes from the menu and has to fit the list before it is used. A negative one
    // means no choice and changes nothing.
    if (selectedIndex < 0 || selectedIndex >= m_stLinkStates.size()) {
        return;
    }
    const TavrinChInfo& selected = ChInfo();
    // The state is looked up, because the entries shift: for channel 1, index 1 is NEXT.
    const STLINK_STATE state = m_stLinkStates[selectedIndex];
    if (state == STLINK_NONE) {
        (void)m_linkControl.breakStereoLink(selected);
        return;
    }
    // The partner is the direct neighbour within the same category: id 5 goes with 4 for PREVIOUS
    // and with 6 for NEXT.
    const int partner = state == STLINK_PREVIOUS ? selected.getId() - 1 : selected.getId() + 1;
    // PREVIOUS for id 0 would give -1, for which no link is made.
    if (partner >= 0) {
        (void)m_linkControl.makeStereoLink(TavrinChInfo(selected.getCategory(), selected.getId(), false),
                                           TavrinChInfo(selected.getCategory(), partner, false));
    }
}

}  // namespace TAVRIN
