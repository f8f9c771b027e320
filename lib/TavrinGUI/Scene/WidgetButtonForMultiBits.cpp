#include "TavrinGUI/Scene/WidgetButtonForMultiBits.h"

#include "ModelFramework/IModelData.h"

namespace TAVRIN {

namespace {

struct Faces {
    const char* off;
    const char* on;
    const char* partial;  // null: drawn as off
};
// Indexed by WidgetButtonForMultiBits::Type.
const Faces kFaces[] = {
    {":/Common/Button/bt_off", ":/Common/Button/bt_on", nullptr},
    {":/Setting/UserLevel/bt_arw_right_off", ":/Setting/UserLevel/bt_arw_right_on",
     ":/Setting/UserLevel/bt_arw_right_partial"},
    {":/Setting/RecallSafe/bt_sf_off", ":/Setting/RecallSafe/bt_sf_on", nullptr},
    {":/Setting/RecallSafe/bt_arw_off", ":/Setting/RecallSafe/bt_arw_on", ":/Setting/RecallSafe/bt_arw_partial"},
    {":/Setting/RecallSafe/bt_rnd_off", ":/Setting/RecallSafe/bt_rnd_on", nullptr},
    {":/Setting/UserLevel/bt_arw_off", ":/Setting/UserLevel/bt_arw_on", ":/Setting/UserLevel/bt_arw_partial"},
    {":/Setting/UserLevel/bt_rnd_off", ":/Setting/UserLevel/bt_rnd_on", nullptr},
};

void addFace(UIWidgets::PAButton& button, int value, const char* image, const char* colour, bool nine)
{
    const QByteArray handled = QByteArray(image) + "_handled";
    // The state records keep the names; they live as long as the table.
    static QList<QByteArray> names;
    names << handled;
    (void)button.addState(JVariant(value), 13, colour, nullptr, nullptr,
                          nine ? UIWidgets::PaintStateInfo::Image9Parts : UIWidgets::PaintStateInfo::Image, image,
                          names.back().constData());
}

}  // namespace

WidgetButtonForMultiBits::WidgetButtonForMultiBits(QWidget* parent, Type type, int pressWait)
    : UIWidgets::PAButton(parent, Push, QString(), pressWait)
{
    // The state follows the bits, worked out here; the button itself writes nothing.
    setUseModel(false);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    const Faces& faces = kFaces[type < sizeof(kFaces) / sizeof(kFaces[0]) ? static_cast<unsigned int>(type) : 0u];
    const bool button = type == TYPE_BUTTON;
    addFace(*this, LOOK_OFF, faces.off, "#dadada", button);
    addFace(*this, LOOK_ON, faces.on, button ? "#1c1c1c" : "#dadada", button);
    addFace(*this, LOOK_PARTIAL, faces.partial != nullptr ? faces.partial : faces.off, "#dadada", button);
}

unsigned int WidgetButtonForMultiBits::setParameterNameWithBitPotision(const QString& address, unsigned int mask,
                                                                       unsigned int index, bool repaint)
{
    m_masks.insert(index, mask);
    setParameterName(address, index, repaint);
    return 0;
}

WidgetButtonForMultiBits::Look WidgetButtonForMultiBits::lookOf(unsigned int index) const
{
    const unsigned int mask = m_masks.value(index);
    const unsigned int value = modelValueUInt(index);
    if (mask == 0) {
        return value == 0 ? LOOK_ON : LOOK_OFF;
    }
    const unsigned int set = value & mask;
    return set == mask ? LOOK_ON : (set == 0 ? LOOK_OFF : LOOK_PARTIAL);
}

WidgetButtonForMultiBits::Look WidgetButtonForMultiBits::look() const
{
    bool first = true;
    Look result = LOOK_OFF;
    for (auto it = m_masks.constBegin(); it != m_masks.constEnd(); ++it) {
        if (modelData(it.key()) == nullptr) {
            continue;
        }
        const Look one = lookOf(it.key());
        if (first) {
            result = one;
            first = false;
        } else if (one != result) {
            return LOOK_PARTIAL;
        }
    }
    return result;
}

unsigned WidgetButtonForMultiBits::modelValueChanged(unsigned, const ModelFramework::IModelData&)
{
    (void)changeState(look(), false);
    update();
    return 0;
}

void WidgetButtonForMultiBits::releasedEvent(unsigned bits)
{
    const bool on = look() == LOOK_ON;
    for (auto it = m_masks.constBegin(); it != m_masks.constEnd(); ++it) {
        ModelFramework::IModelData* data = modelData(it.key());
        if (data == nullptr) {
            continue;
        }
        const unsigned int mask = it.value();
        const unsigned int value = modelValueUInt(it.key());
        const unsigned int next = mask == 0 ? 0u : (on ? value & ~mask : value | mask);
        (void)data->setValue(JVariant(next), 0);
    }
    (void)changeState(look(), false);
    UIWidgets::PAButton::releasedEvent(bits);
    emit stateChanged(this);
}

}  // namespace TAVRIN
