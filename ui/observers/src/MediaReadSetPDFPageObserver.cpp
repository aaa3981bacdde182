#include <tarrow/MediaReadSetPDFPageObserver.h>

#include <tarrow/Command.h>
#include <tarrow/MediaReadSetPDFPageSubject.h>
#include <tarrow/WIZ_PARAM.h>

#include "CMediaReadWizardPages.h"

#include <brume/IMaster.h>
#include <brume/MasterData.h>
#include <brume/StringUtil.h>

#include <fennix/CommandParameter.h>

#include <garnox/CommonFunction.h>
#include <garnox/PDFSettingMasterOperator.h>

#include <win32/mbstring.h>

#include <cstdlib>
#include <exception>
#include <map>

MediaReadSetPDFPageObserver::MediaReadSetPDFPageObserver() = default;

MediaReadSetPDFPageObserver::~MediaReadSetPDFPageObserver() = default;

bool MediaReadSetPDFPageObserver::initUpdate() {
    return initData();
}

bool MediaReadSetPDFPageObserver::onInit(CommandParameter*) { return initData(); }

bool MediaReadSetPDFPageObserver::getNextPageIndex(CommandParameter* parameter) {
    auto* subject = dynamic_cast<MediaReadSetPDFPageSubject*>(getSubject());
    if (subject == nullptr) return false;
    tarrow::setNextPage(parameter, static_cast<uint32_t>(subject->m_nNextPage));
    return true;
}

bool MediaReadSetPDFPageObserver::initData() {
    auto* subject = dynamic_cast<MediaReadSetPDFPageSubject*>(getSubject());
    auto* page = dynamic_cast<CMediaReadSetPDF*>(getTargetWindow());
    if (subject == nullptr || page == nullptr) return false;
    if (!::IsWindow(page->GetSafeHwnd())) return true;
    IMaster* master = subject->getMaster();
    if (master == nullptr || !master->isLoad()) return false;
    std::map<std::string, std::string> values;
    const std::string keys[] = {PDFSettingMasterOperator::PDF_BOOKMARK_CHECK, PDFSettingMasterOperator::PDF_SIZE_CHECK,
                                PDFSettingMasterOperator::PDF_SIZE, PDFSettingMasterOperator::PDF_FONT_CHECK,
                                PDFSettingMasterOperator::PDF_YOUSHISIZE_CHECK};
    try {
        PDFSettingMasterOperator settings(master, false);
        if (!settings.initData()) return false;
        const unsigned int count = settings.getCount();
        for (unsigned int i = 1; i <= count; ++i) {
            MasterData record = settings.indexOf(i);
            const std::string target = record.getParam(CommonMasterOperator::DRT_TARGET).toString();
            for (const std::string& key : keys) {
                if (_mbsicmp(target, key) == 0) values[key] = record.getParam(CommonMasterOperator::DRT_DATA).toString();
            }
        }
    } catch (const std::exception& e) {
        CommonFunction::generalLogging(formatString("PDFチェック設定を読めませんでした。:%s", e.what()), 300, nullptr);
        return false;
    }
    struct Pair {
        const std::string& key;
        int on;
        int off;
    };
    const Pair pairs[] = {{PDFSettingMasterOperator::PDF_BOOKMARK_CHECK, 1048, 1049},
                          {PDFSettingMasterOperator::PDF_SIZE_CHECK, 1043, 1044},
                          {PDFSettingMasterOperator::PDF_FONT_CHECK, 1050, 1051},
                          {PDFSettingMasterOperator::PDF_YOUSHISIZE_CHECK, 1052, 1053}};
    for (const Pair& pair : pairs) {
        const bool on = std::atoi(values[pair.key].c_str()) != 0;
        page->CheckDlgButton(pair.on, on ? BST_CHECKED : BST_UNCHECKED);
        page->CheckDlgButton(pair.off, on ? BST_UNCHECKED : BST_CHECKED);
    }
    if (CWnd* limit = page->GetDlgItem(1045)) {
        limit->SetWindowText(values[PDFSettingMasterOperator::PDF_SIZE].c_str());
        limit->EnableWindow(page->IsDlgButtonChecked(1043) == BST_CHECKED);
    }
    return true;
}
