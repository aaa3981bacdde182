#include <tarrow/MasterSettingsSubject.h>
#include <tarrow/MasterSettingsSubjectFilter.h>
#include <tarrow/ShippedMaster.h>

#include "CommonMasterAccess.h"
#include "TarrowModule.h"

#include <brume/IMaster.h>
#include <brume/ManagerAccess.h>
#include <fennix/Observer.h>
#include <garnox/CommonFunction.h>
#include <garnox/CommonMasterOperator.h>
#include <garnox/RorozNumbers.h>
#include <garnox/WorkAreaManager.h>
#include <garnox/WorkdefMasterOperator.h>

#include <mfc/wnd.h>
#include <win32/mbstring.h>
#include <win32/modal.h>

#include <cstdlib>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

namespace {

const unsigned int kStateText = 20024;
const unsigned int kWidthText = 20023;
const unsigned int kHeightText = 20022;
const char* const kNotWritten = "次のマスタファイルを保存できませんでした。\n";

// The display names compare without letter case, and only at equal lengths.
bool sameName(const std::string& a, const std::string& b) { return a.size() == b.size() && _mbsicmp(a, b) == 0; }

// The common master's record of the dialog whose "表示" is the string; null handle without one.
MasterData dialogRecord(const std::vector<MasterData>& records, unsigned int name) {
    const std::string wanted = tarrow::loadModuleString(name);
    for (const MasterData& record : records) {
        if (sameName(record.getParam(CommonMasterOperator::DRT_DISP).toString(), wanted)) return record;
    }
    return MasterData();
}

int number(const MasterData& record) {
    return std::atoi(record.getParam(CommonMasterOperator::DRT_DATA).toString().c_str());
}

bool saveCommon() {
    IMaster* master = CommonFunction::getCommonMaster(MASTER_COMMON);
    return master != nullptr && master->save();
}

}  // namespace

const char* const MasterSettingsSubjectFilter::kLoadFailed = "マスタファイルのロードに失敗しました。\n";

MasterSettingsSubjectFilter::MasterSettingsSubjectFilter(Subject* subject, const char* caption)
    : SubjectFilter(subject),
      m_caption(caption) {}

MasterSettingsSubjectFilter::~MasterSettingsSubjectFilter() = default;

MasterSettingsSubject* MasterSettingsSubjectFilter::settings() {
    return dynamic_cast<MasterSettingsSubject*>(m_pSubject);
}

void MasterSettingsSubjectFilter::tell(const std::string& message, unsigned int icon) const {
    ::MessageBox(nullptr, message.c_str(), m_caption, MB_OK | icon);
}

bool MasterSettingsSubjectFilter::isInclude(CommandParameter*) { return false; }

bool MasterSettingsSubjectFilter::initUpdate() {
    MasterSettingsSubject* model = settings();
    if (model == nullptr) return false;
    WorkdefMasterOperator* workdef = model->getWorkdefOperator();
    if (workdef == nullptr || !workdef->initData()) return false;
    loadMasterState();
    model->setReadOnly(brume::activeManager<WorkAreaManager>(MANAGER_WORKAREA).isCompleted());
    return true;
}

bool MasterSettingsSubjectFilter::onApply(CommandParameter*) {
    MasterSettingsSubject* model = settings();
    if (model == nullptr) return false;
    std::vector<std::string> failed;
    const bool written = model->saveChangedMasters(failed);
    afterMastersSaved();
    saveMasterState();
    if (!written) {
        std::string message = kNotWritten;
        for (const std::string& path : failed) message += path + "\n";
        tell(message, MB_ICONWARNING);
    }
    return written;
}

bool MasterSettingsSubjectFilter::restoreMasterFile(std::string& path) {
    MasterSettingsSubject* model = settings();
    if (model == nullptr) return false;
    IMaster* master = shownMaster();
    if (master == nullptr) return false;
    try {
        path = master->getPath();
        const unsigned int product = model->getProductID();
        const std::string shipped = tarrow::shippedMasterPath(product, path);
        if (shipped.empty()) {
            CommonFunction::errorLogging("マスタフォルダの外のファイルは初期設定に戻せません。" + path);
            return false;
        }
        if (!tarrow::restoreShippedMaster(product, path)) {
            tell(kLoadFailed + shipped + "\n", MB_ICONWARNING);
            return false;
        }
        return true;
    } catch (const std::exception& e) {
        CommonFunction::errorLogging(e.what());
        return false;
    }
}

std::vector<MasterData> MasterSettingsSubjectFilter::dialogRecords(bool editable,
                                                                   std::unique_ptr<CommonMasterOperator>& common) {
    std::vector<MasterData> records;
    common = tarrow::openCommonMaster(editable);
    if (common) common->getData(records, m_caption, "");
    return records;
}

bool MasterSettingsSubjectFilter::withMasterState(
    bool editable, const std::function<bool(MasterSettingsSubject& model, MasterData& state)>& use) {
    MasterSettingsSubject* model = settings();
    std::unique_ptr<CommonMasterOperator> common;
    MasterData state = dialogRecord(dialogRecords(editable, common), kStateText);
    return model != nullptr && !state.isNull() && use(*model, state);
}

bool MasterSettingsSubjectFilter::loadMasterState() {
    return withMasterState(false, [](MasterSettingsSubject& model, MasterData& state) {
        model.setMasterDefault(number(state) != 0);
        return true;
    });
}

bool MasterSettingsSubjectFilter::saveMasterState() {
    return withMasterState(true, [](MasterSettingsSubject& model, MasterData& state) {
        state.setParam(CommonMasterOperator::DRT_DATA, MasterItem(std::string(model.isMasterDefault() ? "1" : "0")));
        return saveCommon();
    });
}

bool MasterSettingsSubjectFilter::loadDialogSize(int& width, int& height) {
    std::unique_ptr<CommonMasterOperator> common;
    std::vector<MasterData> records = dialogRecords(false, common);
    if (!common) return false;
    MasterData w = dialogRecord(records, kWidthText), h = dialogRecord(records, kHeightText);
    if (!w.isNull()) width = number(w);
    if (!h.isNull()) height = number(h);
    return true;
}

bool MasterSettingsSubjectFilter::saveDialogSize() {
    CWnd* window = nullptr;
    if (m_pSubject != nullptr) {
        for (Observer* observer : m_pSubject->getObserver()) {
            if ((window = observer->getTargetWindow()) != nullptr) break;
        }
    }
    if (window == nullptr || window->GetSafeHwnd() == nullptr) return false;
    std::unique_ptr<CommonMasterOperator> common;
    std::vector<MasterData> records = dialogRecords(true, common);
    MasterData w = dialogRecord(records, kWidthText), h = dialogRecord(records, kHeightText);
    if (w.isNull() || h.isNull()) return false;
    RECT rect{};
    window->GetWindowRect(&rect);
    w.setParam(CommonMasterOperator::DRT_DATA, MasterItem(std::to_string(rect.right - rect.left)));
    h.setParam(CommonMasterOperator::DRT_DATA, MasterItem(std::to_string(rect.bottom - rect.top)));
    return saveCommon();
}
