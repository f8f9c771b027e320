// The recorder module's state and folder cache as its clients read them.
// A null folder means the current folder.
#ifndef RECPLAY_CORE_IRECPLAYDATA_H
#define RECPLAY_CORE_IRECPLAYDATA_H

#include "RecPlay/Core/RecPlayTypes.h"

namespace RecPlay {

class IRecPlayData {
public:
    virtual ~IRecPlayData() {}
    virtual RECPLAY_HOST_STATE getState() const = 0;
    virtual RECPLAY_MODE getMode() const = 0;
    virtual uint32_t getVolumeName(char* buffer, unsigned int size) const = 0;
    virtual uint32_t getUsbStorageInfo(unsigned int& used, unsigned int& total) const = 0;
    virtual uint32_t getAllocationUnitSize(unsigned int& size) const = 0;
    virtual bool isUsbStorageAccess() const = 0;
    virtual STORAGE_CONNECT getUsbStorageConnectState() const = 0;
    virtual IOS_CONNECT getiOsConnect() const = 0;
    virtual bool isSearchEnd(const char* folder) const = 0;
    virtual unsigned int getSongFileNum(const char* folder) const = 0;
    virtual unsigned int getFileInfoNum(const char* folder) const = 0;
    virtual uint32_t getFileInfo(FileInfo& out, unsigned int index, const char* folder) const = 0;
    virtual uint32_t getFileInfo(FileInfo& out, const char* name, const char* folder) const = 0;
    virtual TRANSPORT getTransport() const = 0;
    virtual uint32_t getSongPosition(unsigned int& position, unsigned int& maximum) const = 0;
    virtual uint32_t getFirmwareVersion(unsigned int& first, unsigned int& second) const = 0;
    virtual uint32_t getMfiVersion(MfiVersion& out) const = 0;
    virtual unsigned int getMaxPacketLen() const = 0;
    virtual bool getMuteState() const = 0;
    virtual bool getUVLOState() const = 0;
    virtual bool getVBUSState() const = 0;
    virtual unsigned int getFailureFlag() const = 0;
    virtual unsigned int getiOsDataSize() const = 0;
    virtual uint32_t getiOsData(unsigned char* buffer, unsigned int size, unsigned int& length) = 0;
    virtual uint32_t getOverrunStats(unsigned int* counts) const = 0;
    virtual uint32_t getUnderrunStats(unsigned int* counts) const = 0;
    virtual uint32_t getMeasureResult(unsigned char* target, unsigned char* count, unsigned int* results) const = 0;
};

}  // namespace RecPlay

#endif
