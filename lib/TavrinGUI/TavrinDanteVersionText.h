// The Dante card's version line that the about page and the self-diagnosis
// start page both show.
#ifndef TAVRINGUI_TAVRINDANTEVERSIONTEXT_H
#define TAVRINGUI_TAVRINDANTEVERSIONTEXT_H

#include <QString>

class ISlotSetupUiInfo_HL12R;

namespace TAVRIN {

// The two module versions and the card firmware, three spaces apart, with
// dashes for a version that cannot be written; "No Card Inserted" without a
// query or without an HL12-R card in the console's slot.
QString danteVersionLine(const ISlotSetupUiInfo_HL12R* info);

}  // namespace TAVRIN

#endif
