// The editor's QApplication: the project file named on the command line or
// by the desktop, and the start check on it.
#ifndef APP_EDITOR_TAVRINAPPLICATION_H
#define APP_EDITOR_TAVRINAPPLICATION_H

#include <QApplication>
#include <QString>

namespace TAVRIN {

class TavrinApplication : public QApplication {
    Q_OBJECT
public:
    TavrinApplication(int& argc, char** argv);

    bool parseArguments(int argc, char** argv);
    bool isEnableExecute();
    bool event(QEvent* event) override;
    QString getProjectFilePath() const { return m_ProjectFilePath; }

    // The rules of the start check on one path, without asking anyone.
    static bool isAcceptableProjectFile(const QString& path);

signals:
    void fileOpen(QString projectFilePath);

private:
    QString m_ProjectFilePath;
};

} // namespace TAVRIN

#endif
