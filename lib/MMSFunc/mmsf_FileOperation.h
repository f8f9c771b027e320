// The scene list operation an undo file belongs to.
#ifndef MMSFUNC_MMSF_FILEOPERATION_H
#define MMSFUNC_MMSF_FILEOPERATION_H

namespace MMSFUNC {

enum CATEGORY_OF_FILEOPERATION : unsigned int {
    FILEOPERATION_STORE = 1,
    FILEOPERATION_REMOVE = 2,
    FILEOPERATION_COPY = 3,
    // A file that went away by itself: no undo file is kept.
    FILEOPERATION_NONE = 4
};

} // namespace MMSFUNC

#endif
