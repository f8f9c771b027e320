// The debug console's terminal: an output pane for what the console prints
// and an input line whose text goes to the console as typed bytes.
#ifndef TAVRINGUI_TAVRINDEBUGCONSOLEWINDOW_H
#define TAVRINGUI_TAVRINDEBUGCONSOLEWINDOW_H

#include <QByteArray>
#include <QMainWindow>

class QLineEdit;
class QTextCodec;
class QTextEdit;

namespace TAVRIN {

class TavrinDebugConsoleWindow : public QMainWindow {
    Q_OBJECT
public:
    // Command files are fed in pieces of this many bytes.
    static const int kFilePiece = 200;

    explicit TavrinDebugConsoleWindow(QWidget* parent);

    QTextEdit* outputPane() const { return m_output; }
    QLineEdit* inputLine() const { return m_input; }

signals:
    void keyInput(QByteArray outputData);

public slots:
    void newFile();
    void openFile(QString path);
    void openFile() { openFile(QString()); }
    // At the end of the pane, or before its last line, which the console
    // has begun (its prompt).
    void output(QByteArray outputData, bool beforeOpenLine = false);
    void editted();
    // Exit: closes the application's main window, which asks about saving
    // and shuts down in order; never quits on the spot.
    void exitApplication();

private:
    QTextCodec* m_codec;
    QTextEdit* m_output;
    QLineEdit* m_input;
};

}  // namespace TAVRIN

#endif
