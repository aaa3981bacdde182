#include <tarrow/DmCreateSelectPageController.h>

#include <tarrow/Command.h>
#include <tarrow/DmCreateSelectPageObserver.h>
#include <tarrow/DmCreateSelectPageSubject.h>

#include "CFolderDialog.h"

#include <brume/StringUtil.h>
#include <fennix/CommandParameter.h>
#include <garnox/CommonFunction.h>
#include <garnox/LogPriority.h>

#include <mfc/winapp.h>
#include <win32/drives.h>

namespace {

const UINT kGuided[] = {CDmCreateSelectPage::IDC_BROWSE_FOLDER, CDmCreateSelectPage::IDC_MEDIA_SIZE,
                        CDmCreateSelectPage::IDC_RESET_MEDIA_SIZE, CDmCreateSelectPage::IDC_FOLDER};
const char kProbeName[] = "_orvane_den_order.txt";
const char kNotWritable[] =
    "指定されたフォルダに対して書込権限がありません。発注図書作成先フォルダを変更してください。\n%s";
const char kTooLong[] =
    "指定した作成先場所のパス(文字列)が長い文字列となるため、ファイルをコピーできずに失敗する可能性があります｡\n"
    "作成先場所のパス(文字列)を短い場所(文字列)に変更してください。";

void refuse(const std::string& text) {
    CommonFunction::generalLogging(text, PRIORITY_WARNING, nullptr);
    AfxMessageBox(text.c_str(), MB_ICONWARNING);
}

}  // namespace

DmCreateSelectPageController::DmCreateSelectPageController(unsigned int productID, Observer* observer)
    : MediaReadPageController<CDmCreateSelectPage>(productID, observer) {}

DmCreateSelectPageController::~DmCreateSelectPageController() = default;

bool DmCreateSelectPageController::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != WM_COMMAND || HIWORD(wParam) != 0) {
        MediaReadPageController<CDmCreateSelectPage>::WindowProc(message, wParam, lParam);
        return false;
    }
    switch (LOWORD(wParam)) {
    case CDmCreateSelectPage::IDC_BROWSE_FOLDER: tarrow::guardedWizardStep([this] { onBrowseCreateFolder(); }); break;
    case CDmCreateSelectPage::IDC_RESET_MEDIA_SIZE: tarrow::guardedWizardStep([this] { onResetMediaSize(); }); break;
    default: break;
    }
    return false;
}

bool DmCreateSelectPageController::showGuidance(UINT controlID, std::string& text) {
    for (UINT guided : kGuided) {
        if (guided != controlID) continue;
        std::string found;
        if (tarrow::pageGuidance(controlID, CDmCreateSelectPage::IDD, found)) text = found;
    }
    return true;
}

bool DmCreateSelectPageController::onBrowseCreateFolder() {
    if (dynamic_cast<DmCreateSelectPageSubject*>(getSubject()) == nullptr || m_pWnd == nullptr ||
        m_pWnd->GetSafeHwnd() == nullptr)
        return false;
    CFolderDialog dialog(m_pWnd, "", "発注図書を作成する場所を指定してください。", "発注図書作成場所指定");
    if (dialog.DoModal() != IDOK) return true;
    return takeCreateFolder(std::string(dialog.GetPathName()));
}

bool DmCreateSelectPageController::takeCreateFolder(const std::string& folder) {
    auto* subject = dynamic_cast<DmCreateSelectPageSubject*>(getSubject());
    if (subject == nullptr) return false;
    // the test file is one of our own with a unique name: nothing the folder holds is touched
    if (folder.empty() || !rz::probeFolderWritable(folder, kProbeName)) {
        refuse(formatString(kNotWritable, folder.c_str()));
        return false;
    }
    if (folder.size() > kMaxCreatePath) {
        refuse(kTooLong);
        return false;
    }
    subject->setCreateFolder(folder);
    if (auto* observer = dynamic_cast<DmCreateSelectPageObserver*>(getObserver())) observer->updateCreateFolder();
    return true;
}

bool DmCreateSelectPageController::onResetMediaSize() {
    Subject* subject = getSubject();
    if (subject == nullptr || m_pWnd == nullptr) return false;
    CommandParameter reset(COMMAND_TYPE{m_productID, Command::DmMediaSizeReset, 0});
    return subject->update(&reset);
}
