// The register's revised drawing: the chosen file takes the drawing's place and the old file is
// registered again as the drawing's discarded copy with the next free revision mark, stamped by
// the markup program. The copy is made of the old file inside the first disk's work folder, so
// that the user's file is only ever read.
#include <tarrow/HacchuzuXmlWndController.h>

#include <tarrow/Command.h>
#include <tarrow/CommandFunctions.h>
#include <tarrow/RegisterRevision.h>
#include <tarrow/ResourceHandleGuard.h>
#include <tarrow/RorozCasts.h>

#include "CDrawThumnailWnd.h"
#include "COpenFileDialog.h"
#include "WaitCursor.h"

#include <brume/FileInfoGetter.h>
#include <brume/ManagerAccess.h>
#include <brume/StringUtil.h>
#include <fennix/CommandParameter.h>
#include <fennix/ICommand.h>
#include <fennix/TParameter.h>
#include <garnox/CommonFunction.h>
#include <garnox/IRoroz.h>
#include <garnox/LogPriority.h>
#include <garnox/Properties.h>
#include <garnox/RorozRealFile.h>
#include <garnox/SchemaDefsType.h>
#include <garnox/TreeNode.h>
#include <garnox/WorkAreaManager.h>
#include <moldo/RoleAccess.h>
#include <tholm/DmCommonFunction.h>
#include <tholm/DmObjectManager.h>
#include <tholm/DmRorozCancelDrawingFile.h>
#include <tholm/DmWorkAreaManager.h>

#include <grid/VSFlexGrid.h>
#include <mfc/winapp.h>
#include <win32/fileapi.h>
#include <win32/folders.h>
#include <win32/path.h>

#include <exception>
#include <memory>
#include <vector>

namespace {

const auto kFileNameElement = static_cast<SchemaDefsType::SPECIALDATA_ELM>(1);
const auto kRevisionElement = static_cast<SchemaDefsType::SPECIALDATA_ELM>(1005);
const size_t kNameLength = 12;

const char kOneOnly[] = "修正図面の追加では図面ファイルは１つだけ選択してください。";
const char kNoFile[] = "対象のファイル情報が見つかりませんでした。";
const char kDiscarded[] = "破棄図面に対して修正図面を追加することはできません。";
const char kOldMissing[] = "修正元ファイルが見つかりませんでした。ファイル：[%s]";
const char kBadName[] = "図面ファイル名が設定されていません。あるいは規定外の図面ファイル名が設定されています。\n"
                        "図面ファイル名を設定してください。";
const char kQuestion[] = "\"%s\"に対して修正図面を追加します。よろしいですか？";
const char kNoMark[] = "改訂履歴の設定に失敗しました。\n改訂履歴を設定することができません。";
const char kRenamed[] = "\"%s\"は\"%s\"(破棄図面)としてファイル名を変更しました。";
const char kFailed[] = "修正図面の追加に失敗しました。";
const char kNoCopy[] = "破棄図面のファイルを作業フォルダに複製できませんでした。[%s]";
const char kRevisionName[] = "改訂履歴";

bool isDiscardedCopy(IRoroz* object) { return object != nullptr && object->hasRole(ROLE_DM_CANCELDRAWINGFILE); }

// The folder of the discarded copies of one addition and the copy in it; both go again unless
// kept (the copy was registered).
class DiscardedFileCopy {
public:
    DiscardedFileCopy() = default;
    DiscardedFileCopy(const DiscardedFileCopy&) = delete;
    DiscardedFileCopy& operator=(const DiscardedFileCopy&) = delete;
    ~DiscardedFileCopy() {
        if (m_kept) return;
        if (!m_path.empty()) ::DeleteFileA(m_path.c_str());
        if (!m_folder.empty()) ::RemoveDirectoryA(m_folder.c_str());
    }
    // A copy of `from` under its own name in a fresh folder inside `base`; false when none was made.
    bool make(const std::string& base, const std::string& from) {
        if (base.empty() || !rz::folderExists(base)) return false;
        m_folder = rz::makePrivateFolder("revision", base);
        if (m_folder.empty()) return false;
        const std::string to = rz::join(m_folder, rz::fileName(rz::diskSpelling(from)));
        if (!rz::copyFileNoFollow(from, to, true, true)) return false;
        m_path = to;
        return true;
    }
    const std::string& path() const { return m_path; }
    void keep() { m_kept = true; }

private:
    std::string m_folder;
    std::string m_path;
    bool m_kept = false;
};

}  // namespace

std::string HacchuzuXmlWndController::getNextRevisionMark(IRoroz* drawing) {
    if (drawing == nullptr) return std::string();
    std::vector<std::string> copies;
    CVSFlexGrid* flex = grid();
    for (long row = 1; flex != nullptr && row < flex->GetRows(); ++row) {
        IRoroz* object = drawingOfRow(row);
        if (!isDiscardedCopy(object)) continue;
        auto* cancel = getRole<DmRorozCancelDrawingFile>(object, ROLE_DM_CANCELDRAWINGFILE);
        IRoroz* original = cancel != nullptr ? cancel->getMotoRoroz() : nullptr;
        if (original == nullptr || original->getID() != drawing->getID()) continue;
        copies.push_back(DmCommonFunction::getXMLSpecialData(object, kRevisionElement));
    }
    return tarrow::nextRevisionMark(DmCommonFunction::getXMLSpecialData(drawing, kRevisionElement), copies);
}

bool HacchuzuXmlWndController::runDisposeMarkup(const std::string& path, const std::string& comment) {
    tarrow::WaitCursor waiting;
    return tarrow::runDisposeMarkup(path, comment);
}

void HacchuzuXmlWndController::disposeReplacedDrawing(const std::string& path, const std::string& comment) {
    runDisposeMarkup(path, comment);
}

bool HacchuzuXmlWndController::onAddRevisionDrawing() {
    CVSFlexGrid* flex = grid();
    DmObjectManager& objects = brume::activeManager<DmObjectManager>(MANAGER_DM_OBJECT);
    DmWorkAreaManager& work = brume::activeManager<DmWorkAreaManager>(MANAGER_DM_WORKAREA);
    const int selected = countSelectedRows();
    if (selected == 0) return true;
    if (selected > 1) {
        AfxMessageBox(kOneOnly, MB_OK);
        return true;
    }
    long row = 1;
    while (flex != nullptr && row < flex->GetRows() && !flex->GetIsSelected(row)) ++row;
    IRoroz* drawing = tarrow::realFileOf(drawingOfRow(row));
    auto* real = getRole<RorozRealFile>(drawing, ROLE_REALFILE);
    if (drawing == nullptr || real == nullptr) {
        AfxMessageBox(kNoFile, MB_OK);
        return true;
    }
    if (isDiscardedCopy(drawing)) {
        AfxMessageBox(kDiscarded, MB_OK);
        return true;
    }
    const std::string oldPath = real->getPath();
    WIN32_FIND_DATAA found{};
    HANDLE search = oldPath.empty() ? INVALID_HANDLE_VALUE : ::FindFirstFileA(oldPath.c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) {
        AfxMessageBox(formatString(kOldMissing, rz::diskSpelling(oldPath).c_str()).c_str(), MB_OK | MB_ICONERROR);
        return true;
    }
    ::FindClose(search);
    const std::string formerName = DmCommonFunction::getXMLSpecialData(drawing, kFileNameElement);
    if (m_drawingNameNewType ? formerName.size() < kNameLength : formerName.size() != kNameLength) {
        AfxMessageBox(kBadName, MB_OK | MB_ICONWARNING);
        return true;
    }
    const std::string shownOld = FileInfoGetter::getFileName(rz::diskSpelling(oldPath));
    if (AfxMessageBox(formatString(kQuestion, shownOld.c_str()).c_str(), MB_YESNO | MB_ICONQUESTION) != IDYES)
        return true;

    std::string filter;
    getDrawingFileFilter(filter);
    std::string newPath, comment;
    {
        COpenFileDialog dialog(TRUE, "", "", OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, filter.c_str(), m_pDialog);
        INT_PTR answer = IDCANCEL;
        {
            tarrow::ResourceHandleGuard resources;
            answer = dialog.DoModal();
        }
        if (answer != IDOK) return true;
        newPath = std::string(dialog.GetPathName());
        comment = std::string(dialog.m_comment);
    }

    // set while the drawing points at the new file without a registered copy
    bool restore = false;
    try {
        const std::string mark = getNextRevisionMark(drawing);
        if (mark.empty()) {
            AfxMessageBox(kNoMark, MB_OK | MB_ICONWARNING);
            return false;
        }
        saveCheckList();
        // the discarded copy is registered on a copy of the old file: the user's file is only read
        DiscardedFileCopy copy;
        Properties& settings = work.getProperties();
        const std::string disk =
            settings.isExistPropety("TempPathDisk1") ? settings.getProperty("TempPathDisk1").toString() : std::string();
        if (!copy.make(disk, oldPath)) {
            CommonFunction::generalLogging(formatString(kNoCopy, rz::diskSpelling(oldPath).c_str()), PRIORITY_ERROR,
                                           nullptr);
            AfxMessageBox(kFailed, MB_OK);
            return true;
        }
        TreeNode* node = drawing->getTreeMainRef();
        TreeNode* parentNode = node != nullptr ? node->getParentNode() : nullptr;
        IRoroz* parent = parentNode != nullptr ? parentNode->getReference() : nullptr;

        real->setPath(newPath);
        restore = true;
        auto* bag = new CommandParameter(COMMAND_TYPE{m_productID, Command::FileRegister, 0});
        bag->setParameter("IRoroz", new TParameter<IRoroz*>(parent));
        bag->setParameter("Path", new TParameter<std::string>(copy.path()));
        bag->setParameter("GeneralUint", new TParameter<unsigned int>(drawing->getID()));
        std::unique_ptr<ICommand> command(createCommandWithParameter(Command::FileRegister, bag));
        if (command == nullptr) delete bag;
        if (command == nullptr || !runInProcessCommand(command.get()) || !bag->isExistParameter("RorozObjectID")) {
            // no copy came of it: the drawing keeps its old file
            real->setPath(oldPath);
            return true;
        }
        restore = false;
        copy.keep();
        const unsigned int copyID = getTParameter<unsigned int>(bag, "RorozObjectID")->getValue();
        IRoroz* discarded = objects.getIRoroz(copyID);
        if (!work.setObjectID(copyID, copy.path()))
            work.appendObject(new WorkAreaManager::WorkAreaObject{rz::upperPath(copy.path()), "", copyID, 3, 1, 0, ""});
        work.appendObject(
            new WorkAreaManager::WorkAreaObject{rz::upperPath(newPath), "", drawing->getID(), 3, 1, 0, ""});

        if (auto* copyFile = getRole<RorozRealFile>(discarded, ROLE_REALFILE))
            copyFile->setThumbnailPath(real->getThumbnailPath());
        real->setPreviewPath(std::string());
        real->setThumbnailPath(std::string());
        real->setMetaPath(std::string());
        real->setRedPath(std::string());

        auto cached = m_thumbnailCache.find(drawing->getID());
        if (cached != m_thumbnailCache.end()) {
            // the preview box's worker may hold the item, current or not: it stops before the item goes
            if (m_pDialog != nullptr) m_pDialog->m_thumbnail.releaseItem(cached->second);
            delete cached->second;
            m_thumbnailCache.erase(cached);
            if (discarded != nullptr) {
                DrawingThumbnailItem*& moved = m_thumbnailCache[copyID];
                if (moved != nullptr && m_pDialog != nullptr) m_pDialog->m_thumbnail.releaseItem(moved);
                delete moved;
                moved = new DrawingThumbnailItem(discarded, work.getPreviewMode());
            }
        }

        auto* update = new CommandParameter(COMMAND_TYPE{m_productID, Command::XmlUpdate, 0});
        update->setParameter("IRoroz", new TParameter<IRoroz*>(discarded));
        update->setParameter("ElementName", new TParameter<std::string>(kRevisionName));
        update->setParameter("ElementData", new TParameter<std::string>(mark));
        executeCommand(Command::XmlUpdate, update);

        const std::string copyName = DmCommonFunction::getXMLSpecialData(discarded, kFileNameElement);
        AfxMessageBox(formatString(kRenamed, FileInfoGetter::getFileName(formerName).c_str(),
                                   FileInfoGetter::getFileName(copyName).c_str())
                          .c_str(),
                      MB_OK);
        disposeReplacedDrawing(copy.path(), comment);
        resetXmlCheck();
        showDrawingThumbnail(drawing);
    } catch (...) {
        if (restore) real->setPath(oldPath);
        AfxMessageBox(kFailed, MB_OK);
    }
    return true;
}
