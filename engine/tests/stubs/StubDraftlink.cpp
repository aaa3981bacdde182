// A stand-in for the SXF access library, for tests only: ordinal 1 (CHKSXF) answers the result,
// version, attribute file and raster count written in the drawing file itself, one per line;
// ordinal 2 (GETLAYER) the result on the file's first line and its other lines as layer names.
// Built without its ordinal table as well, for a library that lacks the exports.
#include <win32/module.h>
#include <win32/path.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#ifndef STUB_DRAFTLINK_BARE

extern "C" RZ_EXPORT int CHKSXF(std::string path, std::string* version, std::string* attributeFile,
                                int32_t* rasterCount, std::vector<std::string>*, std::vector<bool>*,
                                std::vector<int>*) {
    // the path comes upper-cased, as registration stores it: found as the platform finds files
    std::ifstream in(rz::osPath(path));
    std::string result;
    std::string count;
    std::getline(in, result);
    std::getline(in, *version);
    std::getline(in, *attributeFile);
    std::getline(in, count);
    *rasterCount = count.empty() ? 0 : std::stoi(count);
    return result.empty() ? 6 : std::stoi(result);
}

extern "C" RZ_EXPORT int GETLAYER(std::string path, int32_t* layerCount, std::vector<std::string>* layerNames) {
    std::ifstream in(rz::osPath(path));
    std::string result;
    std::getline(in, result);
    layerNames->clear();
    for (std::string layer; std::getline(in, layer);) layerNames->push_back(layer);
    *layerCount = static_cast<int32_t>(layerNames->size());
    return result.empty() ? 6 : std::stoi(result);
}

RZ_ORDINAL_TABLE({1, "CHKSXF"}, {2, "GETLAYER"});

#else

extern "C" RZ_EXPORT int GETLAYER() { return 0; }

#endif
