// Edits filters in place: exported tree data (a block or a dump) whose value
// bytes serve as flags over another image of the same layout. A flag is on
// when its bits are 1: a bit parameter's bit, or all bytes of an element.
#ifndef MMS_CORE_FILTERDATAMODIFIER_H
#define MMS_CORE_FILTERDATAMODIFIER_H

namespace MMS {

// Combines size bytes of a source into a target, byte by byte.
class IFilterMergeCommand {
public:
    virtual ~IFilterMergeCommand() {}
    virtual unsigned int merge(unsigned char* target, const unsigned char* source, unsigned int size) const = 0;
};

class FilterDataModifier {
public:
    // Result flags of a whole merge (beside a failure bit, see mergeFilters).
    static constexpr unsigned int kRootFailed = 0x100;   // a root's layouts differ or it could not be read
    static constexpr unsigned int kRootMissing = 0x200;  // a target root has no source root

    static unsigned int allSet(void* data, unsigned int size, const char* rootName);
    static unsigned int allClear(void* data, unsigned int size, const char* rootName);
    static unsigned int set(void* data, unsigned int size, const char* address, unsigned int addressLen,
                            const unsigned int* chIndex, unsigned int chCount, const char* rootName);
    static unsigned int setFast(void* data, unsigned int size, const unsigned int* nodeIndex,
                                const unsigned int* chIndex, unsigned int depth, const char* rootName);
    static unsigned int clear(void* data, unsigned int size, const char* address, unsigned int addressLen,
                              const unsigned int* chIndex, unsigned int chCount, const char* rootName);
    static unsigned int clearFast(void* data, unsigned int size, const unsigned int* nodeIndex,
                                  const unsigned int* chIndex, unsigned int depth, const char* rootName);

    // Byte-wise OR, and byte addition (mod 256) outside packed bit flags.
    static unsigned int orFilters(void* target, unsigned int targetSize, const void* source, unsigned int sourceSize);
    static unsigned int addFilters(void* target, unsigned int targetSize, const void* source,
                                   unsigned int sourceSize);
    // Every root of the target. The result carries kRootFailed and
    // kRootMissing; when a root failed the failure bit 0x80000000 is set as
    // well, so callers that test bit 31 see it.
    static unsigned int mergeFilters(void* target, unsigned int targetSize, const void* source,
                                     unsigned int sourceSize, const IFilterMergeCommand& command);
    // One root: 0, or 0x80000002 when the layouts differ.
    static unsigned int mergeFilters(void* target, unsigned int targetSize, const void* source,
                                     unsigned int sourceSize, const char* rootName,
                                     const IFilterMergeCommand& command);
};

}  // namespace MMS

#endif  // MMS_CORE_FILTERDATAMODIFIER_H
