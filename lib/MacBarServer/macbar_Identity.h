// The unit's identity as the factory writes it: the product name, the
// Ethernet MAC address ("ZQ.env") and the electronic serial number
// ("ZQ.eserial"), both files in the static data folder. Results: 0 or
// 0x80000000.
#ifndef MACBARSERVER_MACBAR_IDENTITY_H
#define MACBARSERVER_MACBAR_IDENTITY_H

#include <string>

namespace MACBAR {

std::string macbar_GetProductName();
// buffer receives the 12 upper-case hexadecimal digits (size above 12).
unsigned int macbar_GetMACAddress(char* buffer, unsigned int size);
// index must be 1; text 12 hexadecimal digits in either case.
unsigned int macbar_WriteMACAddress(unsigned int index, const char* text);
unsigned int macbar_ClearMACAddress(unsigned int index);
// buffer receives the 16 characters (size above 16).
unsigned int macbar_GetESerial(char* buffer, unsigned int size);
// text: 16 digits or letters, stored in upper case.
unsigned int macbar_WriteESerial(const char* text);
unsigned int macbar_ClearESerial();

// The contents of the two files, checked (for the file readers and tests).
unsigned int macbar_ParseMACFile(const unsigned char* bytes, unsigned int count, char* buffer, unsigned int size);
unsigned int macbar_ParseESerialFile(const unsigned char* bytes, unsigned int count, char* buffer, unsigned int size);

}  // namespace MACBAR

#endif  // MACBARSERVER_MACBAR_IDENTITY_H
