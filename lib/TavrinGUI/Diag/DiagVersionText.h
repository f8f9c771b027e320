// Texts of the self-diagnosis start page that come from outside the view:
// the Dante card's versions and the check of the maker's MAC prefixes.
#ifndef TAVRINGUI_DIAG_DIAGVERSIONTEXT_H
#define TAVRINGUI_DIAG_DIAGVERSIONTEXT_H

#include <string>

#include <QString>

class ISlotSetupUiInfo_HL12R;

namespace TAVRIN {
namespace diagversion {

// "No Card Inserted" without a card of state 1 in the console's slot.
QString danteText(const ISlotSetupUiInfo_HL12R* info);
// Whether the first three bytes are one of the comma-separated prefixes.
bool isMakerMac(const unsigned char* mac, const std::string& prefixes);
// The MAC line of an interface: dashes unless it carries a maker prefix.
QString macText(const std::string& interfaceName, const std::string& prefixes);
// The first IPv4 address of an interface, "0.0.0.0" without one.
QString ipText(const std::string& interfaceName);

}  // namespace diagversion
}  // namespace TAVRIN

#endif
