#include "FontPass.h"

#include <win32/fileapi.h>
#include <win32/path.h>

#include <fstream>
#include <sstream>
#include <vector>

namespace pagewarden {

namespace {

// The "emb" word of a font line whose columns moved: the fifth word from the end, or the fourth
// when the object is shown as "[none]".
std::string embeddedWordFromEnd(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    size_t back = !words.empty() && words.back() == "[none]" ? 4 : 5;
    return words.size() >= back ? words[words.size() - back] : std::string();
}

}  // namespace

bool readFontList(const std::string& file) {
    std::ifstream in(rz::osPath(file), std::ios::binary);
    if (!in) return true;
    std::string line;
    if (!std::getline(in, line)) return true;
    const size_t column = line.find("emb");
    std::getline(in, line);  // the rule under the header
    while (std::getline(in, line)) {
        if (column == std::string::npos) return true;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::string word = column < line.size() ? line.substr(column, 3) : std::string();
        if (word != "yes" && word.compare(0, 2, "no") != 0) word = embeddedWordFromEnd(line);
        if (word == "yes") return false;
    }
    return true;
}

void runFontPass(const std::string& fontLister, const std::string& pdf, unsigned char* result,
                 const unsigned char* options, DWORD waitMs) {
    if (!options[18]) return;
    PassFolder folder;
    if (!folder.ok()) return;
    const std::string pdfPath = rz::absolutePath(pdf);
    if (pdfPath.empty()) return;
    const std::string listing = folder.file("roroz_font_check.txt");
    DWORD exitCode = 1;
    if (runBounded({fontLister, pdfPath}, listing, waitMs, exitCode) != RunOutcome::Ended || exitCode != 0) return;
    if (!rz::setFileAttributesNoFollow(listing, FILE_ATTRIBUTE_NORMAL)) return;
    result[18] = readFontList(listing) ? 1 : 0;
    folder.remove(listing);
}

}  // namespace pagewarden
