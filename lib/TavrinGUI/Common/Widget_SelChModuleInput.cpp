/*
 * Shows one or two input blocks side by side and paints the source title and the direct-out
 * indicator to their right. A new channel enters through setChInfo, and updateChInfo turns it into
 * a left and a right signal, hands these to the blocks and moves the selection. Later model
 * changes arrive in modelValueChanged, where a changed relation redoes the blocks and a changed
 * patch or direct out only repaints. Painting takes its port numbers from m_signalChInfo, so
 * updateChInfo has to run before the repaint.
 */
#include "TavrinGUI/Common/Widget_SelChModuleInput.h"

#include <QPainter>

#include <new>

#include "TavrinCore/TavrinProductInfo.h"
#include "TavrinGUI/Common/InputSourceRules.h"
#include "TavrinGUI/Common/Widget_InputBase.h"
#include "TavrinGUI/TavrinGUIPrivate.h"
#include "UI/GUIWidget/DrawHelper.h"

namespace TAVRIN {

namespace {

// Indexed like m_inputBase, left block first. The blocks end at x = 160, where the title
// rectangles begin.
const QRect kBlockRects[2] = {QRect(0, 0, 80, 92), QRect(80, 0, 80, 92)};
const QRect kTitleRect(160, 22, 90, 30);
// The two halves of kTitleRect: 22 + 15 = 37 is the top of the lower one, and 15 + 15 gives the
// full height of 30. Change the three together.
const QRect kTitleUpper(160, 22, 90, 15);
const QRect kTitleLower(160, 37, 90, 15);
const QPoint kDirectOutPos(186, 69);
const unsigned int kTitleFont = 4;

// A channel of the category and id, or an invalid one where the pair has
// no such channel: a block is never left on a channel it had before.
TavrinChInfo signalOf(int category, int id)
{
    TavrinChInfo channel;
    // The setters report failure with a nonzero value. Any failure discards the partly filled
    // channel and returns a fresh one.
    if (channel.setCategory(category) != 0 || channel.setId(id) != 0 || !channel.isValidForProduct()) {
        return TavrinChInfo();
    }
    return channel;
}

}  // namespace

const char* const Widget_SelChModuleInput::kDirectOutOn = ":/SelChView/Input/ind_D_out_on";
const char* const Widget_SelChModuleInput::kDirectOutOff = ":/SelChView/Input/ind_D_out_off";

Widget_SelChModuleInput::Widget_SelChModuleInput(QWidget* parent)
    : Widget_SelChModuleAbstract(parent), m_inputBase{}
{
    setObjectName(QStringLiteral("Widget_SelChModuleInput"));
    (void)setModuleType(0);
    (void)m_linkControl.initialize(m_fieldCollection);
    for (unsigned int i = 0; i < 2; ++i) {
        // This form of new yields null when memory runs out, which is why the loops over the
        // blocks test each pointer.
        m_inputBase[i] = new (std::nothrow) Widget_InputBase(this, i);
        if (m_inputBase[i] != nullptr) {
            m_inputBase[i]->setGeometry(kBlockRects[i]);
        }
    }
    // These two names are the same for every channel and are set once; the direct-out name depends
    // on the category and is set in setChInfo.
    setParameterName(QStringLiteral("#SEL_CH/Patch:0/Select:0"), SLOT_PATCH, true);
    setParameterName(QStringLiteral("#SEL_CH/Signal:0/Relation:0"), SLOT_RELATION, true);
}

Widget_SelChModuleInput::~Widget_SelChModuleInput() {}

unsigned int Widget_SelChModuleInput::setChInfo(const TavrinChInfo& chInfo)
{
    // Stereo inputs have no direct out to watch.
    const bool input = chInfo.getCategory() == TavrinChInfo::CHCAT_INPUT ||
                       chInfo.getCategory() == TavrinChInfo::CHCAT_INPUT_EXT;
    setParameterName(input ? QStringLiteral("#SEL_CH/DirectOut:0/On:0") : QStringLiteral(""), SLOT_DIRECT_OUT, true);
    // The base call comes before updateChInfo, which reads the channel back through ChInfo(). Only
    // the base's result is returned, so a channel without an input module does not count as a
    // failure here.
    const unsigned int result = Widget_SelChModuleAbstract::setChInfo(chInfo);
    (void)updateChInfo();
    update();
    return result;
}

unsigned int Widget_SelChModuleInput::updateChInfo()
{
    const TavrinChInfo& channel = ChInfo();
    if (!channel.hasInputModule()) {
        return kFail;
    }
    const int category = channel.getCategory();
    const int id = channel.getId();
    // An id of -1 means no signal on that side; the loop below turns it into an invalid channel,
    // which hides the block.
    int ids[2] = {id, -1};
    if (category == TavrinChInfo::CHCAT_INPUT || category == TavrinChInfo::CHCAT_INPUT_EXT) {
        TavrinChInfo partner;
        if (m_linkControl.isStereoLink(channel) && m_linkControl.getStereoLinkPair(channel, partner) == 0 &&
            partner.isValid()) {
            const int p = partner.getId();
            // The lower id goes left whichever partner is selected: with 4 and 5 linked, selecting
            // 5 still gives 4 on the left and 5 on the right.
            ids[0] = id < p ? id : p;
            ids[1] = id < p ? p : id;
        }
    } else if (category == TavrinChInfo::CHCAT_ST_IN) {
        // Rounds down to the even id of the pair, so ids 2 and 3 both give 2 and 3.
        ids[0] = id - id % 2;
        ids[1] = ids[0] + 1;
    }
    for (int i = 0; i < 2; ++i) {
        m_signalChInfo[i] = ids[i] < 0 ? TavrinChInfo() : signalOf(category, ids[i]);
        if (m_inputBase[i] != nullptr) {
            (void)m_inputBase[i]->setChInfo(m_signalChInfo[i]);
            m_inputBase[i]->setVisible(m_signalChInfo[i].isValid());
        }
    }
    // Focus follows the selected channel and not the left block, so with 5 selected in the pair 4
    // and 5 the right block is chosen.
    return setFocusAtChInfo(channel);
}

// Selects the first block that carries the channel and deselects the other in the same pass. If
// none matches, setDefaultFocus decides; an invalid channel skips the loop, so an earlier
// selection is still there for it to keep.
unsigned int Widget_SelChModuleInput::setFocusAtChInfo(const TavrinChInfo& focus)
{
    if (!isMyParentCurrentFocusedView()) {
        return 0;
    }
    bool matched = false;
    if (focus.isValid()) {
        for (Widget_InputBase* block : m_inputBase) {
            if (block == nullptr) {
                continue;
            }
            const bool mine = !matched && block->ChInfo() == focus;
            (void)block->setSelected(mine);
            matched = matched || mine;
        }
    }
    return matched ? 0 : setDefaultFocus();
}

// Keeps a selection whose block still has a valid channel, so repeated calls do not move it. If
// both blocks were selected, only the first stays so.
unsigned int Widget_SelChModuleInput::setDefaultFocus()
{
    if (!isMyParentCurrentFocusedView()) {
        return 0;
    }
    bool kept = false;
    for (Widget_InputBase* block : m_inputBase) {
        if (block == nullptr) {
            continue;
        }
        const bool keep = !kept && block->isSelected() && block->ChInfo().isValid();
        (void)block->setSelected(keep);
        kept = kept || keep;
    }
    if (!kept) {
        // Nothing chosen yet (the page was not in front when the channel
        // came): the selected channel's block, else the first.
        Widget_InputBase* chosen = m_inputBase[0];
        for (Widget_InputBase* block : m_inputBase) {
            if (block != nullptr && block->ChInfo().isValid() && block->ChInfo() == ChInfo()) {
                chosen = block;
                break;
            }
        }
        if (chosen != nullptr) {
            (void)chosen->setSelected(true);
        }
    }
    return 0;
}

// Does not ask whether the parent view is focused, unlike the two functions above, because
// hideEvent needs the selection cleared in either case.
unsigned int Widget_SelChModuleInput::clearFocusedChildWidget()
{
    for (Widget_InputBase* block : m_inputBase) {
        if (block != nullptr) {
            (void)block->setSelected(false);
        }
    }
    return 0;
}

void Widget_SelChModuleInput::hideEvent(QHideEvent* event)
{
    // A hidden module keeps no selected or focused block; the tree is left alone.
    (void)clearFocusedChildWidget();
    Widget_SelChModuleAbstract::hideEvent(event);
}

unsigned Widget_SelChModuleInput::modelValueChanged(unsigned index, const ModelFramework::IModelData& data)
{
    const unsigned result = Widget_SelChModuleAbstract::modelValueChanged(index, data);
    switch (index) {
    // A changed relation can add or remove the second signal, so the blocks must be worked out
    // again before the repaint.
    case SLOT_RELATION:
        (void)updateChInfo();
        update();
        return result;
    case SLOT_PATCH:
    case SLOT_DIRECT_OUT:
        update();
        return result;
    // The base has already handled the change at this point; for other slots its result is not
    // passed on.
    default:
        return 0;
    }
}

QString Widget_SelChModuleInput::getInputSourceTitle(unsigned int patch) const
{
    const int category = ChInfo().getCategory();
    const int id0 = m_signalChInfo[0].getId();
    const int id1 = m_signalChInfo[1].isValid() ? m_signalChInfo[1].getId() : -1;
    // Set by the cases that go on to the shared ending, while the others return at once, so the
    // pointer is never null when it is called there.
    int (*portOf)(int, int) = nullptr;
    QString title;
    switch (patch) {
    case InputSourceRules::PATCH_INPUT:
        if (category == TavrinChInfo::CHCAT_ST_IN) {
            if (TavrinProductInfo::getInstance().productType() == TavrinProductInfo::PRODUCT_ZQRACK) {
                return QStringLiteral("STIN");
            }
            // Turns a zero-based id into the number of its stereo pair by rounding up: id 0 gives
            // (1 + 1) / 2 = 1 and id 2 gives (3 + 1) / 2 = 2.
            return QStringLiteral("STIN\n%1").arg((id0 + 1 + (id0 + 1) % 2) / 2);
        }
        title = QStringLiteral("INPUT");
        portOf = &InputSourceRules::inputPortId;
        break;
    case InputSourceRules::PATCH_USB:
        if (category == TavrinChInfo::CHCAT_ST_IN) {
            return id0 < 2 ? QStringLiteral("Playback") : QStringLiteral("USB\n33&34");
        }
        title = QStringLiteral("USB");
        portOf = &InputSourceRules::usbPortId;
        break;
    case InputSourceRules::PATCH_SLOT:
        if (category == TavrinChInfo::CHCAT_ST_IN) {
            return QStringLiteral("SLOT\n63&64");
        }
        title = QStringLiteral("SLOT");
        portOf = &InputSourceRules::slotPortId;
        break;
    default:
        return QString();
    }
    // Ports count from zero and are shown from one: if the rule yields 4 and 5 for an input pair,
    // the title is INPUT, a line break and 5&6.
    title += QStringLiteral("\n%1").arg(portOf(category, id0) + 1);
    if (id1 >= 0) {
        title += QStringLiteral("&%1").arg(portOf(category, id1) + 1);
    }
    return title;
}

// Without a model value in the slot the result is empty, which makes drawDirectOut return kFail
// and draw nothing, rather than show an off state that nobody reported.
QString Widget_SelChModuleInput::directOutImage() const
{
    if (ChInfo().getCategory() != TavrinChInfo::CHCAT_INPUT || modelData(SLOT_DIRECT_OUT) == nullptr) {
        return QString();
    }
    return QString::fromLatin1(modelValueBool(SLOT_DIRECT_OUT) ? kDirectOutOn : kDirectOutOff);
}

unsigned int Widget_SelChModuleInput::drawDirectOut(QPainter& painter) const
{
    const QString image = directOutImage();
    return image.isEmpty() ? kFail : UIWidgets::DrawHelper::drawImage(painter, kDirectOutPos, image);
}

unsigned int Widget_SelChModuleInput::drawInputSource(QPainter& painter) const
{
    if (modelData(SLOT_PATCH) == nullptr) {
        return kFail;
    }
    const QString title = getInputSourceTitle(modelValueUInt(SLOT_PATCH));
    const QStringList parts = title.split(QLatin1Char('\n'));
    const unsigned int top = Qt::AlignHCenter | Qt::AlignTop;
    // The line break decides the layout: a two-part title gets one half of the title area per
    // part, while STIN or Playback has no break and is drawn in the whole area.
    if (parts.size() == 2) {
        (void)UIWidgets::DrawHelper::drawText(painter, kTitleUpper, parts[0].simplified(), kTitleFont, Qt::white, top,
                                              -1, nullptr);
        (void)UIWidgets::DrawHelper::drawText(painter, kTitleLower, parts[1].simplified(), kTitleFont, Qt::white, top,
                                              -1, nullptr);
        return 0;
    }
    return UIWidgets::DrawHelper::drawText(painter, kTitleRect, title, kTitleFont, Qt::white, 0x84, -1, nullptr);
}

void Widget_SelChModuleInput::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Saving and restoring undoes whatever the draw calls change on the painter. Their results are
    // ignored, so a missing indicator does not keep the title from being drawn.
    painter.save();
    if (ChInfo().getCategory() == TavrinChInfo::CHCAT_INPUT) {
        (void)drawDirectOut(painter);
    }
    (void)drawInputSource(painter);
    painter.restore();
}

}  // namespace TAVRIN
