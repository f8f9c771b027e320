/*
 * Draws a channel's plate from its bound colour, icon and name values, laid out by a profile table
 * indexed by form. setChInfo stores the channel, binds the parameters to it and marks the picture
 * stale; value changes and press, release or cancel mark it stale too. The strip form paints into
 * a pixmap kept between paints and redraws it only while m_cacheDirty is set, so a change to
 * anything drawn there must go through refreshCache. The sends-on-fader form paints straight to
 * the widget.
 */
#include "Widget_EditorChNamePlate.h"

#include <new>

#include <QPainter>

#include "EditorInternal.h"
#include "ModelFramework/IModelData.h"
#include "TavrinGUI/TavrinGUIHelper.h"
#include "UI/GUIWidget/DrawHelper.h"
#include "UI/GUIWidget/StyleCollection.h"
#include "jlib/jlib_log.h"

namespace TAVRIN {

namespace {

// These start at 1 because modelValueChanged treats index 0 apart and does not mark the picture
// stale for it.
const unsigned int kColorIndex = 1;
const unsigned int kIconIndex = 2;
const unsigned int kNameIndex = 3;

QString namePlateText(const JVariant& value)
{
    // A value without text gives an empty string, which the callers treat as no colour, no icon
    // name or no name.
    const char* text = value.toString();
    return QString::fromUtf8(text != nullptr ? text : "");
}

} // namespace

// One row per Type, in enum order, since the form is the index. The first row reads: plate 50 by
// 45, icon at 12,2, colour bar at 3,29, number box at 0,32 sized 50 by 12. Its name fields are -1
// because the strip draws no name. The null prefixes of the last row are not reached, as the path
// methods return early for TypeNone.
const Widget_EditorChNamePlate::Profile Widget_EditorChNamePlate::m_profiles[TypeNum] = {
    {50, 45, 12, 2, 3, 29, 0, 32, 50, 12, 1, -1, -1, -1, -1, 0, ":/Editor/ChStrip/ChPlate/ChIcons/chstrip_chicon_",
     ":/Editor/ChStrip/ChPlate/ChColor/chstrip_chcolor_"},
    {144, 30, 116, 2, 7, 7, 14, 7, 45, 14, 7, 65, 7, 78, 14, 7, ":/Editor/SendsOnFader/ChIcons/sendsonfader_chicon_",
     ":/Editor/SendsOnFader/ChColor/sendsonfader_chcolor_"},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, nullptr, nullptr}};

Widget_EditorChNamePlate::Widget_EditorChNamePlate(QWidget* parent, const TavrinChInfo& channel, Type form,
                                                   int scrollWaitTime)
    : UIWidgets::PAButton(parent, getButtonType(form), QString(), scrollWaitTime), m_channel(channel), m_form(form),
      m_cache(nullptr), m_cacheDirty(true)
{
    setObjectName(QStringLiteral("Widget_EditorChNamePlate"));
    // Checked before m_profiles is indexed; a form outside the table leaves the plate without
    // size, bindings or cache.
    if (form < TypeChStrip || form >= TypeNum) {
        jlib_cfg_dbgbrk("app/editor/widget_EditorChNamePlate", 132);
        return;
    }
    const Profile& profile = m_profiles[form];
    resize(profile.width, profile.height);
    setFocusPolicy(Qt::NoFocus);
    (void)setChInfo(channel);
    // If this allocation fails, m_cache stays null and paintEvent draws directly instead.
    if (form == TypeChStrip) {
        m_cache = new (std::nothrow) QPixmap(profile.width, profile.height);
    }
}

Widget_EditorChNamePlate::~Widget_EditorChNamePlate()
{
    delete m_cache;
}

const char* Widget_EditorChNamePlate::iconStem(const QString& icon)
{
    // The icon names are the console's: one table for every channel icon.
    return TavrinGUIHelper::chIconStem(icon);
}

unsigned Widget_EditorChNamePlate::setButtonType(ButtonType)
{
    // The form fixes the type.
    return kFailed;
}

// The channel is stored first because attachModel builds the addresses from it.
unsigned int Widget_EditorChNamePlate::setChInfo(const TavrinChInfo& channel)
{
    m_channel = channel;
    (void)attachModel();
    return refreshCache();
}

unsigned int Widget_EditorChNamePlate::attachModel()
{
    const QString label = QString::fromStdString(m_channel.toString(TavrinChInfo::STR_ADDRESS_WITH_ROOT)) +
                          QStringLiteral("/Label:0");
    setParameterName(label + QStringLiteral("/Color:0"), kColorIndex, true);
    setParameterName(label + QStringLiteral("/Icon:0"), kIconIndex, true);
    setParameterName(label + QStringLiteral("/Name:0"), kNameIndex, true);
    return 0;
}

// Draws nothing itself: the next paintEvent does the work, so several calls before it cost one
// redraw.
unsigned int Widget_EditorChNamePlate::refreshCache()
{
    m_cacheDirty = true;
    update();
    return 0;
}

// An unbound index yields an empty text rather than an error.
JVariant Widget_EditorChNamePlate::boundValue(unsigned index) const
{
    ModelFramework::IModelData* data = modelData(index);
    return data != nullptr ? data->value(false, nullptr, nullptr) : JVariant("", 1);
}

JVariant Widget_EditorChNamePlate::getIcon() const
{
    if (modelData(kIconIndex) == nullptr && m_channel.getCategory() == TavrinChInfo::CHCAT_MONITOR) {
        // The length counts the closing zero byte: five letters plus one.
        return JVariant("Blank", 6);
    }
    return boundValue(kIconIndex);
}

JVariant Widget_EditorChNamePlate::getColor() const
{
    // A monitor channel without a colour parameter has a fixed colour; with one, the bound value
    // wins.
    if (modelData(kColorIndex) == nullptr && m_channel.getCategory() == TavrinChInfo::CHCAT_MONITOR) {
        return JVariant("Purple", 7);
    }
    return boundValue(kColorIndex);
}

JVariant Widget_EditorChNamePlate::getChName() const
{
    return boundValue(kNameIndex);
}

// A negative state, meaning none matches, is drawn as state 0.
int Widget_EditorChNamePlate::shownState() const
{
    const int state = currentState();
    return state < 0 ? 0 : state;
}

QColor Widget_EditorChNamePlate::getTextColor() const
{
    // A sends-on-fader row that is on takes dark text; everything else takes light text.
    if (m_form == TypeSendsOnFader && shownState() != 0) {
        return QColor(QStringLiteral("#1c1c1c"));
    }
    return QColor(QStringLiteral("#d8d8d8"));
}

unsigned int Widget_EditorChNamePlate::getTextAlignment() const
{
    return m_form == TypeSendsOnFader ? static_cast<unsigned int>(Qt::AlignLeft | Qt::AlignVCenter) : kCentred;
}

QString Widget_EditorChNamePlate::chIdText() const
{
    if (m_channel.getCategory() == TavrinChInfo::CHCAT_NONE) {
        return QString();
    }
    QString text = QString::fromStdString(m_channel.toString(TavrinChInfo::STR_NAME_ID));
    // The wide form drops the prefix, so a text such as "AUX 3" becomes "3".
    if (m_form != TypeChStrip) {
        text = text.remove(QStringLiteral("AUX"), Qt::CaseSensitive).trimmed();
    }
    return text;
}

// Joins the form's prefix and the lower-case colour name: "Purple" on the strip ends in
// chstrip_chcolor_purple. An empty colour falls back to gray, while a channel of no category has
// no bar.
QString Widget_EditorChNamePlate::colorImagePath() const
{
    if (m_form >= TypeNone || m_channel.getCategory() == TavrinChInfo::CHCAT_NONE) {
        return QString();
    }
    QString colour = namePlateText(getColor());
    if (colour.isEmpty()) {
        colour = QStringLiteral("Gray");
    }
    return QLatin1String(m_profiles[m_form].colorPrefix) + colour.toLower();
}

QString Widget_EditorChNamePlate::iconImagePath() const
{
    if (m_form >= TypeNone) {
        return QString();
    }
    const char* stem = iconStem(namePlateText(getIcon()));
    if (stem == nullptr) {
        return QString();
    }
    QString suffix;
    if (m_form == TypeSendsOnFader) {
        // A held row shows the off icon even when its state is on; the strip's icons carry no
        // suffix.
        suffix = isHandled() || shownState() == 0 ? QStringLiteral("_off") : QStringLiteral("_on");
    }
    return QLatin1String(m_profiles[m_form].iconPrefix) + QLatin1String(stem) + suffix;
}

unsigned Widget_EditorChNamePlate::modelValueChanged(unsigned index, const ModelFramework::IModelData& data)
{
    const unsigned result = UIWidgets::PAButton::modelValueChanged(index, data);
    // Index 0 returns RES_NONE whatever the base class answered, and leaves the cache mark alone.
    if (index == 0) {
        return UIWidgets::RES_NONE;
    }
    update();
    return result | refreshCache();
}

// The held look is part of the cached picture, so a press has to mark it stale, as release and
// cancel do.
void Widget_EditorChNamePlate::pressedEvent(unsigned bits)
{
    (void)refreshCache();
    UIWidgets::PAButton::pressedEvent(bits);
}

void Widget_EditorChNamePlate::releasedEvent(unsigned bits)
{
    (void)refreshCache();
    UIWidgets::PAButton::releasedEvent(bits);
}

void Widget_EditorChNamePlate::cancelledEvent()
{
    (void)refreshCache();
    UIWidgets::PAButton::cancelledEvent();
}

void Widget_EditorChNamePlate::paintEvent(QPaintEvent*)
{
    if (m_form == TypeChStrip && m_cache != nullptr) {
        if (m_cacheDirty) {
            // Cleared first, or the old icon and text would show through where the new picture is
            // transparent.
            m_cache->fill(Qt::transparent);
            // This painter ends with the block, before the pixmap is used as a source below.
            QPainter cachePainter(m_cache);
            paintContents(cachePainter);
            m_cacheDirty = false;
        }
        QPainter painter(this);
        painter.drawPixmap(0, 0, *m_cache);
        return;
    }
    QPainter painter(this);
    paintContents(painter);
}

// Runs from back to front, so each step covers the ones before it.
void Widget_EditorChNamePlate::paintContents(QPainter& painter)
{
    drawBackgroud(painter);
    drawColorBar(painter);
    drawIcon(painter);
    drawChId(painter);
    if (m_form == TypeSendsOnFader) {
        drawChName(painter);
    }
}

void Widget_EditorChNamePlate::drawBackgroud(QPainter& painter)
{
    const UIWidgets::PaintStateInfo* info = stateInfo(shownState());
    if (info == nullptr) {
        (void)UIWidgets::DrawHelper::drawDummyRect(painter, painter.viewport());
        return;
    }
    // A state without a held image keeps its normal background while held.
    const char* background =
        isHandled() && info->backgroundHandled != nullptr ? info->backgroundHandled : info->background;
    if (background != nullptr) {
        (void)UIWidgets::DrawHelper::drawImage(painter, painter.viewport().topLeft(), QString::fromUtf8(background));
    }
}

void Widget_EditorChNamePlate::drawColorBar(QPainter& painter)
{
    const QString path = colorImagePath();
    if (!path.isEmpty()) {
        const Profile& profile = m_profiles[m_form];
        (void)UIWidgets::DrawHelper::drawImage(painter, QPoint(profile.colorX, profile.colorY), path);
    }
}

void Widget_EditorChNamePlate::drawIcon(QPainter& painter)
{
    const QString path = iconImagePath();
    if (path.isEmpty()) {
        return;
    }
    // Handed to getImage and kept in scope until the returned reference has been drawn.
    QPixmap buffer;
    const QPixmap& icon = UIWidgets::StyleCollection::getInstance().getImage(buffer, path);
    if (!icon.isNull()) {
        const Profile& profile = m_profiles[m_form];
        painter.drawPixmap(profile.iconX, profile.iconY, icon);
    }
}

void Widget_EditorChNamePlate::drawChId(QPainter& painter)
{
    if (m_form >= TypeNone) {
        return;
    }
    const Profile& p = m_profiles[m_form];
    // Text wider than the number box, 50 pixels on the strip, is cut and ends in two dots.
    const QString text = UIWidgets::DrawHelper::elidedText(chIdText(), static_cast<unsigned int>(p.numberFont),
                                                           p.numberWidth, QStringLiteral(".."));
    (void)UIWidgets::DrawHelper::drawText(painter, QRect(p.numberX, p.numberY, p.numberWidth, p.numberHeight), text,
                                          static_cast<unsigned int>(p.numberFont), getTextColor(),
                                          getTextAlignment(), -1, nullptr);
}

// Has no check of its own: paintContents calls it just for the sends-on-fader form, the one whose
// profile has a real name box.
void Widget_EditorChNamePlate::drawChName(QPainter& painter)
{
    const Profile& p = m_profiles[m_form];
    const QString text = UIWidgets::DrawHelper::elidedText(namePlateText(getChName()),
                                                           static_cast<unsigned int>(p.nameFont), p.nameWidth,
                                                           QStringLiteral(".."));
    (void)UIWidgets::DrawHelper::drawText(painter, QRect(p.nameX, p.nameY, p.nameWidth, p.nameHeight), text,
                                          static_cast<unsigned int>(p.nameFont), getTextColor(), getTextAlignment(), -1,
                                          nullptr);
}

} // namespace TAVRIN
