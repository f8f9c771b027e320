// Splitting text tree addresses into names and building them up again.
#ifndef MMS_CORE_STRINGCONVERTER_H
#define MMS_CORE_STRINGCONVERTER_H

namespace MMS {

class StringConverter {
public:
    // Name of 1 to 23 characters plus terminator; 0x80000002 otherwise (nothing copied).
    static unsigned int nodeNameCopy(char* dst, const char* name);
    // Absolute address: root name and rest; relative: no root name, whole text as rest.
    static unsigned int getRootName(const char** root, unsigned int* rootLen, const char** rest,
                                    unsigned int* restLen, const char* address, unsigned int addressLen);
    // Number of leading "/" (len itself when the text is only "/" or empty). Always 0.
    static unsigned int separatorCounter(unsigned int* count, unsigned int len, const char* text);
    static unsigned int getAddressFirstNameSize(unsigned int* nameLen, unsigned int* nextPos, const char* address,
                                                unsigned int len);
    // Appends ["/"]name to the text in buffer; 0x80000002 when it does not fit (buffer unchanged).
    static unsigned int appendStringAddress(char* buffer, unsigned int bufferSize, const char* name,
                                            bool leadingSlash);
    static unsigned int getAddressSize(unsigned int* size, const char* name, bool leadingSlash);
};

}  // namespace MMS

#endif  // MMS_CORE_STRINGCONVERTER_H
