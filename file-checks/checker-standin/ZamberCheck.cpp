// The checker stand-in's program: ZamberCheck <request file> <result folder>. For each drawing of
// the request (an "ENTRY <n>" line and n texts: the drawing path, an empty text, the layer
// templates) it reads the SXF drawing, checks what the drawing reader models and writes
// "<name>.<ext>.rlt" into the result folder, and beside it "<name>.<ext>.nex" with the item
// groups it did not examine, one a line. The reader models the sheet and the layer table but no
// figure geometry and no element's layer, so only the sheet size is examined; nothing else is
// reported as found or as passed. A drawing that cannot be read gets no result file. Exit code 0
// when the request was read, 2 for a bad command line or request.
#include <sxf/SxfDrawing.h>

#include <zamber/CZamberCheck.h>
#include <zamber/CZamberDocument.h>
#include <zamber/CZamberElementPaper.h>
#include <zamber/CZamberResult.h>

#include <mfc/file.h>

#include <win32/fileapi.h>
#include <win32/mbstring.h>
#include <win32/module.h>
#include <win32/path.h>
#include <win32/profile.h>
#include <win32/registry.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Every item group but the sheet size.
const char* const kNotExamined[] = {
    "外枠", "レイヤ", "線種", "線幅", "文字", "ラスター", "線分", "SXFレイヤ名", "図面外要素", "重複要素",
    "短小線分", "背景色", "文字配置", "SXF色", "図面の向き", "SXFバージョン", "SXF線種", "発注図レイヤ",
    "シート利用",
};

// The sheets A0 to A4 in millimetres, long side first.
const uint32_t kSheets[5][2] = {{1189, 841}, {841, 594}, {594, 420}, {420, 297}, {297, 210}};

std::string ownFolder() {
    const std::string file = rz::moduleFileName(RzThisModule());
    return file.substr(0, file.rfind('/') + 1);
}

std::string setting(const std::string& section, const char* key, const char* fallback) {
    char value[260] = {};
    GetPrivateProfileStringA(section.c_str(), key, fallback, value, sizeof value, (ownFolder() + "CheckData.ini").c_str());
    return value;
}

std::string registryText(const std::string& path, const char* name) {
    HKEY key = nullptr;
    if (RegOpenKeyEx(HKEY_CURRENT_USER, path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) return std::string();
    char value[260] = {};
    DWORD size = sizeof value - 1;
    const bool read = RegQueryValueEx(key, name, nullptr, nullptr, reinterpret_cast<LPBYTE>(value), &size) == ERROR_SUCCESS;
    RegCloseKey(key);
    return read ? std::string(value) : std::string();
}

struct Entry {
    std::string drawing;
    std::vector<std::string> templates;
};

bool readRequest(const std::string& path, std::vector<Entry>& entries) {
    std::string content;
    if (!rz::readWholeFile(path, content)) return false;
    std::vector<std::string> lines;
    for (size_t start = 0; start < content.size();) {
        size_t end = content.find('\n', start);
        if (end == std::string::npos) end = content.size();
        lines.push_back(content.substr(start, end - start));
        start = end + 1;
    }
    for (size_t i = 0; i < lines.size();) {
        if (lines[i].compare(0, 6, "ENTRY ") != 0) return false;
        const long count = std::strtol(lines[i].c_str() + 6, nullptr, 10);
        if (count < 2 || i + 1 + static_cast<size_t>(count) > lines.size()) return false;
        Entry entry;
        entry.drawing = lines[i + 1];
        for (long k = 3; k <= count; ++k) entry.templates.push_back(lines[i + k]);
        entries.push_back(entry);
        i += 1 + static_cast<size_t>(count);
    }
    return true;
}

// The sheet of the drawing in millimetres, as the paper element takes it.
bool sheetOf(const sxf::SxfDrawing& drawing, uint32_t& width, uint32_t& height) {
    for (const sxf::SxfAssembly& assembly : drawing.assemblies()) {
        if (assembly.kind != sxf::kSheetAssembly) continue;
        const sxf::SxfSheet& sheet = assembly.sheet;
        if (sheet.sizeKind >= 0 && sheet.sizeKind <= 4) {
            width = kSheets[sheet.sizeKind][0];
            height = kSheets[sheet.sizeKind][1];
            if (sheet.orientation == 0) std::swap(width, height);
        } else {
            if (sheet.width <= 0 || sheet.height <= 0) return false;
            width = static_cast<uint32_t>(sheet.width);
            height = static_cast<uint32_t>(sheet.height);
        }
        return true;
    }
    return false;
}

bool writeText(const std::string& path, const std::string& text) { return rz::writeFileAtomic(path, text); }

void checkDrawing(const Entry& entry, const std::string& resultFolder, const std::string& settingsKey) {
    const std::string name = rz::fileName(entry.drawing);
    const std::string extension = rz::mbUpper(rz::extension(entry.drawing));
    sxf::SxfForm form;
    if (extension == "SFC") {
        form = sxf::SxfForm::FeatureComment;
    } else if (extension == "P21") {
        form = sxf::SxfForm::Ap202;
    } else {
        return;
    }
    sxf::SxfDrawing drawing;
    if (drawing.open(entry.drawing, form) != 0) return;
    uint32_t width = 0, height = 0;
    const bool sheet = sheetOf(drawing, width, height);
    drawing.close();

    CZamberDocument document;
    document.SetFilename(name.c_str());
    CZamberCheck check;
    check.SetCheckDataFolder(ownFolder().c_str());
    const CZamberCheckItem* items[] = {
        check.GetCheckPaper(), check.GetCheckFrame(), check.GetCheckLayer(), check.GetCheckLineType(),
        check.GetCheckLineWidth(), check.GetCheckString(), check.GetCheckRaster(), check.GetCheckLineChk(),
        check.GetCheckSxfLayerName(), check.GetCheckSxfOutofPaper(), check.GetCheckSxfOverLap(),
        check.GetCheckSxfShortVector(), check.GetCheckSxfBackColor(), check.GetCheckSxfTextLayout(),
        check.GetCheckSxfColor(), check.GetCheckMuki(), check.GetCheckSXFVer(), check.GetCheckSXFLineType(),
        check.GetCheckOrderLayer(), check.GetCheckUseSheet(),
    };
    for (const CZamberCheckItem* item : items) const_cast<CZamberCheckItem*>(item)->SetCheck(false);

    std::string notExamined;
    for (const char* group : kNotExamined) notExamined += std::string(group) + "\r\n";
    if (sheet) {
        CZamberElementPaper paper;
        paper.SetSize(width, height);
        document.SetPaper(paper);
        for (int i = 0; i < 30; ++i) {
            const std::string size = setting(settingsKey + "PaperSize", ("PaperSize" + std::to_string(i)).c_str(), "");
            const size_t times = size.find("×");
            if (times == std::string::npos) continue;
            CZamberElementPaper permitted;
            permitted.SetSize(static_cast<uint32_t>(std::atoi(size.c_str())),
                              static_cast<uint32_t>(std::atoi(size.c_str() + times + std::string("×").size())));
            check.GetCheckPaper()->GetTable()->Add(&permitted, nullptr);
        }
        check.GetCheckPaper()->SetCheck(true);
    } else {
        notExamined = "用紙サイズ\r\n" + notExamined;
    }
    check.SetDocument(&document);
    check.Check();

    const std::string result = resultFolder + name + ".rlt";
    CStdioFile file;
    if (!file.Open(result.c_str(), CFile::modeCreate | CFile::modeWrite | CFile::typeText)) return;
    check.GetResult()->Save(&file);
    file.Close();
    writeText(resultFolder + name + ".nex", notExamined);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) return 2;
    std::vector<Entry> entries;
    if (!readRequest(argv[1], entries)) return 2;
    std::string resultFolder = argv[2];
    if (resultFolder.empty() || resultFolder.back() != '/') resultFolder += '/';
    const std::string keyPath = "SOFTWARE\\Orvane\\Quibo\\" + setting("Root", "KeyName", "Rudkin");
    std::string settingsKey = registryText(keyPath, "CurrentCheckData");
    if (settingsKey.empty()) settingsKey = setting("Root", "DefaultCheckData", "");
    for (const Entry& entry : entries) checkDrawing(entry, resultFolder, settingsKey);
    return 0;
}
