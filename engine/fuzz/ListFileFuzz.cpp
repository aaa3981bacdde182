// Fuzz target: a list file of the fixed-value check and a value looked up in it (the input's two
// parts). The lines read must be the file's lines (LF or CRLF, the last with or without its line
// end), and both look-ups must answer as a plain scan of those lines does: a value in a line from
// a character on, and a value equal to a comma-separated field.
#include <moldo/ListFile.h>

#include <win32/path.h>

#include <testkit/fuzzkit.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace {

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::string line;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\n') {
            line += text[i];
            continue;
        }
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
        line.clear();
    }
    if (!text.empty() && text.back() != '\n') {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

// The offsets at which the characters of a CP932 line begin.
std::vector<size_t> starts(const std::string& line) {
    std::vector<size_t> out;
    for (size_t i = 0; i < line.size(); i += rz::isLeadByte(static_cast<unsigned char>(line[i])) ? 2 : 1)
        out.push_back(i);
    return out;
}

bool contains(const std::vector<std::string>& lines, const std::string& value) {
    for (const std::string& line : lines) {
        if (value.empty()) return true;
        for (size_t at : starts(line))
            if (line.compare(at, value.size(), value) == 0) return true;
    }
    return false;
}

bool hasField(const std::vector<std::string>& lines, const std::string& value) {
    for (const std::string& line : lines) {
        std::vector<size_t> cuts;
        for (size_t at : starts(line))
            if (line[at] == ',') cuts.push_back(at);
        size_t from = 0;
        for (size_t cut : cuts) {
            if (line.substr(from, cut - from) == value) return true;
            from = cut + 1;
        }
        if (line.substr(from) == value) return true;
    }
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string path = rz::fuzz::folder("list") + "/HACCHU.TXT";
    const std::vector<std::string> parts = rz::fuzz::writeParts(rz::fuzz::folder("list"), {"HACCHU.TXT", "VALUE"}, data, size);
    ListFile::clear();  // a file written again within the clock's step keeps its stamp
    const std::shared_ptr<const ListFile> file = ListFile::open(path);
    const std::vector<std::string> expected = linesOf(parts[0]);
    if (file->lines() != expected) rz::fuzz::fail("the lines read are not the file's lines");
    const std::string& value = parts[1];
    if (file->lineContains(value) != contains(expected, value))
        rz::fuzz::fail("lineContains answers otherwise than a scan of the lines");
    if (file->hasField(value) != hasField(expected, value))
        rz::fuzz::fail("hasField answers otherwise than a scan of the fields");
    if (ListFile::open(path) != file) rz::fuzz::fail("an unchanged file is read again");
    return 0;
}
