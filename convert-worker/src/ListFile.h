// The list files that "#FS#" and "#FI#" name: taken only when a regular file of this user directly
// in the private temporary folder (read, then deleted); anything else is left alone. Lines are read
// as the client's text mode reads them (a CR LF ends a line as LF), each whole with its line end;
// a line of more than kLongestLine bytes, or one holding a zero byte, is refused whole, never cut
// into pieces.
#pragma once

#include <string>
#include <vector>

struct ListLine {
    std::string text;
    bool refused = false;
};

class ListFile {
public:
    static constexpr size_t kLongestLine = 4096;
    // Larger files are not lists of a medium.
    static constexpr size_t kLargestFile = 64u * 1024 * 1024;

    // Whether the path names a file the worker may read and delete (its place; the file itself
    // is checked as it is opened).
    static bool isInPlace(const std::string& path);
    // Reads the list; false when it is not in its place, not the user's own regular file, or
    // cannot be read.
    static bool read(const std::string& path, std::vector<ListLine>& lines);
    // The lines of a list's bytes.
    static void split(const std::string& bytes, std::vector<ListLine>& lines);
};
