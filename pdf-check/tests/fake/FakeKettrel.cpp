// A Kettrel stand-in for the tests. It reads the request like Kettrel and then does what the PDF
// file's name (without ".pdf") says:
//   hang        never answers
//   silent      ends without a result
//   garbage     writes bytes that are no ini text
//   huge        writes a result padded far past any real one
//   link        puts a link to a complete result where the result should be
//   no-AllowCopy, no-OwnerPassword   a result without that key
//   all-meet    a result in which the file meets every property; the request is kept beside the PDF
//   none-meet   a result in which it meets none
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

const std::vector<std::pair<std::string, std::pair<std::string, std::string>>> kKeys = {
    // key, value to meet, value to fail
    {"EmbeddedFont", {"0", "2"}},
    {"OwnerPassword", {"0", "1"}},
    {"BookmarkCount", {"3", "0"}},
    {"OneHundredPercentView", {"1", "0"}},
    {"AllowPrint", {"1", "0"}},
    {"AllowModifyContents", {"1", "0"}},
    {"AllowCopy", {"1", "0"}},
    {"AllowModifyAnnotations", {"1", "0"}},
    {"AllowFillIn", {"1", "0"}},
    {"AllowScreenReaders", {"1", "0"}},
    {"AllowAssenmbly", {"1", "0"}},
    {"Permissions", {"0", "1"}},
    {"SizeWithRotationA4Tate", {"0", "4"}},
    {"SizeWithRotationA4TateA3Yoko", {"0", "4"}},
    {"FirstPageThumbnail", {"1", "0"}},
    {"AllowSelectText", {"1", "0"}},
    {"AllowAnnotationsAndFormFields", {"1", "0"}},
    {"OpenAtFirstPage", {"1", "0"}},
    {"AllowTemplatePages", {"1", "0"}},
    {"CertificateSecurity", {"0", "1"}},
};

std::string result(bool meet, const std::string& without = std::string()) {
    std::string text = "[Pdf]\r\n";
    for (const auto& k : kKeys)
        if (k.first != without) text += k.first + "=" + (meet ? k.second.first : k.second.second) + "\r\n";
    return text;
}

void write(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) return 1;
    std::ifstream in(argv[1], std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    const std::string request = buffer.str();
    std::vector<std::string> lines;
    std::istringstream split(request);
    for (std::string line; std::getline(split, line);) lines.push_back(line);
    if (lines.size() < 3) return 1;
    const std::string resultFile = lines[1];
    const std::filesystem::path pdf(lines[2]);
    const std::string mode = pdf.stem().string();

    if (mode == "hang") std::this_thread::sleep_for(std::chrono::minutes(10));
    if (mode == "silent") return 0;
    if (mode == "garbage") {
        const char junk[] = "\x00\xff[Pdf\x01=\x02\r\nAllowCopy";
        write(resultFile, std::string(junk, sizeof(junk) - 1));
    }
    if (mode == "huge") write(resultFile, result(true) + std::string(200000, ';') + "\r\n");
    if (mode == "link") {
        std::string target = (pdf.parent_path() / "complete.ini").string();
        write(target, result(true));
        std::filesystem::create_symlink(target, resultFile);
    }
    if (mode.compare(0, 3, "no-") == 0) write(resultFile, result(true, mode.substr(3)));
    if (mode == "all-meet") {
        write((pdf.parent_path() / "request.txt").string(), request);
        write(resultFile, result(true));
    }
    if (mode == "none-meet") write(resultFile, result(false));
    return 0;
}
