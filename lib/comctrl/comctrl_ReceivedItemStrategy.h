// What a directory synchroniser remembers of the files that arrived from
// the peer, so that the watcher's report of their arrival is not sent
// straight back.
#ifndef COMCTRL_RECEIVEDITEMSTRATEGY_H
#define COMCTRL_RECEIVEDITEMSTRATEGY_H

#include <cstdint>
#include <list>
#include <map>
#include <string>

namespace FILECACHE {
class VDir;
}

namespace ComControl {

class IReceivedItemStrategy {
public:
    virtual ~IReceivedItemStrategy() {}
    // 0, or 0x4001 when the name was listed already.
    virtual unsigned int append(const char* file) = 0;
    virtual bool isReceivedItem(const char* file) = 0;
    // Forgotten at the end of every periodic call.
    virtual bool isForgettable() const = 0;
    virtual void clear() = 0;
};

// The names alone, forgotten at every periodic call.
class ReceivedListStrategy : public IReceivedItemStrategy {
public:
    unsigned int append(const char* file) override;
    bool isReceivedItem(const char* file) override;
    bool isForgettable() const override { return true; }
    void clear() override { m_Names.clear(); }

private:
    std::list<std::string> m_Names;
};

// The names with the modification time each file had when it arrived: a
// file counts as received until it is modified here.
class ReceivedMapStrategy : public IReceivedItemStrategy {
public:
    explicit ReceivedMapStrategy(const FILECACHE::VDir* directory);
    unsigned int append(const char* file) override;
    bool isReceivedItem(const char* file) override;
    bool isForgettable() const override { return false; }
    void clear() override { m_Stamps.clear(); }

    // The modification time in nanoseconds; 0 when the file cannot be read.
    uint64_t getFileTimeStamp(const char* file) const;

private:
    const FILECACHE::VDir* m_pDirectory;
    std::map<std::string, uint64_t> m_Stamps;
};

}  // namespace ComControl

#endif  // COMCTRL_RECEIVEDITEMSTRATEGY_H
