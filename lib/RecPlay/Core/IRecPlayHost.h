// The recorder host's request interface. A request's result tells only
// whether it was sent; its outcome arrives through the recorder data and
// the callbacks.
#ifndef RECPLAY_CORE_IRECPLAYHOST_H
#define RECPLAY_CORE_IRECPLAYHOST_H

#include "RecPlay/Core/RecPlayTypes.h"

namespace RecPlay {

class IRecPlayCallback;
class IRecPlayData;

class IRecPlayHost {
public:
    virtual ~IRecPlayHost() {}
    virtual IRecPlayData* getRecPlayData() const = 0;
    virtual uint32_t registCallback(IRecPlayCallback& callback) = 0;
    virtual uint32_t unregistCallback(IRecPlayCallback& callback) = 0;
    virtual uint32_t requestSetUsbStrageVolumeName(const char* label) = 0;
    virtual uint32_t requestFormatUsbStrage(const char* label) = 0;
    virtual uint32_t requestRenameFile(const char* oldName, const char* newName) = 0;
    virtual uint32_t requestDeleteFile(const char* name) = 0;
    virtual uint32_t requestMakeDirectory(const char* name, const TimeInfo& time) = 0;
    virtual uint32_t requestDeleteDirectory(const char* name) = 0;
    virtual uint32_t requestRenameDirectory(const char* oldName, const char* newName) = 0;
    virtual uint32_t requestChangeCurrentDirectory(const char* name) = 0;
    virtual uint32_t requestSaveFile(const char* name) = 0;
    virtual uint32_t requestSetPcmOptionMetaData(const char* name, const char* text1, const char* text2) = 0;
    virtual uint32_t requestSetMp3OptionMetaData(const char* name, const char* text1, const char* text2) = 0;
    virtual uint32_t requestPlay(const char* name, bool start) = 0;
    virtual uint32_t requestPause() = 0;
    virtual uint32_t requestStop() = 0;
    virtual uint32_t requestChangePosition(unsigned int position) = 0;
    virtual uint32_t requestRecPcm(const char* name, const PcmMetaData& pcm, const PcmOptMetaData& opt,
                                   const TimeInfo& time) = 0;
    virtual uint32_t requestRecMp3(const char* name, const Mp3MetaData& mp3, const PcmOptMetaData& opt,
                                   const TimeInfo& time) = 0;
    virtual uint32_t requestFirmwareUpdate(unsigned char kind, unsigned int size) = 0;
    virtual uint32_t requestChangeMode(unsigned char mode) = 0;
    virtual uint32_t requestSendToiOS(const unsigned char* data, unsigned int length) = 0;
    virtual uint32_t requestSetVBUS(bool on) = 0;
    virtual uint32_t requestDebugGetOverrunStats() = 0;
    virtual uint32_t requestDebugGetUnderrunStats() = 0;
    virtual uint32_t requestDebugStartMeasure(unsigned char target) = 0;
    virtual uint32_t requestDebugStopMeasure(unsigned char target) = 0;
    virtual uint32_t setUserFlag(const char* name, unsigned int flag) = 0;
    virtual uint32_t clearFailureFlag(unsigned int bits) = 0;
};

}  // namespace RecPlay

#endif
