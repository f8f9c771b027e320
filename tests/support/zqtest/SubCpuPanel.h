// A panel of several simulated sub-CPU boards behind one pseudo-terminal:
// each board answers the packets of its own address, and a board can be
// taken off the line (it then answers nothing, as an unplugged board).
#ifndef ZQTEST_SUBCPUPANEL_H
#define ZQTEST_SUBCPUPANEL_H

#include "zqtest/SubCpuBoard.h"
#include "zqtest/SubCpuSimulator.h"

#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <vector>

namespace zqtest {

class SubCpuPanel {
public:
    SubCpuPanel(SubCpuSimulator& sim, const std::vector<unsigned char>& addresses) : m_Sim(sim)
    {
        for (unsigned char address : addresses) {
            m_Boards[address].reset(new SubCpuBoard(sim, address, SubCpuBoard::Detached()));
        }
        m_Sim.setResponder([this](const SubCpuSimulator::Packet& p) { return answer(p); });
    }
    ~SubCpuPanel() { m_Sim.setResponder(nullptr); }
    SubCpuPanel(const SubCpuPanel&) = delete;
    SubCpuPanel& operator=(const SubCpuPanel&) = delete;

    SubCpuBoard& board(unsigned char address) { return *m_Boards.at(address); }
    void setPresent(unsigned char address, bool present)
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        if (present) {
            m_Absent.erase(address);
        } else {
            m_Absent.insert(address);
        }
    }

private:
    std::vector<SubCpuBoard::Bytes> answer(const SubCpuSimulator::Packet& p)
    {
        {
            std::lock_guard<std::mutex> lock(m_Mutex);
            if (m_Absent.count(p.address) != 0) {
                return {};
            }
        }
        auto it = m_Boards.find(p.address);
        return it == m_Boards.end() ? std::vector<SubCpuBoard::Bytes>() : it->second->respond(p);
    }

    SubCpuSimulator& m_Sim;
    std::map<unsigned char, std::unique_ptr<SubCpuBoard>> m_Boards;
    std::mutex m_Mutex;
    std::set<unsigned char> m_Absent;
};

}  // namespace zqtest

#endif
