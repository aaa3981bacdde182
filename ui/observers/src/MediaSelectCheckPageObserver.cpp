#include <tarrow/MediaSelectCheckPageObserver.h>

#include <tarrow/Command.h>
#include <tarrow/MediaSelectCheckPageSubject.h>
#include <tarrow/WIZ_PARAM.h>

#include "CMediaReadWizardPages.h"

#include <fennix/CommandParameter.h>

#include <mfc/winapp.h>

#include <cstdint>

namespace tarrow {

bool askDiskSpace(int64_t need, int64_t free) {
    if (need < free) return true;
    return AfxMessageBox("媒体読込用のディスク空き容量が不足している可能性があります。\n"
                         "ディスクの空き容量に余裕のあるドライブをコピー先に指定してください。\n"
                         "このまま処理を続行するには[はい]、媒体読込開始を中止するには[いいえ]を押してください。",
                         MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) == IDYES;
}

}  // namespace tarrow

MediaSelectCheckPageObserver::MediaSelectCheckPageObserver() = default;

MediaSelectCheckPageObserver::~MediaSelectCheckPageObserver() = default;

bool MediaSelectCheckPageObserver::initUpdate() {
    auto* page = dynamic_cast<CMediaSelectCheckPage*>(getTargetWindow());
    if (page == nullptr) return false;
    if (CWnd* detail = page->GetDlgItem(1074)) detail->SetWindowText("詳細設定(&D)");
    if (CWnd* text = page->GetDlgItem(1151))
        text->SetWindowText("受発注者間で協議事項にしたがい検査設定を変更する場合は[詳細設定]\nボタンをクリックしてください。\n"
                            "○チェック実施項目\n○PDFチェック設定\n○図面チェック設定");
    return true;
}

bool MediaSelectCheckPageObserver::onInit(CommandParameter*) { return initData(); }

bool MediaSelectCheckPageObserver::checkDiskSize() {
    auto* subject = dynamic_cast<MediaSelectCheckPageSubject*>(getSubject());
    if (subject == nullptr) return false;
    return tarrow::askDiskSpace(subject->getMediaTotalSize(), subject->getDiskSize());
}

bool MediaSelectCheckPageObserver::getNextPageIndex(CommandParameter* parameter) {
    if (dynamic_cast<MediaSelectCheckPageSubject*>(getSubject()) == nullptr) return false;
    if (!checkDiskSize()) return false;
    tarrow::setNextPage(parameter, 4);
    return true;
}

bool MediaSelectCheckPageObserver::initData() {
    if (dynamic_cast<MediaSelectCheckPageSubject*>(getSubject()) == nullptr) return false;
    auto* page = dynamic_cast<CMediaSelectCheckPage*>(getTargetWindow());
    if (page == nullptr || !::IsWindow(page->GetSafeHwnd())) return false;
    HWND sheet = ::GetParent(page->GetSafeHwnd());
    if (sheet == nullptr) return false;
    ::SetFocus(sheet);
    if (HWND next = ::GetDlgItem(sheet, ID_WIZNEXT)) ::SetFocus(next);
    return true;
}
