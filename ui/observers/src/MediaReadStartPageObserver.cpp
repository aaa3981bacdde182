#include <tarrow/MediaReadStartPageObserver.h>

#include <tarrow/Command.h>
#include <tarrow/WIZ_PARAM.h>

#include "CMediaReadStartPage.h"

#include <fennix/CommandParameter.h>

namespace {

struct PageText {
    UINT id;
    const char* text;
};

const PageText kTexts[] = {
    {1073, "基準検査"},
    {1074, "電子納品成果の検査を行います。\n○管理ファイル(XML)、オリジナルファイルの検査\n○検査結果の出力"},
    {1069, "書類閲覧"},
    {1067, "書類内容を確認します。\n○高速ビューアによる簡易な書類確認\n○ハードディスクに書類をコピーし変更、閲覧に適したマルチビューアを起動"},
    {1068, "読込データ一覧"},
    {1070, "基準検査やマルチビューアで読込んだデータを閲覧します。\n○基準検査結果を再表示\n○マルチビューアでハードディスクにコピーした成果の再表示"},
    {1071, "発注図書作成"},
    {1072, "発注図書を作成します。\n○工事管理(INDEX_C.XML)作成\n○発注図面管理(DRAWINGS.XML)作成"},
};

}  // namespace

MediaReadStartPageObserver::MediaReadStartPageObserver() = default;

MediaReadStartPageObserver::~MediaReadStartPageObserver() = default;

bool MediaReadStartPageObserver::initUpdate() {
    auto* page = dynamic_cast<CMediaReadStartPage*>(getTargetWindow());
    if (page == nullptr) return false;
    for (const PageText& t : kTexts) {
        if (CWnd* control = page->GetDlgItem(t.id)) control->SetWindowText(t.text);
    }
    return true;
}

bool MediaReadStartPageObserver::update(CommandParameter* parameter) {
    if (parameter == nullptr) return false;
    if (parameter->getType().commandID == Command::WizardNext) return getNextPageIndex(parameter);
    return false;
}

bool MediaReadStartPageObserver::getNextPageIndex(CommandParameter* parameter) {
    tarrow::setNextPage(parameter, 2);
    return true;
}
