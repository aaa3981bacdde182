#include <tarrow/MediaSelectSpecPageObserver.h>

#include <tarrow/Command.h>
#include <tarrow/CommonMasterValues.h>
#include <tarrow/MediaSelectSpecPageSubject.h>
#include <tarrow/WIZ_PARAM.h>

#include "CMediaReadWizardPages.h"
#include "DeliveryConfirmation.h"

#include <brume/CoreMain.h>
#include <brume/StringUtil.h>

#include <fennix/CommandParameter.h>

#include <garnox/CommonFunction.h>
#include <garnox/CommonMasterOperator.h>
#include <garnox/LogPriority.h>
#include <garnox/RorozNumbers.h>

#include <mfc/hostapp.h>
#include <mfc/winapp.h>

#include <cstdlib>
#include <vector>

namespace {

// The project page's industry-type entry of a guideline class, by the classification switch.
int industryOf(const std::string& specClass, bool grouped) {
    static const struct {
        const char* specClass;
        int plain;
        int groupedIndex;
    } kTable[] = {
        {"国土交通省/土木/工事", 0, 0},           {"国土交通省/土木/設計", 1, 4},
        {"国土交通省/電気通信設備/工事", 2, 6},   {"国土交通省/電気通信設備/設計", 3, 7},
        {"国土交通省/機械設備工事/工事", 4, 6},   {"国土交通省/機械設備工事/設計", 5, 7},
        {"国土交通省/官庁営繕/工事", 6, 6},       {"国土交通省/官庁営繕/設計", 7, 7},
    };
    for (const auto& row : kTable) {
        if (specClass == row.specClass) return grouped ? row.groupedIndex : row.plain;
    }
    return 0;
}

}  // namespace

MediaSelectSpecPageObserver::MediaSelectSpecPageObserver() = default;

MediaSelectSpecPageObserver::~MediaSelectSpecPageObserver() = default;

bool MediaSelectSpecPageObserver::initUpdate() {
    if (dynamic_cast<CMediaSelectSpecPage*>(getTargetWindow()) == nullptr) return false;
    return initData();
}

bool MediaSelectSpecPageObserver::onInit(CommandParameter* parameter) { return activated(parameter); }

bool MediaSelectSpecPageObserver::initData() {
    auto* subject = dynamic_cast<MediaSelectSpecPageSubject*>(getSubject());
    auto* page = dynamic_cast<CMediaSelectSpecPage*>(getTargetWindow());
    if (subject == nullptr || page == nullptr || page->m_list.GetSafeHwnd() == nullptr) return false;
    page->m_list.ResetContent();
    bool tick = true;
    std::vector<std::string> values;
    if (!tarrow::commonMasterValues("選択項目チェック", values)) {
        // without the common master every entry starts ticked; the page stays usable
        CommonFunction::generalLogging("共通マスタを読込めませんでした。", PRIORITY_ERROR, nullptr);
    } else if (!values.empty()) {
        tick = std::atoi(values.back().c_str()) == 1;
    }
    for (const std::string& entry : subject->getSpecDispList()) {
        const int line = page->m_list.AddString(entry.c_str());
        if (line >= 0) page->m_list.SetCheck(line, tick ? 1 : 0);
    }
    std::string text = "検査する書類をチェックマークを付けて選択します。";
    if (subject->m_nPageMode == 1) text += "\nチェックをはずして部分的にチェックすることもできます。";
    page->SetDlgItemText(1034, text.c_str());
    return true;
}

bool MediaSelectSpecPageObserver::activated(CommandParameter* parameter) {
    const bool filled = initData();
    int result = 0;
    try {
        result = dispMap();
    } catch (const std::exception& e) {
        CommonFunction::generalLogging(formatString("媒体の確認を表示できませんでした。%s", e.what()), 300, nullptr);
        return false;
    }
    CHostApp* host = AfxGetHostApp();
    if (result == IDOK) {
        if (host != nullptr && host->specAutoSelect()) {
            host->setSpecAutoSelected(true);
            return getNextPageIndex(parameter);
        }
        return filled;
    }
    if (result == IDCANCEL) {
        if (host != nullptr) host->setSpecAutoSelected(false);
        // the sheet goes back once this activation is over
        CWnd* page = getTargetWindow();
        CWnd* sheet = page != nullptr && ::IsWindow(page->GetSafeHwnd()) ? page->GetParent() : nullptr;
        if (sheet != nullptr) sheet->PostMessage(PSM_PRESSBUTTON, PSBTN_BACK, 0);
        return true;
    }
    return false;
}

bool MediaSelectSpecPageObserver::getNextPageIndex(CommandParameter* parameter) {
    auto* subject = dynamic_cast<MediaSelectSpecPageSubject*>(getSubject());
    auto* page = dynamic_cast<CMediaSelectSpecPage*>(getTargetWindow());
    if (subject == nullptr || page == nullptr || page->m_list.GetSafeHwnd() == nullptr) return false;
    subject->clearSelectSpecList();
    int ticked = 0;
    for (int line = 0; line < page->m_list.GetCount(); ++line) {
        if (!page->m_list.GetCheck(line)) continue;
        ++ticked;
        CString text;
        page->m_list.GetText(line, text);
        const int open = text.Find('(');
        const int close = text.Find(')');
        subject->addSelectSpec(open >= 0 && close > open ? std::string(text.Mid(open + 1, close - open - 1)) : std::string());
    }
    CoreMain* core = CoreMain::getInstance();
    const unsigned int product = core->getActiveProductID();
    // an empty offer goes on with empty lists: every folder is read
    if (ticked == 0 && page->m_list.GetCount() > 0 && !CoreMain::getCopyOnlySelectSpec(product)) {
        AfxMessageBox("管理項目が１つも選択されていません。\n管理項目を１つ以上選択してください。", MB_ICONINFORMATION | MB_OK);
        return true;
    }
    uint32_t next = tarrow::wizParam(parameter).nextPage;
    if (core->getAppType(product) == 2) {
        if (CHostApp* host = AfxGetHostApp()) host->setHoldCheckSelect(false);
        next = 3;
    } else if (MediaReadPageBaseSubject::m_nActiveSpecIndex == -1) {
        next = 6;
    } else if (subject->m_nPageMode == 3) {
        next = 4;
    } else if (subject->m_nPageMode != 2) {
        next = 3;
    }
    tarrow::setNextPage(parameter, next);
    return true;
}

void MediaSelectSpecPageObserver::selectByPrefix(std::string text) {
    auto* subject = dynamic_cast<MediaSelectSpecPageSubject*>(getSubject());
    if (subject == nullptr) return;
    for (const std::string& key : subject->getSelectSpecList()) {
        if (key.compare(0, text.size(), text) == 0) {
            subject->addSelectSpec(text);
            return;
        }
    }
}

int MediaSelectSpecPageObserver::dispMap() {
    auto* subject = dynamic_cast<MediaSelectSpecPageSubject*>(getSubject());
    if (subject == nullptr) return tarrow::kConfirmationNotRun;
    tarrow::DeliveryConfirmation step;
    step.outsideGuideline = false;
    step.locationAlways = true;
    step.handOver = !CoreMain::getInstance()->getTestKeepAddinActiveFlg();
    step.keepAlways = true;
    step.industryIndex = [](const std::string& specClass, bool& known) {
        known = true;
        try {
            CommonMasterOperator common(CommonFunction::getCommonMaster(MASTER_COMMON), false);
            if (!common.initData()) {
                known = false;
                return 0;
            }
            std::vector<MasterData> records;
            int classification = 0;
            if (common.getData(records, "保管業種振り分けタイプ", "") > 0)
                classification = std::atoi(records.front().getParam(CommonMasterOperator::DRT_DATA).toString().c_str());
            return industryOf(specClass, classification != 0);
        } catch (const std::exception&) {
            known = false;
            return 0;
        }
    };
    return tarrow::confirmDelivery(*this, *subject, step);
}
