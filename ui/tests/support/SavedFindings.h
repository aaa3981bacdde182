// What a reading left in its work area, as the run tests compare it before and after the shell:
// the findings of a check-result file and the one file of a name below a folder.
#pragma once

#include <testkit/testkit.h>

#include <win32/text.h>

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

namespace tarrow_test {

// The findings of a check-result file, each as its saved record.
inline std::vector<std::string> savedFindings(const std::string& file) {
    const std::string text = rz::test::readFile(file);
    const std::regex item("<ResultItem>[\\s\\S]*?</ResultItem>");
    std::vector<std::string> out;
    for (std::sregex_iterator it(text.begin(), text.end(), item), end; it != end; ++it) out.push_back(it->str());
    return out;
}

// The first file of that name below the folder (CP932); empty when there is none.
inline std::string findBelow(const std::string& folder, const std::string& name) {
    namespace fs = std::filesystem;
    if (!fs::is_directory(folder)) return std::string();
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.path().filename() == name) return rz::fromUtf8(entry.path().string());
    }
    return std::string();
}

}  // namespace tarrow_test
