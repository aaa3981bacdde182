// The shipped master in a benchmark's product: its files copied as they are (CP932 already) into
// the product's master folder, and the masters the configuration names given to the master manager.
#pragma once

#include <garnox/CommonMasterManager.h>

#include <win32/fileapi.h>
#include <win32/path.h>

#include <filesystem>
#include <regex>
#include <string>

namespace bench {

inline void copyShippedMaster(const std::string& shipped, const std::string& masterFolder) {
    namespace fs = std::filesystem;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(shipped)) {
        if (!entry.is_regular_file()) continue;
        const std::string relative = fs::relative(entry.path(), shipped).generic_string();
        const std::string target = rz::join(masterFolder, rz::programPath(relative));
        std::string text;
        rz::readWholeFile(rz::programPath(entry.path().string()), text);
        rz::createFolderTree(rz::parentPath(target));
        rz::writeFileAtomic(target, text);
    }
}

inline void setConfiguredMasters(CommonMasterManager& masters, const std::string& shipped,
                                 const std::string& masterFolder) {
    std::string config;
    rz::readWholeFile(rz::programPath(shipped + "/ROROZ.XML"), config);
    const std::regex element("<master id=\"([0-9]+)\" mgrid=\"3\">([^<]*)</master>");
    for (std::sregex_iterator it(config.begin(), config.end(), element), end; it != end; ++it) {
        masters.setMasterType(static_cast<unsigned int>(std::stoul((*it)[1])),
                              rz::join(masterFolder, rz::normaliseSeparators((*it)[2])));
    }
}

}  // namespace bench
