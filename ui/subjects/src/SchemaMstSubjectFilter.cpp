#include <tarrow/Command.h>
#include <tarrow/SchemaMstSubject.h>
#include <tarrow/SchemaMstSubjectFilter.h>
#include <tarrow/ShippedMaster.h>

#include "TarrowModule.h"

#include <brume/ManagerAccess.h>
#include <fennix/CommandParameter.h>
#include <fennix/Observer.h>
#include <fennix/TParameter.h>
#include <garnox/CommonFunction.h>
#include <garnox/CommonMasterOperator.h>
#include <garnox/RorozNumbers.h>
#include <garnox/SchemaMaster.h>
#include <garnox/WorkAreaManager.h>
#include <garnox/WorkdefMasterOperator.h>

#include <mfc/wnd.h>
#include <win32/mbstring.h>
#include <win32/modal.h>

#include <cstdlib>
#include <exception>
#include <memory>
#include <vector>

namespace {

const char* const kCaption = "管理項目設定";
const unsigned int kStateText = 20024;
const unsigned int kWidthText = 20023;
const unsigned int kHeightText = 20022;
const char* const kLoadFailed = "マスタファイルのロードに失敗しました。\n";
const char* const kNotWritten = "次のマスタファイルを保存できませんでした。\n";

std::string text(CommandParameter* parameter, const char* key) {
    return getTParameter<std::string>(parameter, key)->getValue();
}

bool sameName(const std::string& a, const std::string& b) { return a.size() == b.size() && _mbsicmp(a, b) == 0; }

MasterData dialogRecord(std::vector<MasterData>& records, unsigned int name) {
    const std::string wanted = tarrow::loadModuleString(name);
    for (MasterData& record : records) {
        if (sameName(record.getParam(CommonMasterOperator::DRT_DISP).toString(), wanted)) return record;
    }
    return MasterData();
}

std::unique_ptr<CommonMasterOperator> openCommon(bool editable) {
    IMaster* master = CommonFunction::getCommonMaster(MASTER_COMMON);
    if (master == nullptr) return nullptr;
    try {
        auto common = std::make_unique<CommonMasterOperator>(master, editable);
        if (!common->initData()) return nullptr;
        return common;
    } catch (const std::exception&) {
        return nullptr;
    }
}

void tell(const std::string& message) { ::MessageBox(nullptr, message.c_str(), kCaption, MB_OK | MB_ICONWARNING); }

}  // namespace

SchemaMstSubjectFilter::SchemaMstSubjectFilter(Subject* subject) : SubjectFilter(subject) {}

SchemaMstSubjectFilter::~SchemaMstSubjectFilter() = default;

const char* SchemaMstSubjectFilter::caption() { return kCaption; }

SchemaMstSubject* SchemaMstSubjectFilter::subject() { return dynamic_cast<SchemaMstSubject*>(m_pSubject); }

bool SchemaMstSubjectFilter::isInclude(CommandParameter*) { return false; }

bool SchemaMstSubjectFilter::get(CommandParameter* parameter) {
    if (parameter == nullptr) return false;
    switch (parameter->getType().commandID) {
    case Command::SchemaCategorySelected:
    case Command::SchemaSpecSelected: return true;
    case Command::SchemaApply: return onApply(parameter);
    case Command::SchemaRestoreDefault: return onRestoreDefault(parameter);
    case Command::SchemaDialogDestroyed: return isSchemaMstSubject(parameter);
    case Command::SchemaValueChanged: return onValueChanged(parameter);
    case Command::SchemaCellCleared: return onValueCleared(parameter);
    default: return false;
    }
}

bool SchemaMstSubjectFilter::initUpdate() {
    SchemaMstSubject* model = subject();
    if (model == nullptr) return false;
    WorkdefMasterOperator* workdef = model->getWorkdefOperator();
    if (workdef == nullptr || !workdef->initData()) return false;
    loadMasterState();
    model->setReadOnly(brume::activeManager<WorkAreaManager>(MANAGER_WORKAREA).isCompleted());
    return true;
}

bool SchemaMstSubjectFilter::isSchemaMstSubject(CommandParameter*) { return subject() != nullptr; }

bool SchemaMstSubjectFilter::onApply(CommandParameter*) {
    SchemaMstSubject* model = subject();
    if (model == nullptr) return false;
    std::vector<std::string> failed;
    const bool written = model->saveChangedMasters(failed);
    saveMasterState();
    if (!written) {
        std::string message = kNotWritten;
        for (const std::string& path : failed) message += path + "\n";
        tell(message);
    }
    return written;
}

bool SchemaMstSubjectFilter::restoreMasterFile(std::string& path) {
    SchemaMstSubject* model = subject();
    if (model == nullptr) return false;
    SchemaMaster* master = model->getSchemaMaster();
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
            tell(kLoadFailed + shipped + "\n");
            return false;
        }
        return true;
    } catch (const std::exception& e) {
        CommonFunction::errorLogging(e.what());
        return false;
    }
}

bool SchemaMstSubjectFilter::onRestoreDefault(CommandParameter*) {
    SchemaMstSubject* model = subject();
    if (model == nullptr) return false;
    std::string path;
    if (!restoreMasterFile(path)) return false;
    // the pending edits of the old master go with it: Apply cannot write them over the copy
    model->setSchemaMaster(nullptr);
    std::unique_ptr<SchemaMaster> fresh(new SchemaMaster(MASTER_TYPE{model->getProductID(), MASTER_SCHEMA}));
    if (!fresh->load(path, true)) {
        // the version is left without a master; the state stays what it was
        tell(kLoadFailed + path + "\n");
        return true;
    }
    model->setSchemaMaster(fresh.release());
    model->setMasterDefault(true);
    return true;
}

bool SchemaMstSubjectFilter::onValueChanged(CommandParameter* parameter) {
    SchemaMstSubject* model = subject();
    if (model == nullptr) return false;
    model->setElementValue(text(parameter, "SchemaItemName"), text(parameter, "SchemaElemName"),
                           text(parameter, "SchemaData"));
    model->setMasterDefault(false);
    if (SchemaMaster* master = model->getSchemaMaster()) model->addChangedMaster(master);
    return true;
}

bool SchemaMstSubjectFilter::onValueCleared(CommandParameter*) {
    SchemaMstSubject* model = subject();
    if (model == nullptr) return false;
    model->setMasterDefault(false);
    return true;
}

bool SchemaMstSubjectFilter::loadMasterState() {
    SchemaMstSubject* model = subject();
    std::unique_ptr<CommonMasterOperator> common = openCommon(false);
    if (model == nullptr || !common) return false;
    std::vector<MasterData> records;
    common->getData(records, kCaption, "");
    MasterData state = dialogRecord(records, kStateText);
    if (state.isNull()) return false;
    model->setMasterDefault(std::atoi(state.getParam(CommonMasterOperator::DRT_DATA).toString().c_str()) != 0);
    return true;
}

bool SchemaMstSubjectFilter::saveMasterState() {
    SchemaMstSubject* model = subject();
    std::unique_ptr<CommonMasterOperator> common = openCommon(true);
    if (model == nullptr || !common) return false;
    std::vector<MasterData> records;
    common->getData(records, kCaption, "");
    MasterData state = dialogRecord(records, kStateText);
    if (state.isNull()) return false;
    state.setParam(CommonMasterOperator::DRT_DATA, MasterItem(std::string(model->isMasterDefault() ? "1" : "0")));
    IMaster* master = CommonFunction::getCommonMaster(MASTER_COMMON);
    return master != nullptr && master->save();
}

bool SchemaMstSubjectFilter::loadDialogSize(int& width, int& height) {
    std::unique_ptr<CommonMasterOperator> common = openCommon(false);
    if (!common) return false;
    std::vector<MasterData> records;
    common->getData(records, kCaption, "");
    MasterData w = dialogRecord(records, kWidthText), h = dialogRecord(records, kHeightText);
    if (!w.isNull()) width = std::atoi(w.getParam(CommonMasterOperator::DRT_DATA).toString().c_str());
    if (!h.isNull()) height = std::atoi(h.getParam(CommonMasterOperator::DRT_DATA).toString().c_str());
    return true;
}

bool SchemaMstSubjectFilter::saveDialogSize() {
    CWnd* window = nullptr;
    if (m_pSubject != nullptr) {
        for (Observer* observer : m_pSubject->getObserver()) {
            if ((window = observer->getTargetWindow()) != nullptr) break;
        }
    }
    if (window == nullptr || window->GetSafeHwnd() == nullptr) return false;
    std::unique_ptr<CommonMasterOperator> common = openCommon(true);
    if (!common) return false;
    std::vector<MasterData> records;
    common->getData(records, kCaption, "");
    MasterData w = dialogRecord(records, kWidthText), h = dialogRecord(records, kHeightText);
    if (w.isNull() || h.isNull()) return false;
    RECT rect{};
    window->GetWindowRect(&rect);
    w.setParam(CommonMasterOperator::DRT_DATA, MasterItem(std::to_string(rect.right - rect.left)));
    h.setParam(CommonMasterOperator::DRT_DATA, MasterItem(std::to_string(rect.bottom - rect.top)));
    IMaster* master = CommonFunction::getCommonMaster(MASTER_COMMON);
    return master != nullptr && master->save();
}
