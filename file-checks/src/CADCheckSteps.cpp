#include <sentrel/CADCheckSteps.h>

#include <moldo/CharDataChecker.h>

#include <garnox/CADDefMasterOperator.h>
#include <garnox/CommonFunction.h>
#include <garnox/WorkAreaManager.h>

#include <brume/FileInfoGetter.h>
#include <brume/MasterData.h>

#include <zamber/CZamberResult.h>
#include <zamber/CZamberResultItem.h>
#include <zamber/CZamberResultItemDependLayer.h>
#include <zamber/CZamberResultItemLineWidthCount.h>
#include <zamber/CZamberResultItemLineWidthRate.h>
#include <zamber/CZamberTableResult.h>

#include <mfc/file.h>

#include <win32/fileapi.h>
#include <win32/mbstring.h>
#include <win32/module.h>
#include <win32/path.h>

#include <cctype>
#include <cstdlib>
#include <vector>

namespace sentrel {

namespace {

const char kUnknownLayer[] = "不明なレイヤ";

typedef CZamberTableResult* (CZamberResult::*PageTable)(uint32_t) const;

// Indexed by kind; null for the paper (0) and orientation (22) tables, which have no pages.
const PageTable kPageTables[kCadCheckKinds] = {
    nullptr,
    &CZamberResult::GetResultFrame,
    &CZamberResult::GetResultLayer,
    &CZamberResult::GetResultDependLayer,
    &CZamberResult::GetResultLineType,
    &CZamberResult::GetResultLineWidth,
    &CZamberResult::GetResultLineWidthCount,
    &CZamberResult::GetResultLineWidthRate,
    &CZamberResult::GetResultStringSize,
    &CZamberResult::GetResultStringCode,
    &CZamberResult::GetResultStringSyllabary,
    &CZamberResult::GetResultFont,
    &CZamberResult::GetResultStringAsc,
    &CZamberResult::GetResultRaster,
    &CZamberResult::GetResultLineChk,
    &CZamberResult::GetResultSxfLayerName,
    &CZamberResult::GetResultSxfOutofPaper,
    &CZamberResult::GetResultSxfOverlap,
    &CZamberResult::GetResultSxfShortVector,
    &CZamberResult::GetResultSxfBackColor,
    &CZamberResult::GetResultSxfTextLayout,
    &CZamberResult::GetResultSxfColor,
    nullptr,
    &CZamberResult::GetResultSXFVer,
    &CZamberResult::GetResultSXFLineType,
    &CZamberResult::GetResultOrderLayer,
    &CZamberResult::GetResultUseSheet,
};

const int kDependLayerKind = 3;
const int kLineWidthCountKind = 6;
const int kLineWidthRateKind = 7;
const int kSxfColorKind = 21;

void reportAll(const CZamberTableResult* table, const std::function<void(const std::string&)>& report) {
    POSITION position = table->GetHeadPosition();
    while (position) {
        const CZamberResultItem* item = dynamic_cast<const CZamberResultItem*>(table->GetNext(position));
        if (item) report(item->GetMessage().str());
    }
}

// The sub-findings of a grouped finding, or none.
const CZamberTableResult* subTableOf(const CZamberResultItem* item) {
    if (auto depend = dynamic_cast<const CZamberResultItemDependLayer*>(item)) return depend->GetTable();
    if (auto count = dynamic_cast<const CZamberResultItemLineWidthCount*>(item)) return count->GetTable();
    if (auto rate = dynamic_cast<const CZamberResultItemLineWidthRate*>(item)) return rate->GetTable();
    return nullptr;
}

// Control characters become blanks; blanks at both ends go.
std::string trimmed(std::string text) {
    for (char& c : text)
        if (std::iscntrl(static_cast<unsigned char>(c))) c = ' ';
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return std::string();
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::vector<std::string> fieldsOf(const std::string& rest) {
    std::vector<std::string> fields;
    if (rest.empty()) return fields;
    size_t start = 0;
    for (;;) {
        const size_t comma = rz::mbFind(rest, ',', start);
        fields.push_back(rest.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) return fields;
        start = comma + 1;
    }
}

// One leading and one trailing double quote go; an empty message (or a lone quote) is refused.
std::string unquoted(std::string text) {
    if (text.empty() || text == "\"") throw DataCheckResultError("a data check result line without its message");
    if (text.front() == '"') text.erase(0, 1);
    if (!text.empty() && text.back() == '"') text.pop_back();
    return text;
}

bool startsWithNoCase(const std::string& line, const char* keyword, size_t length) {
    return line.size() >= length && _mbsnbicmp(line.c_str(), keyword, length) == 0;
}

}  // namespace

std::string layerNameOf(const std::string& message) {
    const size_t open = rz::mbFind(message, '[');
    const size_t close = rz::mbFind(message, ']');
    if (open == std::string::npos || close == std::string::npos || close < open) return kUnknownLayer;
    return message.substr(open + 1, close - open - 1);
}

bool bracketedLayer(const std::string& message, std::string& layer) {
    const size_t open = rz::mbFind(message, '[');
    if (open == std::string::npos) return false;
    const size_t close = rz::mbFind(message, ']', open + 1);
    if (close == std::string::npos) return false;
    layer = message.substr(open + 1, close - open - 1);
    return true;
}

bool isCheckableCADFile(const std::string& extension, bool clientEdition, const std::string& checkerFolder) {
    static const struct {
        const char* extension;
        const char* converter;  // null: none needed
        bool client;
    } kFormats[] = {
        {"P21", "Hexley.dll", true}, {"SFC", "Hexley.dll", true},   {"P2Z", "Hexley.dll", true},
        {"SFZ", "Hexley.dll", true}, {"DXF", "Quarrin.dll", false}, {"DWG", "Quarrin.dll", false},
        {"JWC", "Tessick.dll", false}, {"JWW", "Wembrin.dll", false}, {"BFO", nullptr, false},
        {"BFOX", nullptr, false},
    };
    for (const auto& format : kFormats) {
        if (!rz::mbEqualsNoCase(extension, format.extension)) continue;
        if (clientEdition) return format.client;
        return format.converter == nullptr ||
               rz::fileExists(checkerFolder + rz::libraryFileName(format.converter));
    }
    return false;
}

std::string drawKindOfFileName(const std::string& fileName) {
    if (!CharDataChecker().check83Format(fileName)) return std::string();
    if (fileName.find('.') != 8) return std::string();
    return fileName.substr(2, 2);
}

std::string drawNameOf(CADDefMasterOperator& master, const std::string& classPath, const std::string& fileName) {
    const std::string kind = drawKindOfFileName(fileName);
    if (kind.empty()) return std::string();
    std::string path;
    if (!CommonFunction::replacePathSeparator(classPath, '\\', path, "/")) return std::string();
    std::vector<MasterData> records;
    master.getDrawingKind(path, records);
    for (const MasterData& record : records) {
        const std::string data = record.getParam(CommonMasterOperator::DRT_DATA).toString();
        if (data.size() == kind.size() && rz::mbEqualsNoCase(data, kind))
            return record.getParam(CommonMasterOperator::DRT_DISP).toString();
    }
    return std::string();
}

bool rasterBesideDrawing(WorkAreaManager& workArea, const std::string& finding, const std::string& drawingPath) {
    const size_t open = rz::mbFind(finding, '[');
    size_t close = std::string::npos;
    for (size_t at = rz::mbFind(finding, ']'); at != std::string::npos; at = rz::mbFind(finding, ']', at + 1)) close = at;
    const std::string inside =
        open != std::string::npos && close != std::string::npos && close > open ? finding.substr(open + 1, close - open - 1)
                                                                                : std::string();
    const std::string name = FileInfoGetter::getFileName(inside);
    WorkAreaManager::WorkAreaObjectList objects;
    workArea.getFileListByMediaNo(&objects, 1);
    for (const WorkAreaManager::WorkAreaObject* object : objects) {
        if (object == nullptr || object->aliasPath != drawingPath) continue;
        const std::string beside = CommonFunction::getJoinPath(FileInfoGetter::getParentPath(object->path), name);
        if (workArea.isExistObject(1, beside)) return true;
    }
    return false;
}

CZamberTableResult* pageTableOf(const CZamberResult& result, uint32_t page, int kind) {
    if (kind < 0 || kind >= kCadCheckKinds || kPageTables[kind] == nullptr) return nullptr;
    return (result.*kPageTables[kind])(page);
}

bool walkCADCheckResult(const CZamberResult& result, int kind, const ResultWalk& walk) {
    if (kind == kPaperKind || kind == kMukiKind) {
        const CZamberTableResult* table = kind == kPaperKind ? result.GetResultPaper() : result.GetResultMuki();
        if (table == nullptr) return false;
        reportAll(table, [&](const std::string& text) { walk.report(text, kind); });
        return true;
    }
    for (uint32_t page = 0; page < kResultPages; ++page) {
        const CZamberTableResult* table = walk.tableOf(page, kind);
        if (table == nullptr) return false;
        POSITION position = table->GetHeadPosition();
        while (position) {
            const CZamberResultItem* item = dynamic_cast<const CZamberResultItem*>(table->GetNext(position));
            if (item == nullptr) continue;
            const std::string message = item->GetMessage().str();
            if (kind == kDependLayerKind || kind == kLineWidthCountKind || kind == kLineWidthRateKind) {
                if (kind != kDependLayerKind && message.find("適合です。") != std::string::npos) continue;
                if (const CZamberTableResult* sub = subTableOf(item))
                    reportAll(sub, [&](const std::string& text) { walk.report("[" + message + "] " + text, kind); });
            } else if (kind == kSxfColorKind) {
                walk.report("[SXF規定外] " + message, kind);
            } else {
                walk.report(message, kind);
            }
        }
    }
    return true;
}

bool readCheckResultFile(const std::string& path, const std::function<bool(const CZamberResult&, int kind)>& kindResult) {
    CStdioFile file;
    if (!file.Open(path.c_str(), CFile::modeRead)) return false;
    CZamberResult result;
    bool ok = result.Load(&file);
    file.Close();
    if (!ok) return false;
    for (int kind = 0; kind < kCadCheckKinds; ++kind) ok = kindResult(result, kind) && ok;
    return ok;
}

bool notExaminedItems(const std::string& path, std::string& joined) {
    joined.clear();
    std::string content;
    if (!rz::fileExists(path)) return true;
    if (!rz::readWholeFile(path, content)) return false;
    std::string items;
    size_t start = 0;
    while (start < content.size()) {
        size_t end = content.find('\n', start);
        if (end == std::string::npos) end = content.size();
        std::string line = content.substr(start, end - start);
        start = end + 1;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.size() > 200) return false;
        for (char c : line)
            if (std::iscntrl(static_cast<unsigned char>(c))) return false;
        if (line.empty()) continue;
        items += (items.empty() ? "" : "、") + line;
    }
    joined = items;
    return true;
}

bool readDataCheckResult(FILE* file, const DataCheckResultReading& reading) {
    std::string title;
    char buffer[500];
    while (std::fgets(buffer, sizeof buffer, file)) {
        const std::string line = trimmed(buffer);
        if (startsWithNoCase(line, "RESULTITEM", 10)) {
            const std::vector<std::string> fields = fieldsOf(trimmed(line.substr(10)));
            if (fields.size() != 3) {
                reading.malformed();
                continue;
            }
            if (std::atoi(fields[1].c_str()) == 5 && reading.skipLayer(layerNameOf(fields[0]))) continue;
            const std::string message = unquoted(fields[0]);
            reading.report(title.empty() ? message : "[" + title + "] " + message);
        } else if (startsWithNoCase(line, "POPUP", 5)) {
            title.clear();
            const std::vector<std::string> fields = fieldsOf(trimmed(line.substr(5)));
            if (fields.size() != 3) {
                reading.malformed();
                continue;
            }
            if (std::atoi(fields[1].c_str()) == 4 && std::atoi(fields[2].c_str()) == -1) title = unquoted(fields[0]);
        }
    }
    return true;
}

}  // namespace sentrel
