#include <tarrow/MediaSelectViewerPageObserver.h>

#include "CMediaReadWizardPages.h"

#include <fennix/CommandParameter.h>

#include <tarrow/Command.h>

MediaSelectViewerPageObserver::MediaSelectViewerPageObserver() = default;

MediaSelectViewerPageObserver::~MediaSelectViewerPageObserver() = default;

bool MediaSelectViewerPageObserver::initUpdate() {
    auto* page = dynamic_cast<CMediaSelectViewerPage*>(getTargetWindow());
    if (page == nullptr) return false;
    const std::pair<UINT, const char*> texts[] = {
        {1147, "高速ビューア"},
        {1148, "成果をすばやく確認したい場合や、ハードディスクの空き容量が少ない場合に\n適しています。\nサムネールは写真のみ表示されます。"},
        {1149, "マルチビューア"},
        {1150, "ハードディスクに成果を保存し閲覧や編集を行う場合に適しています。また、\nCDが複数枚ある場合、あらかじめハードディスクに保存しているため閲覧、\n編集時にCDを挿入する手間が省けます。"},
    };
    for (const auto& text : texts) {
        if (CWnd* control = page->GetDlgItem(text.first)) control->SetWindowText(text.second);
    }
    return true;
}

bool MediaSelectViewerPageObserver::onInit(CommandParameter*) { return initData(); }

bool MediaSelectViewerPageObserver::getNextPageIndex(CommandParameter*) {
    return true;
}

bool MediaSelectViewerPageObserver::initData() {
    return true;
}
