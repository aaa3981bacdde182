#include "CSxfDrawingInfo.h"

#include <win32/fileapi.h>
#include <win32/mbstring.h>
#include <win32/path.h>

#include <cstdlib>
#include <cstring>
#include <sstream>

namespace {

const char* const kSheetSizes[] = {"A0 841 1189", "A1 594 841", "A2 420 594", "A3 297 420", "A4 210 297"};
// In code page 932: the NEC special characters, the NEC-selected IBM extensions, the IBM
// extensions and the half-width katakana.
const char* const kCodeRanges[] = {"0x8740-0x879c", "0xed40-0xeeff", "0xfa40-0xfc4f", "0x00a1-0x00df"};
// Long and short side of A0 to A4, in millimetres.
const int kSides[5][2] = {{1189, 841}, {841, 594}, {594, 420}, {420, 297}, {297, 210}};

const char kRasterMarker[] = "$$RASTER$$";
const char kAtrsMarker[] = "$$ATRS$$";
const char kAtruMarker[] = "$$ATRU$$";
const char kAtrfMarker[] = "$$ATRF$$";
const char kImageMarker[] = "$$画像$$";
const char kLatitudeMarker[] = "$$緯度$$";
const char kLongitudeMarker[] = "$$経度$$";

bool startsWith(const std::string& s, const char* prefix) { return s.compare(0, std::strlen(prefix), prefix) == 0; }

// A number read from the start of a text as a decimal floating-point literal; 0 without one.
double leadingNumber(const std::string& text) { return std::strtod(text.c_str(), nullptr); }

// The text after the first occurrence of the marker (double-byte aware); false without one.
bool after(const std::string& text, const std::string& marker, std::string& rest) {
    size_t at = rz::mbFind(text, marker);
    if (at == std::string::npos) return false;
    rest = text.substr(at + marker.size());
    return true;
}

}  // namespace

CSxfDrawingInfo::CSxfDrawingInfo() : m_attributeTexts(13) {
    SetSheetSizeTable(std::vector<std::string>(std::begin(kSheetSizes), std::end(kSheetSizes)));
    SetCodeRangeTable(std::vector<std::string>(std::begin(kCodeRanges), std::end(kCodeRanges)));
}

void CSxfDrawingInfo::SetFilePath(const std::string& path) {
    std::string parent = rz::parentPath(path);
    m_folder = parent.empty() || parent.back() == '/' ? parent : parent + "/";
    m_name = rz::fileStem(path);
    m_extension = rz::extensionWithDot(path);
}

std::string CSxfDrawingInfo::GetVersion() const {
    if (!m_version.empty()) return m_version;
    return m_atrsSeen || m_atruSeen || m_atrfSeen ? "3.0" : "2.0";
}

std::string CSxfDrawingInfo::GetAttributeFilePath() const {
    if (!m_atrfSeen || m_folder.empty()) return std::string();
    return m_folder + m_name + ".SAF";
}

void CSxfDrawingInfo::SetSheet(const std::string& name, int kind, int orientation, int width, int height) {
    const bool standard = kind >= 0 && kind <= 4;
    m_sheetSizeKind = standard || kind == 9 ? kind : 1;
    m_sheetOrientation = orientation == 0 || orientation == 1 ? orientation : 1;
    m_sheetName = name;
    m_sheetSizeName = m_sheetSizeKind == 9 ? "FREE" : "A" + std::to_string(m_sheetSizeKind);
    if (standard) {
        const int longSide = kSides[kind][0];
        const int shortSide = kSides[kind][1];
        m_sheetWidth = m_sheetOrientation == 0 ? shortSide : longSide;
        m_sheetHeight = m_sheetOrientation == 0 ? longSide : shortSide;
    } else {
        m_sheetWidth = width;
        m_sheetHeight = height;
    }
    bool listed = false;
    for (const std::string& row : m_sheetSizeTable) {
        std::istringstream words(row);
        std::string size, first, second, extra;
        if (!(words >> size >> first >> second) || (words >> extra)) continue;
        const int a = std::atoi(first.c_str());
        const int b = std::atoi(second.c_str());
        if ((m_sheetWidth == a && m_sheetHeight == b) || (m_sheetWidth == b && m_sheetHeight == a)) {
            listed = true;
            break;
        }
    }
    m_sheetSizeNotListed = listed ? 0 : 1;
}

bool CSxfDrawingInfo::MatchesCodeRange(unsigned long code, bool doubleByte) const {
    for (const CodeRange& r : m_codeRanges) {
        if (!r.valid) continue;
        const bool wide = r.low > 255 && r.high > 255;
        const bool narrow = r.low <= 255 && r.high <= 255;
        if ((doubleByte ? wide : narrow) && r.low <= code && code <= r.high) return true;
    }
    return false;
}

template <class Found>
void CSxfDrawingInfo::ForEachMachineDependent(const std::string& text, Found found) const {
    for (size_t i = 0; i < text.size();) {
        const size_t n = rz::mbCharLen(text, i);
        const unsigned long code = n == 2 ? static_cast<unsigned char>(text[i]) * 256ul + static_cast<unsigned char>(text[i + 1])
                                          : static_cast<unsigned char>(text[i]);
        if (MatchesCodeRange(code, n == 2) && !found(i, n)) return;
        i += n;
    }
}

bool CSxfDrawingInfo::HasMachineDependentCharacters(const std::string& text) const {
    bool any = false;
    ForEachMachineDependent(text, [&any](size_t, size_t) { return !(any = true); });
    return any;
}

void CSxfDrawingInfo::CheckTextCharacters(const std::string& text) {
    std::string characters;
    ForEachMachineDependent(text, [&](size_t at, size_t length) {
        if (!characters.empty()) characters += ',';
        characters.append(text, at, length);
        return true;
    });
    if (characters.empty()) return;
    m_machineDependentTexts.push_back(text);
    m_machineDependentCharacters.push_back(characters);
}

void CSxfDrawingInfo::ParseMarkers(const std::string& name) {
    std::string rest;
    if (startsWith(name, kRasterMarker)) {
        AddRasterAfterMarker(name, kRasterMarker, 0);
    } else if (startsWith(name, kAtrsMarker)) {
        m_atrsSeen = true;
    } else if (startsWith(name, kAtruMarker)) {
        m_atruSeen = true;
        AddRasterAfterMarker(name, kImageMarker, 1);
        if (after(name, kLatitudeMarker, rest)) AddLatitude(rest);
        if (after(name, kLongitudeMarker, rest)) AddLongitude(rest);
    } else if (startsWith(name, kAtrfMarker)) {
        m_attributeIds.push_back(name.substr(std::strlen(kAtrfMarker)));
        m_atrfSeen = true;
    }
}

void CSxfDrawingInfo::AddRasterAfterMarker(const std::string& text, const std::string& marker, int kind) {
    std::string rest;
    if (after(text, marker, rest)) AddRaster(rest, kind);
}

void CSxfDrawingInfo::AddRaster(const std::string& fileName, int kind) {
    // Names come from Windows: a '\' between folders is our '/'.
    const std::string name = rz::mbUpper(rz::normaliseSeparators(m_folder + fileName));
    m_rasterNames.push_back(name);
    m_rasterExists.push_back(rz::fileExists(name) ? 1 : 0);
    m_rasterKinds.push_back(kind);
}

void CSxfDrawingInfo::AddLatitude(const std::string& text) { m_latitudes.push_back(leadingNumber(text)); }

void CSxfDrawingInfo::AddLongitude(const std::string& text) { m_longitudes.push_back(leadingNumber(text)); }

void CSxfDrawingInfo::SetSheetSizeTable(const std::vector<std::string>& rows) { m_sheetSizeTable = rows; }

void CSxfDrawingInfo::SetCodeRangeTable(const std::vector<std::string>& rows) {
    m_codeRangeTable = rows;
    m_codeRanges.clear();
    for (const std::string& row : rows) {
        CodeRange range;
        const size_t dash = row.find('-');
        if (dash != std::string::npos) {
            // The high bound is read from as many characters at the end of the row as the low
            // bound has before the '-'.
            range.low = std::strtoul(row.substr(0, dash).c_str(), nullptr, 16);
            range.high = std::strtoul(row.substr(row.size() - std::min(dash, row.size())).c_str(), nullptr, 16);
            range.valid = true;
        }
        m_codeRanges.push_back(range);
    }
}

bool CSxfDrawingInfo::IsAttributeId(const std::string& id) const {
    for (const std::string& known : m_attributeIds)
        if (known == id) return true;
    return false;
}
