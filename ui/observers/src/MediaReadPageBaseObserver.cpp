#include <tarrow/MediaReadPageBaseObserver.h>
#include <tarrow/Command.h>
#include <tarrow/MediaReadPageBaseSubject.h>

#include "CMediaReadSheet.h"

#include <brume/FileInfoGetter.h>

#include <fennix/CommandParameter.h>

#include <garnox/CommonFunction.h>

#include <win32/fileapi.h>
#include <win32/mbstring.h>
#include <win32/folders.h>
#include <win32/module.h>
#include <win32/path.h>
#include <win32/process.h>
#include <win32/profile.h>
#include <win32/sync.h>
#include <win32/window.h>

#include <brume/StringUtil.h>

#include <atomic>
#include <cstdlib>
#include <cstring>

namespace {

std::atomic<unsigned int> g_helperWait{60000};

std::string& helperFolder() {
    static std::string folder;
    return folder;
}

// The helper's folder (the running program's unless set) with '/'.
std::string programFolder() {
    if (!helperFolder().empty()) {
        std::string folder = helperFolder();
        if (folder.back() != '/') folder += '/';
        return folder;
    }
    char path[MAX_PATH] = {};
    if (GetModuleFileName(nullptr, path, sizeof path) == 0) return std::string();
    std::string folder(path);
    const size_t slash = folder.rfind('/');
    return slash == std::string::npos ? std::string() : folder.substr(0, slash + 1);
}

std::string readValue(const std::string& file, const char* key) {
    char value[1024] = {};
    GetPrivateProfileString("結果", key, "", value, sizeof value, file.c_str());
    return value;
}

}  // namespace

MediaReadPageBaseObserver::MediaReadPageBaseObserver() = default;

MediaReadPageBaseObserver::~MediaReadPageBaseObserver() = default;

bool MediaReadPageBaseObserver::initUpdate() {
    return true;
}

unsigned int MediaReadPageBaseObserver::getType() {
    return 0;
}

void MediaReadPageBaseObserver::setHelperWaitLimit(unsigned int milliseconds) {
    g_helperWait = milliseconds;
}

void MediaReadPageBaseObserver::setHelperFolder(const std::string& folder) {
    helperFolder() = folder;
}

bool MediaReadPageBaseObserver::update(CommandParameter* parameter) {
    if (parameter == nullptr) return false;
    const unsigned int commandID = parameter->getType().commandID;
    switch (commandID) {
    case Command::WizardNext: return getNextPageIndex(parameter);
    case Command::WizardBack: return onBack(parameter);
    case Command::PageActivated: return !isOtherPagesActivation(parameter) && onInit(parameter);
    default: return onPageCommand(commandID, parameter);
    }
}

bool MediaReadPageBaseObserver::isOtherPagesActivation(CommandParameter* parameter) {
    auto* subject = dynamic_cast<MediaReadPageBaseSubject*>(getSubject());
    return subject != nullptr && subject->isOtherPagesActivation(parameter);
}

bool MediaReadPageBaseObserver::onInit(CommandParameter*) { return false; }

bool MediaReadPageBaseObserver::onPageCommand(unsigned int, CommandParameter*) { return false; }

bool MediaReadPageBaseObserver::onBack(CommandParameter*) {
    auto* subject = dynamic_cast<MediaReadPageBaseSubject*>(getSubject());
    if (subject == nullptr) return false;
    CWnd* window = getTargetWindow();
    if (window == nullptr || !::IsWindow(window->GetSafeHwnd())) return false;
    auto* sheet = dynamic_cast<CMediaReadSheet*>(CWnd::FromHandlePermanent(::GetParent(window->GetSafeHwnd())));
    if (sheet == nullptr) return false;
    sheet->SetActivePage(subject->getWizParam().page);
    return true;
}

void MediaReadPageBaseObserver::destroyWindow() {
    CWnd* window = getTargetWindow();
    if (window == nullptr) return;
    setTargetWindow(nullptr);
    delete window;
}

bool MediaReadPageBaseObserver::GetAllFileFromFolder(std::vector<std::string>& out, CString folder,
                                                     std::vector<std::string> patterns) {
    out.clear();
    // a folder given with the Windows separator at its end names the same folder
    std::string base = rz::normaliseSeparators(static_cast<LPCTSTR>(folder));
    while (!base.empty() && base.back() == '/') base.pop_back();
    for (const std::string& pattern : patterns) {
        const std::string search = base + "/" + pattern;
        WIN32_FIND_DATAA data;
        HANDLE find = FindFirstFileA(search.c_str(), &data);
        if (find == INVALID_HANDLE_VALUE) continue;
        do {
            if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) continue;
            out.push_back(base + "/" + data.cFileName);
        } while (FindNextFileA(find, &data));
        FindClose(find);
    }
    return true;
}

std::string MediaReadPageBaseObserver::GetTargetXlsFile(std::string folder) {
    std::vector<std::string> files;
    GetAllFileFromFolder(files, CString(folder.c_str()), {"*.xlsx", "*.xls"});
    return files.empty() ? std::string() : files.front();
}

bool MediaReadPageBaseObserver::GetXlsData(std::string folder, int& industry, std::string& contractNumber,
                                           std::string& name, std::string& startDate, std::string& endDate,
                                           std::string& orderYear, std::string& contractAmount, std::string& address,
                                           std::string& west, std::string& east, std::string& north,
                                           std::string& south, std::string& orderDepartment, std::string& contractor,
                                           std::string& outline) {
    const std::string workbook = GetTargetXlsFile(folder);
    const std::string ext = FileInfoGetter::getExt(workbook);
    if (_mbsicmp(ext, std::string("xls")) != 0 && _mbsicmp(ext, std::string("xlsx")) != 0) return true;
    const std::string helper = programFolder() + "Sorbek.exe";
    if (GetFileAttributes((programFolder() + "Sorbek").c_str()) == INVALID_FILE_ATTRIBUTES &&
        GetFileAttributes(helper.c_str()) == INVALID_FILE_ATTRIBUTES)
        return true;
    // a file of our own in the private temporary folder: two imports never share it
    const std::string tempFolder = rz::tempFolder();
    char output[MAX_PATH] = {};
    if (tempFolder.empty() || GetTempFileName(tempFolder.c_str(), "DEN", 0, output) == 0) return true;
    const std::string outputPath(output);

    std::string commandLine = formatString("\"%s\" \"%s\" \"%s\"", helper.c_str(), workbook.c_str(), outputPath.c_str());
    std::vector<char> line(commandLine.begin(), commandLine.end());
    line.push_back('\0');
    STARTUPINFO startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_HIDE;
    PROCESS_INFORMATION process{};
    if (!CreateProcess(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process)) {
        DeleteFile(outputPath.c_str());
        return true;
    }
    if (WaitForSingleObject(process.hProcess, g_helperWait.load()) != WAIT_OBJECT_0) {
        // a helper that does not end is stopped; its output is not trusted
        TerminateProcess(process.hProcess, 1);
        WaitForSingleObject(process.hProcess, INFINITE);
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
        DeleteFile(outputPath.c_str());
        CommonFunction::generalLogging(formatString("表計算ファイルの読込が終了しないため中止しました。:%s", workbook.c_str()), 400,
                                       nullptr);
        return true;
    }
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    if (GetFileAttributes(outputPath.c_str()) == INVALID_FILE_ATTRIBUTES) return true;
    // the file was made empty before the helper ran: still empty, the helper gave no answer
    WIN32_FILE_ATTRIBUTE_DATA written{};
    if (!GetFileAttributesEx(outputPath.c_str(), GetFileExInfoStandard, &written) ||
        (written.nFileSizeLow == 0 && written.nFileSizeHigh == 0)) {
        DeleteFile(outputPath.c_str());
        return true;
    }
    if (!SetFileAttributes(outputPath.c_str(), FILE_ATTRIBUTE_NORMAL)) {
        DeleteFile(outputPath.c_str());
        return true;
    }
    industry = std::atoi(readValue(outputPath, "業種").c_str());
    contractNumber = readValue(outputPath, "契約番号");
    name = readValue(outputPath, "名称");
    startDate = readValue(outputPath, "開始日");
    endDate = readValue(outputPath, "終了日");
    orderYear = readValue(outputPath, "発注年度");
    contractAmount = readValue(outputPath, "契約金額");
    address = readValue(outputPath, "住所情報");
    west = readValue(outputPath, "西側境界座標経度");
    east = readValue(outputPath, "東側境界座標経度");
    north = readValue(outputPath, "北側境界座標緯度");
    south = readValue(outputPath, "南側境界座標緯度");
    orderDepartment = readValue(outputPath, "発注課名");
    contractor = readValue(outputPath, "受注者名");
    outline = readValue(outputPath, "案件概要");
    DeleteFile(outputPath.c_str());
    return true;
}
