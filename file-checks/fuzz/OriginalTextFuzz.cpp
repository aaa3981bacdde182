// Fuzz target: the text reader of original files. The input's first byte chooses what its parts
// are: a text file, a word-processor or spreadsheet file as it stands, or the members of one that
// the harness zips (DOCX: word/document.xml; XLSX: the workbook's relations, the workbook, the
// shared strings and two sheets). The last part is a text looked for in what was read. Page
// breaks must lie in the text in ascending order, a text file must read as its bytes, the search
// must answer as a scan from each character on, and no member folder may be left behind.
#include "../src/OriginalText.h"

#include <testkit/fuzzkit.h>

#include <win32/folders.h>
#include <win32/path.h>

#include <minizip/zip.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

struct Member {
    const char* name;
    const std::string& data;
};

void writeZip(const std::string& path, const std::vector<Member>& members) {
    std::remove(rz::osPath(path).c_str());
    zipFile zip = zipOpen64(rz::osPath(path).c_str(), APPEND_STATUS_CREATE);
    if (!zip) rz::fuzz::fail("the archive cannot be written");
    for (const Member& m : members) {
        zip_fileinfo info = {};
        if (zipOpenNewFileInZip64(zip, m.name, &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                  Z_DEFAULT_COMPRESSION, 0) != ZIP_OK ||
            zipWriteInFileInZip(zip, m.data.data(), static_cast<unsigned>(m.data.size())) != ZIP_OK ||
            zipCloseFileInZip(zip) != ZIP_OK)
            rz::fuzz::fail("a member cannot be written");
    }
    if (zipClose(zip, nullptr) != ZIP_OK) rz::fuzz::fail("the archive cannot be closed");
}

// Where a scan from each character on first finds the needle at or after `from`.
size_t scan(const std::string& text, const std::string& needle, size_t from) {
    if (needle.empty()) return std::string::npos;
    for (size_t at = 0; at < text.size(); at += rz::isLeadByte(static_cast<unsigned char>(text[at])) ? 2 : 1)
        if (at >= from && text.compare(at, needle.size(), needle) == 0) return at;
    return std::string::npos;
}

void checkSearch(const std::string& text, const std::string& needle) {
    for (size_t from : {size_t{0}, size_t{1}, text.size() / 2}) {
        if (sentrel::findCharacters(text, needle, from) != scan(text, needle, from))
            rz::fuzz::fail("the search answers otherwise than a scan of the characters");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string dir = rz::fuzz::folder("original");
    if (size == 0) return 0;
    const unsigned choice = data[0] % 5;
    const std::vector<std::string> parts = rz::fuzz::split(data + 1, size - 1, 6);
    const std::string& needle = parts[5];
    const std::string whole(reinterpret_cast<const char*>(data + 1), size - 1);
    std::vector<std::string> texts;
    if (choice == 0) {
        const std::string path = dir + "/ORIGINAL.TXT";
        rz::fuzz::writeFile(path, parts[0]);
        std::string text;
        if (!sentrel::readTextFile(path, text) || text != parts[0]) rz::fuzz::fail("a text file reads otherwise");
        texts.push_back(text);
    } else if (choice == 1 || choice == 3) {
        const std::string path = dir + "/ORIGINAL.DOCX";
        if (choice == 1)
            rz::fuzz::writeFile(path, whole);
        else
            writeZip(path, {{"word/document.xml", parts[0]}});
        sentrel::PagedText document;
        if (sentrel::readDocxText(path, document)) {
            size_t last = 0;
            for (size_t at : document.breaks) {
                if (at < last || at > document.text.size()) rz::fuzz::fail("a page break outside the text or out of order");
                last = at;
            }
            texts.push_back(document.text);
        }
    } else {
        const std::string path = dir + "/ORIGINAL.XLSX";
        if (choice == 2)
            rz::fuzz::writeFile(path, whole);
        else
            writeZip(path, {{"xl/_rels/workbook.xml.rels", parts[0]},
                            {"xl/workbook.xml", parts[1]},
                            {"xl/sharedStrings.xml", parts[2]},
                            {"xl/worksheets/sheet1.xml", parts[3]},
                            {"xl/worksheets/sheet2.xml", parts[4]}});
        sentrel::readXlsxSheets(path, texts);
    }
    for (const std::string& text : texts) checkSearch(text, needle);
    if (rz::fuzz::foldersStartingWith(rz::tempFolder(), "ORG") != 0)
        rz::fuzz::fail("a member folder is left behind");
    return 0;
}
