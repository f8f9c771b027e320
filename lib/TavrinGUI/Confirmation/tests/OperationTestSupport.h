// The operation and notice confirmations on the console of the confirmation
// tests: their holders, the maintenance pages' layer "LayerDiagUpper" on the
// test course, and stand-ins of the pages they open or close.
#ifndef TAVRINGUI_CONFIRMATION_TESTS_OPERATIONTESTSUPPORT_H
#define TAVRINGUI_CONFIRMATION_TESTS_OPERATIONTESTSUPPORT_H

#include "ConfirmationTestSupport.h"

#include "TavrinGUI/Confirmation/View_AbstractConfirmation.h"

namespace optest {

using confirmtest::closedOn;
using confirmtest::Console;
using confirmtest::opts;
using confirmtest::panel;
using confirmtest::tap;
using confirmtest::waitFor;

using pagetest::kCurrentUser;

struct ViewRow {
    const char* layer;
    const char* view;
    bool keep;
};
// Every confirmation registered here, with its layer.
extern const ViewRow kOperationViews[];
extern const unsigned int kOperationViewCount;

// A page that counts its refreshes, as "View_ResetProbe" on "LayerMain".
class RefreshProbe : public viewtest::Page {
public:
    RefreshProbe(UIWidgets::ViewInfo& info, QWidget* parent);
    jerr_t eventRefresh() override;
    int refreshes = 0;
};

// The console with these confirmations registered (once per program).
Console& opConsole();

// The confirmation of a holder as T (null when none is shown or built).
template <class T>
T* shownOp(const char* view)
{
    return opConsole().view<T>(view);
}
// Opens at once and lets the slide finish; false when the open is refused.
bool openOn(const char* view, const QMap<QString, QVariant>& options = QMap<QString, QVariant>());
// A button of a confirmation.
UIWidgets::PAButton* buttonOf(TAVRIN::View_AbstractConfirmation& view, const char* name);
// The user messages raised since the last reset, as ids.
QStringList raised();

// Signs a user account in and waits until the rights follow it.
inline void signIn(unsigned int account)
{
    EXPECT_EQ(0u, opConsole().set(kCurrentUser, JVariant(account)));
    opConsole().settle();
}

// The parameter tree's value as unsigned.
inline unsigned int valueOf(const QString& address)
{
    return opConsole().get(address).toUInt32();
}

}  // namespace optest

#endif
