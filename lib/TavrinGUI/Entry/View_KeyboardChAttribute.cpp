#include "TavrinGUI/Entry/View_KeyboardChAttribute.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>

#include "TavrinCore/TavrinUserLevel.h"
#include "TavrinGUI/Entry/EntryText.h"
#include "TavrinGUI/Entry/Widget_LineEdit.h"
#include "TavrinGUI/Entry/Widget_SoftKeyboard.h"
#include "TavrinGUI/Common/Widget_ChNamePlate.h"
#include "TavrinGUI/TavrinGUIHelper.h"
#include "TavrinGUI/TavrinWidgetFactory.h"
#include "TavrinGUI/Widget_PopupMenu.h"
#include "TavrinGUI/Widget_ScrollBar.h"
#include "UI/GUISystem/IGUISystem.h"
#include "UI/GUIWidget/DrawHelper.h"
#include "UI/GUIWidget/PAButton.h"
#include "UI/GUIWidget/PAScrollArea.h"
#include "TavrinGUI/Entry/EntryPrivate.h"

namespace TAVRIN {

namespace {

typedef TavrinWidgetFactory F;
const int kTopHeight = 178;
const char* const kIcon = "#SEL_CH/Label:0/Icon:0";
const char* const kColour = "#SEL_CH/Label:0/Color:0";
enum : unsigned int {
    TAG_TOP = 100, TAG_PLATE = 101, TAG_DEC = 102, TAG_INC = 103, TAG_SEL_ICON = 104, TAG_SEL_COLOR = 105,
    TAG_ICON_PAGE = 200, TAG_CATEGORY = 201, TAG_SAMPLE = 205, TAG_SCROLL_BAR = 211, TAG_COLOR_PAGE = 300,
    TAG_COLOR = 301, TAG_ICON = 1000
};

struct ColourRow {
    const char* value;
    const char* selector;
    const char* selectorPressed;
};
const ColourRow kColours[] = {
    {"Blue", ":/ChView/Attribute/chcolor_bt_icon_blue", ":/ChView/Attribute/chcolor_bt_icon_blue_focused"},
    {"Green", ":/ChView/Attribute/chcolor_bt_icon_green", ":/ChView/Attribute/chcolor_bt_icon_green_focused"},
    {"Orange", ":/ChView/Attribute/chcolor_bt_icon_orange", ":/ChView/Attribute/chcolor_bt_icon_orange_focused"},
    {"Pink", ":/ChView/Attribute/chcolor_bt_icon_pink", ":/ChView/Attribute/chcolor_bt_icon_pink_focused"},
    {"Purple", ":/ChView/Attribute/chcolor_bt_icon_purple", ":/ChView/Attribute/chcolor_bt_icon_purple_focused"},
    {"Red", ":/ChView/Attribute/chcolor_bt_icon_red", ":/ChView/Attribute/chcolor_bt_icon_red_focused"},
    {"SkyBlue", ":/ChView/Attribute/chcolor_bt_icon_cyan", ":/ChView/Attribute/chcolor_bt_icon_cyan_focused"},
    {"Yellow", ":/ChView/Attribute/chcolor_bt_icon_yellow", ":/ChView/Attribute/chcolor_bt_icon_yellow_focused"},
    {"", ":/ChView/Attribute/chcolor_bt_icon_off", ":/ChView/Attribute/chcolor_bt_icon_off_focused"},
    {nullptr, nullptr, nullptr}};

UIWidgets::PAStyleAndImageStateData face(unsigned int value, unsigned int font, const char* colour,
                                         unsigned int imageType, const char* image, const char* pressed)
{
    return UIWidgets::PAStyleAndImageStateData{JVariant(value), font, colour, nullptr, nullptr, imageType, image, pressed};
}
UIWidgets::PAButtonData button(unsigned int type, const char* title, const UIWidgets::PAStyleAndImageStateData& s0,
                               const UIWidgets::PAStyleAndImageStateData& s1, unsigned int states)
{
    return UIWidgets::PAButtonData{type, false, title, 0x84, states, {s0, s1}, 0};
}
const UIWidgets::PAStyleAndImageStateData kNone = face(0, 13, "white", 0, nullptr, nullptr);
// A bound radio button: a press while off writes its on value.
UIWidgets::PAButtonData button3(const UIWidgets::PAStyleAndImageStateData& s0,
                                const UIWidgets::PAStyleAndImageStateData& s1)
{
    return UIWidgets::PAButtonData{3, true, "", 0x84, 2, {s0, s1}, 0};
}
const UIWidgets::PAButtonData kPush = button(2, "", kNone, kNone, 1);
const UIWidgets::PAButtonData kSelector = button(0, "", kNone, kNone, 1);
const UIWidgets::PAButtonData kCategory =
    button(0, "ON", face(0, 12, "#dadada", 3, ":/Common/PullDown/pulldown_bt", ":/Common/PullDown/pulldown_bt_handled"),
           kNone, 1);
const UIWidgets::PAButtonData kSample =
    button(2, "ON", face(0, 10, "#dadada", 3, ":/Common/Button/bt_small_off", ":/Common/Button/bt_small_off_handled"),
           kNone, 1);
#define COLOUR(word)                                                                                                 \
    button3(face(0, 13, "white", 2, ":/ChView/Attribute/chcolor_bt_" word,                                      \
                       ":/ChView/Attribute/chcolor_bt_" word "_focused"),                                              \
            face(1, 13, "white", 2, ":/ChView/Attribute/chcolor_bt_" word, ":/ChView/Attribute/chcolor_bt_" word "_focused"))
const UIWidgets::PAButtonData kPurple = COLOUR("purple");
const UIWidgets::PAButtonData kPink = COLOUR("pink");
const UIWidgets::PAButtonData kRed = COLOUR("red");
const UIWidgets::PAButtonData kOrange = COLOUR("orange");
const UIWidgets::PAButtonData kYellow = COLOUR("yellow");
const UIWidgets::PAButtonData kBlue = COLOUR("blue");
const UIWidgets::PAButtonData kCyan = COLOUR("cyan");
const UIWidgets::PAButtonData kGreen = COLOUR("green");
const UIWidgets::PAButtonData kOff = COLOUR("off");
#undef COLOUR
const UIWidgets::PAButtonData kIconButton = button3(kNone, kNone);
const UIWidgets::PAImageStateData kTopBackground{JVariant(0u), 2, ":/ChView/Attribute/chname_common_area_bg"};
const UIWidgets::PALabelData kCategoryLabel{false, 6, "#b4b4b4", 0x84, "Category", JVariant(0u), 0, nullptr};
const UIWidgets::PALabelData kSampleLabel{false, 6, "#b4b4b4", 0x84, "Sample Name", JVariant(0u), 0, nullptr};
const F::ChNamePlateData kPlate = {-1, -1, 1, 0, 0, false, ":/Common/ChNamePlate/cnp_normal", 0};
const UIWidgets::PAScrollAreaData kIconArea{2, 105, 300};
const F::ScrollBarData kScrollBar = {nullptr, Qt::Vertical, {0u, 1, "transparent"}, {0u, 1, "#202226"}, -1, 0,
                                     true, 1.0f,
                                     {JVariant(0), 0, "#5a5e66", nullptr, nullptr, 1, nullptr, nullptr}, 0};

const uint32_t kRowClickable = F::ROW_CLICKABLE;
const F::WidgetData kTopRows[] = {
    F::baseRow("attribute_base", 0, {0, 2, 800, 178}, 0, &kTopBackground),
    F::plateRow("attribute_chnameplate", TAG_PLATE, {355, 57, 88, 78}, F::ROW_OPAQUE, &kPlate),
    F::buttonRow("attribute_ch_dec", TAG_DEC, {318, 105, 75, 75}, nullptr, nullptr, kRowClickable, &kPush),
    F::buttonRow("attribute_ch_inc", TAG_INC, {408, 105, 75, 75}, nullptr, nullptr, kRowClickable, &kPush),
    F::buttonRow("attribute_button_sel_icon", TAG_SEL_ICON, {562, 50, 58, 62}, nullptr, nullptr, kRowClickable, &kSelector),
    F::buttonRow("attribute_button_sel_color", TAG_SEL_COLOR, {640, 96, 58, 62}, nullptr, nullptr, kRowClickable, &kSelector),
    F::endRow()};
const F::WidgetData kIconRows[] = {
    F::labelRow("attribute_label_category", 0, {13, 5, 106, 24}, nullptr, 0, &kCategoryLabel),
    F::buttonRow("attribute_button_category", TAG_CATEGORY, {5, 27, 123, 42}, nullptr, nullptr, kRowClickable, &kCategory),
    F::labelRow("attribute_label_samplename", 0, {5, 219, 106, 26}, nullptr, 0, &kSampleLabel),
    F::buttonRow("attribute_button_samplename_1", 205, {121, 217, 124, 30}, nullptr, nullptr, kRowClickable, &kSample),
    F::buttonRow("attribute_button_samplename_2", 206, {258, 217, 124, 30}, nullptr, nullptr, kRowClickable, &kSample),
    F::buttonRow("attribute_button_samplename_3", 207, {394, 217, 124, 30}, nullptr, nullptr, kRowClickable, &kSample),
    F::buttonRow("attribute_button_samplename_4", 208, {530, 217, 124, 30}, nullptr, nullptr, kRowClickable, &kSample),
    F::buttonRow("attribute_button_samplename_5", 209, {666, 217, 124, 30}, nullptr, nullptr, kRowClickable, &kSample),
    F::endRow()};
const F::WidgetData kColorRows[] = {
    F::buttonRow("attribute_button_color_1", 305, {78, 69, 100, 42}, kColour, nullptr, kRowClickable, &kPurple),
    F::buttonRow("attribute_button_color_2", 304, {216, 69, 100, 42}, kColour, nullptr, kRowClickable, &kPink),
    F::buttonRow("attribute_button_color_3", 306, {354, 69, 100, 42}, kColour, nullptr, kRowClickable, &kRed),
    F::buttonRow("attribute_button_color_4", 303, {492, 69, 100, 42}, kColour, nullptr, kRowClickable, &kOrange),
    F::buttonRow("attribute_button_color_5", 308, {630, 69, 100, 42}, kColour, nullptr, kRowClickable, &kYellow),
    F::buttonRow("attribute_button_color_6", 301, {147, 136, 100, 42}, kColour, nullptr, kRowClickable, &kBlue),
    F::buttonRow("attribute_button_color_7", 307, {285, 136, 100, 42}, kColour, nullptr, kRowClickable, &kCyan),
    F::buttonRow("attribute_button_color_8", 302, {423, 136, 100, 42}, kColour, nullptr, kRowClickable, &kGreen),
    F::buttonRow("attribute_button_color_9", 309, {561, 136, 100, 42}, kColour, nullptr, kRowClickable, &kOff),
    F::endRow()};
const F::WidgetData kChAttributeRows[] = {
    F::baseRow("BASE_TOP", TAG_TOP, {0, 0, 800, kTopHeight}, 0, &kPlain, kTopRows),
    F::baseRow("BASE_ICON", TAG_ICON_PAGE, {0, kTopHeight, 800, 256}, kRowClickable, &kPlain, kIconRows),
    F::baseRow("BASE_COLOR", TAG_COLOR_PAGE, {0, kTopHeight, 800, 256}, kRowClickable, &kPlain, kColorRows),
    F::endRow()};
const F::WidgetData kContents[] = {F::baseRow("BASE_CONTENTS_ICON", 203, {0, 0, 640, 210}, kRowClickable, &kPlain), F::endRow()};
const F::WidgetData kListRows[] = {
    F::row(F::WIDGET_SCROLL_AREA, "ICON_SCROLL_TABLE", 202, {130, 0, 650, 210}, nullptr, nullptr,
           kRowClickable | F::ROW_FOCUSABLE, &kIconArea, kContents),
    F::row(F::WIDGET_SCROLL_BAR, "ICON_SCROLL_BAR", TAG_SCROLL_BAR, {780, 0, 15, 210}, nullptr, nullptr, kRowClickable,
           &kScrollBar, nullptr),
    F::endRow()};
const F::WidgetData kIconButtonRow[] = {
    F::buttonRow("ICON BUTTON", 204, {0, 0, 90, 90}, kIcon, nullptr, kRowClickable, &kIconButton), F::endRow()};

template <class T>
T* childByTag(QWidget* parent, unsigned int tag)
{
    if (parent == nullptr) {
        return nullptr;
    }
    for (T* child : parent->findChildren<T*>()) {
        if (child->tag() == tag) {
            return child;
        }
    }
    return nullptr;
}

}  // namespace

View_KeyboardChAttribute::View_KeyboardChAttribute(UIWidgets::ViewInfo& info, QWidget* parent)
    : View_AbstractIncoming(info, parent),
      m_top(nullptr),
      m_currentPage(nullptr),
      m_iconPage(nullptr),
      m_colorPage(nullptr),
      m_iconArea(nullptr),
      m_lineEdit(nullptr),
      m_colorSelector(nullptr),
      m_iconSelector(nullptr),
      m_categoryButton(nullptr),
      m_categoryMenu(nullptr),
      m_softKeyboard(nullptr),
      m_scrollBar(nullptr),
      m_viewMode(MODE_NONE)
{
    setObjectName(QStringLiteral("View_KeyboardChAttribute"));
    Widget_ChNamePlate::registerFactoryCreator();
    (void)setTitle(QStringLiteral(":/ChView/Attribute/stt_ttl_chname_title"));
    (void)setHeaderButtonType(HEADER_BUTTON_CLOSE);
    TavrinWidgetFactory factory;
    (void)factory.create(this, kChAttributeRows);
    setParameterName(QStringLiteral("/ConsoleSetup/Common:0/SelectedCH:0"), 0, true);
    setParameterName(QStringLiteral("#SEL_CH/Label:0/Category:0"), 1, true);
    setParameterName(QStringLiteral("#SEL_CH/Label:0/Name:0"), 2, true);
    setParameterName(QString::fromLatin1(kColour), 3, true);
    setParameterName(QString::fromLatin1(kIcon), 4, true);
    setParameterName(QStringLiteral("/StaticSetup/UserAccount/CurrentUserIndex"), 5, true);
    (void)constructTopView();
    (void)constructIconView();
    (void)constructColorView();
    (void)constructChNameView();
}

View_KeyboardChAttribute::~View_KeyboardChAttribute()
{
    qDeleteAll(m_icons);
    m_icons.clear();
}

unsigned int View_KeyboardChAttribute::constructTopView()
{
    m_top = childByTag<UIWidgets::PAWidget>(this, TAG_TOP);
    if (m_top == nullptr) {
        return kFail;
    }
    m_top->setFixedWidth(width());
    for (unsigned int tag : {TAG_DEC, TAG_INC}) {
        UIWidgets::PAButton* step = childByTag<UIWidgets::PAButton>(m_top, tag);
        if (step == nullptr) {
            return kFail;
        }
        connect(step, &UIWidgets::PAButton::released, this, &View_KeyboardChAttribute::releasedChIncDecButton);
        connect(step, &UIWidgets::PAWidget::delegatePaintEvent, this,
                &View_KeyboardChAttribute::paintChInDecButtonEvent);
    }
    m_iconSelector = childByTag<UIWidgets::PAButton>(m_top, TAG_SEL_ICON);
    m_colorSelector = childByTag<UIWidgets::PAButton>(m_top, TAG_SEL_COLOR);
    if (m_iconSelector == nullptr || m_colorSelector == nullptr) {
        return kFail;
    }
    connect(m_iconSelector, &UIWidgets::PAWidget::delegatePaintEvent, this,
            &View_KeyboardChAttribute::paintSelIconButton);
    connect(m_iconSelector, &UIWidgets::PAButton::released, this, &View_KeyboardChAttribute::releasedModeButton);
    connect(m_colorSelector, &UIWidgets::PAWidget::delegatePaintEvent, this,
            &View_KeyboardChAttribute::paintSelColorButton);
    connect(m_colorSelector, &UIWidgets::PAButton::released, this, &View_KeyboardChAttribute::releasedModeButton);
    m_lineEdit = new Widget_LineEdit(this, QRect(30, 85, 200, 48), 13, true);
    (void)m_lineEdit->setMaxLength(8);
    connect(m_lineEdit, &Widget_LineEdit::released, this, &View_KeyboardChAttribute::releasedLineEdit);
    connect(m_lineEdit, &Widget_LineEdit::textChanged, this, &View_KeyboardChAttribute::textChangedEvent);
    return 0;
}

unsigned int View_KeyboardChAttribute::constructIconView()
{
    m_iconPage = childByTag<UIWidgets::PAWidget>(this, TAG_ICON_PAGE);
    if (m_iconPage == nullptr) {
        return kFail;
    }
    connect(m_iconPage, &UIWidgets::PAWidget::delegatePaintEvent, this, &View_KeyboardChAttribute::paintFill);
    m_iconPage->hide();
    m_categoryButton = childByTag<UIWidgets::PAButton>(m_iconPage, TAG_CATEGORY);
    if (m_categoryButton != nullptr) {
        connect(m_categoryButton, &UIWidgets::PAButton::released, this,
                &View_KeyboardChAttribute::releaseButtonPopupCategory);
    }
    for (unsigned int tag = TAG_SAMPLE; tag < TAG_SAMPLE + 5; ++tag) {
        if (UIWidgets::PAButton* sample = childByTag<UIWidgets::PAButton>(m_iconPage, tag)) {
            connect(sample, &UIWidgets::PAButton::released, this, &View_KeyboardChAttribute::releaseButtonSampleName);
        }
    }
    TavrinWidgetFactory factory;
    (void)factory.create(m_iconPage, kListRows);
    m_iconArea = m_iconPage->findChild<UIWidgets::PAScrollArea*>(QStringLiteral("ICON_SCROLL_TABLE"));
    if (m_iconArea == nullptr) {
        return kFail;
    }
    m_iconArea->setEnableMomentum(true);
    UIWidgets::PAWidget* content = m_iconArea->findChild<UIWidgets::PAWidget*>(QStringLiteral("BASE_CONTENTS_ICON"));
    if (content == nullptr) {
        return kFail;
    }
    connect(content, &UIWidgets::PAWidget::delegatePaintEvent, this, &View_KeyboardChAttribute::paintFill);
    (void)setIconList(content);
    m_scrollBar = childByTag<Widget_ScrollBar>(m_iconPage, TAG_SCROLL_BAR);
    if (m_scrollBar != nullptr) {
        (void)m_scrollBar->setBuddy(m_iconArea);
    }
    return 0;
}

unsigned int View_KeyboardChAttribute::constructColorView()
{
    m_colorPage = childByTag<UIWidgets::PAWidget>(this, TAG_COLOR_PAGE);
    if (m_colorPage == nullptr) {
        return kFail;
    }
    connect(m_colorPage, &UIWidgets::PAWidget::delegatePaintEvent, this, &View_KeyboardChAttribute::paintColorViewEvent);
    m_colorPage->hide();
    for (unsigned int tag = TAG_COLOR; tag < TAG_COLOR + 9; ++tag) {
        if (UIWidgets::PAButton* colour = childByTag<UIWidgets::PAButton>(m_colorPage, tag)) {
            const char* value = kColours[tag - TAG_COLOR].value;
            colour->setStateValue(0, JVariant(-1));
            colour->setStateValue(1, JVariant(value, unsigned(qstrlen(value))));
        }
    }
    return 0;
}

unsigned int View_KeyboardChAttribute::constructChNameView()
{
    // Names are written as they are typed: Enter has nothing to confirm.
    m_softKeyboard = makeKeyboard(Widget_SoftKeyboard::KEYBOARD_FULL, false);
    m_softKeyboard->move(0, kTopHeight);
    (void)m_softKeyboard->setKeyEnabled(Qt::Key_Enter, false);
    m_softKeyboard->hide();
    return 0;
}

unsigned int View_KeyboardChAttribute::setIconList(UIWidgets::PAWidget* content)
{
    qDeleteAll(m_icons);
    m_icons.clear();
    m_iconMap.clear();
    m_groupOffsets.clear();
    int row = 0;
    int lastRowTop = 0;
    TavrinWidgetFactory factory;
    const ICON_GROUP_INFO* groups = iconGroups();
    for (CATEGORY_TYPE g = 0; g < kIconGroupNum; ++g) {
        int column = 0;
        bool first = true;
        for (unsigned int i = 0; i < groups[g].count; ++i) {
            const ICON_INFO& icon = groups[g].icons[i];
            UIWidgets::PAWidget* holder = new UIWidgets::PAWidget(content);
            (void)factory.create(holder, kIconButtonRow);
            holder->setGeometry(12 + 108 * column, 15 + 105 * row, 90, 90);
            UIWidgets::PAButton* button = childByTag<UIWidgets::PAButton>(holder, 204);
            ICON_PIXMAP_INFO* record = new ICON_PIXMAP_INFO();
            record->row = icon;
            const QString name = QString::fromLatin1(icon.name);
            if (button == nullptr || UIWidgets::isError(TavrinGUIHelper::getColoredChIcon(record->list[0], name, 2, Qt::gray)) ||
                UIWidgets::isError(TavrinGUIHelper::getColoredChIcon(record->list[1], name, 2, Qt::white))) {
                delete record;
                delete holder;
                continue;
            }
            button->setTag(TAG_ICON + unsigned(m_icons.size()));
            button->setTitle(QString::fromLatin1(icon.title != nullptr ? icon.title : icon.name));
            button->setObjectName(name);
            button->setStateValue(0, JVariant(-1));
            button->setStateValue(1, JVariant(icon.name, unsigned(qstrlen(icon.name))));
            button->setScrollWaitTime(300);
            connect(button, &UIWidgets::PAButton::pressed, this, &View_KeyboardChAttribute::pressedIconButton);
            connect(button, &UIWidgets::PAWidget::delegatePaintEvent, this, &View_KeyboardChAttribute::paintIconButtons);
            if (first) {
                m_groupOffsets.insert(g, 105 * row);
                first = false;
            }
            lastRowTop = 105 * row;
            ++column;
            if (column == 6 && i + 1 < groups[g].count) {
                column = 0;
                ++row;
            }
            m_icons.append(record);
            m_iconMap.insert(name, record);
        }
        ++row;
    }
    content->resize(640, lastRowTop + 105);
    return 0;
}

bool View_KeyboardChAttribute::evaluateParameterAddress(const UIWidgets::PAWidget&, QString& address) const
{
    if (!TavrinGUIHelper::hasMark(address, QLatin1String("#SEL_CH")) || !m_chInfo.isValid()) {
        return false;
    }
    address.replace(QStringLiteral("#SEL_CH"), QString::fromStdString(m_chInfo.toString(0)));
    return true;
}

unsigned int View_KeyboardChAttribute::changeView(unsigned char mode, bool keepFocus)
{
    if (m_currentPage != nullptr) {
        m_currentPage->hide();
    }
    m_currentPage = nullptr;
    switch (mode) {
    case MODE_ICON:
        m_currentPage = m_iconPage;
        if (m_iconArea != nullptr) {
            m_iconArea->show();
        }
        (void)setCurIconSampleName();
        (void)setCurCategoryName(false);
        break;
    case MODE_COLOR:
        m_currentPage = m_colorPage;
        break;
    case MODE_NAME:
        m_currentPage = m_softKeyboard;
        break;
    default:
        break;
    }
    if (m_lineEdit != nullptr) {
        (void)m_lineEdit->setDispEditMenu(mode == MODE_NAME);
    }
    if (m_currentPage != nullptr) {
        const QSize size(800, height() - kTopHeight);
        if (m_currentPage->size() != size) {
            m_currentPage->resize(size);
        }
        m_currentPage->show();
        m_viewMode = mode;
    }
    (void)setSelButtonFocus();
    if (!keepFocus) {
        (void)setDefaultFocus();
    }
    return 0;
}

unsigned int View_KeyboardChAttribute::setSelButtonFocus()
{
    if (m_viewMode == MODE_ICON && m_iconSelector != nullptr) {
        m_iconSelector->setFocus();
    } else if (m_viewMode == MODE_COLOR && m_colorSelector != nullptr) {
        m_colorSelector->setFocus();
    } else if (m_viewMode == MODE_NAME && m_lineEdit != nullptr) {
        m_lineEdit->setFocus();
    }
    return 0;
}

jerr_t View_KeyboardChAttribute::eventOpen(const QRect& rect, const QMap<QString, QVariant>& options)
{
    const jerr_t result = View_AbstractIncoming::eventOpen(rect, options);
    if (UIWidgets::isError(result)) {
        return result;
    }
    if (m_softKeyboard != nullptr) {
        (void)m_softKeyboard->setShifted(false);
    }
    (void)changeView(MODE_ICON, true);
    return result;
}

jerr_t View_KeyboardChAttribute::eventRefresh()
{
    const jerr_t result = View_AbstractIncoming::eventRefresh();
    (void)setCurChInfo();
    (void)setCurChName();
    if (m_viewMode == MODE_ICON) {
        (void)setCurIconSampleName();
        (void)setCurCategoryName(false);
    }
    (void)scrollToCurIcon();
    return result;
}

unsigned int View_KeyboardChAttribute::setCurChInfo()
{
    const JVariant value = modelValue(0);
    if (!value.isValid()) {
        return kFail;
    }
    const TavrinChInfo channel(value.toUInt32());
    if (!channel.isValid() || channel.getCategory() == TavrinChInfo::CHCAT_MONITOR) {
        return kFail;
    }
    if (Widget_ChNamePlate* plate = childByTag<Widget_ChNamePlate>(m_top, TAG_PLATE)) {
        (void)plate->setChInfo(channel);
    }
    if (channel != m_chInfo) {
        m_chInfo = channel;
        (void)refreshAddress(true);
    }
    return 0;
}

unsigned View_KeyboardChAttribute::modelValueChanged(unsigned index, const ModelFramework::IModelData& data)
{
    const unsigned result = View_AbstractIncoming::modelValueChanged(index, data);
    switch (index) {
    case 0:
        if (UIWidgets::isError(setCurChInfo())) {
            if (isVisible()) {
                (void)getGUISystem().sendCloseViewEvent(QStringLiteral("LayerIncoming"),
                                                        QStringLiteral("View_KeyboardChAttribute"), true);
            }
        } else {
            if (m_categoryMenu != nullptr) {
                m_categoryMenu->close();
            }
            (void)refreshView();
        }
        break;
    case 1:
        (void)setCurCategoryName(true);
        break;
    case 2:
        (void)setCurChName();
        break;
    case 3:
        if (m_colorPage != nullptr) {
            m_colorPage->update();
        }
        if (m_colorSelector != nullptr) {
            m_colorSelector->update();
        }
        break;
    case 4:
        (void)setCurIconSampleName();
        if (m_iconSelector != nullptr) {
            m_iconSelector->update();
        }
        break;
    default:
        break;
    }
    return result;
}

unsigned int View_KeyboardChAttribute::setCurChName()
{
    return showStoredText(m_lineEdit, 2);
}

void View_KeyboardChAttribute::textChangedEvent(QString text)
{
    writeTypedText(m_lineEdit, 2, text, TavrinUserLevelFacade().isPermitted(m_chInfo, ChannelUserLevel(0)));
}

unsigned int View_KeyboardChAttribute::setCurIconSampleName()
{
    if (m_iconPage == nullptr) {
        return kFail;
    }
    const ICON_PIXMAP_INFO* record = m_iconMap.value(entry::textOf(modelValue(4)), nullptr);
    if (record == nullptr) {
        return kFail;
    }
    for (unsigned int i = 0; i < 5; ++i) {
        UIWidgets::PAButton* sample = childByTag<UIWidgets::PAButton>(m_iconPage, TAG_SAMPLE + i);
        if (sample == nullptr) {
            continue;
        }
        const char* name = record->row.sampleName[i];
        sample->setVisible(name != nullptr);
        if (name != nullptr) {
            sample->setTitle(QString::fromLatin1(name));
            sample->update();
        }
    }
    return 0;
}

void View_KeyboardChAttribute::releaseButtonSampleName(UIWidgets::PAButton* pButton)
{
    if (pButton == nullptr) {
        return;
    }
    const QByteArray name = pButton->title().toLatin1();
    (void)setModelValue(JVariant(name.constData(), unsigned(name.size())), 2);
}

const CATEGORY_MENU& View_KeyboardChAttribute::getCurCategoryTable() const
{
    if (m_chInfo.IsInputChannel()) {
        return m_chInfo.getCategory() == TavrinChInfo::CHCAT_FX_RTN ? fxReturnCategoryMenu() : inputCategoryMenu();
    }
    return outputCategoryMenu();
}

unsigned int View_KeyboardChAttribute::setCurCategoryName(bool scroll)
{
    const CATEGORY_MENU& menu = getCurCategoryTable();
    if (menu.count == 0 || !modelValue(1).isValid()) {
        return kFail;
    }
    const QString value = entry::textOf(modelValue(1));
    QString title = QString::fromLatin1(menu.rows[0].label);
    CATEGORY_TYPE group = 0;
    for (unsigned int i = 0; i < menu.count; ++i) {
        if (value == QLatin1String(menu.rows[i].label)) {
            title = value;
            group = menu.rows[i].group;
            break;
        }
    }
    if (scroll) {
        (void)scrollIconListToCategory(group);
    }
    if (m_categoryButton != nullptr) {
        m_categoryButton->setTitle(title);
        m_categoryButton->setEnabled(m_chInfo.getCategory() != TavrinChInfo::CHCAT_FX_RTN);
        m_categoryButton->update();
    }
    return 0;
}

Widget_PopupMenu* View_KeyboardChAttribute::makeCategoryPopupMenu()
{
    const CATEGORY_MENU& menu = getCurCategoryTable();
    if (menu.count == 0 || !modelValue(1).isValid() || m_iconPage == nullptr || m_categoryButton == nullptr) {
        return nullptr;
    }
    const QString value = entry::textOf(modelValue(1));
    QStringList labels;
    int selected = 0;
    for (unsigned int i = 0; i < menu.count; ++i) {
        labels << QString::fromLatin1(menu.rows[i].label);
        if (selected == 0 && labels.last() == value) {
            selected = int(i);
        }
    }
    const int h = Widget_PopupMenu::getHeight(menu.count);
    const int x = m_iconPage->x() + m_categoryButton->geometry().right();
    const int y = height() / 2 - h / 2;
    Widget_PopupMenu* popup = new Widget_PopupMenu(*this, QRect(x, y, 200, h), labels, selected);
    popup->setTag(210);
    (void)popup->setNozzle(Widget_PopupMenu::NozzleType(2),
                           m_iconPage->y() + m_categoryButton->geometry().center().x() - y - 30);
    connect(popup, &Widget_PopupMenu::selected, this, &View_KeyboardChAttribute::selectPopupMenuCategory);
    return popup;
}

void View_KeyboardChAttribute::releaseButtonPopupCategory(UIWidgets::PAButton*)
{
    delete m_categoryMenu;
    m_categoryMenu = makeCategoryPopupMenu();
    if (m_categoryMenu != nullptr) {
        m_categoryMenu->show(true);
    }
}

void View_KeyboardChAttribute::selectPopupMenuCategory(int32_t selectedIndex)
{
    const CATEGORY_MENU& menu = getCurCategoryTable();
    if (selectedIndex < 0 || unsigned(selectedIndex) >= menu.count) {
        return;
    }
    const char* label = menu.rows[selectedIndex].label;
    (void)setModelValue(JVariant(label, unsigned(qstrlen(label))), 1);
}

unsigned int View_KeyboardChAttribute::scrollToCurIcon()
{
    if (m_iconArea == nullptr || !modelValue(4).isValid()) {
        return kFail;
    }
    UIWidgets::PAButton* button = m_iconArea->findChild<UIWidgets::PAButton*>(entry::textOf(modelValue(4)));
    QWidget* holder = button != nullptr ? button->parentWidget() : nullptr;
    if (holder == nullptr) {
        return kFail;
    }
    m_iconArea->setOffsetValue(holder->y() - 15);
    return 0;
}

unsigned int View_KeyboardChAttribute::scrollIconListToCategory(CATEGORY_TYPE group)
{
    if (m_iconArea != nullptr && m_groupOffsets.contains(group)) {
        m_iconArea->setOffsetValue(m_groupOffsets.value(group));
    }
    return 0;
}

void View_KeyboardChAttribute::pressedIconButton(UIWidgets::PAButton* pButton)
{
    if (pButton != nullptr && pButton->tag() - TAG_ICON < unsigned(m_icons.size()) && m_iconSelector != nullptr) {
        m_iconSelector->update();
    }
}

void View_KeyboardChAttribute::releasedChIncDecButton(UIWidgets::PAButton* pButton)
{
    if (pButton == nullptr || (pButton->tag() != TAG_DEC && pButton->tag() != TAG_INC)) {
        return;
    }
    TavrinChInfo channel = m_chInfo;
    const bool back = pButton->tag() == TAG_DEC;
    do {
        (void)(back ? channel.decId() : channel.incId());
    } while (channel.getCategory() == TavrinChInfo::CHCAT_MONITOR);
    (void)setModelValue(JVariant(channel.toData()), 0);
}

void View_KeyboardChAttribute::releasedModeButton(UIWidgets::PAButton* pButton)
{
    if (pButton == nullptr) {
        return;
    }
    const unsigned int t = pButton->tag();
    if (t >= TAG_SEL_ICON && t <= TAG_SEL_ICON + 2 && t != unsigned(m_viewMode) + TAG_SEL_ICON) {
        (void)changeView(static_cast<unsigned char>(t - TAG_SEL_ICON), false);
        update();
    }
}

void View_KeyboardChAttribute::releasedLineEdit(Widget_LineEdit*)
{
    if (m_viewMode != MODE_NAME) {
        (void)changeView(MODE_NAME, false);
        update();
    }
}

void View_KeyboardChAttribute::paintFill(UIWidgets::PAWidget& widget, QPaintEvent&, bool&)
{
    QPainter painter(&widget);
    painter.fillRect(widget.rect(), Qt::black);
}

void View_KeyboardChAttribute::paintColorViewEvent(UIWidgets::PAWidget& widget, QPaintEvent&, bool& returnConsumed)
{
    if (&widget != m_colorPage) {
        returnConsumed = false;
        return;
    }
    QPainter painter(&widget);
    painter.fillRect(widget.rect(), Qt::black);
    for (unsigned int tag = TAG_COLOR; tag < TAG_COLOR + 9; ++tag) {
        UIWidgets::PAButton* colour = childByTag<UIWidgets::PAButton>(m_colorPage, tag);
        if (colour != nullptr && colour->isOnState()) {
            const QRect g = colour->geometry();
            (void)UIWidgets::DrawHelper::drawImageHorizontal3Parts(painter, QRect(g.left(), g.bottom(), g.width(), 18),
                                                                   QStringLiteral(":/ChView/ChView_focus_white"), 15, 15);
            break;
        }
    }
    returnConsumed = true;
}

void View_KeyboardChAttribute::paintChInDecButtonEvent(UIWidgets::PAWidget& widget, QPaintEvent&, bool& returnConsumed)
{
    if (!paintStepButton(widget, TAG_DEC, TAG_INC)) {
        returnConsumed = false;
    }
}

void View_KeyboardChAttribute::paintSelectorBackground(QPainter& painter, UIWidgets::PAButton& button, bool shown)
{
    QString image = QString::fromLatin1(shown ? ":/ChView/Attribute/chname_icon_on" : ":/ChView/Attribute/chname_icon_off");
    if (button.isPressed()) {
        image += QLatin1String("_handled");
    }
    const QByteArray name = image.toLatin1();
    (void)UIWidgets::DrawHelper::drawBackground(painter, button.rect(), UIWidgets::PaintStateInfo::Image9Parts,
                                                name.constData());
}

void View_KeyboardChAttribute::paintSelIconButton(UIWidgets::PAWidget& widget, QPaintEvent&, bool&)
{
    UIWidgets::PAButton& button = static_cast<UIWidgets::PAButton&>(widget);
    const bool shown = m_viewMode == MODE_ICON;
    QPainter painter(&widget);
    paintSelectorBackground(painter, button, shown);
    ICON_PIXMAP_INFO* record = m_iconMap.value(entry::textOf(modelValue(4)), nullptr);
    if (record == nullptr) {
        return;
    }
    QPixmap& image = record->selector[shown ? 1 : 0];
    if (image.isNull()) {
        (void)TavrinGUIHelper::getColoredChIcon(image, QString::fromLatin1(record->row.name), 1,
                                                QColor(shown ? "#1c1c1c" : "#dadada"));
    }
    painter.drawPixmap(5, 5, image);
}

void View_KeyboardChAttribute::paintSelColorButton(UIWidgets::PAWidget& widget, QPaintEvent&, bool&)
{
    UIWidgets::PAButton& button = static_cast<UIWidgets::PAButton&>(widget);
    QPainter painter(&widget);
    paintSelectorBackground(painter, button, m_viewMode == MODE_COLOR);
    const QString value = entry::textOf(modelValue(3));
    for (const ColourRow* row = kColours; row->value != nullptr; ++row) {
        if (value == QLatin1String(row->value)) {
            (void)UIWidgets::DrawHelper::drawImage(
                painter, QPoint(0, 0), QString::fromLatin1(button.isPressed() ? row->selectorPressed : row->selector));
            break;
        }
    }
}

void View_KeyboardChAttribute::paintIconButtons(UIWidgets::PAWidget& widget, QPaintEvent&, bool&)
{
    UIWidgets::PAButton& button = static_cast<UIWidgets::PAButton&>(widget);
    QPainter painter(&widget);
    painter.fillRect(widget.rect(), Qt::black);
    const unsigned int index = button.tag() - TAG_ICON;
    if (index >= unsigned(m_icons.size())) {
        return;
    }
    const ICON_PIXMAP_INFO* record = m_icons[int(index)];
    const bool on = button.isOnState();
    const QPixmap& image = record->list[on ? 1 : 0];
    painter.drawPixmap((widget.width() - image.width()) / 2, 0, image);
    const QRect below(0, 50, widget.width(), widget.height() - 50);
    (void)UIWidgets::DrawHelper::drawText(painter, below, button.title(), 6, QColor(on ? "#ffffff" : "#808080"),
                                          Qt::AlignHCenter | Qt::AlignTop, -1, nullptr);
    if (on) {
        (void)UIWidgets::DrawHelper::drawImageHorizontal3Parts(painter, QRect(0, 72, widget.width(), widget.height() - 72),
                                                               QStringLiteral(":/ChView/ChView_focus_white"), 15, 15);
    }
}

bool View_KeyboardChAttribute::event(QEvent* e)
{
    const QEvent::Type type = e->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease && type != QEvent::MouseMove) {
        return View_AbstractIncoming::event(e);
    }
    // A drag that starts beside the icon list still scrolls it.
    if (m_viewMode == MODE_ICON && m_iconArea != nullptr) {
        const QMouseEvent* mouse = static_cast<QMouseEvent*>(e);
        QMouseEvent copy(type, mouse->pos() - m_iconArea->mapTo(this, QPoint(0, 0)), mouse->button(), mouse->buttons(),
                         mouse->modifiers());
        (void)QCoreApplication::sendEvent(m_iconArea, &copy);
    }
    return true;
}

unsigned int View_KeyboardChAttribute::setDefaultFocus()
{
    if (!isCurrentFocusedView() || m_viewMode != MODE_ICON || m_iconArea == nullptr) {
        return kFail;
    }
    m_iconArea->setFocus();
    return 0;
}

unsigned int View_KeyboardChAttribute::updateFocus(QWidget&)
{
    return setDefaultFocus();
}

}  // namespace TAVRIN
