// A request of the Dante model to the module's control task: a kind and a
// 40-byte payload whose fields depend on the kind; bytes beyond them are 0.
#ifndef TAVRINDANTE_MODELUPDATEINFO_H
#define TAVRINDANTE_MODELUPDATEINFO_H

#include <cstddef>
#include <cstdint>

namespace DANTE_CTRL {

enum EModelUpdateKind : uint32_t {
    MODEL_UPDATE_REFRESH = 0,
    MODEL_UPDATE_REBOOT = 1,
    MODEL_UPDATE_FACTORY_RESET = 2,
    MODEL_UPDATE_FORCE_INIT = 3,
    MODEL_UPDATE_SET_MANUFACTURER = 4,
    MODEL_UPDATE_SET_SWITCH_MODE = 5,
    MODEL_UPDATE_SET_BIT_DEPTH = 6,
    MODEL_UPDATE_SET_LATENCY = 7,
    MODEL_UPDATE_SET_FS = 8,
    MODEL_UPDATE_SET_PREFERRED_MASTER = 9,
    MODEL_UPDATE_GET_BIT_DEPTH = 10,
    MODEL_UPDATE_GET_LATENCY = 11,
    MODEL_UPDATE_GET_FS = 12,
    MODEL_UPDATE_GET_SWITCH_MODE = 13,
    MODEL_UPDATE_PATCH_CONTROL = 14,
    MODEL_UPDATE_GET_IP_ADDRESS = 15,
    MODEL_UPDATE_SET_EXT_WORD_CLOCK = 16,
    MODEL_UPDATE_GET_LOCK_STATUS = 17,
    MODEL_UPDATE_GET_AES67 = 18,
    MODEL_UPDATE_SET_AES67 = 19,
    MODEL_UPDATE_PATCH_START = 20,
    MODEL_UPDATE_SET_PATCH = 21,
    MODEL_UPDATE_GET_PATCH = 22,
    MODEL_UPDATE_GET_PATCH_MULTI = 23,
    MODEL_UPDATE_SET_CH_LABEL = 24,
    MODEL_UPDATE_GET_CH_LABEL_MULTI = 25,
    MODEL_UPDATE_REGISTER_CH_INFO = 26,
    MODEL_UPDATE_GET_AUDIO_CONNECT = 27,
    MODEL_UPDATE_SET_GPIO_OUT = 28,
    MODEL_UPDATE_GET_GPIO_STATUS = 29,
    MODEL_UPDATE_GET_DEVICE_INFO = 30,
    MODEL_UPDATE_SET_MONITOR = 31,
    MODEL_UPDATE_GET_MANUFACTURER = 32,
    MODEL_UPDATE_GET_CAPABILITY = 33,
    MODEL_UPDATE_GET_DUP_MACHINE_ID = 34,
    MODEL_UPDATE_IDENTIFY = 35,
    MODEL_UPDATE_DIAG = 36,
    MODEL_UPDATE_FIRMWARE_SEGMENT = 37,
    MODEL_UPDATE_FIRMWARE_CANCEL = 38,
    MODEL_UPDATE_FIRMWARE_FINISH = 39,
    MODEL_UPDATE_PHY_DOWN = 40,
    MODEL_UPDATE_KIND_NUM = 41
};

// The largest channel-label read one request asks for: the module's
// multi-label record holds 32 entries.
constexpr uint16_t kMaxChLabelsPerRequest = 32;

struct T_MODEL_UPDATE_MACHINE {
    uint16_t machine;
};
struct T_MODEL_UPDATE_MACHINE_VALUE {  // kinds 5, 6, 7, 9, 16, 31, 38, 39
    uint16_t machine;
    uint8_t value;
};
struct T_MODEL_UPDATE_FS {  // kind 8
    uint16_t machine;
    uint8_t fs;
    uint8_t pull;
};
struct T_MODEL_UPDATE_PATCH_CONTROL {  // kind 14
    uint8_t ignored;
    uint8_t off;
};
struct T_MODEL_UPDATE_AES67 {  // kind 19
    uint16_t machine;
    uint32_t on;
};
struct T_MODEL_UPDATE_SET_PATCH {  // kind 21
    uint16_t txMachine;
    uint16_t txChannel;
    uint16_t rxMachine;
    uint16_t rxChannel;
};
struct T_MODEL_UPDATE_MACHINE_2x16 {  // kinds 22 (one value), 23, 26, 36
    uint16_t machine;
    uint16_t first;
    uint16_t second;
};
struct T_MODEL_UPDATE_CH_LABEL {  // kind 24
    uint16_t machine;
    uint16_t channel;
    uint8_t kind;
    uint8_t label[32];
};
struct T_MODEL_UPDATE_CH_LABEL_MULTI {  // kind 25
    uint16_t machine;
    uint16_t first;
    uint16_t count;
    uint8_t kind;
};
struct T_MODEL_UPDATE_AUDIO_CONNECT {  // kind 27
    uint16_t machine;
    uint16_t channel;
    uint8_t value;
};
struct T_MODEL_UPDATE_GPIO_OUT {  // kind 28
    uint16_t machine;
    uint32_t mask;
    uint32_t values;
};
struct T_MODEL_UPDATE_FIRMWARE {  // kind 37
    uint16_t machine;
    uint8_t mode;
    const uint8_t* data;
    uint32_t imageSize;
    uint8_t more;
    uint8_t index;
    uint32_t length;
};
struct T_MODEL_UPDATE_PORT {  // kind 40
    uint8_t port;
};

struct T_MODEL_UPDATE_INFO {
    uint32_t kind;
    union {
        uint8_t raw[40];
        T_MODEL_UPDATE_MACHINE machine;
        T_MODEL_UPDATE_MACHINE_VALUE value;
        T_MODEL_UPDATE_FS fs;
        T_MODEL_UPDATE_PATCH_CONTROL patchControl;
        T_MODEL_UPDATE_AES67 aes67;
        T_MODEL_UPDATE_SET_PATCH setPatch;
        T_MODEL_UPDATE_MACHINE_2x16 machine16;
        T_MODEL_UPDATE_CH_LABEL chLabel;
        T_MODEL_UPDATE_CH_LABEL_MULTI chLabelMulti;
        T_MODEL_UPDATE_AUDIO_CONNECT audioConnect;
        T_MODEL_UPDATE_GPIO_OUT gpioOut;
        T_MODEL_UPDATE_FIRMWARE firmware;
        T_MODEL_UPDATE_PORT port;
    } param;
};
static_assert(sizeof(T_MODEL_UPDATE_INFO) == 48, "kind, then a 40-byte payload");
static_assert(sizeof(T_MODEL_UPDATE_FIRMWARE) <= 40, "firmware segment fits the payload");

// Queues one request for the control task and wakes it (event 0x200000 on
// the control service). 0; 0x80000000 for a null record or without the slot
// service (whose thread id owns the slots); 0x80000008 when the ring is full
// (logged, nothing queued). Producer: the thread that runs the model.
uint32_t QueueModelUpdateMessage(const T_MODEL_UPDATE_INFO* info);
// Queues count requests in order, all or none: 0x80000008 (logged) when the
// ring has room for fewer, and then nothing is queued. One wake per request.
[[nodiscard]] uint32_t QueueModelUpdateMessages(const T_MODEL_UPDATE_INFO* infos, uint32_t count);
// Takes the oldest request. 0; 0x80000000 when none is pending, for a null
// pointer or without the slot service. Consumer: the control task.
uint32_t GetModelUpdateMsgInfo(T_MODEL_UPDATE_INFO* info);

constexpr uint32_t kModelUpdateRingSize = 512;
constexpr uint32_t kBcaEventModelUpdate = 0x200000;

}  // namespace DANTE_CTRL

#endif  // TAVRINDANTE_MODELUPDATEINFO_H
