// The self-diagnosis view on the diagnosis test console: its holder, a
// stepped toolkit clock, and the parameters a test starts from.
#ifndef TAVRINGUI_DIAG_TESTS_DIAGVIEWSUPPORT_H
#define TAVRINGUI_DIAG_TESTS_DIAGVIEWSUPPORT_H

#include "DiagTestSupport.h"

#include "TavrinGUI/Diag/View_Diag.h"
#include "TavrinGUI/Diag/View_DiagLcd.h"

namespace diagviewtest {

using TAVRIN::View_Diag;

// The toolkit clock for a scope, moved by the test only.
class ToolkitClock {
public:
    ToolkitClock();
    ~ToolkitClock();
    void advance(unsigned int ms);
};

// Registers the diagnosis views, closes and deletes them and clears the
// diagnosis parameters; opens "View_Diag" afresh for the model in use, with
// its Qt timers stopped (tests tick it themselves).
View_Diag* openFreshDiagView(const QMap<QString, QVariant>& args = QMap<QString, QVariant>());
void dropAllDiagViews();
// Writes a parameter and lets the views hear of it.
void write(const QString& address, unsigned int value);
unsigned int read(const QString& address);
inline QString resultAddress(int id)
{
    return QStringLiteral("/Diagnostics/Command:%1/Result:0").arg(id);
}
inline QString targetAddress(int id)
{
    return QStringLiteral("/Diagnostics/Command:%1/Target:0").arg(id);
}
UIWidgets::PAButton* buttonOn(View_Diag& view, View_Diag::ViewMode mode, unsigned int tag);
UIWidgets::PAButton* closeButton(View_Diag& view);
QString labelText(UIWidgets::PAWidget* page, unsigned int tag);
// The command names of the requests (or of the messages with the id) the
// "Diag" thread has handled since the last clear; results as "NAME=result".
QStringList diagRequests();
QStringList diagResults();
void clearDiagRequests();

}  // namespace diagviewtest

#endif
