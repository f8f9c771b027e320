// The processor load from the summary line of "/proc/stat", one sample at
// a time: the share of non-idle time between two samples, in percent.
#ifndef TAVRINGUI_MAIN_CPULOAD_H
#define TAVRINGUI_MAIN_CPULOAD_H

#include <QByteArray>
#include <QList>
#include <QString>

namespace TAVRIN {

class CPULoad {
public:
    explicit CPULoad(const QString& statPath = QStringLiteral("/proc/stat"));

    unsigned int init();
    unsigned int updateLoad();
    int getLoad() const { return m_Load; }
    QList<QByteArray> readProcStatList() const;

    // The load between two samples in percent (0 to 100), or -1 when they
    // measure no time: an empty sample, or a total that did not grow (two
    // reads within one tick, a counter that wrapped).
    static int computeLoad(const QList<QByteArray>& older, const QList<QByteArray>& newer);

private:
    QString m_Path;
    QList<QByteArray> m_Previous;
    int m_Load;
};

}  // namespace TAVRIN

#endif
