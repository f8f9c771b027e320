/*
 * Puts the effect pages on the shared console and shortens the tests' way to an effect slot. A
 * test writes a plug-in name with setPlugin, opens the page with openFxPage and reads the slot
 * back with plugin. Both the write and the opening settle the console before they return. A static
 * flag keeps the view holders from being added again on later calls of console().
 */
#include "EffectTestSupport.h"

#include <cstring>

#include "TavrinGUI/Entry/IncomingViewHolder.h"
#include "UI/GUISystem/ViewHolder.h"

namespace fxtest {

Console& console()
{
    Console& c = Console::get();
    static bool registered = false;
    if (!registered) {
        registered = true;
        (void)c.hub.addViewHolder(
            new UIWidgets::DefaultViewHolder<TAVRIN::View_SelChFx>(&c.hub, "LayerMain", "View_SelChFx", true));
        (void)c.hub.addViewHolder(
            new UIWidgets::DefaultViewHolder<TAVRIN::View_SelChEmpty>(&c.hub, "LayerMain", "View_SelChEmpty", true));
        (void)c.hub.addViewHolder(
            TAVRIN::incomingHolder<TAVRIN::View_FxSelectType>(&c.hub, "LayerIncoming", "View_FxSelectType", true));
    }
    return c;
}

QString slotOf(int kind, const TAVRIN::TavrinChInfo& channel)
{
    switch (kind) {
    case 0:
    case 1: return QStringLiteral("FX:%1").arg(kind);
    // Two neighbouring channel ids share a slot, hence the halving: kind 3 gives FX:1 for id 2 and
    // for id 3.
    case 2: return QStringLiteral("InsFX:%1").arg(channel.getId() / 2);
    default: return QStringLiteral("FX:%1").arg(channel.getId() / 2);
    }
}

TAVRIN::TavrinChInfo insertChannel()
{
    // The first match wins, by category and then by id.
    for (int category = 3; category < TAVRIN::TavrinChInfo::CHCAT_NUM; ++category) {
        for (int id = 0; id < 64; ++id) {
            const TAVRIN::TavrinChInfo channel(category, id, false);
            if (channel.isValidForProduct() && channel.hasInsFXModule()) {
                return channel;
            }
        }
    }
    return TAVRIN::TavrinChInfo();
}

void setPlugin(const QString& slot, const char* name)
{
    // The stored size counts the terminating zero, so "Echo" is written as 5 bytes.
    const QString address = QStringLiteral("/FX/%1/Param:0/PluginName:0").arg(slot);
    (void)console().set(address, JVariant(name, uint32_t(std::strlen(name) + 1)));
    console().settle();
}

QString plugin(const QString& slot)
{
    return QString::fromUtf8(console().get(QStringLiteral("/FX/%1/Param:0/PluginName:0").arg(slot)).toString());
}

TAVRIN::View_SelChFx* openFxPage(int kind)
{
    QMap<QString, QVariant> options;
    options.insert(QStringLiteral("_FxKind"), kind);
    if (!console().open("View_SelChFx", options)) {
        return nullptr;
    }
    console().settle();
    return console().view<TAVRIN::View_SelChFx>("View_SelChFx");
}

void tap(UIWidgets::PAButton* button)
{
    // A fatal assertion leaves this helper only; the calling test runs on.
    ASSERT_NE(nullptr, button);
    button->press();
    button->release();
}

}  // namespace fxtest
