// A drawing read line by line, whole lines however long (up to a limit), and a copy of it written
// through a buffer: unchanged lines go back byte for byte with their own line ends.
#pragma once

#include <win32/filereader.h>
#include <win32/filewriter.h>

#include <memory>
#include <string>
#include <string_view>

namespace moldo_sxf {

class DrawingLines {
public:
    // A line longer than this ends the reading as a failure.
    static const size_t kLongestLine = 16u << 20;

    bool open(const std::string& path);
    // The next line without its line end (LF or CRLF) and that end, which follows it in memory;
    // false at the end of the file or on a failure (then failed() is true). The views hold until
    // the next call.
    bool next(std::string_view& line, std::string_view& ending);
    // The next piece of the file: a run of whole lines (line ends included, `ending` empty)
    // none of which holds `needle`, or, with `marked` set, one line that holds it and its end.
    // `needle` must hold no line end. False at the end or on a failure, as `next`.
    bool nextPiece(std::string_view needle, std::string_view& text, std::string_view& ending, bool& marked);
    bool failed() const { return m_failed; }

private:
    bool fill();
    bool holdsLongLine(size_t from, size_t to) const;

    rz::FileReader m_file;
    std::unique_ptr<char[]> m_buffer;  // read bytes [0, m_size), unread from m_pos
    size_t m_capacity = 0;
    size_t m_size = 0;
    size_t m_pos = 0;
    bool m_eof = false;
    bool m_failed = false;
};

class DrawingCopy {
public:
    bool create(const std::string& path);
    void write(std::string_view text);
    // False when any write or the close failed.
    bool close();

private:
    rz::FileWriter m_file;
    std::string m_buffer;
};

}  // namespace moldo_sxf
