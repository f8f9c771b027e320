// A fresh folder under the system's temporary folder, removed with its
// contents at the end of the test, read-only parts included.
#ifndef ZQTEST_TEMPDIR_H
#define ZQTEST_TEMPDIR_H

#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace zqtest {

// Makes a uniquely named directory on construction and deletes its tree on destruction; the stored
// path links the two, and stays empty when creation failed.
class TempDir {
public:
    explicit TempDir(const char* prefix = "zq_test")
    {
        std::error_code error;
        std::filesystem::path base = std::filesystem::temp_directory_path(error);
        if (error) {
            base = "/tmp";
        }
        const std::string pattern = (base / (std::string(prefix) + "_XXXXXX")).string();
        // mkdtemp overwrites the six X's in place, so it needs a writable, null-terminated copy of
        // the pattern.
        std::vector<char> buffer(pattern.begin(), pattern.end());
        buffer.push_back('\0');
        const char* made = ::mkdtemp(buffer.data());
        m_Path = made != nullptr ? made : "";
    }
    ~TempDir()
    {
        namespace fs = std::filesystem;
        if (m_Path.empty()) {
            return;
        }
        std::error_code ignored;
        for (auto it = fs::recursive_directory_iterator(m_Path, ignored); it != fs::recursive_directory_iterator();
             it.increment(ignored)) {
            // Rights are added to a directory before increment() descends into it, so a locked
            // subfolder can be entered. Links are skipped because permissions() follows them and
            // would change a target outside this tree.
            if (!it->is_symlink(ignored)) {
                fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ignored);
            }
        }
        fs::remove_all(m_Path, ignored);
    }
    // A copy would delete the same folder a second time, while the other object may still be using
    // it.
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return m_Path; }
    std::string file(const std::string& name) const { return m_Path + "/" + name; }
    std::string operator/(const std::string& name) const { return file(name); }

private:
    std::string m_Path;
};

} // namespace zqtest

#endif
