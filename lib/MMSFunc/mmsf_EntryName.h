// Which names from a file block a project or a loaded item may write.
#ifndef MMSFUNC_MMSF_ENTRYNAME_H
#define MMSFUNC_MMSF_ENTRYNAME_H

#include <string>

#include "FileCache/FileAccessor.h"
#include "FileCache/MBDFFileBlock.h"

namespace MMSFUNC {

// A name from a file block may only name one entry of its pattern's folder.
inline bool isAcceptableEntryName(const std::string& name)
{
    return FILECACHE::MBDFFileBlock::isSafeRelativeName(name) && name.find('/') == std::string::npos &&
           FILECACHE::FileAccessor::isFileNameValid(name.c_str());
}

}  // namespace MMSFUNC

#endif  // MMSFUNC_MMSF_ENTRYNAME_H
