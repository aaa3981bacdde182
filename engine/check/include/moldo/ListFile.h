// A list file of the master folder (the fixed-value checker's "ファイル"): its lines, read once and
// kept while the file keeps its size and time, so that checking many values against one list
// reads it once. Lines end at LF or CRLF and may be of any length; the last line counts whether
// or not it ends with a line break. A file that cannot be read has no lines. The kept files are
// shared between threads and guarded.
#pragma once

#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

class ListFile {
public:
    // The lines of the file at the path (a path of the platform, '/' separators).
    static std::shared_ptr<const ListFile> open(const std::string& path);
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

    explicit ListFile(std::vector<std::string> lines, bool found = true);
    ListFile(const ListFile&) = delete;
    ListFile& operator=(const ListFile&) = delete;

private:
    std::vector<std::string> m_lines;
    std::unordered_set<std::string> m_fields;
    bool m_found;
};
