// The diagnosis log: the newest 4096 characters the diagnosis console
// printed or was asked, for any thread to read and for a file on request.
#ifndef TAVRINCORE_DIAGLOGGER_H
#define TAVRINCORE_DIAGLOGGER_H

#include <deque>
#include <mutex>

namespace DiagFramework {

class DiagLogger {
public:
    static const unsigned int kCapacity = 4096;

    static DiagLogger& getInstance();

    // The log's lock exists from initialize to finalize; without it an
    // operation raises a soft assertion and goes on.
    unsigned int initialize();
    unsigned int finalize();
    unsigned int add(const char* text);
    // Characters held plus 1.
    unsigned int getLogSize();
    // The newest characters that fit, oldest first, and a terminator; the
    // characters copied plus 1 (0 without a buffer).
    unsigned int getAll(char* buffer, unsigned int size);
    unsigned int clear();
    // Writes all characters held, oldest first; the log stays as it is.
    unsigned int exportToFile(const char* path);

private:
    DiagLogger();
    void checkReady() const;

    // Any thread adds and reads, also one without a task of the thread
    // system: a plain mutex.
    std::mutex m_lock;
    bool m_ready;
    std::deque<char> m_text;
};

}  // namespace DiagFramework

#endif
