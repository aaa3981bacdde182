#include <garnox/FileListFile.h>

#include <brume/ManagerAccess.h>
#include <garnox/WorkAreaFileIo.h>

#include <brume/StringUtil.h>
#include <garnox/CommonFunction.h>
#include <garnox/Properties.h>
#include <garnox/RorozNumbers.h>
#include <garnox/WorkAreaManager.h>

#include <win32/fileapi.h>
#include <win32/path.h>

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

namespace {
const char* const kSaveFailed = "ファイルリスト保存に失敗しました。";
// the file and the system's reason
const char* const kSaveFailedWhy = "ファイルリスト保存に失敗しました。:%s : %s";
const char* const kLoadFailed = "ファイルリスト取得に失敗しました。";

// Entries keep their paths upper case: a relocated path is made a key again.
std::string relocate(WorkAreaManager& workArea, const std::string& stored) {
    const std::string moved = workArea.convertFilePath(stored);
    return moved == stored ? stored : rz::upperPath(moved);
}
}  // namespace

const char* const FileListFile::FILE_NAME = "DFILELIST.CSV";

FileListFile::FileListFile(WorkAreaManager& workArea) : m_workArea(workArea) {}

bool FileListFile::saveFileList() {
    try {
        const std::string path = garnox::workFilePath(m_workArea.getProperties(), FILE_NAME);
        if (path.empty()) {
            CommonFunction::errorLogging(kSaveFailed);
            return false;
        }
        WorkAreaManager::WorkAreaObjectList entries;
        m_workArea.getAllFileList(&entries);
        std::string content;
        for (const WorkAreaManager::WorkAreaObject* entry : entries) {
            std::string line = entry->path;
            line += '\t';
            line += std::to_string(entry->objectID);
            line += '\t';
            line += std::to_string(static_cast<int32_t>(entry->kind));
            line += '\t';
            line += std::to_string(entry->mediaNo);
            if (line.size() > MAX_LINE) {
                // the reader would refuse the file: keep the former one instead
                CommonFunction::errorLogging(
                    formatString(kSaveFailedWhy, path.c_str(), RzSystemErrorText(ERROR_FILENAME_EXCED_RANGE).c_str()));
                garnox::noteSaveFailure(path, ERROR_FILENAME_EXCED_RANGE);
                return false;
            }
            content += line;
            content += "\r\n";
        }
        if (!rz::writeFileAtomic(path, content)) {
            const DWORD error = GetLastError();
            CommonFunction::errorLogging(formatString(kSaveFailedWhy, path.c_str(), RzSystemErrorText(error).c_str()));
            garnox::noteSaveFailure(path, error);
            return false;
        }
        return true;
    } catch (...) {
        CommonFunction::errorLogging(kSaveFailed);
        return false;
    }
}

bool FileListFile::loadFileList() {
    std::string content;
    try {
        const std::string path = garnox::workFilePath(m_workArea.getProperties(), FILE_NAME);
        if (path.empty() || !rz::readWholeFile(path, content)) {
            CommonFunction::errorLogging(kLoadFailed);
            return false;
        }
    } catch (...) {
        CommonFunction::errorLogging(kLoadFailed);
        return false;
    }
    m_workArea.deleteObjectList();
    try {
        // The translation belongs to the work area of the active product.
        WorkAreaManager& active = brume::activeManager<WorkAreaManager>(MANAGER_WORKAREA);
        const bool moved = active.isProperties() && active.getProperties().isExistPropety("OldWorkPath");
        std::vector<std::string> fields;
        size_t start = 0;
        while (start < content.size()) {
            size_t end = content.find('\n', start);
            if (end == std::string::npos) {
                end = content.size();
            }
            std::string line = content.substr(start, end - start);
            start = end + 1;
            if (!line.empty() && line.back() == '\r') {
                line.pop_back();
            }
            if (line.size() > MAX_LINE) {
                throw std::length_error("line");
            }
            if (CommonFunction::getTokenMBString(line, fields, '\t') != 4) {
                continue;
            }
            auto* entry = new WorkAreaManager::WorkAreaObject();
            entry->path = moved ? relocate(active, fields[0]) : fields[0];
            entry->objectID = garnox::leadingNumber(fields[1]);
            entry->kind = static_cast<uint32_t>(std::atoi(fields[2].c_str()));
            entry->mediaNo = garnox::leadingNumber(fields[3]);
            m_workArea.appendObject(entry);
        }
        return true;
    } catch (...) {
        CommonFunction::errorLogging(kLoadFailed);
        m_workArea.deleteObjectList();
        return false;
    }
}
