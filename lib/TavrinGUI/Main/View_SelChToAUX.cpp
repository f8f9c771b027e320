/*
 * Builds one strip for each send bus, shows those that suit the selected channel and keeps their
 * widgets addressed to it. The constructor makes the strips once, at places worked out by
 * placeStrips(). After that modelValueChanged() drives the page: a new channel or a changed link
 * runs setVisibleBaseCh(), which picks strips from kVisible and refits the content, while a
 * changed level or pan brings its own widget into focus. evaluateParameterAddress() completes
 * placeholder addresses from the selected channel and from the strip's tag, which holds the bus.
 */
#include "TavrinGUI/Main/View_SelChToAUX.h"

#include <QPainter>

#include <algorithm>
#include <new>

#include "ModelFramework/IModelData.h"
#include "TavrinGUI/Common/Widget_ChNamePlate.h"
#include "TavrinGUI/TavrinGUIHelper.h"
#include "UI/GUISystem/ViewInfo.h"
#include "UI/GUIWidget/DrawHelper.h"
#include "UI/GUIWidget/PABase.h"
#include "UI/GUIWidget/PAButton.h"
#include "UI/GUIWidget/PAScrollArea.h"
#include "TavrinGUI/Main/MainPrivate.h"

namespace TAVRIN {

namespace {

const char* const kToAuxSource = "lib/TavrinGUI/Main/view_SelChToAUX";
const unsigned int kToAuxScrollAreaLine = 230;
const unsigned int kToAuxContentLine = 233;
const char* const kToAuxStripBackground = ":/Send/send_bg";

typedef TavrinChInfo Ch;

// Which fader or pan to keep in view when a send changes, by index.
struct ToAuxFocusRow {
    // Index into View_SelChToAUX::kParameters. The rows cover 4 to 18, each exactly once.
    unsigned int index;
    // Category of the bus only; its number comes from the changed value in modelValueChanged().
    int category;
    const char* prefix;
};
const ToAuxFocusRow kToAuxFocusRows[] = {
    {4, Ch::CHCAT_AUX, "ChSlider"},  {7, Ch::CHCAT_AUX, "ChSlider"},  {10, Ch::CHCAT_AUX, "ChSlider"},
    {5, Ch::CHCAT_AUX_EXT, "ChSlider"}, {8, Ch::CHCAT_AUX_EXT, "ChSlider"}, {11, Ch::CHCAT_AUX_EXT, "ChSlider"},
    {6, Ch::CHCAT_SUB, "ChSlider"},  {9, Ch::CHCAT_SUB, "ChSlider"},  {12, Ch::CHCAT_SUB, "ChSlider"},
    {13, Ch::CHCAT_AUX, "ChPan"},    {15, Ch::CHCAT_AUX, "ChPan"},    {17, Ch::CHCAT_AUX, "ChPan"},
    {14, Ch::CHCAT_AUX_EXT, "ChPan"}, {16, Ch::CHCAT_AUX_EXT, "ChPan"}, {18, Ch::CHCAT_AUX_EXT, "ChPan"},
};

}  // namespace

// The order is fixed by other code: modelValueChanged() treats 1 to PRM_LINK_LAST as link settings
// and looks up the rest by number in kToAuxFocusRows. Entry 8, stereo input to stereo AUX level,
// has the row with CHCAT_AUX_EXT there. Moving an entry means changing that table as well.
const char* const View_SelChToAUX::kParameters[PRM_NUM] = {
    nullptr,  // 0: the selected channel, bound by the base
    "/Mixing/Mix/Signal/PanLink",
    "/Mixing/StMix/Signal/PanLink",
    "/Mixing/Mix/Signal/Relation",
    "/Mixing/InputChannel/ToMix/Level",
    "/Mixing/InputChannel/ToStMix/Level",
    "/Mixing/InputChannel/ToMono/Level",
    "/Mixing/StInChannel/ToMix/Level",
    "/Mixing/StInChannel/ToStMix/Level",
    "/Mixing/StInChannel/ToMono/Level",
    "/Mixing/FxRtnChannel/ToMix/Level",
    "/Mixing/FxRtnChannel/ToStMix/Level",
    "/Mixing/FxRtnChannel/ToMono/Level",
    "/Mixing/InputChannel/ToMix/Pan",
    "/Mixing/InputChannel/ToStMix/Pan",
    "/Mixing/StInChannel/ToMix/Pan",
    "/Mixing/StInChannel/ToStMix/Pan",
    "/Mixing/FxRtnChannel/ToMix/Pan",
    "/Mixing/FxRtnChannel/ToStMix/Pan",
};

// Rows: the selected source; columns: the bus of the strip.
const bool View_SelChToAUX::kVisible[Ch::CHCAT_NUM][Ch::CHCAT_NUM] = {
    {},
    {},
    {},
    {false, false, false, false, false, false, false, false, false, true, true, false, true},  // 3 CH
    {false, false, false, false, false, false, false, false, false, true, true, false, true},  // 4 CH (extended)
    {false, false, false, false, false, false, false, false, false, true, true, false, true},  // 5 ST IN
    {false, false, false, false, false, false, false, false, false, true, true, false, true},  // 6 FX RTN
    {},
    {false, false, false, false, false, false, false, false, false, true},  // 8 GROUP: the AUX buses only
};

// The buttons are looked up and connected even when buildFrame() fails, but strips, link control
// and parameters are then left out. A button that is not found stays null, so each use of the two
// members checks first.
View_SelChToAUX::View_SelChToAUX(UIWidgets::ViewInfo& info, QWidget* parent)
    : View_AbstractSendPage(info, parent), m_ButtonL(nullptr), m_ButtonR(nullptr)
{
    setObjectName(info.getViewName());
    const bool framed = buildFrame(SendPageLayouts::PAGE_TO_AUX, kToAuxSource, kToAuxScrollAreaLine, kToAuxContentLine);
    m_ButtonL = qobject_cast<UIWidgets::PAButton*>(findChildByTag(SendPageLayouts::TAG_BUTTON_L, 0xFFFFFFFFu));
    m_ButtonR = qobject_cast<UIWidgets::PAButton*>(findChildByTag(SendPageLayouts::TAG_BUTTON_R, 0xFFFFFFFFu));
    for (UIWidgets::PAButton* button : {m_ButtonL, m_ButtonR}) {
        if (button != nullptr) {
            connect(button, &UIWidgets::PAButton::released, this, &View_SelChToAUX::releaseButtonSelLR);
        }
    }
    if (!framed) {
        return;
    }
    int width = 0;
    const std::vector<StripPlace> places =
        placeStrips(Ch::getAUXChNum(), Ch::getAUXExtChNum(true), Ch::getSUBChNum(), width);
    for (const StripPlace& place : places) {
        (void)addChContent(baseContent(), place.x, place.category, place.index,
                           static_cast<unsigned char>(place.corners), place.stereo);
    }
    baseContent()->resize(width, SendPageLayouts::kStripHeight);
    (void)initializeLinkControl();
    // Entry 0 is null and belongs to the base, so the loop must start at 1.
    for (unsigned int i = 1; i < PRM_NUM; ++i) {
        setParameterName(QString::fromLatin1(kParameters[i]), i, true);
    }
    (void)m_NamePlates.regist(*this);
}

View_SelChToAUX::~View_SelChToAUX() {}

unsigned int View_SelChToAUX::getBookmarkTitle(QString& title) const
{
    title = QStringLiteral("SEND TO AUX");
    return 0;
}

TavrinChInfo View_SelChToAUX::defaultFocusChannel() const
{
    return TavrinChInfo(Ch::CHCAT_AUX, 0, false);
}

// Returns 4 for the first strip of a group, 8 for the last one or one that ends a page, 0 in
// between, and 12, both bits together, for a strip alone in its group. For example, a count of 1
// gives 12, while index 1 of 2 gives 8.
unsigned int View_SelChToAUX::roundedCorners(unsigned int index, unsigned int count)
{
    if (index == 0) {
        return count == 1 ? 12u : 4u;
    }
    if (index + 1 == count || (index + 1) % SendPageLayouts::kStripsPerPage == 0) {
        return 8u;
    }
    return 0u;
}

// Lays out the groups from left to right with a running x. A group with fewer strips than a page
// is padded to the full page width, so an empty group still takes up one blank page. Between
// groups there is a gap of 10, and after the last one the left margin is repeated on the right
// before x becomes the width.
std::vector<View_SelChToAUX::StripPlace> View_SelChToAUX::placeStrips(unsigned int auxes, unsigned int stereoPairs,
                                                                      unsigned int subs, int& width)
{
    const struct {
        Ch::ChCategory category;
        unsigned int count;
        bool stereo;
    } groups[] = {{Ch::CHCAT_AUX, auxes, false}, {Ch::CHCAT_AUX_EXT, stereoPairs, true}, {Ch::CHCAT_SUB, subs, false}};
    const int pitch = SendPageLayouts::kStripPitch;
    const int perPage = SendPageLayouts::kStripsPerPage;
    std::vector<StripPlace> places;
    int x = SendPageLayouts::kFirstStripX;
    const size_t last = sizeof(groups) / sizeof(groups[0]) - 1;
    for (size_t g = 0; g <= last; ++g) {
        const unsigned int n = groups[g].count;
        for (unsigned int i = 0; i < n; ++i) {
            places.push_back({groups[g].category, i, groups[g].stereo, x, roundedCorners(i, n)});
            x += pitch;
        }
        // A short group fills its page, so that the next one begins a page.
        if (n < static_cast<unsigned int>(perPage)) {
            x += perPage * pitch - pitch * static_cast<int>(n);
        }
        x += g < last ? 10 : SendPageLayouts::kFirstStripX;
    }
    width = x;
    return places;
}

// Rounds up to whole pages: a span of exactly two page widths gives 2 pages, one pixel more gives
// 3. The 50 is added once, whatever the number of pages.
int View_SelChToAUX::contentWidth(int right)
{
    const int span = right - SendPageLayouts::kFirstStripX;
    const int pages = span / SendPageLayouts::kPageWidth + (span % SendPageLayouts::kPageWidth != 0 ? 1 : 0);
    return SendPageLayouts::kPageWidth * pages + 50;
}

// The strip is filled before it gets its parent, which owns it from then on. If buildStrip()
// returns no name plate, the strip is still placed, only without rounded corners.
unsigned int View_SelChToAUX::addChContent(UIWidgets::PAWidget* parent, int x, TavrinChInfo::ChCategory category,
                                           unsigned int index, unsigned char roundedCorner, bool stereo)
{
    if (parent == nullptr) {
        return kFail;
    }
    // A stereo pair is known by the even id of its two channels: pair 3 becomes id 6. A mono bus
    // keeps its index as id.
    const int id = stereo ? static_cast<int>(2 * index) : static_cast<int>(index);
    const TavrinChInfo channel(category, id, stereo);
    UIWidgets::PABase* strip = new (std::nothrow) UIWidgets::PABase(nullptr);
    if (strip == nullptr) {
        return kFail;
    }
    if (Widget_ChNamePlate* plate = buildStrip(*strip, channel)) {
        (void)plate->setRoundedCorner(roundedCorner);
    }
    strip->setParent(parent);
    strip->move(x, 0);
    connect(strip, &UIWidgets::PAWidget::delegatePaintEvent, this, &View_SelChToAUX::paintBaseCh);
    return 0;
}

// Fills in two placeholders: "#SENDTO_CH" with the selected source, "#SENDTO_SELCH" with the bus.
// The bus is read from the tag of the widget's direct parent, so a send widget must sit right on
// its strip. With an AUX bus of id 3 the second becomes "ToMix:3". Without a strip or a valid bus
// the result is false.
bool View_SelChToAUX::evaluateParameterAddress(const UIWidgets::PAWidget& widget, QString& address) const
{
    if (TavrinGUIHelper::hasMark(address, QLatin1String("#SENDTO_CH"))) {
        address.replace(QStringLiteral("#SENDTO_CH"),
                        QString::fromStdString(ChInfo().toString(TavrinChInfo::STR_ADDRESS_WITH_ROOT)));
    }
    if (!TavrinGUIHelper::hasMark(address, QLatin1String("#SENDTO_SELCH"))) {
        return true;
    }
    const UIWidgets::PAWidget* strip = qobject_cast<const UIWidgets::PAWidget*>(widget.parentWidget());
    if (strip == nullptr) {
        return false;
    }
    const TavrinChInfo bus(strip->tag());
    if (!bus.isValid()) {
        return false;
    }
    switch (bus.getCategory()) {
    case Ch::CHCAT_AUX:
        address.replace(QStringLiteral("#SENDTO_SELCH"), QStringLiteral("ToMix:%1").arg(bus.getId()));
        break;
    case Ch::CHCAT_AUX_EXT:
        address.replace(QStringLiteral("#SENDTO_SELCH"), QStringLiteral("ToStMix:%1").arg(bus.getId()));
        break;
    case Ch::CHCAT_SUB:
        address.replace(QStringLiteral("#SENDTO_SELCH"), QStringLiteral("ToMono:%1").arg(bus.getId()));
        break;
    default:
        break;
    }
    return true;
}

unsigned int View_SelChToAUX::setVisibleBaseCh()
{
    UIWidgets::PAScrollArea* area = scrollArea();
    UIWidgets::PAWidget* content = baseContent();
    if (area == nullptr || content == nullptr) {
        return kFail;
    }
    if (!ChInfo().hasAUXModule()) {
        area->hide();
        return bindShownStrips(false);
    }
    area->show();
    // An invalid channel gives -1, which fails the range test below, so no row of kVisible is read
    // and every strip is hidden.
    const int selected = ChInfo().isValid() ? ChInfo().getCategory() : -1;
    int right = 0;
    for (UIWidgets::PABase* widget : content->findChildren<UIWidgets::PABase*>()) {
        const TavrinChInfo bus(widget->tag());
        const int category = bus.getCategory();
        const bool visible = selected >= 0 && selected < Ch::CHCAT_NUM && category >= 0 && category < Ch::CHCAT_NUM &&
                             kVisible[selected][category];
        widget->setVisible(visible);
        if (!visible) {
            continue;
        }
        right = std::max(right, widget->x() + widget->width() + 2);
        // A mono AUX strip has a pan only while its bus is linked in stereo, a stereo AUX strip
        // has one at all times and a SUB strip never.
        const bool pan = category == Ch::CHCAT_AUX ? linkControl().isStereoLink(bus) : category == Ch::CHCAT_AUX_EXT;
        (void)setVisibleChWidget(widget, QStringLiteral("ChPan"), pan);
        (void)setVisibleChWidget(widget, QStringLiteral("ChPrePos"), category != Ch::CHCAT_SUB);
    }
    (void)bindShownStrips(true);
    return fitContent(contentWidth(right));
}

// Looks at direct children only and matches the start of the object name, so one prefix switches a
// whole family of widgets.
unsigned int View_SelChToAUX::setVisibleChWidget(UIWidgets::PAWidget* widget, const QString& namePrefix, bool visible)
{
    if (widget == nullptr) {
        return kFail;
    }
    for (QObject* child : widget->children()) {
        QWidget* w = qobject_cast<QWidget*>(child);
        if (w != nullptr && w->objectName().startsWith(namePrefix)) {
            w->setVisible(visible);
        }
    }
    return 0;
}

// An even id is the left side: id 4 puts L in state 1 and R in state 0, id 5 the other way round.
unsigned int View_SelChToAUX::setStateSelChButton()
{
    const int category = ChInfo().getCategory();
    (void)setVisibleSelChButton(category == Ch::CHCAT_ST_IN || category == Ch::CHCAT_FX_RTN);
    const bool left = ChInfo().getId() % 2 == 0;
    if (m_ButtonL != nullptr) {
        (void)m_ButtonL->changeState(left ? 1 : 0, true);
    }
    if (m_ButtonR != nullptr) {
        (void)m_ButtonR->changeState(left ? 0 : 1, true);
    }
    return 0;
}

unsigned int View_SelChToAUX::setVisibleSelChButton(bool visible)
{
    for (UIWidgets::PAButton* button : {m_ButtonL, m_ButtonR}) {
        if (button != nullptr) {
            button->setVisible(visible);
        }
    }
    return 0;
}

void View_SelChToAUX::releaseButtonSelLR(UIWidgets::PAButton* pButton)
{
    if (pButton == nullptr) {
        return;
    }
    if (pButton->tag() == SendPageLayouts::TAG_BUTTON_L) {
        (void)changeSelStereoCh(true);
    } else if (pButton->tag() == SendPageLayouts::TAG_BUTTON_R) {
        (void)changeSelStereoCh(false);
    }
}

// Moves within the pair only: from id 5 to the left gives 4, from 4 to the right gives 5. Asking
// for the side already selected writes nothing and returns 0. The change is made on a copy and
// written to parameter 0, not to the page's own channel.
unsigned int View_SelChToAUX::changeSelStereoCh(bool toLeft)
{
    ModelFramework::IModelData* selected = modelData(0);
    if (selected == nullptr) {
        return kFail;
    }
    TavrinChInfo side = ChInfo();
    const int id = side.getId();
    const bool odd = id % 2 != 0;
    if (odd && toLeft) {
        (void)side.setId(id - 1);
    } else if (!odd && !toLeft) {
        (void)side.setId(id + 1);
    } else {
        return 0;
    }
    return selected->setValue(JVariant(side.toData()), 0);
}

void View_SelChToAUX::paintBaseCh(UIWidgets::PAWidget& widget, QPaintEvent&, bool& returnConsumed)
{
    QPainter painter(&widget);
    (void)UIWidgets::DrawHelper::drawImage(painter, QPoint(0, 0), QString::fromLatin1(kToAuxStripBackground));
    returnConsumed = true;
}

jerr_t View_SelChToAUX::eventOpen(const QRect& rect, const QMap<QString, QVariant>& options)
{
    // The button state is read from ChInfo(), so the base opens first.
    const jerr_t result = View_AbstractSendPage::eventOpen(rect, options);
    (void)setStateSelChButton();
    return result;
}

unsigned View_SelChToAUX::modelValueChanged(unsigned index, const ModelFramework::IModelData& data)
{
    const unsigned result = View_AbstractSendPage::modelValueChanged(index, data);
    // Results are unsigned, with the top bit marking an error, hence the signed comparison.
    if (static_cast<int>(result) < 0) {
        return kFail;
    }
    if (index == 0) {
        (void)setVisibleBaseCh();
        (void)setStateSelChButton();
        return result;
    }
    // Links decide which strips show a pan, so a change here needs the visibility worked out
    // again.
    if (index <= PRM_LINK_LAST) {
        (void)setVisibleBaseCh();
        return result;
    }
    std::vector<unsigned int> indices;
    (void)data.chVector(indices);
    // The second index of a send address is the bus, the first the source channel. With fewer than
    // two indices bus 0 is used.
    const int bus = indices.size() > 1 ? static_cast<int>(indices[1]) : 0;
    for (const ToAuxFocusRow& row : kToAuxFocusRows) {
        if (row.index == index) {
            (void)adjustFocusContents(row.category, bus, row.prefix);
            break;
        }
    }
    return result;
}

}  // namespace TAVRIN
