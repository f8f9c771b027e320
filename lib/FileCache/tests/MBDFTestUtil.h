/*
 * Supplies the container tests with sample data, a way to compare folder trees, and container
 * bytes made by hand. The image builders nest: header() lays out the fixed 36-byte block head,
 * fileOption() and padded() form the body of a file block, and a container is topBlockImage(),
 * file blocks and endBlockImage() joined as strings. As the packer takes no part in this, a test
 * can give the reader names and blocks of its own choosing.
 */
#ifndef FILECACHE_TESTS_MBDFTESTUTIL_H
#define FILECACHE_TESTS_MBDFTESTUTIL_H

#include <gtest/gtest.h>

#include "zqtest/TempDir.h"
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "FileCache/MBDF.h"

namespace mbdftest {

namespace fs = std::filesystem;

using TempDir = zqtest::TempDir;

inline void writeBytes(const std::string& path, const std::string& bytes)
{
    // An ofstream creates the file but not its folders, so the parents come first.
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::string readBytes(const std::string& path)
{
    // A missing file and an empty one both come back as an empty string.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

// Deterministic bytes: compressible text or noise.
inline std::string makeBytes(size_t size, unsigned seed, bool noise)
{
    std::string bytes(size, '\0');
    unsigned state = seed * 2654435761u + 1;
    for (size_t i = 0; i < size; ++i) {
        state = state * 1103515245u + 12345u;
        // Noise takes bits 16 to 23 of the state, since the low bits of such a generator repeat
        // after a short cycle. Text is runs of seven equal letters: with seed 1, bytes 0 to 6 are
        // 'b' and 7 to 13 are 'c'.
        bytes[i] = noise ? static_cast<char>(state >> 16) : static_cast<char>('a' + (i / 7 + seed) % 26);
    }
    return bytes;
}

// Relative path to "D" (folder) or file contents, for comparing trees.
inline std::map<std::string, std::string> snapshot(const std::string& root)
{
    std::map<std::string, std::string> tree;
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
        const std::string rel = fs::relative(it->path(), root).string();
        // The leading F keeps an empty file ("F") apart from a folder ("D").
        tree[rel] = it->is_directory() ? std::string("D") : "F" + readBytes(it->path().string());
    }
    return tree;
}

// Records every report of a container operation.
class RecordingObserver : public FILECACHE::IMBDFObserver {
public:
    struct Report {
        ProgressType type;
        unsigned int current;
        unsigned int total;
        std::string path;
        std::string message;
        bool finished;
    };
    unsigned int onMBDFProgressChanged(ProgressType type, unsigned int current, unsigned int total, const char* path,
                                       const char* message, bool finished) override
    {
        // A null path or message is stored as empty, since std::string must not be built from
        // null.
        reports.push_back(Report{type, current, total, path != nullptr ? path : "", message != nullptr ? message : "",
                                 finished});
        return 0;
    }
    unsigned int onMBDFErrorOccurred(ProgressType type, const char* path, unsigned int result) override
    {
        errors.push_back(std::make_pair(static_cast<int>(type), result));
        // Grows in step with errors: index i in both belongs to the same report.
        errorPaths.push_back(path != nullptr ? path : "");
        return 0;
    }
    size_t count(const std::string& message) const
    {
        size_t n = 0;
        for (const Report& r : reports) {
            n += r.message == message ? 1 : 0;
        }
        return n;
    }

    std::vector<Report> reports;
    std::vector<std::pair<int, unsigned int>> errors;
    std::vector<std::string> errorPaths;
};

// A block header image: tag area, option size, data size, reserved zero.
inline std::string header(const std::string& tagArea, unsigned int optionSize, unsigned int dataSize)
{
    std::string h(36, '\0');
    h.replace(0, tagArea.size() < 24 ? tagArea.size() : 24, tagArea.substr(0, 24));
    for (int i = 0; i < 4; ++i) {
        // Sizes are stored high byte first: 36 becomes 00 00 00 24 in hex.
        h[24 + i] = static_cast<char>(optionSize >> (24 - 8 * i));
        h[28 + i] = static_cast<char>(dataSize >> (24 - 8 * i));
    }
    return h;
}

inline std::string padded(const std::string& bytes)
{
    // 5 bytes get (4 - 1) % 4 = 3 zeros; the outer % 4 turns the 4 of an aligned size into 0.
    return bytes + std::string((4 - bytes.size() % 4) % 4, '\0');
}

inline std::string be32(unsigned int v)
{
    std::string s(4, '\0');
    for (int i = 0; i < 4; ++i) {
        s[i] = static_cast<char>(v >> (24 - 8 * i));
    }
    return s;
}

// Option of a "#FILE" block with a raw (already masked or not) name.
inline std::string fileOption(const std::string& name, unsigned char mask, unsigned int attribute)
{
    std::string o;
    o += static_cast<char>(name.size() >> 8);
    o += static_cast<char>(name.size() & 0xFF);
    o += '\0';
    o += static_cast<char>(mask);
    o += be32(attribute);
    for (char c : name) {
        o += static_cast<char>(c ^ mask);
    }
    return o;
}

// A whole "#FILE" block image with the given name, mask, attributes and stored data.
inline std::string fileBlockImage(const std::string& name, unsigned char mask, unsigned int attribute,
                                  const std::string& stored)
{
    // The header holds the sizes without padding: a 5-letter name gives 13, although 16 bytes
    // follow. Only the name is masked here; the stored data goes in as passed.
    const std::string option = fileOption(name, mask, attribute);
    return header("#FILE", static_cast<unsigned int>(option.size()), static_cast<unsigned int>(stored.size())) +
           padded(option) + padded(stored);
}

inline std::string topBlockImage(const std::string& fileType, const std::string& product, unsigned int version)
{
    std::string tagArea = "#JOLVAR MBDF" + fileType;
    std::string option(36, '\0');
    // The product has bytes 0 to 15; a longer one would lose its tail to the version number at 16.
    option.replace(0, product.size(), product);
    option.replace(16, 4, be32(version));
    for (int i = 0; i < 16; ++i) {
        option[20 + i] = static_cast<char>(i + 1);
    }
    return header(tagArea, 36, 0) + option;
}

inline std::string endBlockImage()
{
    return header("#END", 0, 0);
}

} // namespace mbdftest

#endif
