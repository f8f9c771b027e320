// A rack that speaks SCP by script over a plain socket: it answers the
// console's negotiation and reads as a real rack would, then sends what the
// test hands it, over-long lines included.
#ifndef TAVRINAUDIOUNITREMOTE_CORE_SCP_TESTS_SCRIPTEDRACK_H
#define TAVRINAUDIOUNITREMOTE_CORE_SCP_TESTS_SCRIPTEDRACK_H

#include "RackStandIn.h"

#include <fcntl.h>
#include <poll.h>

#include <deque>
#include <map>

namespace racktest {

class ScriptedRack {
public:
    // Answers read as in the table, except the lines given here, answered
    // with the text given (whole lines, over-long ones included).
    explicit ScriptedRack(unsigned int firstAddress, const std::string& unitId = "J004",
                          std::map<std::string, std::string> answers = {})
        : m_unitId(unitId), m_answers(std::move(answers))
    {
        listenFd = socket(AF_INET, SOCK_STREAM, 0);
        const int on = 1;
        (void)setsockopt(listenFd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof(on));
        // An address found free may be taken by another test program
        // before this rack binds it: the next one is tried.
        unsigned int next = firstAddress;
        for (unsigned int attempt = 0; attempt < 20 && !listening; ++attempt) {
            address = freeRackAddress(next);
            if (address.empty()) {
                break;
            }
            sockaddr_in sa{};
            sa.sin_family = AF_INET;
            sa.sin_port = htons(49280);
            (void)inet_pton(AF_INET, address.c_str(), &sa.sin_addr);
            listening = bind(listenFd, reinterpret_cast<sockaddr*>(&sa), sizeof(sa)) == 0;
            next = rackAddressIndex(address) + 1;
        }
        listening = listening && ::listen(listenFd, 2) == 0;
        thread = std::thread([this] { run(); });
    }
    ~ScriptedRack()
    {
        stopping.store(true);
        thread.join();
        if (peer >= 0) close(peer);
        close(listenFd);
    }
    ScriptedRack(const ScriptedRack&) = delete;
    ScriptedRack& operator=(const ScriptedRack&) = delete;

    void say(const std::string& line)
    {
        std::lock_guard<std::mutex> lock(mutex);
        outgoing.push_back(line);
    }
    bool associated() const { return gets.load() >= 40; }
    int sessions() const { return accepted.load(); }

    std::string address;
    bool listening = false;

private:
    // The answer to one line of the console.
    std::string answer(const std::string& line) const
    {
        const auto given = m_answers.find(line);
        if (given != m_answers.end()) return given->second;
        char a[64] = {}, b[64] = {};
        unsigned int x = 0, y = 0;
        if (std::sscanf(line.c_str(), "devinfo %63s", a) == 1) {
            const std::string tag = a;
            const std::string value = tag == "deviceid" ? m_unitId : tag == "version" ? "3.10.c" : tag == "inputport" ? "32" : "1.0";
            return "OK devinfo " + tag + " \"" + value + "\"\n";
        }
        if (std::sscanf(line.c_str(), "devstatus %63s", a) == 1) return "OK devstatus " + std::string(a) + " \"normal\"\n";
        if (std::sscanf(line.c_str(), "scpmode %63s %63s", a, b) == 2)
            return "OK scpmode " + std::string(a) + " " + std::string(b) + "\n";
        if (std::sscanf(line.c_str(), "get %63s %u %u", a, &x, &y) == 3)
            return "OK get " + std::string(a) + " " + std::to_string(x) + " " + std::to_string(y) + " 1\n";
        if (std::sscanf(line.c_str(), "set %63s %u %u %63s", a, &x, &y, b) == 4)
            return "OK set " + std::string(a) + " " + std::to_string(x) + " " + std::to_string(y) + " " + b + "\n";
        return "";
    }
    void run()
    {
        std::string input;
        while (!stopping.load()) {
            if (peer < 0 && listening) {
                pollfd p{listenFd, POLLIN, 0};
                if (poll(&p, 1, 5) > 0) {
                    peer = accept(listenFd, nullptr, nullptr);
                    if (peer >= 0) {
                        (void)fcntl(peer, F_SETFL, fcntl(peer, F_GETFL) | O_NONBLOCK);
                        ++accepted;
                    }
                }
                continue;
            }
            char buffer[2048];
            const ssize_t n = peer >= 0 ? recv(peer, buffer, sizeof(buffer), 0) : -1;
            if (n > 0) input.append(buffer, static_cast<size_t>(n));
            for (size_t end = input.find('\n'); end != std::string::npos; end = input.find('\n')) {
                const std::string line = input.substr(0, end);
                input.erase(0, end + 1);
                if (line.compare(0, 4, "get ") == 0) ++gets;
                send(answer(line));
            }
            std::deque<std::string> lines;
            {
                std::lock_guard<std::mutex> lock(mutex);
                lines.swap(outgoing);
            }
            for (const std::string& l : lines) send(l);
            // Heartbeat: an unchanged sync status.
            if (++ticks % 500 == 0 && associated()) send("NOTIFY set IO:Current/Dev/SyncStatus 0 0 2\n");
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    void send(const std::string& bytes)
    {
        size_t done = 0;
        while (peer >= 0 && done < bytes.size() && !stopping.load()) {
            const ssize_t n = ::send(peer, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
            if (n > 0)
                done += static_cast<size_t>(n);
            else
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    const std::string m_unitId;
    const std::map<std::string, std::string> m_answers;
    std::atomic<int> accepted{0};
    int listenFd = -1;
    int peer = -1;
    unsigned int ticks = 0;
    std::atomic<int> gets{0};
    std::atomic<bool> stopping{false};
    std::mutex mutex;
    std::deque<std::string> outgoing;
    std::thread thread;
};

}  // namespace racktest

#endif  // TAVRINAUDIOUNITREMOTE_CORE_SCP_TESTS_SCRIPTEDRACK_H
