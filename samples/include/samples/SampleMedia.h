// Sample delivery media written from a table: the index management file of a guideline edition
// built from element rows in the order its DTD gives, the edition's DTD as published or altered,
// and other files by size, all through the tests' medium writer (CP932, CRLF). The same table
// lists the findings that a check of the medium must raise.
//
// A table is UTF-8 text, one row per line, fields separated by tabs; blank lines and lines that
// start with '#' are skipped:
//   edition  <key>                    the edition's master folder DOBOKU/INDEX/<key>/ (DTD, name)
//   dtd      published | altered [<declaration>]   altered: the declaration replaces the DTD's
//                                     declaration of the same element
//   element  <path> [<value>]         a value of the index file; the path runs below the root,
//                                     "/" between elements, "[n]" (from 1) picks a repeated one
//   file     <path> <size>            another file of the medium, of that many bytes
//   finding  <category> <number> <arguments> <evaluation> <item> <content>
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace roroz_samples {

// What a check of the medium must report (program text, CP932).
struct Finding {
    std::string category;
    std::string number;
    std::string arguments;
    std::string evaluation;
    std::string item;
    std::string content;
};

class SampleMedia {
public:
    // Reads a table (UTF-8). False, with error() naming the line, for a row it cannot take.
    bool readTable(const std::string& utf8);
    // Writes the medium into `medium` (program path) from the edition's files in `masterFolder`
    // (the product's master). False, with error() naming the line, for a row it cannot place.
    bool write(const std::string& masterFolder, const std::string& medium);

    const std::string& edition() const { return m_edition; }
    // The name of the edition's DTD (as the index file names it); empty before write().
    const std::string& dtdName() const { return m_dtdName; }
    const std::vector<Finding>& findings() const { return m_findings; }
    // UTF-8.
    const std::string& error() const { return m_error; }

private:
    struct Row {
        unsigned int line = 0;
        std::string path;
        std::string value;
        std::uint64_t size = 0;
    };

    bool fail(unsigned int line, const std::string& message);
    bool buildIndex(const std::string& dtd, std::string& xml);
    bool alterDtd(std::string& dtd);

    std::string m_edition;
    bool m_altered = false;
    Row m_alteration;
    std::vector<Row> m_elements;
    std::vector<Row> m_files;
    std::vector<Finding> m_findings;
    std::string m_dtdName;
    std::string m_error;
};

}  // namespace roroz_samples
