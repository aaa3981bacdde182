#include "DraftlinkExports.h"

#include "CSxfReader.h"
#include "DrawingOutputs.h"
#include "LayerCheck.h"

#include <win32/filereader.h>
#include <win32/module.h>
#include <win32/path.h>
#include <win32/profile.h>


RZ_ORDINAL_TABLE({1, "CHKSXF"}, {2, "GETLAYER"}, {3, "GETBASELAYER"}, {4, "CHKLAYER"}, {5, "CHKSXF_EX"},
                 {6, "SXFFUNC"}, {7, "GETUNZIPSXF"}, {8, "CLEARUNZIPSXF"}, {9, "CHKLAYER_EX"},
                 {10, "CHKSXF_LAYER"});

using draftlink::DrawingOutputs;

namespace {

// The first `count` lines of a text file, without their line ends (LF or CR LF); false when the
// file cannot be read.
bool firstLines(const char* path, size_t count, std::vector<std::string>& lines) {
    rz::FileReader file;
    if (file.open(path) != 0) return false;
    lines.assign(1, std::string());
    char buffer[4096];
    for (size_t got = 1; got > 0 && lines.size() <= count;) {
        if (file.read(buffer, sizeof(buffer), got) != 0) return false;
        for (size_t i = 0; i < got && lines.size() <= count; ++i) {
            if (buffer[i] == '\n')
                lines.emplace_back();
            else
                lines.back() += buffer[i];
        }
    }
    lines.resize(count);
    for (std::string& line : lines)
        if (!line.empty() && line.back() == '\r') line.pop_back();
    return true;
}

}  // namespace

int CHKSXF_EX(std::string path, std::string* version, std::string* attributeFile, int32_t* rasterCount,
              std::vector<std::string>* rasterNames, std::vector<bool>* rasterExists, std::vector<int>* rasterKinds,
              std::vector<std::string>* summary, std::vector<std::string>* attributes,
              std::vector<std::string>* texts, std::vector<std::string>* characters) {
    try {
        if (!draftlink::IsSxfFile(path)) return 2;
        CSxfReader reader;
        const int read = reader.Read(path, CSxfReader::kReadAll);
        if (read != 0 && read != 1) return read;
        const DrawingOutputs out{version, attributeFile, rasterCount, rasterNames, rasterExists, rasterKinds,
                                 summary, attributes, texts, characters};
        return draftlink::FillDrawingOutputs(reader.Info(), out);
    } catch (...) {
        return 6;
    }
}

int CHKSXF(std::string path, std::string* version, std::string* attributeFile, int32_t* rasterCount,
           std::vector<std::string>* rasterNames, std::vector<bool>* rasterExists, std::vector<int>* rasterKinds) {
    try {
        std::vector<std::string> summary, attributes, texts, characters;
        return CHKSXF_EX(std::move(path), version, attributeFile, rasterCount, rasterNames, rasterExists, rasterKinds,
                         &summary, &attributes, &texts, &characters);
    } catch (...) {
        return 6;
    }
}

int GETLAYER(std::string path, int32_t* layerCount, std::vector<std::string>* layerNames) {
    try {
        if (!draftlink::IsSxfFile(path)) return 2;
        CSxfReader reader;
        const int read = reader.Read(path, CSxfReader::kReadLayers);
        if (read != 0 && read != 1) return read;
        return draftlink::CollectLayerNames(reader, layerCount, layerNames);
    } catch (...) {
        return 6;
    }
}

bool SXFFUNC(const char* requestFile, const char* answerFile) {
    try {
        std::vector<std::string> lines;
        if (!requestFile || !answerFile || !firstLines(requestFile, 2, lines) || lines[0] != "1") return false;

        std::string version, attributeFile;
        int32_t count = 0;
        std::vector<std::string> names;
        std::vector<bool> exists;
        std::vector<int> kinds;
        if (CHKSXF(lines[1], &version, &attributeFile, &count, &names, &exists, &kinds) != 0) return true;
        WritePrivateProfileStringA("CHKSXF", "SXFVersion", version.c_str(), answerFile);
        WritePrivateProfileStringA("CHKSXF", "SAFDataPath", attributeFile.c_str(), answerFile);
        WritePrivateProfileStringA("CHKSXF", "RasterNum", std::to_string(count).c_str(), answerFile);
        for (int32_t n = 1; n <= count && static_cast<size_t>(n) <= names.size(); ++n) {
            const std::string section = "Raster" + std::to_string(n);
            WritePrivateProfileStringA(section.c_str(), "RasterPath", names[n - 1].c_str(), answerFile);
            WritePrivateProfileStringA(section.c_str(), "RasterExis", exists[n - 1] ? "1" : "0", answerFile);
            WritePrivateProfileStringA(section.c_str(), "RasterType", std::to_string(kinds[n - 1]).c_str(), answerFile);
        }
        return true;
    } catch (...) {
        return false;
    }
}

bool GETUNZIPSXF(std::string* path, std::string* folder) {
    try {
        if (!path) return false;
        CSxfReader reader;
        return reader.PrepareInput(*path, folder);
    } catch (...) {
        return false;
    }
}

bool CLEARUNZIPSXF(const char* folder) {
    try {
        CSxfReader reader;
        reader.RemoveUnpackFolder(folder ? folder : "");
    } catch (...) {
    }
    return true;
}
