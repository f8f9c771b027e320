/*
 * Turns the model values of one channel's AUX sends into a column of small bars. The constructor
 * lays out the rows, setChInfo() binds eleven index-free addresses for the channel's kind, and
 * paintBody() takes each row through meterDrawInfo() and drawMeter(). Rows hold slot numbers, and
 * a slot picks the matching entry in both m_mmsAdrsList and m_prmIndex. The address objects are
 * shared between rows: valueAt() moves one to an array element and leaves it there, so
 * withPosition(), isNominalValue() and postFader() depend on the read made just before them.
 */
#include "TavrinGUI/Common/Widget_ModuleThumbAUX.h"
#include "UI/GUIWidget/StyleCollection.h"

#include <QPainter>
#include <QVarLengthArray>

#include <algorithm>
#include <cstring>
#include <new>
#include <string>

#include "Expression/IExpression.h"
#include "Expression/PrmAttribute.h"
#include "ModelFramework/mmsf_ModelDataAdapter.h"
#include "TavrinGUI/TavrinGUIHelper.h"
#include "TavrinGUI/TavrinGUIPrivate.h"
#include "UI/GUIWidget/ParameterAccessor.h"

namespace TAVRIN {

namespace {

// Upper limit for the summed level of a post-fader row; the lower limit is the fader's own
// minimum.
const int kLevelMax = 1000;

// The order must match enum Slot, because bind() uses the slot number as the position in this
// table. The indices are left out since valueAt() sets them with setCh(), which lets one address
// object move from element to element.
const char* const kSlotAddresses[Widget_ModuleThumbAUX::SLOT_NUM] = {
    "#SEL_CH/ToMix/Level",     "#SEL_CH/ToStMix/Level",     "#SEL_CH/ToMix/Pre",    "#SEL_CH/ToStMix/Pre",
    "/Mixing/DCA/Fader/Level", "#SEL_CH/Fader/Level",       "/Mixing/Mix/Label/Color", "/Mixing/StMix/Label/Color",
    "#SEL_CH/ToMix/On",        "#SEL_CH/ToStMix/On",        "#SEL_CH/DCAGroup/Assign"};

// The channel's array without indices: "/Mixing/InputChannel:3" gives
// "/Mixing/InputChannel".
// Spelled out rather than by a regular expression, which each bar would
// compile again.
QString arraysOf(const TavrinChInfo& chInfo)
{
    const std::string address = chInfo.toString(TavrinChInfo::STR_ADDRESS_WITH_ROOT);
    // The bounds check lets the loop look behind a ':' that ends the text without reading past it.
    const auto digit = [&address](size_t at) {
        return at < address.size() && address[at] >= '0' && address[at] <= '9';
    };
    std::string arrays;
    arrays.reserve(address.size());
    for (size_t i = 0; i < address.size(); ++i) {
        // Only a colon followed by a digit is dropped. In "/A:12/B" the inner loop moves i from
        // ':' to '2', and the outer ++i then goes on to '/', which gives "/A/B".
        if (address[i] == ':' && digit(i + 1)) {
            while (digit(i + 1)) {
                ++i;
            }
            continue;
        }
        arrays.push_back(address[i]);
    }
    return QString::fromStdString(arrays);
}

}  // namespace

// Creates the rows but binds no addresses, as the channel is not known yet; until the first
// setChInfo() only the background is painted.
Widget_ModuleThumbAUX::Widget_ModuleThumbAUX(QWidget* parent)
    : Widget_AbstractModuleThumb(parent, 0), m_isPrmBound(false)
{
    QPixmap buffer;
    m_background = UIWidgets::StyleCollection::getInstance().getImage(buffer, QStringLiteral(":/ModuleThumb/ToAux/aux_bg_base"));
    setObjectName(QStringLiteral("AUX"));
    resize(97, 126);
    std::fill(m_prmIndex, m_prmIndex + SLOT_NUM, 0);
    for (unsigned int i = 0; i < TavrinChInfo::getAUXChNum(false); ++i) {
        if (AuxMeterInfo* info = appendMeterInfo(TavrinChInfo::CHCAT_AUX, i)) {
            // Rows are 8 pixels apart, with the dot one pixel below the top of its meter: row i =
            // 2 has its meter at y 22 and its dot at y 23.
            info->dotRect = QRect(24, 8 * static_cast<int>(i) + 7, 3, 3);
            info->meterRect = QRect(30, 8 * static_cast<int>(i) + 6, 53, 4);
        }
    }
    for (unsigned int i = 0; i < TavrinChInfo::getAUXExtChNum(true); ++i) {
        // Stereo buses are numbered in steps of two: the second row (i = 1) reads bus index 2 and
        // has its meter at y 82.
        if (AuxMeterInfo* info = appendMeterInfo(TavrinChInfo::CHCAT_AUX_EXT, 2 * i)) {
            info->dotRect = QRect(24, 8 * static_cast<int>(i) + 75, 3, 3);
            info->meterRect = QRect(30, 8 * static_cast<int>(i) + 74, 53, 4);
        }
    }
    (void)setEnableCache(true);
    (void)setOpenViewName(QStringLiteral("View_SelChToAUX"));
}

// The addresses were set up with a pointer to m_fieldCollection, so they are deleted in the body,
// while that member still exists.
Widget_ModuleThumbAUX::~Widget_ModuleThumbAUX()
{
    (void)DisposeMeterInfoVect();
    (void)DisposeMMSAdrsList();
}

// The returned row belongs to m_meterInfoVect and must not be deleted by the caller, who still has
// to set both rectangles. Null means the allocation failed and no row was added.
Widget_ModuleThumbAUX::AuxMeterInfo* Widget_ModuleThumbAUX::appendMeterInfo(int category, unsigned int busIndex)
{
    AuxMeterInfo* info = new (std::nothrow) AuxMeterInfo();
    if (info == nullptr) {
        return nullptr;
    }
    const bool stereo = category == TavrinChInfo::CHCAT_AUX_EXT;
    info->category = category;
    info->busIndex = busIndex;
    info->sendLevelSlot = stereo ? SLOT_STMIX_LEVEL : SLOT_MIX_LEVEL;
    info->faderSlot = SLOT_FADER;
    info->preSlot = stereo ? SLOT_STMIX_PRE : SLOT_MIX_PRE;
    info->dcaLevelSlot = SLOT_DCA_LEVEL;
    info->colorSlot = stereo ? SLOT_STMIX_COLOR : SLOT_MIX_COLOR;
    info->onSlot = stereo ? SLOT_STMIX_ON : SLOT_MIX_ON;
    info->dcaAssignSlot = SLOT_DCA_ASSIGN;
    info->drawInfo.barWidth = -1;
    m_meterInfoVect.append(info);
    return info;
}

unsigned int Widget_ModuleThumbAUX::DisposeMeterInfoVect()
{
    qDeleteAll(m_meterInfoVect);
    m_meterInfoVect.clear();
    return 0;
}

unsigned int Widget_ModuleThumbAUX::DisposeMMSAdrsList()
{
    // An unbound slot is stored as null, which delete accepts. The list must end up empty because
    // bind() appends to it and relies on entry 0 being slot 0.
    qDeleteAll(m_mmsAdrsList);
    m_mmsAdrsList.clear();
    return 0;
}

// Moving between channels of one kind changes only an index, which channelIndex() supplies at each
// read, so the addresses are kept. They are rebuilt only when the index-free array text differs.
unsigned int Widget_ModuleThumbAUX::bind(const TavrinChInfo& chInfo)
{
    const QString arrays = arraysOf(chInfo);
    if (m_isPrmBound && arrays == m_boundArrays) {
        return 0;
    }
    // A channel of another kind reads other arrays: the addresses follow
    // it, or its index would be looked up in the first kind's arrays.
    (void)DisposeMMSAdrsList();
    // The first binding adds its block behind the parameters already there; later ones overwrite
    // the same block, so the list does not grow with each change of kind. With 2 parameters
    // present, slots 0 to 10 become parameters 2 to 12.
    const int n = m_isPrmBound ? m_prmIndex[0] : parameterList().size();
    for (unsigned int s = 0; s < SLOT_NUM; ++s) {
        QString address = QString::fromLatin1(kSlotAddresses[s]);
        (void)TavrinGUIHelper::replaceMark(address, QLatin1String("#SEL_CH"), arrays);
        MMSFUNC::MMSAddress* mms = new (std::nothrow) MMSFUNC::MMSAddress();
        if (mms != nullptr && mms->setAddress(&m_fieldCollection, 0, nullptr, address.toLatin1().constData()) != 0) {
            delete mms;
            mms = nullptr;
        }
        // Channel kinds without these sends (a group has no stereo AUX
        // sends) bind nothing there and draw an empty row.
        setParameterName(mms != nullptr ? address : QStringLiteral(""), static_cast<unsigned int>(n) + s, false);
        // A failed slot is appended as null too; skipping it would shift the later entries away
        // from their slot numbers.
        m_mmsAdrsList.append(mms);
        m_prmIndex[s] = n + static_cast<int>(s);
    }
    m_boundArrays = arrays;
    m_isPrmBound = true;
    return 0;
}

// bind() takes the new channel from its argument, so it does not depend on what ChInfo() holds at
// that point. Address and cache are refreshed last, when both the binding and the channel are in
// place.
unsigned int Widget_ModuleThumbAUX::setChInfo(const TavrinChInfo& chInfo)
{
    (void)bind(chInfo);
    const unsigned int result = Widget_AbstractModuleThumb::setChInfo(chInfo);
    refreshAddress(true);
    (void)refreshCache();
    return result;
}

// Extension inputs share the array of the normal inputs and follow them: with 64 normal inputs,
// extension channel 2 gives index 66. A negative id becomes 0 here; valueAt() separately refuses
// channels that are not valid for the product.
unsigned int Widget_ModuleThumbAUX::channelIndex() const
{
    const TavrinChInfo& chInfo = ChInfo();
    unsigned int index = static_cast<unsigned int>(std::max(chInfo.getId(), 0));
    if (chInfo.getCategory() == TavrinChInfo::CHCAT_INPUT_EXT) {
        index += TavrinChInfo::getInputChNum(false);
    }
    return index;
}

JVariant Widget_ModuleThumbAUX::getPrmVal(unsigned int slot, const IndexMap& indices) const
{
    // A QMap iterates in ascending key order, so the indices reach valueAt() by rising array
    // level, as its other callers write them out.
    QVarLengthArray<Index, 4> ordered;
    for (IndexMap::const_iterator it = indices.constBegin(); it != indices.constEnd(); ++it) {
        ordered.append(Index(it.key(), it.value()));
    }
    return valueAt(slot, ordered.constData(), size_t(ordered.size()));
}

// Although const, this moves the shared address object: each pair holds an array level and the
// element to select there. After a successful read the address stays on that element. Before the
// first bind() the list is empty, so any slot yields an invalid value.
JVariant Widget_ModuleThumbAUX::valueAt(unsigned int slot, const Index* indices, size_t count) const
{
    MMSFUNC::MMSAddress* address = slot < static_cast<unsigned int>(m_mmsAdrsList.size()) ? m_mmsAdrsList[slot] : nullptr;
    // A channel the model lacks has no sends, though its index may fall on
    // another channel's element of the arrays.
    if (address == nullptr || !ChInfo().isValidForProduct()) {
        return JVariant();
    }
    for (size_t i = 0; i < count; ++i) {
        if (address->setCh(indices[i].first, indices[i].second) != 0) {
            return JVariant();
        }
    }
    JVariant value;
    if (address->getValue(value) != 0) {
        return JVariant();
    }
    return value;
}

JVariant Widget_ModuleThumbAUX::getPrmVal(unsigned int slot, const IndexMap& indices, int width, int& pos) const
{
    return withPosition(slot, getPrmVal(slot, indices), width, pos);
}

// The value must be the result of the latest read of this slot, since the adapter works on the
// address where that read left it. A valid value also proves that the slot is in range and its
// address not null, so neither is tested again.
JVariant Widget_ModuleThumbAUX::withPosition(unsigned int slot, const JVariant& value, int width, int& pos) const
{
    pos = 0;
    if (value.isValid()) {
        MMSFUNC::ModelDataAdapter adapter(*m_mmsAdrsList[slot]);
        UIWidgets::ParameterAccessor accessor;
        pos = static_cast<int>(accessor.position(&adapter, expression(static_cast<unsigned int>(m_prmIndex[slot])),
                                                 static_cast<unsigned int>(width)));
    }
    return value;
}

JVariant Widget_ModuleThumbAUX::sendValue(unsigned int slot, unsigned int bus) const
{
    // Level 0 selects the channel and level 1 the bus, so this suits only slots whose arrays are
    // nested that way, not the colour or DCA level slots.
    return valueAt(slot, {{0, channelIndex()}, {1, bus}});
}

double Widget_ModuleThumbAUX::getSendLevelVal(unsigned int slot, unsigned int bus, int width, int& pos) const
{
    return withPosition(slot, sendValue(slot, bus), width, pos).toDouble();
}

int Widget_ModuleThumbAUX::getPreFaderVal(unsigned int slot, unsigned int bus) const
{
    return sendValue(slot, bus).toInt32();
}

int Widget_ModuleThumbAUX::getFaderVal(unsigned int slot, int width, int& pos) const
{
    return withPosition(slot, valueAt(slot, {{0, channelIndex()}}), width, pos).toInt32();
}

bool Widget_ModuleThumbAUX::isFaderOn(unsigned int slot, unsigned int bus) const
{
    return sendValue(slot, bus).toUInt32() != 0;
}

// Adds up the raw levels of the DCAs the channel is assigned to: assigned DCAs at -200 and 50 give
// -150, and no assignment gives 0.
int Widget_ModuleThumbAUX::getDCAVal(unsigned int levelSlot, unsigned int assignSlot) const
{
    int sum = 0;
    const unsigned int channel = channelIndex();
    for (unsigned int d = 0; d < TavrinChInfo::getDCAChNum(false); ++d) {
        if (valueAt(assignSlot, {{0, channel}, {1, d}}).toUInt32() == 1) {
            sum += valueAt(levelSlot, {{0, d}}).toInt32();
        }
    }
    return sum;
}

// Takes no indices: it judges the element the slot's address was last moved to, so the caller must
// have read that element first.
bool Widget_ModuleThumbAUX::isNominalValue(unsigned int slot) const
{
    MMSFUNC::MMSAddress* address = slot < static_cast<unsigned int>(m_mmsAdrsList.size()) ? m_mmsAdrsList[slot] : nullptr;
    if (address == nullptr) {
        return false;
    }
    MMSFUNC::ModelDataAdapter adapter(*address);
    const JVariant nominal = adapter.nominalValue(nullptr);
    const JVariant value = adapter.value(false, nullptr, nullptr);
    return nominal.isValid() && value.isValid() && nominal.toDouble() == value.toDouble();
}

QColor Widget_ModuleThumbAUX::getChColor(unsigned int slot, unsigned int bus) const
{
    // This grey remains when the bus colour is unreadable or empty.
    QColor colour(QStringLiteral("#6e6e6e"));
    const JVariant value = valueAt(slot, {{0, bus}});
    const char* name = value.toString();
    if (name != nullptr && name[0] != '\0') {
        (void)TavrinGUIHelper::getChColor(colour, QString::fromUtf8(name), 0);
    }
    return colour;
}

// Fills post on the first call and hands it back on later calls with the same three slots. The
// caller owns it and should keep it for one paint only, as nothing here notices a changed fader or
// DCA.
const Widget_ModuleThumbAUX::PostFader& Widget_ModuleThumbAUX::postFader(const AuxMeterInfo& info,
                                                                        PostFader& post) const
{
    if (post.read && post.faderSlot == info.faderSlot && post.dcaLevelSlot == info.dcaLevelSlot &&
        post.dcaAssignSlot == info.dcaAssignSlot) {
        return post;
    }
    post = PostFader();
    post.read = true;
    post.faderSlot = info.faderSlot;
    post.dcaLevelSlot = info.dcaLevelSlot;
    post.dcaAssignSlot = info.dcaAssignSlot;
    int ignored = 0;
    // Only the value is wanted, but this read also moves the fader address to the channel, which
    // the adapter below needs for its attributes.
    post.offset = getFaderVal(info.faderSlot, info.meterRect.width(), ignored);
    post.offset += getDCAVal(info.dcaLevelSlot, info.dcaAssignSlot);
    MMSFUNC::MMSAddress* fader = m_mmsAdrsList.value(static_cast<int>(info.faderSlot), nullptr);
    if (fader != nullptr) {
        MMSFUNC::ModelDataAdapter adapter(*fader);
        post.hasFader = true;
        post.attribute.defaultValue = adapter.defaultValue(nullptr);
        post.attribute.minimum = adapter.minimumValue(nullptr);
        post.attribute.maximum = adapter.maximumValue(nullptr);
        post.attribute.nominal = adapter.nominalValue(nullptr);
        post.attribute.scaling = adapter.scalingValue(nullptr);
        post.attribute.step = adapter.stepValue(nullptr);
    }
    return post;
}

unsigned int Widget_ModuleThumbAUX::getMeterDrawInfo(const AuxMeterInfo* info, _AuxMeterDrawInfo& out) const
{
    // A fresh PostFader makes a single query read the fader and DCAs anew.
    PostFader post;
    return meterDrawInfo(info, out, post);
}

// Computes one row in pixels. The marker follows the send alone, while a post-fader bar follows
// the sum, so the two may end at different places.
unsigned int Widget_ModuleThumbAUX::meterDrawInfo(const AuxMeterInfo* info, _AuxMeterDrawInfo& out,
                                                  PostFader& post) const
{
    if (info == nullptr) {
        return kFail;
    }
    out.barWidth = 0;
    out.sendPos = 0;
    out.isOn = false;
    out.isPre = true;
    const int width = info->meterRect.width();
    const JVariant send = withPosition(info->sendLevelSlot, sendValue(info->sendLevelSlot, info->busIndex), width,
                                       out.sendPos);
    const JVariant preValue = sendValue(info->preSlot, info->busIndex);
    if (!send.isValid() || !preValue.isValid()) {
        // A send that cannot be read is neither at 0 dB nor post fader.
        out.isPre = false;
        return kFail;
    }
    int level = static_cast<int>(send.toDouble());
    const int pre = preValue.toInt32();
    if (pre == 0) {
        const PostFader& fader = postFader(*info, post);
        level += fader.offset;
        out.isPre = false;
        if (fader.hasFader) {
            // The sum can leave the fader's range, so it is limited before it becomes a position
            // on the fader's scale: send 800 with offset 400 gives 1200, drawn as 1000. Without a
            // fader address the bar keeps width 0.
            level = std::min(std::max(level, fader.attribute.minimum.toInt32()), kLevelMax);
            UIWidgets::ParameterAccessor accessor;
            out.barWidth = static_cast<int>(
                accessor.position(expression(static_cast<unsigned int>(m_prmIndex[SLOT_FADER])),
                                  static_cast<unsigned int>(width), fader.attribute, JVariant(level)));
        }
    } else {
        out.barWidth = out.sendPos;
    }
    out.barWidth = std::min(out.barWidth, width);
    out.sendPos = std::min(out.sendPos, width);
    out.isOn = isFaderOn(info->onSlot, info->busIndex);
    return 0;
}

unsigned int Widget_ModuleThumbAUX::drawMeter(QPainter& painter, const AuxMeterInfo* info) const
{
    PostFader post;
    return drawMeter(painter, info, post);
}

unsigned int Widget_ModuleThumbAUX::drawMeter(QPainter& painter, const AuxMeterInfo* info, PostFader& post) const
{
    if (info == nullptr) {
        return kFail;
    }
    // Works on a copy, so painting leaves the stored row unchanged.
    _AuxMeterDrawInfo draw = info->drawInfo;
    if (meterDrawInfo(info, draw, post) != 0) {
        return 0;  // an unread send: an empty row
    }
    const QRect& meter = info->meterRect;
    if (draw.isPre) {
        // Saving and restoring keeps the pen, brush and antialiasing of the dot from affecting
        // what is painted next.
        painter.save();
        painter.setPen(QColor(QStringLiteral("#92D800")));
        painter.setBrush(QColor(QStringLiteral("#92D800")));
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.drawEllipse(info->dotRect);
        painter.restore();
    }
    if (!draw.isOn) {
        painter.fillRect(QRect(30, meter.top() + 1, 53, 3), QColor(QStringLiteral("#1e1e1e")));
    }
    // A send that is off keeps its length but is drawn grey instead of in the bus colour.
    const QColor bar = draw.isOn ? getChColor(info->colorSlot, info->busIndex) : QColor(QStringLiteral("#5a5a5a"));
    painter.fillRect(QRect(meter.left(), meter.top() + 1, draw.barWidth, meter.height() - 1), bar);
    // The preceding send-level read left the address on this row's element.
    const QColor marker = isNominalValue(info->sendLevelSlot) ? QColor(Qt::yellow) : QColor(Qt::white);
    painter.fillRect(QRect(meter.left() + draw.sendPos, meter.top(), 2, meter.height()), marker);
    return 0;
}

unsigned int Widget_ModuleThumbAUX::paintBody(QPainter& painter) const
{
    painter.drawPixmap(0, 0, m_background);
    if (m_isPrmBound) {
        // Shared by the rows of this paint, so the fader and DCAs are read at the first post-fader
        // row and reused below it.
        PostFader post;
        for (const AuxMeterInfo* info : m_meterInfoVect) {
            (void)drawMeter(painter, info, post);
        }
    }
    return 0;
}

}  // namespace TAVRIN
