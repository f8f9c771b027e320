#include "TavrinGUI/Main/CPULoad.h"

#include <QFile>

#include <cstdint>

namespace TAVRIN {

namespace {

// The fields of the summary line: "cpu", an empty field (two spaces), then
// user, nice, system, idle and iowait.
const int kFirstTime = 2;
const int kIdle = 5;
const int kEndTime = 7;

// Counters grow past 32 bits on long-running machines.
uint64_t counter(const QList<QByteArray>& fields, int index)
{
    if (index >= fields.size()) {
        return 0;
    }
    bool ok = false;
    const qulonglong value = fields[index].toULongLong(&ok);
    return ok ? value : 0;
}

}  // namespace

CPULoad::CPULoad(const QString& statPath) : m_Path(statPath), m_Load(0) {}

unsigned int CPULoad::init()
{
    m_Load = -1;
    return 0;
}

QList<QByteArray> CPULoad::readProcStatList() const
{
    QFile file(m_Path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return QList<QByteArray>();
    }
    QByteArray line = file.readLine();
    if (line.endsWith('\n')) {
        line.chop(1);
    }
    return line.split(' ');
}

int CPULoad::computeLoad(const QList<QByteArray>& older, const QList<QByteArray>& newer)
{
    if (older.isEmpty() || newer.size() <= kIdle) {
        return -1;
    }
    int64_t total = 0;
    for (int i = kFirstTime; i < kEndTime && i < newer.size(); ++i) {
        total += int64_t(counter(newer, i) - counter(older, i));
    }
    if (total <= 0) {
        return -1;
    }
    const int64_t idle = int64_t(counter(newer, kIdle) - counter(older, kIdle));
    const double load = 100.0 - 100.0 * double(idle) / double(total);
    const int truncated = int(load);
    return truncated < 0 ? 0 : (truncated > 100 ? 100 : truncated);
}

unsigned int CPULoad::updateLoad()
{
    const QList<QByteArray> sample = readProcStatList();
    const int load = computeLoad(m_Previous, sample);
    // A sample that measures no time leaves the last load as it was, unless
    // there is nothing to compare with.
    if (load >= 0 || m_Previous.isEmpty() || sample.isEmpty()) {
        m_Load = load;
    }
    m_Previous = sample;
    return 0;
}

}  // namespace TAVRIN
