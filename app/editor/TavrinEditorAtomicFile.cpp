/*
 * Replaces a file by filling a temporary one in the same folder and renaming it over the target as
 * the last step. NewFile carries that life cycle, and its destructor closes and unlinks what was
 * not renamed. copyFile() streams bytes through the open descriptor; writeSettings() lets
 * QSettings write by name, moves the result to a second name and compares it there first. Failed
 * steps end in failed(), which logs and returns false, so steps can be chained with && and ||.
 */
#include "TavrinEditorAtomicFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSettings>
#include <QTextCodec>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "jlib/jlib_log.h"

namespace TAVRIN {

namespace {

// The new file under a free name beside its target; removed again unless
// it has replaced the target.
class NewFile {
public:
    // Keeps the pointer where, not a copy of its text, so the text must outlive the object;
    // nothing is on the disk before create().
    NewFile(const QString& target, const char* where) : m_target(target), m_where(where) {}
    ~NewFile()
    {
        if (m_fd >= 0) {
            (void)::close(m_fd);
        }
        // A path is held only while a temporary file is owned: create() sets it, and a successful
        // rename clears it.
        if (!m_path.isEmpty()) {
            (void)::unlink(QFile::encodeName(m_path).constData());
        }
    }
    // A copy would close the same descriptor and unlink the same file a second time.
    NewFile(const NewFile&) = delete;
    NewFile& operator=(const NewFile&) = delete;

    const QString& path() const { return m_path; }

    bool create()
    {
        // rename() cannot cross file systems, so the temporary file is made in the target's own
        // folder.
        const QDir folder = QFileInfo(m_target).absoluteDir();
        for (int attempt = 0; attempt < 16; ++attempt) {
            // The number is padded to eight hex digits: 0x1a2b gives ".zq00001a2b.tmp".
            const QString candidate =
                folder.filePath(QStringLiteral(".zq%1.tmp").arg(QRandomGenerator::global()->generate(), 8, 16,
                                                                 QLatin1Char('0')));
            // O_EXCL makes the open fail with EEXIST on a name in use, so no existing file is
            // opened or cut. Only that error leads to another name, for 16 tries at most.
            const int fd = ::open(QFile::encodeName(candidate).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                                  0666);
            if (fd >= 0) {
                m_fd = fd;
                m_path = candidate;
                return true;
            }
            if (errno != EEXIST) {
                return failed("cannot create a file in the folder of", errno);
            }
        }
        return failed("no free name beside", EEXIST);
    }

    bool write(const char* data, qint64 size)
    {
        // One call may take less than asked: if 40960 of 65536 bytes go out, the next round offers
        // the other 24576.
        while (size > 0) {
            const ssize_t n = ::write(m_fd, data, static_cast<size_t>(size));
            if (n < 0 && errno == EINTR) {
                continue;
            }
            if (n <= 0) {
                // A result of 0 sets no errno, so a full disk is reported for it.
                return failed("cannot write", n < 0 ? errno : ENOSPC);
            }
            data += n;
            size -= n;
        }
        return true;
    }

    // For a writer that writes the file under its name itself.
    bool release()
    {
        if (m_fd < 0) {
            return true;
        }
        const int fd = m_fd;
        // Forgotten before the close, so that the destructor does not close the same number again
        // even when the close fails.
        m_fd = -1;
        return ::close(fd) == 0 || failed("cannot close", errno);
    }

    // This file's name now holds what other wrote under its own name.
    bool takeOver(NewFile& other)
    {
        // The own descriptor must go first: after the rename it would still refer to the empty
        // file that was replaced, and replaceTarget() would flush and measure that one.
        if (!release()) {
            return false;
        }
        if (::rename(QFile::encodeName(other.m_path).constData(), QFile::encodeName(m_path).constData()) != 0) {
            return failed("cannot move the new file of", errno);
        }
        other.m_path.clear();
        return true;
    }

    bool setPermissions(QFileDevice::Permissions permissions)
    {
        return QFile::setPermissions(m_path, permissions) || failed("cannot set the permissions of", errno);
    }

    // On the disk whole (expected bytes, or -1 when another writer wrote
    // it), then renamed over the target.
    bool replaceTarget(qint64 expected)
    {
        // After release() there is no descriptor, so the file is opened again just for the flush
        // and the size.
        if (m_fd < 0) {
            m_fd = ::open(QFile::encodeName(m_path).constData(), O_RDONLY | O_CLOEXEC);
            if (m_fd < 0) {
                return failed("cannot open the new file of", errno);
            }
        }
        // Flushed before the rename, or a crash could leave the target's name on contents that
        // never reached the disk.
        if (::fsync(m_fd) != 0) {
            return failed("cannot flush", errno);
        }
        struct stat status = {};
        if (::fstat(m_fd, &status) != 0) {
            return failed("cannot measure", errno);
        }
        if (expected >= 0 && status.st_size != expected) {
            return failed("short write of", EIO);
        }
        const int fd = m_fd;
        m_fd = -1;
        if (::close(fd) != 0) {
            return failed("cannot close", errno);
        }
        if (::rename(QFile::encodeName(m_path).constData(), QFile::encodeName(m_target).constData()) != 0) {
            return failed("cannot replace", errno);
        }
        m_path.clear();
        return true;
    }

    bool failed(const char* what, int error) const
    {
        J_DEVICELOG("[E] TavrinEditorAtomicFile::%s - %s %s: %s\n", m_where, what,
                    QFile::encodeName(m_target).constData(), std::strerror(error));
        return false;
    }

private:
    QString m_target;
    const char* m_where;
    QString m_path;
    int m_fd = -1;
};

} // namespace

bool TavrinEditorAtomicFile::copyFile(const QString& from, const QString& to, QFileDevice::Permissions permissions)
{
    NewFile out(to, "copyFile");
    QFile in(from);
    if (!in.open(QIODevice::ReadOnly)) {
        return out.failed("cannot read the source of", EIO);
    }
    if (!out.create()) {
        return false;
    }
    char buffer[65536];
    qint64 total = 0;
    for (;;) {
        const qint64 n = in.read(buffer, sizeof(buffer));
        if (n < 0) {
            return out.failed("cannot read the source of", EIO);
        }
        if (n == 0) {
            break;
        }
        if (!out.write(buffer, n)) {
            return false;
        }
        total += n;
    }
    // The permissions are set before the rename, so the target never appears under its name
    // without them.
    return out.setPermissions(permissions) && out.replaceTarget(total);
}

bool TavrinEditorAtomicFile::writeSettings(const QString& to, const Settings& settings, QTextCodec* codec)
{
    NewFile written(to, "writeSettings");
    NewFile checked(to, "writeSettings");
    if (!QDir().mkpath(QFileInfo(to).absolutePath())) {
        return written.failed("cannot make the folder of", EIO);
    }
    // QSettings opens the file by name, so the first descriptor is closed here; the second file
    // only reserves its name until takeOver().
    if (!written.create() || !checked.create() || !written.release()) {
        return false;
    }
    const QFileInfo old(to);
    if (old.isFile() && !written.setPermissions(old.permissions())) {
        return false;
    }
    {
        QSettings out(written.path(), QSettings::IniFormat);
        out.setIniCodec(codec);
        for (const auto& setting : settings) {
            out.setValue(setting.first, setting.second);
        }
        // Written out now, because the destructor would write too late for status() to be asked.
        out.sync();
        if (out.status() != QSettings::NoError) {
            return written.failed("cannot write", EIO);
        }
    }
    // QSettings answers a name it has written from what it kept, not from
    // the disk: the file is read back under another name.
    if (!checked.takeOver(written)) {
        return false;
    }
    {
        QSettings back(checked.path(), QSettings::IniFormat);
        back.setIniCodec(codec);
        // The count catches missing and surplus keys. It also refuses a list that repeats a key:
        // three pairs with two keys between them read back as two.
        bool whole = back.status() == QSettings::NoError && back.allKeys().size() == settings.size();
        for (const auto& setting : settings) {
            // The file's text on the left: the value written is converted
            // to it, so that a cut text never compares equal.
            whole = whole && back.value(setting.first) == setting.second;
        }
        // Its last line ends like every other: a cut that took only the
        // last line end leaves every value whole.
        QFile text(checked.path());
        // The size is tested first, so that an empty file fails before a seek to position -1.
        whole = whole && text.open(QIODevice::ReadOnly) && text.size() > 0 && text.seek(text.size() - 1) &&
                text.read(1) == "\n";
        if (!whole) {
            return checked.failed("short write of", EIO);
        }
    }
    return checked.replaceTarget(-1);
}

} // namespace TAVRIN
