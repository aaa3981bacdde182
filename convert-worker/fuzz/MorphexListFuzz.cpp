// Fuzz target: the worker's list files. The input is a list read as the worker reads it (from its
// file in the private temporary folder, and as bytes): every line is whole, within its limit and
// free of zero bytes or refused whole; put back together the lines are the input with each CR LF
// as LF; each line splits into tab-separated fields that join back into it.
#include "ConvertWorker.h"
#include "ListFile.h"

#include <testkit/fuzzkit.h>

#include <win32/folders.h>
#include <win32/path.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    rz::fuzz::folder("list");  // the sandbox, with its private temporary folder
    const std::string path = rz::join(rz::tempFolder(), "DPRfuzz.tmp");
    rz::fuzz::writeFile(path, bytes);
    std::vector<ListLine> read, split;
    if (!ListFile::read(path, read)) rz::fuzz::fail("a list in its place was not read");
    ListFile::split(bytes, split);
    if (read.size() != split.size()) rz::fuzz::fail("the file and the bytes give other lines");
    std::string whole;
    for (size_t i = 0; i < split.size(); ++i) {
        const ListLine& line = split[i];
        if (line.text != read[i].text || line.refused != read[i].refused) rz::fuzz::fail("a line differs");
        if (line.refused) {
            if (!line.text.empty()) rz::fuzz::fail("a refused line kept its text");
            continue;
        }
        if (line.text.size() > ListFile::kLongestLine) rz::fuzz::fail("a line over the limit");
        if (line.text.find('\0') != std::string::npos) rz::fuzz::fail("a zero byte in a line");
        const size_t end = line.text.find('\n');
        if (end != std::string::npos && end + 1 != line.text.size()) rz::fuzz::fail("two lines in one");
        std::string joined;
        for (const std::string& field : ConvertWorker::fields(line.text)) joined += field + "\t";
        joined.pop_back();
        if (joined != line.text) rz::fuzz::fail("the fields do not join back into the line");
        whole += line.text;
    }
    // Without refused lines, the lines are the input with CR LF turned into LF.
    bool anyRefused = false;
    for (const ListLine& line : split) anyRefused = anyRefused || line.refused;
    if (!anyRefused) {
        std::string expected;
        for (size_t i = 0; i < bytes.size(); ++i)
            if (!(bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')) expected += bytes[i];
        if (whole != expected) rz::fuzz::fail("the lines are not the input");
    }
    return 0;
}
