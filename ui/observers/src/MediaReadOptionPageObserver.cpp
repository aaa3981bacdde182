#include <tarrow/MediaReadOptionPageObserver.h>

#include <tarrow/Command.h>
#include <tarrow/MediaReadOptionPageSubject.h>
#include <tarrow/MediaSelectCheckPageObserver.h>
#include <tarrow/WIZ_PARAM.h>

#include "CMediaReadWizardPages.h"

#include <brume/StringUtil.h>

#include <fennix/CommandParameter.h>

#include <garnox/CommonFunction.h>

#include <mfc/winapp.h>
#include <win32/drives.h>
#include <win32/path.h>

#include <cstdint>
#include <exception>

MediaReadOptionPageObserver::MediaReadOptionPageObserver() = default;

MediaReadOptionPageObserver::~MediaReadOptionPageObserver() = default;

bool MediaReadOptionPageObserver::initUpdate() {
    auto* page = dynamic_cast<CMediaReadOptionPage*>(getTargetWindow());
    auto* subject = dynamic_cast<MediaReadOptionPageSubject*>(getSubject());
    if (page == nullptr || subject == nullptr) return false;
    page->CheckDlgButton(1025, subject->isDataCheck() ? BST_CHECKED : BST_UNCHECKED);
    updateEditSaveDir();
    page->CheckDlgButton(1043, subject->isImageNoConvert() ? BST_UNCHECKED : BST_CHECKED);
    return true;
}

bool MediaReadOptionPageObserver::onInit(CommandParameter*) { return initData(); }

bool MediaReadOptionPageObserver::onPageCommand(unsigned int commandID, CommandParameter*) {
    switch (commandID) {
    case Command::OptionChanged:
    case Command::HddSaveCheck:
    case Command::PreviewConvertCheck:
        updateEditSaveDir();
        return updateDiskInfo();
    default: return false;
    }
}

bool MediaReadOptionPageObserver::initData() {
    return updateDiskInfo();
}

bool MediaReadOptionPageObserver::checkCopyHDD() {
    return true;
}

bool MediaReadOptionPageObserver::checkFileLocation(const std::string&) {
    return true;
}

bool MediaReadOptionPageObserver::updateEditSaveDir() {
    return true;
}

bool MediaReadOptionPageObserver::updateDiskInfo() {
    auto* page = dynamic_cast<CMediaReadOptionPage*>(getTargetWindow());
    auto* subject = dynamic_cast<MediaReadOptionPageSubject*>(getSubject());
    if (page == nullptr || subject == nullptr || !::IsWindow(page->GetSafeHwnd())) return false;
    page->SetDlgItemText(1022, formatString("%lld", static_cast<long long>(subject->getMediaTotalSize() / 1024 / 1024)).c_str());
    page->SetDlgItemText(1031, formatString("%lld", static_cast<long long>(subject->getDiskSize() / 1024 / 1024)).c_str());
    page->SetDlgItemText(1034, subject->getDriveName().c_str());
    return true;
}

bool MediaReadOptionPageObserver::checkDirectUnderDrive(const std::string& path) const {
    auto* subject = dynamic_cast<MediaReadOptionPageSubject*>(const_cast<MediaReadOptionPageObserver*>(this)->getSubject());
    if (subject == nullptr || !subject->isCopyHDD()) return true;
    // a root of the medium-root table stands for a drive: the index file lies directly in it
    const std::string parent = rz::parentPath(path);
    const std::string root = rz::mediumRootOf(parent);
    if (root.empty() || (root != parent && root != parent + "/")) return true;
    const UINT type = GetDriveType(root.c_str());
    if (type == DRIVE_REMOVABLE || type == DRIVE_CDROM || type == DRIVE_RAMDISK) return true;
    int64_t freeBytes = 0;
    int64_t totalBytes = 0;
    try {
        CommonFunction::getAvailableDriveSpace(root, freeBytes, totalBytes);
    } catch (const std::exception& e) {
        // an unknown size asks
        CommonFunction::errorLogging(formatString("ディスク容量の検索処理に失敗しました。%s", e.what()));
        totalBytes = INT64_MAX;
    }
    if (totalBytes / 1024 / 1024 / 1024 <= 1) return true;
    return AfxMessageBox("INDEXファイルと同じ階層の全フォルダ（サブフォルダを含む）を要領外フォルダとして処理を続けますか？",
                         MB_YESNO | MB_ICONQUESTION) == IDYES;
}

bool MediaReadOptionPageObserver::checkDiskSize() {
    auto* subject = dynamic_cast<MediaReadOptionPageSubject*>(getSubject());
    if (subject == nullptr) return false;
    return tarrow::askDiskSpace(subject->getMediaTotalSize(), subject->getDiskSize());
}

bool MediaReadOptionPageObserver::getNextPageIndex(CommandParameter* parameter) {
    auto* subject = dynamic_cast<MediaReadOptionPageSubject*>(getSubject());
    if (subject == nullptr) return false;
    if (!checkDirectUnderDrive(subject->getCheckFile())) return true;
    if (!checkDiskSize()) return false;
    tarrow::setNextPage(parameter, 4);
    return true;
}
