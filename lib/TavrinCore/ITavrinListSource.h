// The library banks and the storage file list, as the copy buffer needs
// them. Their facades provide them; until a source is installed
// (TavrinCopyBuffer::setListSource) there are none.
#ifndef TAVRINCORE_ITAVRINLISTSOURCE_H
#define TAVRINCORE_ITAVRINLISTSOURCE_H

namespace MMSFUNC {
class IFileList;
class ILibraryList;
}

namespace TAVRIN {

class ITavrinListSource {
public:
    virtual ~ITavrinListSource() {}
    // Null for a category without a bank.
    virtual MMSFUNC::ILibraryList* libraryList(unsigned int category) = 0;
    virtual MMSFUNC::IFileList* fileList() = 0;
};

} // namespace TAVRIN

#endif
