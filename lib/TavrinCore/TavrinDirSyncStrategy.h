// Which files of a synchronised bank folder take part: those with the
// folder's extension, compared without regard to case.
#ifndef TAVRINCORE_TAVRINDIRSYNCSTRATEGY_H
#define TAVRINCORE_TAVRINDIRSYNCSTRATEGY_H

#include <string>

namespace ComControl {
class IFileAccessor;
}

namespace TAVRIN {

class TavrinDirSyncStrategy {
public:
    TavrinDirSyncStrategy() : m_accessor(nullptr) {}
    virtual ~TavrinDirSyncStrategy() {}

    // A null extension becomes the empty text (every named file is sent).
    unsigned int set(ComControl::IFileAccessor* accessor, const char* extension);
    virtual bool isSendFiltered(const char* fileName) const;
    ComControl::IFileAccessor* accessor() const { return m_accessor; }

private:
    ComControl::IFileAccessor* m_accessor;
    std::string m_extension;
};

}  // namespace TAVRIN

#endif
