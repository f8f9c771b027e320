/*
 * Shows bit fields of model parameters as one three-state toggle and writes them back on a change.
 * The constructor registers the off, on and partial looks from a table row chosen by the type.
 * Bindings are then collected in m_masks, keyed by parameter index, and both currentState and
 * changeState walk that map, passing over an index that has no model data yet. Nothing is
 * remembered about the state itself: it is worked out from the parameter values whenever it is
 * asked for.
 */
#include "TavrinGUI/Scene/WidgetButtonForMultiBits.h"

#include <vector>

#include "ModelFramework/IModelData.h"

namespace TAVRIN {

namespace {

struct Face {
    const char* image;
    const char* handled;
};
// The position in faces and colours is the Look value: the constructor uses one subscript for both
// arrays, so their order has to stay the same.
struct TypeLooks {
    Face faces[3];  // off, on, partial
    const char* colours[3];
    // Chooses Image9Parts over Image for all three looks at once; only the first row sets it.
    bool nineParts;
};
// Indexed by WidgetButtonForMultiBits::Type. Kinds without a partial image
// show partial as off.
const TypeLooks kLooks[] = {
    {{{":/Common/Button/bt_off", ":/Common/Button/bt_off_handled"},
      {":/Common/Button/bt_on", ":/Common/Button/bt_on_handled"},
      {":/Common/Button/bt_off", ":/Common/Button/bt_off_handled"}},
     {"#dadada", "#1c1c1c", "#dadada"},
     true},
    {{{":/Setting/UserLevel/bt_arw_right_off", ":/Setting/UserLevel/bt_arw_right_off_handled"},
      {":/Setting/UserLevel/bt_arw_right_on", ":/Setting/UserLevel/bt_arw_right_on_handled"},
      {":/Setting/UserLevel/bt_arw_right_partial", ":/Setting/UserLevel/bt_arw_right_partial_handled"}},
     {"#ffffff", "#ffffff", "#ffffff"},
     false},
    {{{":/Setting/RecallSafe/bt_sf_off", ":/Setting/RecallSafe/bt_sf_off_handled"},
      {":/Setting/RecallSafe/bt_sf_on", ":/Setting/RecallSafe/bt_sf_on_handled"},
      {":/Setting/RecallSafe/bt_sf_off", ":/Setting/RecallSafe/bt_sf_off_handled"}},
     {"#ffffff", "#ffffff", "#ffffff"},
     false},
    {{{":/Setting/RecallSafe/bt_arw_off", ":/Setting/RecallSafe/bt_arw_off_handled"},
      {":/Setting/RecallSafe/bt_arw_on", ":/Setting/RecallSafe/bt_arw_on_handled"},
      {":/Setting/RecallSafe/bt_arw_partial", ":/Setting/RecallSafe/bt_arw_partial_handled"}},
     {"#ffffff", "#ffffff", "#ffffff"},
     false},
    {{{":/Setting/RecallSafe/bt_rnd_off", ":/Setting/RecallSafe/bt_rnd_off_handled"},
      {":/Setting/RecallSafe/bt_rnd_on", ":/Setting/RecallSafe/bt_rnd_on_handled"},
      {":/Setting/RecallSafe/bt_rnd_off", ":/Setting/RecallSafe/bt_rnd_off_handled"}},
     {"#ffffff", "#ffffff", "#ffffff"},
     false},
    {{{":/Setting/UserLevel/bt_arw_off", ":/Setting/UserLevel/bt_arw_off_handled"},
      {":/Setting/UserLevel/bt_arw_on", ":/Setting/UserLevel/bt_arw_on_handled"},
      {":/Setting/UserLevel/bt_arw_partial", ":/Setting/UserLevel/bt_arw_partial_handled"}},
     {"#ffffff", "#ffffff", "#ffffff"},
     false},
    {{{":/Setting/UserLevel/bt_rnd_off", ":/Setting/UserLevel/bt_rnd_off_handled"},
      {":/Setting/UserLevel/bt_rnd_on", ":/Setting/UserLevel/bt_rnd_on_handled"},
      {":/Setting/UserLevel/bt_rnd_off", ":/Setting/UserLevel/bt_rnd_off_handled"}},
     {"#ffffff", "#ffffff", "#ffffff"},
     false},
};
// Taken from the table, so a new Type needs its row at the position of its value; a type past the
// end gets the row of TYPE_SAFE.
const unsigned int kTypeCount = sizeof(kLooks) / sizeof(kLooks[0]);

const TypeLooks& looksOf(unsigned int type)
{
    return kLooks[type < kTypeCount ? type : static_cast<unsigned int>(WidgetButtonForMultiBits::TYPE_SAFE)];
}

// 1 on, 0 off, 2 partial for one binding.
int stateOf(unsigned int value, unsigned int mask)
{
    // Needs its own branch: with a mask of 0 the test below would compare 0 with 0 and report on
    // for whatever value.
    if (mask == 0) {
        return value == 0 ? 1 : 0;
    }
    // With mask 6, a value of 7 gives 6 and counts as on, 2 gives 2 and counts as partial, 1 gives
    // 0 and counts as off.
    const unsigned int set = value & mask;
    return set == mask ? 1 : (set == 0 ? 0 : 2);
}

}  // namespace

WidgetButtonForMultiBits::WidgetButtonForMultiBits(QWidget* parent, Type type, int pressWait)
    : UIWidgets::PAButton(parent, Toggle, QString(), pressWait)
{
    // The call names the base class because this class overrides setUseModel with an empty body;
    // unqualified, it would do nothing.
    UIWidgets::PAButton::setUseModel(true);
    // The images may have transparent parts, so Qt must not assume that the button fills its whole
    // area.
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    const TypeLooks& looks = looksOf(type);
    const UIWidgets::PaintStateInfo::ImageType kind =
        looks.nineParts ? UIWidgets::PaintStateInfo::Image9Parts : UIWidgets::PaintStateInfo::Image;
    // States are added in the order of Look, since currentState answers with these same numbers.
    for (int state = LOOK_OFF; state <= LOOK_PARTIAL; ++state) {
        (void)addState(JVariant(static_cast<unsigned int>(state)), 12, looks.colours[state], nullptr, nullptr, kind,
                       looks.faces[state].image, looks.faces[state].handled);
    }
}

unsigned int WidgetButtonForMultiBits::setParameterNameWithBitPotision(const QString& address, unsigned int mask,
                                                                       unsigned int index, bool resolve)
{
    setParameterName(address, index, resolve);
    return setBitPosition(index, mask);
}

unsigned int WidgetButtonForMultiBits::setBitPosition(unsigned int index, unsigned int mask)
{
    // The multimap adds and does not replace: masks 1 and 4 on index 0 stay two bindings, each
    // judged and written by itself, while bitPosition answers 5.
    m_masks.insert(index, mask);
    update();
    return 0;
}

unsigned int WidgetButtonForMultiBits::bitPosition(unsigned int index) const
{
    unsigned int bits = 0;
    // Equal keys lie next to each other, so the walk ends at the first other key. An unbound index
    // answers 0, just as a binding of mask 0 does.
    for (auto it = m_masks.constFind(index); it != m_masks.constEnd() && it.key() == index; ++it) {
        bits |= it.value();
    }
    return bits;
}

int WidgetButtonForMultiBits::currentState() const
{
    // Partial is the answer when no binding has data. Otherwise the first one sets the result and
    // the first that differs ends the walk: on and on stay on, on and off give partial.
    int result = LOOK_PARTIAL;
    bool first = true;
    for (auto it = m_masks.constBegin(); it != m_masks.constEnd(); ++it) {
        ModelFramework::IModelData* data = modelData(it.key());
        if (data == nullptr) {
            continue;
        }
        const int one = stateOf(data->value(false, nullptr, nullptr).toUInt32(nullptr), it.value());
        if (first) {
            result = one;
            first = false;
        } else if (one != result) {
            return LOOK_PARTIAL;
        }
    }
    return result;
}

bool WidgetButtonForMultiBits::isOnState() const
{
    return currentState() == LOOK_ON;
}

unsigned WidgetButtonForMultiBits::changeState(int index, bool)
{
    // A disabled button shows rights it may not change.
    if (index < 0 || index >= stateCount() || !isEnabled()) {
        return 0x80000000u;
    }
    // A request for partial sets the bits as a request for on does; partial arises from reading
    // the parameters, not from choosing it.
    const bool on = index >= LOOK_ON;
    struct Written {
        ModelFramework::IModelData* data;
        unsigned int before;
    };
    std::vector<Written> written;
    for (auto it = m_masks.constBegin(); it != m_masks.constEnd(); ++it) {
        ModelFramework::IModelData* data = modelData(it.key());
        if (data == nullptr) {
            continue;
        }
        const unsigned int mask = it.value();
        // Read inside the loop, so that a second mask on the same parameter can build on the
        // first. With value 10 and mask 6, on gives 14 and off gives 8; the bits outside the mask
        // survive.
        const unsigned int value = data->value(false, nullptr, nullptr).toUInt32(nullptr);
        // A binding of mask 0 stands for the whole (a value of 0): a release
        // always chooses it; choosing a part is how it is left.
        const unsigned int next = mask == 0 ? 0u : ((value & ~mask) | (on ? mask : 0u));
        if (next == value) {
            continue;
        }
        const unsigned rc = data->setValue(JVariant(next), 0);
        // Bit 31 marks a refusal. The undo runs backwards because one parameter may have been
        // written twice: after 0, 1, 5 it writes 1 and then 0, where a forward run would end on 1.
        if ((rc & 0x80000000u) != 0) {
            // Nothing half done: the bits already written go back.
            for (auto undo = written.rbegin(); undo != written.rend(); ++undo) {
                (void)undo->data->setValue(JVariant(undo->before), 0);
            }
            return rc;
        }
        written.push_back(Written{data, value});
    }
    // Sent once, after the last write, so that a listener does not see half of the bindings
    // changed.
    if (!written.empty()) {
        emit stateChanged(this);
    }
    update();
    return 0;
}

}  // namespace TAVRIN
