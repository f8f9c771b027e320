// Points the process's home and its data and configuration folders at a
// folder of the test's own, so that settings and user data never touch the
// real ones.
#ifndef ZQTEST_PRIVATEHOME_H
#define ZQTEST_PRIVATEHOME_H

#include <QByteArray>
#include <QDir>
#include <QString>

#include <cstdlib>

namespace zqtest {

inline void usePrivateHome(const QString& folder)
{
    const QByteArray home = folder.toUtf8();
    setenv("HOME", home.constData(), 1);
    setenv("XDG_DATA_HOME", (home + "/data").constData(), 1);
    setenv("XDG_CONFIG_HOME", (home + "/config").constData(), 1);
    (void)QDir().mkpath(folder + "/Documents");
}

}  // namespace zqtest

#endif
