#include "BcaModuleSim.h"

#include "bca/bca_frame.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace bcatest {

namespace {

bool writeAll(int fd, const uint8_t* data, size_t size)
{
    size_t done = 0;
    while (done < size) {
        // The host may close its end while an answer is on its way.
        const ssize_t n = ::send(fd, data + done, size - done, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

BcaModuleSim::BcaModuleSim(int fd) : m_Fd(fd)
{
    if (::pipe2(m_StopPipe, O_CLOEXEC) != 0) {
        m_StopPipe[0] = m_StopPipe[1] = -1;
    }
    m_Thread = std::thread([this] { run(); });
}

BcaModuleSim::~BcaModuleSim()
{
    const char stop = 1;
    (void)!::write(m_StopPipe[1], &stop, 1);
    m_Thread.join();
    ::close(m_StopPipe[0]);
    ::close(m_StopPipe[1]);
    ::close(m_Fd);
}

void BcaModuleSim::setStatus(uint8_t command, uint8_t status)
{
    std::lock_guard<std::mutex> hold(m_Lock);
    m_Status[command] = status;
}

void BcaModuleSim::setAnswerPayload(uint8_t command, std::vector<uint8_t> payload)
{
    std::lock_guard<std::mutex> hold(m_Lock);
    m_Payload[command] = std::move(payload);
}

void BcaModuleSim::setAnswering(bool on)
{
    std::lock_guard<std::mutex> hold(m_Lock);
    m_Answering = on;
}

void BcaModuleSim::setResponder(Responder responder)
{
    std::lock_guard<std::mutex> hold(m_Lock);
    m_Responder = std::move(responder);
}

std::vector<SimBlock> BcaModuleSim::blocks()
{
    std::lock_guard<std::mutex> hold(m_Lock);
    return m_Blocks;
}

std::vector<uint8_t> BcaModuleSim::image()
{
    std::lock_guard<std::mutex> hold(m_Lock);
    return m_Image;
}

void BcaModuleSim::setBlockAnswers(BlockAnswers mode)
{
    std::lock_guard<std::mutex> hold(m_Lock);
    m_BlockAnswers = mode;
}

void BcaModuleSim::failBlock(unsigned int nth, uint8_t status)
{
    std::lock_guard<std::mutex> hold(m_Lock);
    m_FailBlock[nth] = status;
}

void BcaModuleSim::setFinishNotice(bool on)
{
    std::lock_guard<std::mutex> hold(m_Lock);
    m_FinishNotice = on;
}

void BcaModuleSim::clearUpdate()
{
    std::lock_guard<std::mutex> hold(m_Lock);
    m_Blocks.clear();
    m_Image.clear();
    m_FailBlock.clear();
}

std::vector<SimFrame> BcaModuleSim::received()
{
    std::lock_guard<std::mutex> hold(m_Lock);
    return m_Received;
}

unsigned int BcaModuleSim::badFrames()
{
    std::lock_guard<std::mutex> hold(m_Lock);
    return m_BadFrames;
}

std::vector<uint8_t> BcaModuleSim::wire(const SimFrame& frame, Fault fault)
{
    std::vector<uint8_t> payload = frame.payload;
    if (fault == Fault::Oversize) {
        payload.assign(BCA_FRAME_MAX, 0x11);
    }
    if (payload.size() + BCA_FRAME_MIN > BCA_FRAME_MAX) {
        // Larger than any frame: written out by hand, unescaped.
        std::vector<uint8_t> out{BCA_FRAME_START, frame.category, frame.command, 1, frame.index, frame.status, 0,
                                 static_cast<uint8_t>(payload.size() >> 8), static_cast<uint8_t>(payload.size())};
        out.insert(out.end(), payload.begin(), payload.end());
        out.push_back(0);
        out.push_back(BCA_FRAME_END);
        return out;
    }
    bca_uart_data_t f{};
    (void)bca_parseBuildUARTData(&f, frame.category, frame.command, frame.index, frame.status, 0, payload.data(),
                                 static_cast<uint16_t>(payload.size()));
    if (fault == Fault::WrongLength) {
        f.bytes[8] = static_cast<uint8_t>(f.bytes[8] + 1);
        f.bytes[f.length - 2] = static_cast<uint8_t>(f.bytes[f.length - 2] + 1);
    }
    (void)bca_parseAddEscapeUARTData(&f);
    std::vector<uint8_t> out(f.bytes, f.bytes + f.length);
    switch (fault) {
    case Fault::BadChecksum:
        out[out.size() - 2] = static_cast<uint8_t>(out[out.size() - 2] ^ 0x01);
        if (out[out.size() - 2] >= BCA_FRAME_ESCAPE) {  // keep it a plain byte
            out[out.size() - 2] = 0x10;
        }
        break;
    case Fault::BadEscape:
        out.insert(out.begin() + BCA_FRAME_PAYLOAD, {BCA_FRAME_ESCAPE, 0x41});
        break;
    case Fault::BareEnd:
        out.insert(out.begin() + BCA_FRAME_PAYLOAD, BCA_FRAME_END);
        break;
    case Fault::StartInside:
        out.insert(out.begin() + BCA_FRAME_PAYLOAD, BCA_FRAME_START);
        break;
    case Fault::Truncated:
        out.resize(out.size() / 2);
        break;
    default:
        break;
    }
    return out;
}

void BcaModuleSim::send(const SimFrame& frame, Fault fault) { sendRaw(wire(frame, fault)); }

void BcaModuleSim::sendRaw(const std::vector<uint8_t>& bytes)
{
    std::lock_guard<std::mutex> hold(m_WriteLock);
    (void)writeAll(m_Fd, bytes.data(), bytes.size());
}

void BcaModuleSim::onFrame(const std::vector<uint8_t>& raw)
{
    bca_uart_data_t f{};
    if (raw.size() > BCA_FRAME_MAX) {
        std::lock_guard<std::mutex> hold(m_Lock);
        ++m_BadFrames;
        return;
    }
    f.length = static_cast<uint16_t>(raw.size());
    f.escaped = 1;
    std::memcpy(f.bytes, raw.data(), raw.size());
    if (bca_parseCheckUARTData(&f) != BCA_OK) {
        std::lock_guard<std::mutex> hold(m_Lock);
        ++m_BadFrames;
        return;
    }
    SimFrame in;
    in.category = f.bytes[1];
    in.command = f.bytes[2];
    in.index = f.bytes[4];
    in.status = f.bytes[5];
    in.payload.assign(f.bytes + BCA_FRAME_PAYLOAD, f.bytes + f.length - 2);
    SimFrame answer;
    bool answering;
    int copies = 1;
    bool finished = false;
    bool isBlock = false;
    Responder responder;
    {
        std::lock_guard<std::mutex> hold(m_Lock);
        m_Received.push_back(in);
        answering = m_Answering && (in.category == 1 || in.category == 2);
        if (in.category == 1 && in.command == 0x83 && in.payload.size() >= 6) {
            // A firmware block: machine, number, length, the bytes.
            const unsigned int nth = static_cast<unsigned int>(m_Blocks.size());
            SimBlock block;
            block.number = static_cast<uint16_t>((in.payload[2] << 8) | in.payload[3]);
            block.length = static_cast<uint16_t>((in.payload[4] << 8) | in.payload[5]);
            m_Blocks.push_back(block);
            const auto refused = m_FailBlock.find(nth);
            if (refused == m_FailBlock.end()) {
                m_Image.insert(m_Image.end(), in.payload.begin() + 6, in.payload.end());
            }
            answering = answering && m_BlockAnswers != BlockAnswers::Silent;
            copies = m_BlockAnswers == BlockAnswers::Twice ? 2 : 1;
            answer.category = 0x81;
            answer.command = 0x83;
            answer.index = static_cast<uint8_t>(m_BlockAnswers == BlockAnswers::StaleIndex ? in.index - 1 : in.index);
            answer.status = refused == m_FailBlock.end() ? 0 : refused->second;
            answer.payload.assign(in.payload.begin(), in.payload.begin() + 6);
            finished = m_FinishNotice && (block.number & 0x8000) != 0 && refused == m_FailBlock.end();
            isBlock = true;
        } else if (in.category == 1 && in.command == 0x80) {
            answer.payload = in.payload;  // the start is answered with its own fields
        }
        if (answering && !isBlock) {
            answer.category = static_cast<uint8_t>(in.category | 0x80);
            answer.command = in.command;
            answer.index = in.index;
            const auto status = m_Status.find(in.command);
            answer.status = status == m_Status.end() ? 0 : status->second;
            const auto payload = m_Payload.find(in.command);
            if (payload != m_Payload.end()) {
                answer.payload = payload->second;
            } else if (answer.payload.empty()) {
                answer.payload = {0, 0};  // machine 0
            }
            responder = m_Responder;
        }
    }
    std::vector<SimFrame> after;
    if (answering && responder) {
        (void)responder(in, answer, after);
    }
    if (answering) {
        for (int i = 0; i < copies; ++i) {
            send(answer);
        }
    }
    for (const SimFrame& frame : after) {
        send(frame);
    }
    if (finished) {
        SimFrame notice;
        notice.category = 3;
        notice.command = 0x82;
        notice.payload = {0, 0, 240};
        send(notice);
    }
}

void BcaModuleSim::run()
{
    std::vector<uint8_t> frame;
    bool inFrame = false;
    bool escape = false;
    uint8_t buffer[1024];
    for (;;) {
        pollfd waits[2] = {{m_Fd, POLLIN, 0}, {m_StopPipe[0], POLLIN, 0}};
        if (::poll(waits, 2, -1) < 0) {
            if (errno == EINTR) {
                continue;
            }
            return;
        }
        if (waits[1].revents != 0) {
            return;
        }
        const ssize_t n = ::read(m_Fd, buffer, sizeof(buffer));
        if (n <= 0) {
            if (n < 0 && errno == EINTR) {
                continue;
            }
            // The host end is gone: wait for the stop only.
            pollfd onlyStop{m_StopPipe[0], POLLIN, 0};
            while (::poll(&onlyStop, 1, -1) < 0 && errno == EINTR) {
            }
            return;
        }
        for (ssize_t i = 0; i < n; ++i) {
            const uint8_t b = buffer[i];
            if (escape) {
                frame.push_back(b);
                escape = false;
                continue;
            }
            if (b == BCA_FRAME_START) {
                if (inFrame && !frame.empty()) {
                    onFrame(frame);
                }
                frame.assign(1, b);
                inFrame = true;
                continue;
            }
            if (!inFrame) {
                continue;
            }
            frame.push_back(b);
            if (b == BCA_FRAME_ESCAPE) {
                escape = true;
            } else if (b == BCA_FRAME_END) {
                onFrame(frame);
                frame.clear();
                inFrame = false;
            }
        }
    }
}

}  // namespace bcatest
