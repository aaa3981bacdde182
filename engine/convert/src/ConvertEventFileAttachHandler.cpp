#include <moldo/ConvertEventFileAttachHandler.h>
#include <moldo/FC_Event.h>
#include <moldo/FileConvertManager.h>
#include <moldo/RoleAccess.h>

#include <brume/FileInfoGetter.h>
#include <brume/ManagerAccess.h>
#include <brume/MsgLoader.h>
#include <brume/StringUtil.h>
#include <garnox/CommonFunction.h>
#include <garnox/LogPriority.h>
#include <garnox/ObjectManager.h>
#include <garnox/Properties.h>
#include <garnox/ROROZ_TYPE.h>
#include <garnox/RorozNumbers.h>
#include <garnox/RorozRealFile.h>
#include <garnox/WorkAreaManager.h>

#include <win32/fileapi.h>
#include <win32/folderscan.h>
#include <win32/mbstring.h>
#include <win32/path.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {


std::string systemMessage() { return MsgLoader::getMessageStringFromWinAPI(GetLastError()); }

// The folder of converted file `path` inside the work folder's "WORK": the work folder at its
// start is replaced by "WORK" under it.
std::string workFolderOf(const std::string& path) {
    Properties& properties = brume::activeManager<WorkAreaManager>(MANAGER_WORKAREA).getProperties();
    const std::string workPath = properties.getProperty("WorkPath");
    const std::string w = rz::upperPath(workPath);
    const std::string ww = rz::upperPath(CommonFunction::getJoinPath(workPath, "WORK"));
    std::string folder = FileConvertManager::getParentPath(path);
    if (!w.empty() && folder.compare(0, w.size(), w) == 0 && (folder.size() == w.size() || folder[w.size()] == '/'))
        folder = ww + folder.substr(w.size());
    return folder;
}

std::string newPath(const std::string& path, unsigned int id) {
    return CommonFunction::getJoinPath(workFolderOf(path),
                                       formatString("%u.%s", id, FileInfoGetter::getExt(path).c_str()));
}

// A converted file the worker named: directly in the target folder, and, when it must exist, a
// regular file there (no link). An empty name names nothing and passes.
bool liesInTarget(const std::string& path, const std::string& target, bool mustExist) {
    if (path.empty()) return true;
    if (rz::parentPath(path) != target) return false;
    if (!rz::isPlainFileName(rz::fileName(path))) return false;
    return !mustExist || (rz::fileExists(path) && !rz::isSymbolicLink(path));
}

}  // namespace

ConvertEventFileAttachHandler::~ConvertEventFileAttachHandler() = default;

short ConvertEventFileAttachHandler::getHandlerLevel() const { return 9; }

void ConvertEventFileAttachHandler::action(const FC_Event& event) const {
    // The client's event is its own and writable: the id is left in it for the later handlers.
    auto* self = const_cast<ConvertEventFileAttachHandler*>(this);
    if (event.code == "#FE#") {
        self->convetFileEnd(const_cast<FC_Event&>(event));
    } else if (event.code == "#CV#" && event.body == "IMAGEREAD_END") {
        self->imageReadEnd();
    }
}

void ConvertEventFileAttachHandler::convetFileEnd(FC_Event& event) { event.objectId = attachFile(event, true); }

void ConvertEventFileAttachHandler::imageReadEnd() {
    while (!m_pendingLines.empty()) {
        const std::string line = m_pendingLines.front();
        m_pendingLines.pop_front();
        try {
            attachFile(line, false);
        } catch (...) {
        }
    }
}

unsigned int ConvertEventFileAttachHandler::attachFile(const std::string& body, bool defer) {
    FC_Event event(std::string(), body, 0, 0);
    return attachFile(event, defer);
}

unsigned int ConvertEventFileAttachHandler::attachFile(FC_Event& event, bool defer) {
    const std::vector<std::string>& f = event.fields;
    if (f.size() != 10 || std::atoi(f[0].c_str()) != 1) return 0;
    WorkAreaManager& workArea = brume::activeManager<WorkAreaManager>(MANAGER_WORKAREA);
    const unsigned int mediaNo = static_cast<unsigned int>(std::strtoul(f[7].c_str(), nullptr, 10));
    std::string source = f[1];
    const unsigned int id = workArea.getObjectID(mediaNo, source);
    if (id == 0) {
        if (defer) m_pendingLines.push_back(event.body);
        return 0;
    }
    IRoroz* object = brume::activeManager<ObjectManager>(MANAGER_OBJECT).getIRoroz(id);
    RorozRealFile* realFile = getRole<RorozRealFile>(object, ROLE_REALFILE);
    if (realFile == nullptr) return 0;

    // The worker names the files; only those it wrote into the folder we gave it for this source
    // are taken, so no other file of the user's can be moved into the work area. The one path
    // outside it is the source itself as its own preview (a PDF).
    std::string target;
    FileConvertManager& client = brume::activeManager<FileConvertManager>(MANAGER_FILE_CONVERT);
    const bool sourceIsPreview = !f[2].empty() && f[2] == f[1];
    if (!client.getTargetFolder(mediaNo, rz::upperPath(f[1]), target) ||
        (!sourceIsPreview && !liesInTarget(f[2], target, true)) || !liesInTarget(f[5], target, true) ||
        !liesInTarget(f[3], target, false) || !liesInTarget(f[4], target, false)) {
        CommonFunction::generalLogging(
            formatString("イメージ変換ファイルが変換先フォルダーにないため、取り込みませんでした。%s", f[1].c_str()),
            PRIORITY_WARNING, nullptr);
        return 0;
    }

    const int pages = std::atoi(f[6].c_str());
    realFile->setMaxPage(pages);
    // The source as its preview is copied by the target folder, as every other file goes: a
    // medium read where it lies is never written beside.
    realFile->setPreviewPath(sourceIsPreview ? copySource(f[2], target, id) : renameConvertFile(f[2], id, true));
    realFile->setThumbnailPath(renameConvertFile(f[5], id, true));
    realFile->setMetaPath(renameConvertMetaFile(f[3], id, pages > 0 ? static_cast<unsigned int>(pages) : 0));
    realFile->setRedPath(renameConvertFile(f[4], id, false));
    return id;
}

std::string ConvertEventFileAttachHandler::copySource(const std::string& source, const std::string& target,
                                                      unsigned int id) {
    const std::string destination = newPath(CommonFunction::getJoinPath(target, rz::fileName(source)), id);
    if (!rz::copyFileNoFollow(source, destination, false)) {
        CommonFunction::generalLogging(formatString("イメージ変換ファイルのリネームに失敗しました。%s:%s>%s",
                                                    systemMessage().c_str(), source.c_str(), destination.c_str()),
                                       PRIORITY_WARNING, nullptr);
        return std::string();
    }
    return destination;
}

std::string ConvertEventFileAttachHandler::renameConvertFile(const std::string& path, unsigned int id, bool move) {
    if (path.empty()) return std::string();
    const std::string target = newPath(path, id);
    if (!move) return target;
    // A PDF preview is the delivered document itself: it stays where it is.
    const bool done = FileInfoGetter::getExt(path) == "PDF" ? rz::copyFileNoFollow(path, target, false)
                                                             : MoveFileA(path.c_str(), target.c_str()) != FALSE;
    if (!done) {
        CommonFunction::generalLogging(formatString("イメージ変換ファイルのリネームに失敗しました。%s:%s>%s",
                                                    systemMessage().c_str(), path.c_str(), target.c_str()),
                                       PRIORITY_WARNING, nullptr);
        return std::string();
    }
    return target;
}

std::string ConvertEventFileAttachHandler::renameConvertMetaFile(const std::string& path, unsigned int id,
                                                                 unsigned int pages) {
    if (path.empty()) return std::string();
    const std::string target = newPath(path, id);
    for (unsigned int page = 1; page <= pages; ++page) {
        const std::string from = formatString("%s(P%u)", path.c_str(), page);
        // The page count comes from the worker: the pages end where its files end.
        if (!rz::fileExists(from) || rz::isSymbolicLink(from)) {
            SetLastError(ERROR_FILE_NOT_FOUND);
            CommonFunction::generalLogging(formatString("イメージ変換ファイルのリネームに失敗しました。%s:%s>%s",
                                                        systemMessage().c_str(), from.c_str(), target.c_str()),
                                           PRIORITY_WARNING, nullptr);
            break;
        }
        if (!MoveFileA(from.c_str(), formatString("%s(P%u)", target.c_str(), page).c_str())) {
            CommonFunction::generalLogging(formatString("イメージ変換ファイルのリネームに失敗しました。%s:%s>%s",
                                                        systemMessage().c_str(), path.c_str(), target.c_str()),
                                           PRIORITY_WARNING, nullptr);
        }
    }

    // Raster files of the drawing, named as the converted base ("ABC.*"), copied from the
    // object's own folder under the object's id.
    const std::string ext = FileInfoGetter::getExt(path);
    if (ext.empty()) return target;
    IRoroz* object = brume::activeManager<ObjectManager>(MANAGER_OBJECT).getIRoroz(id);
    RorozRealFile* realFile = getRole<RorozRealFile>(object, ROLE_REALFILE);
    if (realFile == nullptr) return target;
    const std::string objectFolder = FileConvertManager::getParentPath(realFile->getPath());
    const std::string destinationFolder = workFolderOf(path);
    std::vector<std::string> matches;
    rz::filesStartingWith(FileConvertManager::getParentPath(path), rz::fileStem(path) + ".", matches);
    std::sort(matches.begin(), matches.end());
    for (const std::string& name : matches) {
        if (rz::mbEqualsNoCase(name, object->getName())) continue;
        const std::string destination = CommonFunction::getJoinPath(
            destinationFolder, formatString("%u.%s", id, FileInfoGetter::getExt(name).c_str()));
        const std::string from = CommonFunction::getJoinPath(objectFolder, name);
        if (!rz::copyFileNoFollow(from, destination, false)) {
            CommonFunction::generalLogging(formatString("ラスターファイルのリネームに失敗しました。%s:%s>%s",
                                                        systemMessage().c_str(), path.c_str(), destination.c_str()),
                                           PRIORITY_WARNING, nullptr);
        }
    }
    return target;
}
