#include <tarrow/Command.h>
#include <tarrow/SysSetDetailSubject.h>
#include <tarrow/SysSetDetailSubjectFilter.h>
#include <tarrow/SysSetObservers.h>

#include "CommonMasterAccess.h"

#include <brume/IMaster.h>
#include <fennix/CommandParameter.h>
#include <fennix/TParameter.h>
#include <garnox/CommonFunction.h>
#include <garnox/CommonMasterOperator.h>
#include <garnox/RorozNumbers.h>

#include <mfc/wnd.h>

#include <cstdlib>
#include <exception>
#include <memory>
#include <vector>

namespace {

const char* const kOpenFailed = "CommonMasterのオープンに失敗しました。";
const char* const kNoPage = "詳細設定の保存処理に失敗しました。1";
const char* const kNoRecords = "詳細設定の保存処理に失敗しました。2";
const char* const kSaved = "詳細設定の保存に成功しました。";
const char* const kSaveFailed = "詳細設定の保存に失敗しました。";


}  // namespace

SysSetDetailSubjectFilter::SysSetDetailSubjectFilter(Subject* subject) : SubjectFilter(subject) {}

SysSetDetailSubjectFilter::~SysSetDetailSubjectFilter() = default;

SysSetDetailSubject* SysSetDetailSubjectFilter::subject() { return dynamic_cast<SysSetDetailSubject*>(m_pSubject); }

bool SysSetDetailSubjectFilter::get(CommandParameter* parameter) {
    if (parameter == nullptr) return false;
    if (parameter->getType().commandID == Command::SettingToggled) return onCheckItem(parameter);
    return false;
}

bool SysSetDetailSubjectFilter::isInclude(CommandParameter*) { return false; }

bool SysSetDetailSubjectFilter::pageCaption(std::string& caption) {
    if (m_pSubject == nullptr) return false;
    for (Observer* observer : m_pSubject->getObserver()) {
        if (dynamic_cast<SysSetDetailObserver*>(observer) == nullptr) continue;
        CWnd* page = observer->getTargetWindow();
        if (page == nullptr) return false;
        CString text;
        if (page->GetSafeHwnd() != nullptr) page->GetWindowText(text);
        caption = text.GetString();
        // the page's window takes its caption only as the sheet shows it
        if (caption.empty()) caption = SysSetDetailObserver::pageCaption();
        return true;
    }
    return false;
}

bool SysSetDetailSubjectFilter::initUpdate() {
    SysSetDetailSubject* model = subject();
    if (model == nullptr) return false;
    std::unique_ptr<CommonMasterOperator> common = tarrow::openCommonMaster(false);
    if (!common) return false;
    std::string caption;
    if (!pageCaption(caption)) return false;
    std::vector<MasterData> records;
    // an empty condition takes every record of the target
    common->getData(records, caption, "");
    model->clearData();
    for (const MasterData& record : records) {
        auto* item = new SysSetDetailSubject::scCheckItemValue;
        item->text = record.getParam(CommonMasterOperator::DRT_DISP).toString();
        item->value = std::atoi(record.getParam(CommonMasterOperator::DRT_DATA).toString().c_str());
        model->appendData(item);
    }
    return true;
}

bool SysSetDetailSubjectFilter::fail(const std::string& text) {
    m_failure = text;
    CommonFunction::errorLogging(text);
    return false;
}

bool SysSetDetailSubjectFilter::onApply() {
    SysSetDetailSubject* model = subject();
    if (model == nullptr) return fail(kNoPage);
    std::unique_ptr<CommonMasterOperator> common = tarrow::openCommonMaster(true);
    if (!common) return fail(kOpenFailed);
    std::string caption;
    if (!pageCaption(caption)) return fail(kNoPage);
    std::vector<MasterData> records;
    if (common->getData(records, caption, "") == 0) return fail(kNoRecords);
    for (size_t k = 0; k < records.size(); ++k) {
        // a record the page never showed keeps its value
        if (static_cast<int>(k) >= model->getItemCount()) continue;
        const int value = model->getValue(static_cast<int>(k));
        records[k].setParam(CommonMasterOperator::DRT_DATA, MasterItem(std::to_string(value)));
    }
    IMaster* master = CommonFunction::getCommonMaster(MASTER_COMMON);
    if (master == nullptr || !master->save()) return fail(kSaveFailed);
    m_failure.clear();
    CommonFunction::normalLogging(kSaved);
    return true;
}

bool SysSetDetailSubjectFilter::onCheckItem(CommandParameter* parameter) {
    const int index = getTParameter<int>(parameter, "GeneralInt")->getValue();
    const bool ticked = getTParameter<bool>(parameter, "Generalbool")->getValue();
    if (SysSetDetailSubject* model = subject()) {
        if (index >= 0 && index < model->getItemCount()) model->setValue(index, ticked ? 0 : 1);
    }
    return true;
}
