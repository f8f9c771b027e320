/*
 * Keeps one program-wide list of copied or cut files, in which a new list replaces the old one
 * with its mode, source and bank, while clearing empties the list alone.
 */
#include "FileManager/TavrinEditorFileClipboard.h"

namespace TAVRIN {

TavrinEditorFileClipboard* TavrinEditorFileClipboard::getInstance()
{
    static TavrinEditorFileClipboard instance;
    return &instance;
}

bool TavrinEditorFileClipboard::addFileList(const QList<CLIP_FILEINFO>& list, CLIP_MODE mode, CLIP_SOURCE source,
                                            unsigned int bank)
{
    m_list = list;
    m_mode = mode;
    m_source = source;
    m_bank = bank;
    return true;
}

bool TavrinEditorFileClipboard::clearFileInfo()
{
    m_list.clear();
    return true;
}

} // namespace TAVRIN
