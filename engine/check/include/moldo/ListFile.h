// A list file of the master folder (the fixed-value checker's "ファイル"): its lines, read once and
// kept while the file keeps its size and time, so that checking many values against one list
// reads it once. Lines end at LF or CRLF and may be of any length; the last line counts whether
// or not it ends with a line break. A file that cannot be read has no lines. The kept files are
// shared between threads and guarded. Asking a small list whether a line holds a value many times
// over is answered from the pieces of its lines of the value's length, gathered on the first such
// question.
#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class ListFile {
public:
    // The lines of the file at the path (a path of the platform, '/' separators).
    static std::shared_ptr<const ListFile> open(const std::string& path);
    // The same, but null when the file is missing or cannot be read.
    static std::shared_ptr<const ListFile> openReadable(const std::string& path);
    // A list file that a check master names: the text (any separators) under the master folder of
    // the active product.
    static std::shared_ptr<const ListFile> openInMaster(const std::string& file);
    // Forgets every kept file.
    static void clear();

    const std::vector<std::string>& lines() const { return m_lines; }
    // False for a file that could not be read (missing among them).
    bool found() const { return m_found; }
    // Whether some line holds the value, starting at a character of the line (code page 932).
    bool lineContains(const std::string& value) const;
    // Whether some line has a comma-separated field equal to the value.
    bool hasField(const std::string& value) const;
    // The comma-separated fields of each line with every '"' taken out, line by line (an empty line
    // has none): the quoted fields of a code table read as their values.
    const std::vector<std::vector<std::string>>& quoteFreeFields() const { return m_quoteFreeFields; }

    explicit ListFile(std::vector<std::string> lines, bool found = true);
    ListFile(const ListFile&) = delete;
    ListFile& operator=(const ListFile&) = delete;

private:
    bool scanContains(const std::string& value) const;

    std::vector<std::string> m_lines;
    std::unordered_set<std::string> m_fields;
    std::vector<std::vector<std::string>> m_quoteFreeFields;
    bool m_found;
    size_t m_bytes = 0;
    // The pieces of the lines that begin at a character, by their length.
    mutable std::mutex m_piecesLock;
    mutable std::unordered_map<size_t, std::unordered_set<std::string_view>> m_pieces;
};
