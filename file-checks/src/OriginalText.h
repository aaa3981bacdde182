// The text of an original file as a reader of the document would copy it out: a CP932 text file
// as it is, a word-processor document (DOCX: word/document.xml) with its page-break marks, and a
// spreadsheet (XLSX) sheet by sheet in the order of its workbook. Zip members are read into
// memory under a size cap, so a member that inflates beyond it fails the reading.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace sentrel {

// The most one file or zip member may hold.
constexpr uint64_t kOriginalTextLimit = 64ULL << 20;

struct PagedText {
    std::string text;            // paragraphs end with CRLF, tabs as '\t'
    std::vector<size_t> breaks;  // offsets in `text` where a new page begins, ascending
};

bool readTextFile(const std::string& path, std::string& text);
bool readDocxText(const std::string& path, PagedText& document);
// One text per sheet, in workbook order: rows end with CRLF, cells are separated by '\t'.
bool readXlsxSheets(const std::string& path, std::vector<std::string>& sheets);

// The offset of `needle` in `text` at or after `from`, starting on a character boundary (a second
// byte of a double-byte character never begins a match); npos when it is not there.
size_t findCharacters(const std::string& text, const std::string& needle, size_t from);

}  // namespace sentrel
