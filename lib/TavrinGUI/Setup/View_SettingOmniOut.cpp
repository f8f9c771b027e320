/*
 * Lets the user pick an output in the lower strip and patch a source to it from the grid above.
 * The selected output is a model value, and the source plates share one parameter name with a mark
 * in it, which evaluateParameterAddress turns into that output's address. A new selection
 * therefore makes the whole grid follow another patch, once modelValueChanged has dropped the
 * plates' cached state. Output plates watch both the selection and their own patch. A press on a
 * source passes confirmStateChangeEvent, which refuses it, lets it through or hands it to a
 * confirmation view.
 */
#include "TavrinGUI/Setup/View_SettingOmniOut.h"

#include <QEvent>

#include <new>

#include "MMSFunc/mmsf_MMSAddress.h"
#include "ModelFramework/IModelData.h"
#include "ModelFramework/TempModelData.h"
#include "TavrinCore/TavrinUserLevel.h"
#include "TavrinGUI/Common/Widget_ChNamePlate.h"
#include "TavrinGUI/Main/MainLooks.h"
#include "TavrinGUI/Setup/SetupImageStrip.h"
#include "TavrinGUI/TavrinContextMenu.h"
#include "TavrinGUI/TavrinContextMenuItem.h"
#include "TavrinGUI/TavrinWidgetFactory.h"
#include "UI/GUISystem/GUISystem.h"
#include "UI/GUIWidget/PABase.h"
#include "UI/GUIWidget/PALabel.h"
#include "UI/GUIWidget/UIResults.h"
#include "WMSG/WarningRequest.h"

namespace TAVRIN {

namespace omnioutpage {

typedef TavrinWidgetFactory F;
const uint32_t C = F::ROW_CLICKABLE;
const char* const kCurrentUser = "/StaticSetup/UserAccount:0/CurrentUserIndex:0";
const char* const kSelectedSource = "/Processing/BuiltIn:0/#SEL_OUTPUTPORT/Patch:0/Source:0";
const char* const kOutputMark = "#SEL_OUTPUTPORT";
const GeneralUserLevel kOmniOutRight = 14;
const int kSourcePitchX = 81;
const int kSourcePitchY = 56;
const int kOutputPitch = 92;

struct Cell {
    int category;
    int id;
};
// Category 16 is no channel: the cell stays empty.
const int E = 16;
// The place in the table is the place on the page: row 2, column 3 holds {10, 11} and lands at x 3
// * 81 = 243, y 2 * 56 = 112.
const Cell kGrid[View_SettingOmniOut::SOURCE_ROWS][View_SettingOmniOut::SOURCE_COLUMNS] = {
    {{9, 0}, {9, 1}, {9, 2}, {9, 3}, {9, 4}, {9, 5}, {9, 6}, {9, 7}},
    {{10, 0}, {10, 1}, {10, 2}, {10, 3}, {10, 4}, {10, 5}, {10, 6}, {10, 7}},
    {{10, 8}, {10, 9}, {10, 10}, {10, 11}, {13, 0}, {13, 1}, {12, 0}, {E, 0}},
    {{14, 0}, {14, 1}, {14, 2}, {14, 3}, {11, 0}, {11, 1}, {E, 0}, {0, -1}}};

const F::ChNamePlateData kSourcePlate = {-1, -1, 0, 0, 0, false, ":/Common/ChNamePlate/cnp_small", 0};
const F::WidgetData kSourceButton[] = {F::plateRow("CHANNEL_BUTTON", 0, {0, 0, 78, 53}, C, &kSourcePlate),
                                       F::endRow()};
const F::ChNamePlateData kOutputPlate = {-1, -1, 4, 0, 0, false, ":/Common/ChNamePlate/cnp_expansion", 300};
const UIWidgets::PALabelData kOutputLabel = looks::label(false, 11, "#bebebe", looks::ALIGN_CENTRE, "");
// The order matters: ConstructWidget takes the last child as the label and the one before it as
// the plate.
const F::WidgetData kOutput[] = {F::plateRow("PLATE_BUTTON", 0, {0, 1, 88, 100}, C, &kOutputPlate),
                                 F::labelRow("PLATE_LABEL", 0, {0, 100, 88, 20}, nullptr, C, &kOutputLabel),
                                 F::endRow()};

const UIWidgets::PAImageStateData kContentBase = looks::base(1, "#242424");
// The source content fits its grid exactly: 7 * 81 + 78 = 645 wide and 3 * 56 + 53 = 221 high. A
// change of pitch or plate size has to be carried over here and to the scroll area.
const F::WidgetData kView[] = {
    F::baseRow("BASE_SOURCE_CONTENT", View_SettingOmniOut::TAG_SOURCE_CONTENT, {0, 0, 645, 221}, C, &kContentBase),
    F::baseRow("BASE_OUTPUT_CONTENT", View_SettingOmniOut::TAG_OUTPUT_CONTENT, {0, 0, 1512, 120}, C, &kContentBase),
    F::endRow()};

struct Decoration {
    QRect rect;
    const char* image;
};
const Decoration kDecorations[] = {{QRect(11, 301, 16, 124), ":/Setting/CustomFaderBank/stt_shade_left"},
                                   {QRect(773, 301, 16, 124), ":/Setting/CustomFaderBank/stt_shade_right"},
                                   {QRect(11, 292, 778, 10), ":/Setting/CustomFaderBank/stt_shade_btm"},
                                   {QRect(11, 302, 778, 1), ":/Setting/CustomFaderBank/stt_bg_under"}};

// The slot is named through SLOT(), which is only text to the compiler, so renaming menuClearAll
// has to be repeated here by hand.
const TavrinContextMenuItemData kMenu[] = {
    {TavrinContextMenuItemData::KIND_EMPTY, nullptr, false, false, nullptr, nullptr},
    {TavrinContextMenuItemData::KIND_EMPTY, nullptr, false, false, nullptr, nullptr},
    {TavrinContextMenuItemData::KIND_ITEM, "Clear All", true, true, ":/Common/ContextMenu/icon_clearall",
     SLOT(menuClearAll())},
    {TavrinContextMenuItemData::KIND_END, nullptr, false, false, nullptr, nullptr}};

// Gives the outer corner of the grid that a cell forms, as a bit: 1 top left, 2 top right, 4
// bottom left, 8 bottom right, and 0 for the rest. Only the position counts, so an empty corner
// cell leaves its corner square.
unsigned int cornerOf(unsigned int row, unsigned int column)
{
    const unsigned int last = View_SettingOmniOut::SOURCE_COLUMNS - 1;
    if (row == 0) {
        return column == 0 ? 1u : column == last ? 2u : 0u;
    }
    if (row == View_SettingOmniOut::SOURCE_ROWS - 1) {
        return column == 0 ? 4u : column == last ? 8u : 0u;
    }
    return 0u;
}

QString nameOf(const TavrinChInfo& channel)
{
    return QString::fromStdString(channel.toString(TavrinChInfo::STR_NAME_ID_WITH_SIDE));
}

}  // namespace omnioutpage

const char* const View_SettingOmniOut::kSelectedOmniOut = "/ConsoleStatus/GUI:0/View_SettingOmniOut:0/SelectedOmniOut:0";

// The scroll areas are members and children of this view at once. As members they are destroyed
// before the QWidget base, and so leave its child list before it deletes what remains there.
View_SettingOmniOut::View_SettingOmniOut(UIWidgets::ViewInfo& info, QWidget* parent)
    : View_AbstractSetting(info, parent),
      m_sourceArea(this),
      m_outputArea(this),
      m_sourceContent(nullptr),
      m_outputContent(nullptr)
{
    installEventFilter(this);
    setObjectName(QStringLiteral("View_SettingOmniOut"));
    (void)setTitle(QStringLiteral(":/Setting/Background/stt_ttl_omniout"));
    TavrinWidgetFactory factory;
    (void)factory.create(this, omnioutpage::kView);
    setParameterName(QString::fromLatin1(kSelectedOmniOut), PRM_SELECTED, false);
    setParameterName(QString::fromLatin1(omnioutpage::kCurrentUser), PRM_USER, false);
    (void)ConstructWidget(factory);
    (void)getContextMenu()->createItems(this, omnioutpage::kMenu);
}

// The areas outlive this body, so the filters come off first; otherwise an event sent while they
// are being destroyed could reach a view that is already partly gone.
View_SettingOmniOut::~View_SettingOmniOut()
{
    m_outputArea.removeEventFilter(this);
    m_sourceArea.removeEventFilter(this);
    removeEventFilter(this);
}

// A position outside the grid gives a default TavrinChInfo instead of reading past the table.
TavrinChInfo View_SettingOmniOut::sourceOfCell(unsigned int row, unsigned int column)
{
    if (row >= SOURCE_ROWS || column >= SOURCE_COLUMNS) {
        return TavrinChInfo();
    }
    const omnioutpage::Cell& cell = omnioutpage::kGrid[row][column];
    return TavrinChInfo(cell.category, cell.id, false);
}

QString View_SettingOmniOut::outputSourceAddress(unsigned int output)
{
    return QStringLiteral("/Processing/BuiltIn:0/OutputPort:%1/Patch:0/Source:0").arg(output);
}

// Builds the source grid, then the output strip, then the edge pictures, and returns at the first
// widget that cannot be found or made. What was built up to then stays in place, so the other
// methods check their plates and contents for null.
unsigned int View_SettingOmniOut::ConstructWidget(TavrinWidgetFactory& factory)
{
    using namespace omnioutpage;
    m_sourceContent = findChildByTag(TAG_SOURCE_CONTENT, 0xFFFFFFFFu);
    if (m_sourceContent == nullptr) {
        return 0x80000000u;
    }
    unsigned int tag = TAG_FIRST_SOURCE;
    for (unsigned int row = 0; row < SOURCE_ROWS; ++row) {
        for (unsigned int column = 0; column < SOURCE_COLUMNS; ++column) {
            const TavrinChInfo channel = sourceOfCell(row, column);
            if (!channel.isValid()) {
                continue;
            }
            UIWidgets::PAWidget* made = nullptr;
            (void)factory.create(m_sourceContent, kSourceButton, &made);
            Widget_ChNamePlate* plate = qobject_cast<Widget_ChNamePlate*>(made);
            if (plate == nullptr) {
                return 0x80000000u;
            }
            // Counted up only for plates that are made: an empty cell uses up no tag, so a tag
            // does not tell the row and column.
            plate->setTag(tag++);
            (void)plate->setChInfo(channel);
            (void)plate->setButtonType(UIWidgets::PAButton::Toggle);
            plate->setUseModel(true);
            // The source plates share this one address, the patch of the selected output. What
            // tells them apart is the value of state 1, so the plate whose value equals the patch
            // is the lit one. A channel of category CHCAT_NONE stands for 0, no source.
            plate->setParameterName(QString::fromLatin1(kSelectedSource), 0, false);
            plate->setStateValue(0, JVariant(-1));
            plate->setStateValue(1, JVariant(channel.getCategory() == TavrinChInfo::CHCAT_NONE ? 0u : channel.toData()));
            plate->setGeometry(kSourcePitchX * int(column), kSourcePitchY * int(row), 78, 53);
            const unsigned int corner = cornerOf(row, column);
            if (corner != 0) {
                (void)plate->setRoundedCorner(corner);
            }
            connect(plate, &UIWidgets::PAButton::confirmStateChange, this,
                    &View_SettingOmniOut::confirmStateChangeEvent);
            connect(plate, &UIWidgets::PAWidget::delegateModelValueChanged, this,
                    &View_SettingOmniOut::plateModelValueChanged);
        }
    }
    m_sourceArea.setObjectName(QStringLiteral("omni_source_scroll_area"));
    // As large as the content, 645 by 221, so the whole grid is visible at once.
    m_sourceArea.setGeometry(74, 69, 645, 221);
    m_sourceArea.setScrollType(Qt::Vertical);
    (void)m_sourceArea.setContentWidget(m_sourceContent);
    m_sourceArea.setGridSize(260);
    m_sourceArea.setAdjustDuration(200);
    m_sourceArea.installEventFilter(this);

    m_outputContent = findChildByTag(TAG_OUTPUT_CONTENT, 0xFFFFFFFFu);
    if (m_outputContent == nullptr) {
        return 0x80000000u;
    }
    for (unsigned int k = 0; k < OUTPUT_COUNT; ++k) {
        // The template's two rows are the content's last two children.
        (void)factory.create(m_outputContent, kOutput);
        const QObjectList& made = m_outputContent->children();
        Widget_ChNamePlate* plate =
            made.size() >= 2 ? qobject_cast<Widget_ChNamePlate*>(made[made.size() - 2]) : nullptr;
        UIWidgets::PALabel* label = made.isEmpty() ? nullptr : qobject_cast<UIWidgets::PALabel*>(made.back());
        if (plate == nullptr || label == nullptr) {
            return 0x80000000u;
        }
        plate->setTag(TAG_FIRST_OUTPUT + k);
        (void)plate->setChInfo(getOmniOutChInfo(int(k)));
        (void)plate->setButtonType(UIWidgets::PAButton::Radio);
        plate->setUseModel(true);
        // Two parameters per plate: index 0 is the shared selection, where output k stands for the
        // value k, and PRM_OUTPUT_SOURCE is the plate's own patch, which supplies the channel it
        // shows.
        plate->setParameterName(QString::fromLatin1(kSelectedOmniOut), 0, false);
        plate->setParameterName(outputSourceAddress(k), PRM_OUTPUT_SOURCE, false);
        plate->setStateValue(0, JVariant(-1));
        plate->setStateValue(1, JVariant(k));
        // Output 0 starts at x 22 and output 1 at 114. The outputs form groups of eight: 5 is 1 +
        // 4, both left corners, for outputs 0 and 8, and 10 is 2 + 8, both right corners, for
        // outputs 7 and 15.
        plate->setGeometry(kOutputPitch * int(k) + 22, 1, 88, 100);
        (void)plate->setRoundedCorner(k % 8 == 0 ? 5u : k % 8 == 7 ? 10u : 0u);
        connect(plate, &UIWidgets::PAWidget::delegateModelValueChanged, this,
                &View_SettingOmniOut::plateModelValueChanged);
        label->setTag(TAG_FIRST_LABEL + k);
        // The plate covers y 1 to 100, so the label at 100 shares its last pixel row and ends with
        // the content's height of 120.
        label->setGeometry(plate->x(), plate->y() + 99, plate->width(), 20);
        label->setTitle(QStringLiteral("OMNI %1").arg(k + 1));
    }
    m_outputArea.setObjectName(QStringLiteral("omni_target_scrool_area"));
    // Taken from the view's size at this moment: 12 pixels free on both sides, and 10 below, since
    // the area starts 130 above the bottom edge and is 120 high.
    m_outputArea.setGeometry(12, height() - 130, width() - 24, 120);
    m_outputArea.setScrollType(Qt::Horizontal);
    (void)m_outputArea.setContentWidget(m_outputContent);
    m_outputArea.setGridSize(OUTPUT_PAGE);
    m_outputArea.setAdjustDuration(200);
    m_outputArea.installEventFilter(this);

    // Made after the scroll areas, because Qt stacks a later sibling above earlier ones and these
    // strips overlap the edges of the output area.
    for (const Decoration& d : kDecorations) {
        (void)setup::createImageStrip(this, d.rect, d.image);
    }
    // Comes last, when the plates of both areas exist.
    return m_plates.regist(*this);
}

// Reads through a temporary model, so it works for any output and not just the selected one. On
// failure value is left as it was, and the caller has to go by the result.
unsigned int View_SettingOmniOut::getOmniOutPatchSourceValue(unsigned int index, unsigned int& value) const
{
    ModelFramework::TempModelData data;
    if (modelData(data, outputSourceAddress(index)) != 0 || !data.isValid()) {
        return 0x80000000u;
    }
    value = data.value(false, nullptr, nullptr).toUInt32();
    return 0;
}

unsigned int View_SettingOmniOut::getSelectedOmniOutIndex() const
{
    // Without a model the first output counts as selected, so callers get an index in either case.
    return modelData(PRM_SELECTED) != nullptr ? modelValueUInt(PRM_SELECTED) : 0u;
}

TavrinChInfo View_SettingOmniOut::getOmniOutChInfo(int index) const
{
    unsigned int value = 0;
    if (index < 0 || getOmniOutPatchSourceValue(static_cast<unsigned int>(index), value) != 0) {
        return TavrinChInfo();
    }
    return TavrinChInfo(value);
}

Widget_ChNamePlate* View_SettingOmniOut::sourcePlate(unsigned int tag) const
{
    return m_sourceContent != nullptr
               ? qobject_cast<Widget_ChNamePlate*>(m_sourceContent->findChildByTag(tag, 0xFFFFFFFFu))
               : nullptr;
}

Widget_ChNamePlate* View_SettingOmniOut::outputPlate(unsigned int output) const
{
    return m_outputContent != nullptr ? qobject_cast<Widget_ChNamePlate*>(
                                            m_outputContent->findChildByTag(TAG_FIRST_OUTPUT + output, 0xFFFFFFFFu))
                                      : nullptr;
}

jerr_t View_SettingOmniOut::eventOpen(const QRect& rect, const QMap<QString, QVariant>& options)
{
    const jerr_t result = View_AbstractSetting::eventOpen(rect, options);
    setGeometry(rect);
    return result;
}

// The plates get their channels before m_plates is refreshed, and the strip is scrolled to the
// selected output in between. The menu is brought up to date here too, as the user's rights may
// have changed.
jerr_t View_SettingOmniOut::eventRefresh()
{
    const jerr_t result = View_AbstractSetting::eventRefresh();
    (void)updateButtonStatus();
    (void)dispSelectOmniButton();
    (void)m_plates.refresh();
    (void)updateMenuStatus();
    return result;
}

unsigned int View_SettingOmniOut::updateButtonStatus()
{
    for (unsigned int k = 0; k < OUTPUT_COUNT; ++k) {
        Widget_ChNamePlate* plate = outputPlate(k);
        if (plate != nullptr) {
            (void)plate->setChInfo(getOmniOutChInfo(int(k)));
        }
    }
    return 0;
}

unsigned int View_SettingOmniOut::dispSelectOmniButton()
{
    Widget_ChNamePlate* plate = outputPlate(getSelectedOmniOutIndex());
    if (plate == nullptr) {
        return 0x80000000u;
    }
    // Integer division rounds down to the start of a page: an x below OUTPUT_PAGE gives 0, and one
    // from there up to twice that gives OUTPUT_PAGE. The strip thus stops at whole pages and not
    // at the plate itself.
    m_outputArea.setOffsetValue(plate->x() / int(OUTPUT_PAGE) * int(OUTPUT_PAGE));
    return 0;
}

unsigned int View_SettingOmniOut::updateMenuStatus()
{
    if (TavrinContextMenuItem* item = getContextMenu()->getItem(MENU_CLEAR_ALL)) {
        TavrinUserLevelFacade rights;
        item->setEnable(rights.isPermitted(omnioutpage::kOmniOutRight, 0));
    }
    return refreshContextMenu();
}

// Puts the selected output in place of the mark. With output 3 selected, the source plates'
// address becomes the one outputSourceAddress(3) builds. Without a selection model the mark stays
// in and the base class result stands.
bool View_SettingOmniOut::evaluateParameterAddress(const UIWidgets::PAWidget& widget, QString& address) const
{
    const bool result = View_AbstractSetting::evaluateParameterAddress(widget, address);
    if (address.contains(QLatin1String(omnioutpage::kOutputMark)) && modelData(PRM_SELECTED) != nullptr) {
        address.replace(QLatin1String(omnioutpage::kOutputMark),
                        QStringLiteral("OutputPort:%1").arg(getSelectedOmniOutIndex()));
        return true;
    }
    return result;
}

unsigned View_SettingOmniOut::modelValueChanged(unsigned index, const ModelFramework::IModelData& data)
{
    const unsigned result = View_AbstractSetting::modelValueChanged(index, data);
    if (index == PRM_SELECTED) {
        // The plates' parameter name has not changed, but the address it resolves to has, so what
        // they cached belongs to the output selected before. The caches have to go before the view
        // is refreshed.
        if (m_sourceContent != nullptr) {
            for (Widget_ChNamePlate* plate : m_sourceContent->findChildren<Widget_ChNamePlate*>()) {
                (void)plate->refreshCache();
            }
        }
        (void)refreshView();
    } else if (index == PRM_USER) {
        (void)updateMenuStatus();
    }
    return result;
}

// Serves source and output plates alike. Only a changed patch of an output is consumed, by showing
// the new channel; a change of the selection or of a source plate's value is left to the plate's
// own handling.
void View_SettingOmniOut::plateModelValueChanged(UIWidgets::PAWidget& widget, unsigned int index,
                                                 const ModelFramework::IModelData& data, bool& consumed)
{
    consumed = false;
    Widget_ChNamePlate* plate = qobject_cast<Widget_ChNamePlate*>(&widget);
    if (plate != nullptr && index == PRM_OUTPUT_SOURCE) {
        (void)plate->setChInfo(TavrinChInfo(data.value(false, nullptr, nullptr).toUInt32()));
        consumed = true;
    }
}

// Leaving ok untouched lets the plate switch and write the patch itself; setting it to false stops
// that. The checks run from refusals to reasons for doing without a question, and only a press
// that passes them all opens the confirmation.
void View_SettingOmniOut::confirmStateChangeEvent(UIWidgets::PAButton* button, bool& ok)
{
    Widget_ChNamePlate* plate = qobject_cast<Widget_ChNamePlate*>(button);
    if (plate == nullptr) {
        return;
    }
    // The lit source is the output's patch already; its unlit state's -1
    // is no source: a press on it changes nothing.
    if (plate->isOnState()) {
        ok = false;
        return;
    }
    TavrinUserLevelFacade rights;
    if (!rights.isPermitted(omnioutpage::kOmniOutRight, 0)) {
        (void)WMSG::requestWarningMessage("WMID_PERMISSION_DENIED");
        ok = false;
        return;
    }
    ModelFramework::IModelData* data = plate->modelData(0);
    if (data == nullptr) {
        return;
    }
    const TavrinChInfo& source = plate->chInfo();
    if (source.getCategory() == TavrinChInfo::CHCAT_NONE) {
        return;
    }
    const unsigned int wanted = source.toData();
    unsigned int current = 0;
    // Nothing to ask about when the patch cannot be read or already is the wanted source. Both
    // numbers use the same coding, the one toData() gives and TavrinChInfo takes.
    if (getOmniOutPatchSourceValue(getSelectedOmniOutIndex(), current) != 0 || current == wanted) {
        return;
    }
    // An output with no source so far loses nothing, so it is patched without a question.
    const TavrinChInfo patched(current);
    if (patched.getCategory() == TavrinChInfo::CHCAT_NONE) {
        return;
    }
    // The question is a preference: if it is off or cannot be read, the press goes straight
    // through.
    MMSFUNC::MMSAddress preference;
    (void)preference.setAddress(&m_fields, 15, "ConsoleSetup", "Preference/Confirmation/Patch");
    JVariant confirm;
    if (!preference.isValid() || UIWidgets::isError(preference.getValue(confirm)) || confirm.toUInt32() == 0) {
        return;
    }
    unsigned int err = 0;
    const char* address = data->address(&err);
    QMap<QString, QVariant> options;
    options.insert(QStringLiteral("_ConfirmMode"), QStringLiteral("ChangeOutputPatch"));
    options.insert(QStringLiteral("_MMSAddress"), QString::fromUtf8(address != nullptr ? address : ""));
    options.insert(QStringLiteral("_SetValue"), wanted);
    // The old source is named first and the new one second.
    options.insert(QStringLiteral("_Message"), QStringLiteral("%0 -> %1")
                                                   .replace(QLatin1String("%0"), omnioutpage::nameOf(patched))
                                                   .replace(QLatin1String("%1"), omnioutpage::nameOf(source)));
    (void)getGUISystem().sendOpenViewEvent(QStringLiteral("View_ConfirmChangePatchSelect"), options, true);
    // The plate lights when the confirmation has written the patch.
    ok = false;
}

// Changes no patch itself: it gathers the patch addresses of the output plates and hands them to
// the confirmation view. The labels are children of the same content and drop out at the cast, and
// a plate without a model or an address is left out.
void View_SettingOmniOut::menuClearAll()
{
    QVariantList addresses;
    if (m_outputContent != nullptr) {
        for (QObject* child : m_outputContent->children()) {
            Widget_ChNamePlate* plate = qobject_cast<Widget_ChNamePlate*>(child);
            ModelFramework::IModelData* data = plate != nullptr ? plate->modelData(PRM_OUTPUT_SOURCE) : nullptr;
            unsigned int err = 0;
            const char* address = data != nullptr ? data->address(&err) : nullptr;
            if (address != nullptr) {
                addresses.append(QString::fromUtf8(address));
            }
        }
    }
    QMap<QString, QVariant> options;
    options.insert(QStringLiteral("_ConfirmMode"), QStringLiteral("ClearOmniOutSetting"));
    options.insert(QStringLiteral("_MMSAddress"), addresses);
    (void)getGUISystem().sendOpenViewEvent(QStringLiteral("View_ConfirmChangePatchSelect"), options, true);
}

unsigned int View_SettingOmniOut::getBookmarkTitle(QString& title) const
{
    title = QStringLiteral("OMNI OUT");
    return 0;
}

unsigned int View_SettingOmniOut::setDefaultFocus()
{
    if (!isCurrentFocusedView()) {
        return 0x80000000u;
    }
    // The output strip takes the focus for the whole page, here as well as after a press that
    // eventFilter sees.
    m_outputArea.setFocus();
    return 0;
}

bool View_SettingOmniOut::eventFilter(QObject* object, QEvent* event)
{
    // The press is only noted and then passed on, so the base class still decides whether it goes
    // any further. Presses on other objects do not move the focus.
    if (event != nullptr && event->type() == QEvent::MouseButtonPress &&
        (object == this || object == &m_sourceArea || object == &m_outputArea)) {
        m_outputArea.setFocus();
    }
    return View_AbstractSetting::eventFilter(object, event);
}

}  // namespace TAVRIN
