/*
 * Tells whether a file reported as changed is one that arrived from the peer. append() records the
 * arrival and isReceivedItem() is asked later. One strategy goes by the name alone, the other also
 * compares the modification time on disk, so a later local change is not mistaken for the arrival.
 */
#include "comctrl/comctrl_ReceivedItemStrategy.h"

#include "FileCache/VDir.h"

#include <sys/stat.h>

namespace ComControl {

unsigned int ReceivedListStrategy::append(const char* file)
{
    if (file == nullptr) {
        return 0x80000001u;
    }
    for (const std::string& name : m_Names) {
        if (name == file) {
            return 0x4001;
        }
    }
    m_Names.push_back(file);
    return 0;
}

bool ReceivedListStrategy::isReceivedItem(const char* file)
{
    if (file == nullptr) {
        return false;
    }
    for (const std::string& name : m_Names) {
        if (name == file) {
            return true;
        }
    }
    return false;
}

ReceivedMapStrategy::ReceivedMapStrategy(const FILECACHE::VDir* directory) : m_pDirectory(directory) {}

uint64_t ReceivedMapStrategy::getFileTimeStamp(const char* file) const
{
    if (file == nullptr || m_pDirectory == nullptr) {
        return 0;
    }
    // Nanoseconds: a change within the second of the arrival still counts.
    const std::string path = std::string(m_pDirectory->currentDir()) + "/" + file;
    struct stat attributes;
    if (::stat(path.c_str(), &attributes) != 0) {
        return 0;
    }
    return static_cast<uint64_t>(attributes.st_mtim.tv_sec) * 1000000000ull +
           static_cast<uint64_t>(attributes.st_mtim.tv_nsec);
}

unsigned int ReceivedMapStrategy::append(const char* file)
{
    if (file == nullptr) {
        return 0x80000001u;
    }
    // The stamp is read now, so the file must already be in its final state. A repeated arrival
    // replaces the old stamp.
    m_Stamps[file] = getFileTimeStamp(file);
    return 0;
}

bool ReceivedMapStrategy::isReceivedItem(const char* file)
{
    if (file == nullptr) {
        return false;
    }
    auto it = m_Stamps.find(file);
    if (it == m_Stamps.end()) {
        return false;
    }
    // With 500 on record, a reading of 500 counts as received and 501 does not. A file deleted
    // here since reads 0 against 500 and does not count either.
    const uint64_t now = getFileTimeStamp(file);
    // A file that cannot be read (deleted) matches one that could not be
    // read when it arrived (deleted at the peer's request).
    const bool received = now == 0 ? it->second == 0 : it->second >= now;
    if (!received) {
        // Later queries then return false until the next append().
        m_Stamps.erase(it);
    }
    return received;
}

}  // namespace ComControl
