#ifndef JLIB_FILETAG_H
#define JLIB_FILETAG_H

#include <cstdint>

// A file image as a chain of named, typed blocks. Each block is a 40-byte
// record (numbers stored big-endian) followed by count * size data bytes,
// padded to a multiple of 4. The chain ends with the record "END TAG".
// In memory (jlib_FileTag) the numbers are in host order.
struct jlib_FileTag {
    char name[24];  // up to 23 characters, zero padded
    uint32_t word1;  // caller's words
    uint32_t word2;
    uint32_t count;  // element count
    uint32_t size;  // element size in bytes
};

constexpr uint32_t JLIB_FILETAG_RECORD_SIZE = 40u;
constexpr uint32_t JLIB_FILETAG_E_PARAM = 0x80000001u;  // bad argument, or a name that does not fit
constexpr uint32_t JLIB_FILETAG_E_NOTFOUND = 0x80000002u;  // not found before the end of the buffer
constexpr uint32_t JLIB_FILETAG_E_END = 0x80000003u;  // end record reached

#define JLIB_FILETAG_END_NAME "END TAG"

// Fills record (name cut to 23 characters).
uint32_t jlib_fileTagMake(jlib_FileTag* record, const char* name, uint32_t word1, uint32_t word2,
                          uint32_t count, uint32_t size);
// Writes record (null: the end record) at position rounded up to a multiple of 4;
// next (may be null) = the byte after the record, where the tag's data goes.
uint32_t jlib_fileTagWrite(uint8_t** next, void* position, const jlib_FileTag* record);
// Looks for the tag name in [start, end). On success next = its data and record
// (if given) = the record in host order. next and record may be null.
uint32_t jlib_fileTagFind(const uint8_t** next, const void* start, const void* end, const char* name,
                          jlib_FileTag* record);
// Copies into the tag's data: index >= count addresses all of it, else element index.
uint32_t jlib_fileTagWriteData(void* start, const void* end, const char* name, uint32_t index,
                               const void* source, uint32_t sourceSize);
// Copies out of the tag's data, addressed as for jlib_fileTagWriteData.
uint32_t jlib_fileTagFindData(const void* start, const void* end, const char* name, uint32_t index,
                              void* destination, uint32_t destinationSize);

#endif
