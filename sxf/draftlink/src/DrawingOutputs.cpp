#include "DrawingOutputs.h"

#include "CSxfDrawingInfo.h"
#include "CSxfReader.h"

#include <win32/filereader.h>
#include <win32/mbstring.h>
#include <win32/path.h>

#include <cstdio>

namespace draftlink {

namespace {

const char kFirstLine[] = "ISO-10303-21;";

// Positions (first occurrence) of the smallest and the largest value; false for an empty list.
bool extremes(const std::vector<double>& values, size_t& smallest, size_t& largest) {
    if (values.empty()) return false;
    smallest = largest = 0;
    for (size_t i = 1; i < values.size(); ++i) {
        if (values[i] < values[smallest]) smallest = i;
        if (values[i] > values[largest]) largest = i;
    }
    return true;
}

}  // namespace

bool IsSxfFile(const std::string& given) {
    std::string path = given;
    std::string tail = path.size() >= 4 ? rz::mbLower(path.substr(path.size() - 4)) : std::string();
    if (tail != ".p21" && tail != ".p2z" && tail != ".sfc" && tail != ".sfz") return false;
    CSxfReader unpacker;
    std::string folder;
    if (!unpacker.PrepareInput(path, &folder)) return false;
    std::string first;
    rz::FileReader file;
    if (file.open(path) == 0) {
        char buffer[sizeof(kFirstLine) - 1];
        size_t got = 1;
        while (first.size() < sizeof(buffer) && got > 0 &&
               file.read(buffer, sizeof(buffer) - first.size(), got) == 0)
            first.append(buffer, got);
        file.close();
    }
    if (!folder.empty()) unpacker.RemoveUnpackFolder(folder);
    return first == kFirstLine;
}

std::string FormatCoordinate(const double* value) {
    if (!value) return std::string();
    char text[64];
    std::snprintf(text, sizeof(text), *value >= 0 ? "%08.4f" : "%09.4f", *value);
    std::string out;
    for (const char* p = text; *p; ++p)
        if (*p != '.') out += *p;
    return out;
}

int FillDrawingOutputs(const CSxfDrawingInfo& info, const DrawingOutputs& out) {
    try {
        if (out.version) *out.version += info.GetVersion();
        if (out.attributeFile) *out.attributeFile += info.GetAttributeFilePath();

        const size_t rasters = info.m_rasterNames.size();
        if (out.rasterCount) *out.rasterCount = static_cast<int32_t>(rasters);
        if (out.rasterNames) out.rasterNames->clear();
        if (out.rasterExists) out.rasterExists->clear();
        if (out.rasterKinds) out.rasterKinds->clear();
        for (size_t i = rasters; i-- > 0;) {
            if (out.rasterNames) out.rasterNames->push_back(info.m_rasterNames[i]);
            if (out.rasterExists) out.rasterExists->push_back(info.m_rasterExists.at(i) != 0);
            if (out.rasterKinds) out.rasterKinds->push_back(info.m_rasterKinds.at(i));
        }

        if (out.summary) {
            std::vector<std::string>& s = *out.summary;
            for (const std::string& text : info.m_headerTexts) s.push_back(text);
            s.push_back(info.m_sheetName);
            s.push_back(info.m_sheetSizeName);
            s.push_back(std::to_string(info.m_sheetSizeKind));
            s.push_back(std::to_string(info.m_sheetOrientation));
            s.push_back(std::to_string(info.m_sheetWidth));
            s.push_back(std::to_string(info.m_sheetHeight));

            const std::vector<double>& lat = info.m_latitudes;
            const std::vector<double>& lon = info.m_longitudes;
            size_t latMin = 0, latMax = 0, lonMin = 0, lonMax = 0;
            const bool haveLat = extremes(lat, latMin, latMax);
            const bool haveLon = extremes(lon, lonMin, lonMax);
            const size_t first = s.size();
            s.push_back(FormatCoordinate(haveLat ? &lat[latMin] : nullptr));
            s.push_back(FormatCoordinate(haveLat ? &lat[latMax] : nullptr));
            s.push_back(FormatCoordinate(haveLon ? &lon[lonMin] : nullptr));
            s.push_back(FormatCoordinate(haveLon ? &lon[lonMax] : nullptr));
            if (haveLat && lat.size() == lon.size()) {
                s.push_back(FormatCoordinate(&lon[latMin]));
                s.push_back(FormatCoordinate(&lon[latMax]));
                s.push_back(FormatCoordinate(&lat[lonMin]));
                s.push_back(FormatCoordinate(&lat[lonMax]));
            } else {
                for (size_t k : {2u, 3u, 0u, 1u}) s.push_back(std::string(s[first + k]));
            }
        }

        if (out.attributes)
            for (const std::string& text : info.m_attributeTexts) out.attributes->push_back(text);

        for (size_t i = 0; i < info.m_machineDependentTexts.size(); ++i) {
            if (out.texts) out.texts->push_back(info.m_machineDependentTexts[i]);
            if (out.characters) out.characters->push_back(info.m_machineDependentCharacters.at(i));
        }
        return 0;
    } catch (...) {
        return 6;
    }
}

std::vector<std::string> WithoutEmptyRows(const std::vector<std::string>& rows) {
    std::vector<std::string> kept;
    for (const std::string& row : rows)
        if (!row.empty()) kept.push_back(row);
    return kept;
}

}  // namespace draftlink
