// Values a test changes in a tree that outlives it (one console for the
// whole program), kept as the test found them and written back when it
// ends, last kept first.
#ifndef ZQTEST_KEPTVALUES_H
#define ZQTEST_KEPTVALUES_H

#include <functional>
#include <utility>
#include <vector>

namespace zqtest {

template <class Address, class Value>
class KeptValues {
public:
    using Getter = std::function<Value(const Address&)>;
    // Returns 0 when written.
    using Setter = std::function<unsigned int(const Address&, const Value&)>;

    KeptValues(Getter get, Setter set) : m_get(std::move(get)), m_set(std::move(set)) {}

    // Keeps the value the address has now, once: a later keep of the same
    // address changes nothing.
    void keep(const Address& address)
    {
        for (const auto& found : m_found) {
            if (found.first == address) {
                return;
            }
        }
        m_found.emplace_back(address, m_get(address));
    }

    // Writes back every kept value that changed; the addresses refused, in
    // that order.
    std::vector<Address> restore()
    {
        std::vector<Address> refused;
        for (auto it = m_found.rbegin(); it != m_found.rend(); ++it) {
            if (m_get(it->first) == it->second) {
                continue;
            }
            if (m_set(it->first, it->second) != 0) {
                refused.push_back(it->first);
            }
        }
        m_found.clear();
        return refused;
    }

private:
    Getter m_get;
    Setter m_set;
    std::vector<std::pair<Address, Value>> m_found;
};

} // namespace zqtest

#endif
