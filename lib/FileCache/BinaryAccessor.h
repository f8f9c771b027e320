#ifndef FILECACHE_BINARYACCESSOR_H
#define FILECACHE_BINARYACCESSOR_H

#include <string>
#include <vector>

namespace FILECACHE {

// Fixed-width fields of the container format: integers in either byte order,
// zero-padded string and byte fields, the one-byte scramble and 4-byte padding.
// All result codes are 0 or 0x80000000.
class BinaryAccessor {
public:
    static unsigned int getUInt(const void* buffer, unsigned int size, bool bigEndian);
    static int getInt(const void* buffer, unsigned int size, bool bigEndian);
    static unsigned int setUInt(void* buffer, unsigned int size, unsigned int value, bool bigEndian);
    static unsigned int setInt(void* buffer, unsigned int size, int value, bool bigEndian);

    static unsigned int getString(char* destination, unsigned int destinationSize,
                                  const void* source, unsigned int sourceSize);
    static unsigned int getBinary(void* destination, unsigned int destinationSize,
                                  const void* source, unsigned int sourceSize);
    static unsigned int setString(void* destination, unsigned int size, const char* text);
    static unsigned int setBinary(void* destination, unsigned int destinationSize,
                                  const void* source, unsigned int sourceSize);

    static bool isSameString(const void* field, unsigned int size, const char* text);
    static bool isSameBinary(const void* first, unsigned int firstSize,
                             const void* second, unsigned int secondSize);

    static unsigned int fillData(void* buffer, unsigned int size, unsigned char value);
    static unsigned int scrambleData(void* buffer, unsigned int size, unsigned char mask);
    static unsigned int unscrambleData(void* buffer, unsigned int size, unsigned char mask);

    // Bytes from size to the next multiple of 4.
    static unsigned int getPaddingSize(unsigned int size);
    // size + getPaddingSize(size); wraps for sizes above 0xFFFFFFFC, use
    // getAlignedSize64 where the size comes from a file.
    static unsigned int getAlignedSize(unsigned int size);
    static unsigned long long getAlignedSize64(unsigned int size);
};

// Appends the parts of text between occurrences of separator (empty parts
// included). An empty separator is refused with 0x80000000.
unsigned int splitString(std::vector<std::string>& pieces, const std::string& text,
                         const std::string& separator);

} // namespace FILECACHE

#endif
