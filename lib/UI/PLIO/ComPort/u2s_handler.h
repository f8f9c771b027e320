// Frames of the USB link to the panel converter: "U2S", a command byte, a
// big-endian length (payload + 1) and a checksum that makes the payload
// bytes add up to 0. Command 0 talks to the converter, 3 carries panel data.
#ifndef UI_PLIO_COMPORT_U2S_HANDLER_H
#define UI_PLIO_COMPORT_U2S_HANDLER_H

struct u2s_control_setting_t {
    unsigned char key[4];
    unsigned char port;
    unsigned char setting[3];
};

class u2s_handler {
public:
    typedef unsigned int (*RxMessageFunc)(unsigned char& command, unsigned char* payload, unsigned short& length);
    static const unsigned int kPorts = 3;

    u2s_handler();
    virtual ~u2s_handler();

    // Hooks towards a byte channel; nothing in this system wires one.
    virtual unsigned int txComPort(unsigned char* data, unsigned short length);
    virtual unsigned int rxComPort(unsigned char* data, unsigned short* length);
    virtual unsigned int outBufAvailChar(unsigned int* count);
    virtual unsigned int getPacket(unsigned char* data, unsigned short* length);

    static unsigned char calcCheckSum(unsigned char* data, unsigned long length);
    unsigned int txMessage(unsigned char command, unsigned char* payload, unsigned short length);
    unsigned int setRxMessagefunc(RxMessageFunc fn);

    static unsigned int stringComp(unsigned char* a, unsigned char* b, unsigned char n);
    u2s_control_setting_t* getPortInfo(unsigned char port);
    unsigned int getPortInformation(unsigned char port, unsigned char* out, unsigned short capacity,
                                    unsigned long* length);
    unsigned int getPortAllInformation(unsigned char* out, unsigned short capacity, unsigned long* length);
    unsigned int setPortInformation(unsigned char* record, unsigned short length);
    unsigned int setPortIndiv(unsigned char* key, unsigned char port, unsigned char b5, unsigned char b6,
                              unsigned char b7);
    unsigned int getPortIndiv(u2s_control_setting_t* record, unsigned char port);
    unsigned int setPortAll(u2s_control_setting_t* records, unsigned char count);
    unsigned int getPortAll(u2s_control_setting_t* records, unsigned char count);
    unsigned int portReset(unsigned char port);

protected:
    u2s_control_setting_t m_Settings[kPorts];
    RxMessageFunc m_RxMessageFunc;
};

namespace COMM {

class u2s_ComHandler : public u2s_handler {
public:
    static const unsigned short kHeadSize = 6;
    static const unsigned short kOverhead = 7;

    unsigned int txComPort(unsigned char* data, unsigned short length) override;
    unsigned int rxComPort(unsigned char* data, unsigned short* length) override;
    unsigned int outBufAvailChar(unsigned int* count) override;
    unsigned int getPacket(unsigned char* data, unsigned short* length) override;

    unsigned int exchangePacketToU2S(unsigned char* payload, unsigned short length, unsigned char* out,
                                     unsigned short capacity, unsigned short* frameLength, unsigned char command);
    // Reads the frames lying back to back in `in`; the payloads are
    // concatenated and the length is 0 when any checksum is bad.
    unsigned int exchangePacketToRaw(unsigned char* in, unsigned short length, unsigned char* out,
                                     unsigned short capacity, unsigned short* payloadLength, unsigned char* command);
};

}  // namespace COMM

#endif
