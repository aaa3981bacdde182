// Writes a delivery medium into a folder as a Windows machine would have made it: text files in
// CP932 with CRLF line ends, other files as given bytes or of a given size, empty folders. Paths
// are relative to the medium ('/' or '\'); an absolute path, or one that climbs out of the medium
// with "..", is refused and nothing is written for it.
// Not tied to the test framework: the sample-media generator writes through it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace moldo_test {

// One entry of a medium. Paths and texts are program text (CP932).
struct MediaRow {
    enum Kind { Text, Bytes, Sized, Folder };
    Kind kind = Text;
    std::string path;
    std::string content;  // Text: lines ended with CRLF on writing; Bytes: written as they are
    std::uint64_t size = 0;  // Sized: the file's length in bytes
};

class MediaWriter {
public:
    // `folder` is a program path; it is made when absent.
    explicit MediaWriter(std::string folder);

    // Each answers false, with error() saying why, when the path is refused or cannot be written.
    bool text(const std::string& path, const std::string& cp932);
    // The text as UTF-16 little-endian with its byte-order mark, lines ended with CRLF.
    bool textUtf16(const std::string& path, const std::string& cp932);
    bool textFromUtf8(const std::string& path, const std::string& utf8);
    bool bytes(const std::string& path, const std::string& content);
    bool sized(const std::string& path, std::uint64_t size);
    bool folder(const std::string& path);
    bool write(const MediaRow& row);
    bool write(const std::vector<MediaRow>& rows);

    // Every file under `source` (an OS folder of UTF-8 files, e.g. a fixture in the source tree),
    // converted to CP932 at the same relative path; line ends are kept as the source has them
    // unless `crlf`.
    bool tree(const std::string& source, bool crlf = false);

    // The full path of an entry of the medium (program path), or empty when the path is refused.
    std::string pathOf(const std::string& path) const;
    const std::string& root() const { return m_root; }
    // The last failure, UTF-8.
    const std::string& error() const { return m_error; }

    // CRLF for every line end (LF or CRLF) of the text; a lone CR stays.
    static std::string withCrlf(const std::string& text);

private:
    bool place(const std::string& path, std::string& full);
    bool put(const std::string& full, const std::string& content, const std::string& shown);
    bool fail(const std::string& message);

    std::string m_root;
    std::string m_error;
};

}  // namespace moldo_test
