// Moving average of analyser meter frames: a ring of frames and their sum.
#ifndef METERPOOL_RTAMETER_H
#define METERPOOL_RTAMETER_H

namespace METERPOOL {

class RTAMeter {
public:
    // One frame of meter values, widened so frames can be summed.
    class RTAData {
    public:
        RTAData();
        RTAData(const RTAData& other);
        RTAData& operator=(const RTAData& other);
        ~RTAData();

        unsigned int initialize(unsigned int size);
        void reset();
        void clear();
        unsigned int dataSize() const { return m_size; }
        // Reading past the last index gives 0: with a size of 3, getData(3) is 0.
        int getData(unsigned int index) const;
        unsigned int setData(unsigned int index, float linear);
        unsigned int setData(const float* linears, unsigned int count);
        // The two sizes may differ: adding a frame of 2 values to one of 3 changes indexes 0 and 1
        // and keeps the size at 3.
        RTAData& operator+=(const RTAData& other);
        RTAData& operator-=(const RTAData& other);

    private:
        int* m_data;
        unsigned int m_size;
    };

    RTAMeter();
    virtual ~RTAMeter();

    unsigned int initialize(unsigned int meterNum, unsigned int frameNum);
    unsigned int start();
    unsigned int stop();
    bool isRunning() const { return m_running; }
    unsigned int setLinearData(const float* linears, unsigned int count);
    unsigned char getMeterValue(unsigned int index) const;
    // The count comes from the sum frame, so there is no second field to keep in step with it.
    unsigned int meterNum() const { return m_sum.dataSize(); }

    // m_frames is a raw pointer, so a memberwise copy would leave two meters sharing one ring.
    RTAMeter(const RTAMeter&) = delete;
    RTAMeter& operator=(const RTAMeter&) = delete;

private:
    RTAData* m_frames;
    RTAData m_sum;
    unsigned int m_frameNum;
    unsigned int m_read;
    unsigned int m_write;
    bool m_empty;
    bool m_running;
};

}  // namespace METERPOOL

#endif  // METERPOOL_RTAMETER_H
