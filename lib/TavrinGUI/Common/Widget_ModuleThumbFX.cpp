/*
 * Shows one effect on a channel's strip and lets the panel encoder change its send level or mix
 * balance. setChInfo(), or registParameter() for a rack, binds a fixed set of numbered model
 * slots, and evaluateParameterAddress() turns the marks in those addresses into the channel, send
 * and effect meant. paintBody() reads the slots through small helpers that take an unbound slot as
 * zero or off. m_sendMode, fixed at construction, chooses between the send layout and the dry/wet
 * layout. The effect number lives in the base's additional tag and must be right before the slots
 * are bound.
 */
#include "TavrinGUI/Common/Widget_ModuleThumbFX.h"

#include "FxAPI/EffectType.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

#include "Expression/IExpression.h"
#include "ModelFramework/IModelData.h"
#include "TavrinGUI/Common/CommonPrivate.h"
#include "TavrinGUI/Common/ModelText.h"
#include "TavrinGUI/TavrinGUIHelper.h"
#include "UI/GUIWidget/DrawHelper.h"
#include "UI/GUIWidget/HUIEvent.h"
#include "UI/GUIWidget/PanelId.h"
#include "UI/GUIWidget/StyleCollection.h"

namespace TAVRIN {

namespace {

const int kBarLeft = 21;
const int kNameLeft = 9;
const int kNameWidth = 40;
const int kNameGap = 4;

// The name in its box, or, when it is wider, on to just short of the value
// beside it; a name wider still (a wider font than the console's) is
// narrowed to that room rather than cut.
void drawName(QPainter& painter, int left, int valueLeft, const QString& name)
{
    // The width is measured in font 2, the style number drawText() gets below. With left 9 and the
    // value starting at 59, room is max(40, 59 - 4 - 9) = 46: a name 44 wide is drawn as it is,
    // one 50 wide is narrowed. Room never falls below the 40 pixel box, even beside a long value.
    const QFontMetrics metrics(UIWidgets::StyleCollection::getInstance().getFont(2));
    const int width = metrics.horizontalAdvance(name) + 1;
    const int room = std::max(kNameWidth, valueLeft - kNameGap - left);
    if (width <= room) {
        (void)UIWidgets::DrawHelper::drawText(painter, QRect(left, 5, std::max(kNameWidth, width), 14), name, 2,
                                              Qt::white, Qt::AlignLeft, -1, nullptr);
        return;
    }
    // The origin moves to the name's left edge before scaling, so that edge stays put while the
    // text shrinks sideways, by 46 / 50 = 0.92 in the example. The restore keeps the scale from
    // reaching whatever is drawn next.
    painter.save();
    painter.translate(left, 0);
    painter.scale(qreal(room) / width, 1);
    (void)UIWidgets::DrawHelper::drawText(painter, QRect(0, 5, width, 14), name, 2, Qt::white, Qt::AlignLeft, -1,
                                          nullptr);
    painter.restore();
}
const int kBarTop = 35;

// Pairs a word with the bar image drawn for it. Most words are return channel colours as the model
// spells them; "SendOFF" and "OFF" are set by actualSendLevelImage() itself. The match is exact,
// so a new colour needs its own row or its bar is drawn with the off image.
struct ColourImage {
    const char* word;
    const char* image;
};
const ColourImage kBarImages[] = {
    {"Blue", ":/ModuleThumb/FX/FX_acutual_sdlvl_blue"},     {"Green", ":/ModuleThumb/FX/FX_acutual_sdlvl_green"},
    {"Orange", ":/ModuleThumb/FX/FX_acutual_sdlvl_orange"}, {"Pink", ":/ModuleThumb/FX/FX_acutual_sdlvl_pink"},
    {"Purple", ":/ModuleThumb/FX/FX_acutual_sdlvl_purple"}, {"Red", ":/ModuleThumb/FX/FX_acutual_sdlvl_red"},
    {"SkyBlue", ":/ModuleThumb/FX/FX_acutual_sdlvl_cyan"},  {"Yellow", ":/ModuleThumb/FX/FX_acutual_sdlvl_yellow"},
    {"SendOFF", ":/ModuleThumb/FX/FX_acutual_sdlvl_sendoff"}, {"OFF", ":/ModuleThumb/FX/FX_acutual_sdlvl_off"},
};

}  // namespace

// Binds no slots: setChInfo() or registParameter() must follow before there is anything to show.
// The send layout is meant for the two rack sends, so the insert and numbered rack kinds switch it
// off. The kind is also handed to the effect view as an option.
Widget_ModuleThumbFX::Widget_ModuleThumbFX(QWidget* parent, KindEnum kind, const QString& name, unsigned int fxId,
                                           THUMBNAIL_TYPE type)
    : Widget_AbstractModuleThumb(parent, fxId),
      m_kind(kind),
      m_name(name),
      m_sendMode(kind != KIND_INS_FX && kind != KIND_FX)
{
    (void)setThumbnailType(type);
    setObjectName(name);
    resize(97, 62);
    QMap<QString, QVariant> options;
    options.insert(QStringLiteral("_FxKind"), static_cast<unsigned int>(kind));
    (void)setOpenViewOption(options);
    (void)setOpenViewName(QStringLiteral("View_SelChFx"));
    (void)setEnableCache(true);
}

QString Widget_ModuleThumbFX::effectNameAddress(unsigned int kind, unsigned int number)
{
    QString address;
    (void)EffectType::generateEffectNameAddress(static_cast<int>(kind), number, address);
    return address;
}

unsigned int Widget_ModuleThumbFX::setChInfo(const TavrinChInfo& chInfo)
{
    (void)Widget_AbstractModuleThumb::setChInfo(chInfo);
    if (m_kind == KIND_INS_FX) {
        // Two neighbouring channels share one insert effect: ids 0 and 1 give number 0 and the
        // name "InsFX1", ids 2 and 3 give number 1 and "InsFX2". A negative id falls back to
        // number 0. The number has to be stored before registParameter(), which spells the
        // effect's name address from fxId().
        const unsigned int number = chInfo.getId() >= 0 ? static_cast<unsigned int>(chInfo.getId()) / 2 : 0;
        (void)setFxId(number);
        m_name = QStringLiteral("InsFX%1").arg(number + 1);
    }
    return registParameter();
}

// Fills every slot again on each call, passing an empty address for what this kind or channel does
// not have, so a slot does not keep the address of the previous channel. The exception is the
// effect name, which stays as it is when no address can be made for the kind.
unsigned int Widget_ModuleThumbFX::registParameter()
{
    const QString nameAddress = effectNameAddress(m_kind, fxId());
    if (!nameAddress.isEmpty()) {
        setParameterName(nameAddress, MODEL_EFFECT_NAME, true);
    }
    const QString none = QStringLiteral("");
    // A rack's thumbnail stands for no channel: it binds only what the
    // effect itself holds.
    const bool channel = ChInfo().isValid();
    // The two rack kinds have a fixed return channel, so its colour can be bound even without a
    // channel. The other kinds read the colour of the thumbnail's own channel and need a valid
    // one.
    const bool returnChannel = channel || m_kind == KIND_FX1 || m_kind == KIND_FX2;
    setParameterName(returnChannel ? QStringLiteral("#FX_CH/Label:0/Color:0") : none, MODEL_RETURN_COLOR, true);
    setParameterName(QStringLiteral("/FX/#SEL_FX/Bypass:0"), MODEL_BYPASS, true);
    setParameterName(QStringLiteral("/FX/#SEL_FX/MixBalance:0"), MODEL_MIX_BALANCE, true);
    setParameterName(channel ? QStringLiteral("#SEL_CH/Fader:0/On:0") : none, MODEL_CH_ON, true);
    setParameterName(channel ? QStringLiteral("#SEL_CH/Fader:0/Level:0") : none, MODEL_CH_LEVEL, true);
    // The send, the channel's DCA assignments and the DCA faders count only
    // for a send, and only input-side channels are assigned to DCAs; a bus
    // has neither, so nothing is bound to addresses it lacks.
    setParameterName(m_sendMode ? QStringLiteral("#SEL_CH/#SEL_TOFX/Pre:0") : none, MODEL_SEND_PRE, true);
    setParameterName(m_sendMode ? QStringLiteral("#SEL_CH/#SEL_TOFX/On:0") : none, MODEL_SEND_ON, true);
    setParameterName(m_sendMode ? QStringLiteral("#SEL_CH/#SEL_TOFX/Level:0") : none, MODEL_SEND_LEVEL, true);
    const int category = ChInfo().getCategory();
    // Tests a range of category values, so it depends on the order of the TavrinChInfo categories:
    // whatever is numbered between CHCAT_INPUT and CHCAT_FX_RTN counts as input side.
    const bool dcas = m_sendMode && category >= TavrinChInfo::CHCAT_INPUT && category <= TavrinChInfo::CHCAT_FX_RTN;
    // Spelled once for all thumbnails: each send thumbnail binds them all.
    static const QString kAssigns[8] = {
        QStringLiteral("#SEL_CH/DCAGroup:0/Assign:0"), QStringLiteral("#SEL_CH/DCAGroup:1/Assign:0"),
        QStringLiteral("#SEL_CH/DCAGroup:2/Assign:0"), QStringLiteral("#SEL_CH/DCAGroup:3/Assign:0"),
        QStringLiteral("#SEL_CH/DCAGroup:4/Assign:0"), QStringLiteral("#SEL_CH/DCAGroup:5/Assign:0"),
        QStringLiteral("#SEL_CH/DCAGroup:6/Assign:0"), QStringLiteral("#SEL_CH/DCAGroup:7/Assign:0")};
    static const QString kLevels[8] = {
        QStringLiteral("/Mixing/DCA:0/Fader:0/Level:0"), QStringLiteral("/Mixing/DCA:1/Fader:0/Level:0"),
        QStringLiteral("/Mixing/DCA:2/Fader:0/Level:0"), QStringLiteral("/Mixing/DCA:3/Fader:0/Level:0"),
        QStringLiteral("/Mixing/DCA:4/Fader:0/Level:0"), QStringLiteral("/Mixing/DCA:5/Fader:0/Level:0"),
        QStringLiteral("/Mixing/DCA:6/Fader:0/Level:0"), QStringLiteral("/Mixing/DCA:7/Fader:0/Level:0")};
    // Assign and level slots alternate: DCA 0 takes 11 and 12, DCA 1 takes 13 and 14, and DCA 7
    // ends at 25 and 26, which is MODEL_LAST. actualSendLevelPOS() steps through them the same
    // way.
    for (unsigned int k = 0; k < 8; ++k) {
        setParameterName(dcas ? kAssigns[k] : none, MODEL_DCA_ASSIGN + 2 * k, true);
        setParameterName(dcas ? kLevels[k] : none, MODEL_DCA_LEVEL + 2 * k, true);
    }
    return 0;
}

bool Widget_ModuleThumbFX::evaluateParameterAddress(const UIWidgets::PAWidget&, QString& address) const
{
    // Holds for all four declared kinds. Their addresses end in false below, except where the
    // thumbnail has no channel and must stop the search with true.
    const bool effect = m_kind == KIND_FX1 || m_kind == KIND_FX2 || m_kind == KIND_FX || m_kind == KIND_INS_FX;
    // Every mark starts with "#" and no replacement brings one in: an
    // address without one is left as it is, and replacements are spelled
    // only for the marks the address holds (a page binds every address of
    // its thumbnails when it opens).
    if (!address.contains(QLatin1Char('#'))) {
        return !effect;
    }
    const auto has = [&address](const char* mark) { return TavrinGUIHelper::hasMark(address, QLatin1String(mark)); };
    if (ChInfo().isValid()) {
        (void)TavrinGUIHelper::replaceChannelMark(address, QLatin1String("#SEL_CH"), ChInfo());
    } else if (has("#SEL_CH")) {
        // Without a channel of its own the thumbnail reads nothing rather
        // than the channel of a widget above it.
        return true;
    }
    // The spelled texts are kept until the effect number changes; the start value ~0u makes the
    // first call spell them. The kind needs no check because it is fixed at construction. Number 1
    // gives "ToFX:1" and, by kind, "InsFX:1" or "FX:1".
    if (m_SpelledFor != fxId()) {
        m_SpelledFor = fxId();
        const QString number = QString::number(fxId());
        m_ToFxText = QLatin1String("ToFX:") + number;
        m_FxText = (m_kind == KIND_INS_FX ? QLatin1String("InsFX:") : QLatin1String("FX:")) + number;
    }
    if (has("#SEL_TOFX")) {
        (void)TavrinGUIHelper::replaceMark(address, QLatin1String("#SEL_TOFX"), m_ToFxText);
    }
    if (!effect) {
        return true;
    }
    if (has("#SEL_FX")) {
        (void)TavrinGUIHelper::replaceMark(address, QLatin1String("#SEL_FX"), m_FxText);
    }
    if (!has("#FX_CH")) {
        return false;
    }
    // The return channel of rack 1 has id 0 and that of rack 2 has id 2, whatever channel the
    // thumbnail stands for. The other kinds put their own channel here, and without a valid one
    // the mark stays in the address.
    if (m_kind == KIND_FX1 || m_kind == KIND_FX2) {
        const TavrinChInfo fxReturn(TavrinChInfo::CHCAT_FX_RTN, m_kind == KIND_FX1 ? 0 : 2, false);
        (void)TavrinGUIHelper::replaceMark(address, QLatin1String("#FX_CH"), TavrinGUIHelper::channelAddress(fxReturn));
    } else if (ChInfo().isValid()) {
        (void)TavrinGUIHelper::replaceMark(address, QLatin1String("#FX_CH"), TavrinGUIHelper::channelAddress(ChInfo()));
    }
    return false;
}

unsigned Widget_ModuleThumbFX::modelValueChanged(unsigned index, const ModelFramework::IModelData& data)
{
    const unsigned result = Widget_AbstractModuleThumb::modelValueChanged(index, data);
    // For a thumbnail that is not a send, canFocus() depends on the effect type, which comes from
    // this name. A newly loaded effect can therefore change the answer, and the signal tells
    // listeners to look again.
    if (index == MODEL_EFFECT_NAME) {
        ModelFramework::uint8 factor = 0;
        (void)data.value(false, &factor, nullptr);
        emit refreshFocus(factor);
    }
    return result;
}

// Worked out from the name text on each call and not stored, so it follows the model without any
// refresh step.
unsigned int Widget_ModuleThumbFX::effectType() const
{
    return static_cast<unsigned int>(EffectType::getEffectType(modelText(modelData(MODEL_EFFECT_NAME))));
}

QString Widget_ModuleThumbFX::effectName() const
{
    return EffectType::getEffectNameShort(static_cast<int>(effectType()));
}

bool Widget_ModuleThumbFX::isBypassed() const
{
    return modelData(MODEL_BYPASS) != nullptr && modelValueBool(MODEL_BYPASS);
}

// A send has a level to adjust whatever effect is loaded. Otherwise the two types ruled out here
// are those for which paintBody() draws no balance.
bool Widget_ModuleThumbFX::canFocus() const
{
    if (m_sendMode) {
        return true;
    }
    const unsigned int type = effectType();
    return type != EFFECT_SINGLE_DELAY && type != EFFECT_DELAY_REVERB;
}

bool Widget_ModuleThumbFX::panelEncoderTick(UIWidgets::HUIEncoderEvent* event)
{
    if (event == nullptr || event->panelId().category() != kEncoder) {
        return false;
    }
    if (!m_sendMode && effectType() == EFFECT_DELAY_REVERB) {
        return false;
    }
    // The encoder turns the value that the current layout shows. A speed of 0 is raised to 1 so
    // that a slow tick still counts, and pressing the knob while turning selects fine steps. The
    // tick is reported as handled even when the slot is unbound.
    const unsigned int slot = m_sendMode ? MODEL_SEND_LEVEL : MODEL_MIX_BALANCE;
    if (modelData(slot) != nullptr) {
        const unsigned int speed = event->speed() == 0 ? 1 : event->speed();
        (void)m_accessor.incDec(modelData(slot), expression(slot), event->delta(), speed,
                                event->isPressed() ? Expression::FINENESS_FINE : Expression::FINENESS_NORMAL, 0);
    }
    return true;
}

int Widget_ModuleThumbFX::level(unsigned int slot) const
{
    return modelData(slot) != nullptr ? modelValueInt(slot) : 0;
}

// Gives the position of a slot's value on a bar of the given length, capped at that length; an
// unbound slot gives an empty bar.
unsigned int Widget_ModuleThumbFX::levelPOS(unsigned int slot, unsigned int resolution) const
{
    if (modelData(slot) == nullptr) {
        return 0;
    }
    return std::min(m_accessor.position(modelData(slot), expression(slot), resolution), resolution);
}

unsigned int Widget_ModuleThumbFX::actualSendLevelPOS() const
{
    unsigned int p = 0;
    // A pre-fader send is taken ahead of the channel fader, so neither that fader nor the DCAs
    // change what reaches the effect.
    if (modelData(MODEL_SEND_PRE) != nullptr && modelValueBool(MODEL_SEND_PRE)) {
        p = levelPOS(MODEL_SEND_LEVEL, kBarWidth);
    } else {
        // After the fader the levels add up as raw model values: a send of -600, a fader of -300
        // and one assigned DCA at -100 make -1000. Up to ten 32-bit values are summed, so the
        // total is kept in a long long.
        long long sum = static_cast<long long>(level(MODEL_SEND_LEVEL)) + level(MODEL_CH_LEVEL);
        for (unsigned int k = 0; k < 8; ++k) {
            if (modelData(MODEL_DCA_ASSIGN + 2 * k) != nullptr && modelValueBool(MODEL_DCA_ASSIGN + 2 * k)) {
                sum += level(MODEL_DCA_LEVEL + 2 * k);
            }
        }
        const ModelFramework::IModelData* fader = modelData(MODEL_CH_LEVEL);
        const Expression::IExpression* expr = expression(MODEL_CH_LEVEL);
        if (fader != nullptr && expr != nullptr) {
            // The sum is placed on the channel fader's own scale. Limiting it to that parameter's
            // range first also makes the cast back to int lossless. Without a bound fader or its
            // expression the position stays 0 and the bar is empty.
            Expression::PrmAttribute attribute;
            (void)m_accessor.getModelContents(attribute, fader);
            const long long low = attribute.minimum.toInt32();
            const long long high = attribute.maximum.toInt32();
            sum = std::max(low, std::min(high, sum));
            (void)expr->toRatio(p, kBarWidth, JVariant(static_cast<int>(sum)), attribute);
        }
    }
    return std::min(p, static_cast<unsigned int>(kBarWidth));
}

QString Widget_ModuleThumbFX::actualSendLevelImage() const
{
    // Bypass wins over the send switch, and the switch wins over the colour. With the effect
    // active and the send on, the return channel's colour picks the image; an empty colour keeps
    // "OFF".
    QString word = QStringLiteral("OFF");
    if (!isBypassed()) {
        if (modelData(MODEL_SEND_ON) != nullptr && modelValueBool(MODEL_SEND_ON)) {
            const QString colour = modelText(modelData(MODEL_RETURN_COLOR));
            if (!colour.isEmpty()) {
                word = colour;
            }
        } else {
            word = QStringLiteral("SendOFF");
        }
    }
    for (const ColourImage& row : kBarImages) {
        if (word == QLatin1String(row.word)) {
            return QLatin1String(row.image);
        }
    }
    return QStringLiteral(":/ModuleThumb/FX/FX_acutual_sdlvl_off");
}

QString Widget_ModuleThumbFX::dryWetImage() const
{
    return isBypassed() ? QStringLiteral(":/ModuleThumb/FX/FX_drywet_fg_off")
                        : QStringLiteral(":/ModuleThumb/FX/FX_drywet_fg");
}

bool Widget_ModuleThumbFX::currentIsNominalPosition() const
{
    const ModelFramework::IModelData* send = modelData(MODEL_SEND_LEVEL);
    if (send == nullptr) {
        return false;
    }
    // A model that reports an error for its nominal value counts as not being at nominal, so the
    // marker stays white.
    unsigned int err = 0;
    const JVariant nominal = send->nominalValue(&err);
    return err == 0 && nominal.toInt32() == modelValueInt(MODEL_SEND_LEVEL);
}

unsigned int Widget_ModuleThumbFX::paintBody(QPainter& painter) const
{
    const int c = isChViewMode() ? 1 : 0;
    const QColor white(Qt::white);
    painter.save();
    if (isBypassed()) {
        painter.setOpacity(0.3);
    }
    // The value box starts at x 45, or at 42 in channel view mode, where the name moves one pixel
    // right instead.
    const QRect valueRect(42 + 3 * (1 - c), 5, 44, 14);
    const bool balance = !m_sendMode && effectType() != EFFECT_SINGLE_DELAY && effectType() != EFFECT_DELAY_REVERB;
    const unsigned int valueSlot = m_sendMode ? MODEL_SEND_LEVEL : MODEL_MIX_BALANCE;
    const QString value = (m_sendMode || balance) && modelData(valueSlot) != nullptr
                              ? m_accessor.text(modelData(valueSlot), expression(valueSlot), 1)
                              : QString();
    const QFontMetrics metrics(UIWidgets::StyleCollection::getInstance().getFont(2));
    // The value is right aligned, so its text starts at the box's right edge less its width.
    // QRect::right() is one pixel short of that edge, hence the + 1: 45 + 44 = 89, and a value 30
    // wide starts at 59. Without a value the name may use the whole row.
    drawName(painter, kNameLeft + c, valueRect.right() + 1 - (value.isEmpty() ? 0 : metrics.horizontalAdvance(value)),
             m_name);
    (void)UIWidgets::DrawHelper::drawText(painter, QRect(9 + c, 20, 82, 14), effectName(), 2, white, Qt::AlignLeft,
                                          -1, nullptr);
    if (m_sendMode) {
        (void)UIWidgets::DrawHelper::drawText(painter, valueRect, value, 2, white, Qt::AlignRight, -1, nullptr);
        // Bypass dims the texts alone. The bar shows it through its choice of image and is drawn
        // at full strength.
        painter.setOpacity(1.0);
        const bool sendOn = modelData(MODEL_SEND_ON) != nullptr && modelValueBool(MODEL_SEND_ON);
        (void)UIWidgets::DrawHelper::drawImage(painter, QPoint(kBarLeft, kBarTop),
                                               sendOn ? QStringLiteral(":/ModuleThumb/FX/FX_acutual_sdlvl_bg")
                                                      : QStringLiteral(":/ModuleThumb/FX/FX_acutual_sdlvl_bg_sendoff"));
        // The coloured image is always drawn whole and the clip lets through as many pixels as the
        // level reaches: 31 shows the left half of the 62. The clip must go before the marker,
        // which can stand to the right of the filled part.
        painter.setClipRect(QRect(kBarLeft, kBarTop, static_cast<int>(actualSendLevelPOS()), 18));
        (void)UIWidgets::DrawHelper::drawImage(painter, QPoint(kBarLeft, kBarTop), actualSendLevelImage());
        painter.setClipping(false);
        painter.setPen(currentIsNominalPosition() ? QColor(Qt::yellow) : white);
        // The marker follows the send level alone, so after the fader it can stand apart from the
        // end of the bar. It turns yellow at the nominal level.
        const int x = static_cast<int>(levelPOS(MODEL_SEND_LEVEL, kBarWidth)) + kBarLeft;
        painter.drawLine(x, kBarTop, x, kBarTop + 18);
        // The dot keeps this green for a pre-fader send; otherwise, or while the slot is unbound,
        // the helper is asked for another colour.
        QColor dot(QStringLiteral("#90D502"));
        if (modelData(MODEL_SEND_PRE) == nullptr || !modelValueBool(MODEL_SEND_PRE)) {
            (void)TavrinGUIHelper::getChColor(dot, QString(), 0);
        }
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setPen(dot);
        painter.setBrush(dot);
        painter.drawEllipse(QRect(11, 49, 5, 5));
    } else if (balance) {
        (void)UIWidgets::DrawHelper::drawText(painter, valueRect, value, 2, white, Qt::AlignRight, -1, nullptr);
        (void)UIWidgets::DrawHelper::drawText(painter, QRect(7 + 2 * c, 40, 12, 14), QStringLiteral("D"), 2, white,
                                              Qt::AlignCenter, -1, nullptr);
        (void)UIWidgets::DrawHelper::drawText(painter, QRect(76 - c, 40, 12, 14), QStringLiteral("W"), 2, white,
                                              Qt::AlignCenter, -1, nullptr);
        painter.setOpacity(1.0);
        (void)UIWidgets::DrawHelper::drawImage(painter, QPoint(20 + c, 41),
                                               QStringLiteral(":/ModuleThumb/FX/FX_drywet_bg"));
        // Works like the send bar, with the clip width taken from the mix balance on a length of
        // 53 pixels.
        painter.setClipRect(QRect(20 + c, 41, static_cast<int>(levelPOS(MODEL_MIX_BALANCE, 53)), 18));
        (void)UIWidgets::DrawHelper::drawImage(painter, QPoint(20 + c, 41), dryWetImage());
        painter.setClipping(false);
    }
    painter.restore();
    return 0;
}

}  // namespace TAVRIN
