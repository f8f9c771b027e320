// The effect pages on the shared console of the view tests: their holders
// replace the recording stand-ins, and a few helpers reach the effect slots.
#ifndef TAVRINGUI_EFFECT_TESTS_EFFECTTESTSUPPORT_H
#define TAVRINGUI_EFFECT_TESTS_EFFECTTESTSUPPORT_H

#include "ViewsTestSupport.h"

#include <QTest>

#include "TavrinGUI/Effect/View_FxSelectType.h"
#include "TavrinGUI/Effect/View_SelChFx.h"
#include "TavrinGUI/Effect/Widget_Fx.h"
#include "UI/GUIWidget/PAButton.h"

namespace fxtest {

using viewtest::Console;
using viewtest::waitFor;

// The console with the effect pages registered (once per program).
Console& console();

// The effect slot a page kind shows for a channel: "FX:n" or "InsFX:n".
QString slotOf(int kind, const TAVRIN::TavrinChInfo& channel);
// A channel of the current model with an insert effect, or an invalid one.
TAVRIN::TavrinChInfo insertChannel();
// Writes a slot's plug-in name and lets the views follow.
void setPlugin(const QString& slot, const char* name);
QString plugin(const QString& slot);

// Opens "View_SelChFx" of a kind on the selected channel; null on failure.
TAVRIN::View_SelChFx* openFxPage(int kind);

void tap(UIWidgets::PAButton* button);

}  // namespace fxtest

#endif
