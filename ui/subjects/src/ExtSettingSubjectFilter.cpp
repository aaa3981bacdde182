#include <tarrow/Command.h>
#include <tarrow/ExtSettingSubject.h>
#include <tarrow/ExtSettingSubjectFilter.h>
#include <tarrow/ShippedMaster.h>

#include "TarrowModule.h"

#include <brume/IMaster.h>
#include <brume/ManagerAccess.h>
#include <fennix/CommandParameter.h>
#include <fennix/Observer.h>
#include <fennix/TParameter.h>
#include <garnox/AppMasterOperator.h>
#include <garnox/CommonFunction.h>
#include <garnox/CommonMasterOperator.h>
#include <garnox/RorozNumbers.h>
#include <garnox/WorkAreaManager.h>
#include <garnox/WorkdefMasterOperator.h>

#include <mfc/wnd.h>
#include <win32/mbstring.h>
#include <win32/modal.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <vector>

namespace {

const char* const kCaption = "拡張子設定";
const char* const kAnyFormat = "*";
const unsigned int kStateText = 20024;
const unsigned int kWidthText = 20023;
const unsigned int kHeightText = 20022;
const char* const kLoadFailed = "マスタファイルのロードに失敗しました。\n";
const char* const kNotWritten = "次のマスタファイルを保存できませんでした。\n";

std::string text(CommandParameter* parameter, const char* key) {
    return getTParameter<std::string>(parameter, key)->getValue();
}

unsigned int kind(CommandParameter* parameter) { return getTParameter<unsigned int>(parameter, "RorozID")->getValue(); }

// The display names compare without letter case, and only at equal lengths.
bool sameName(const std::string& a, const std::string& b) { return a.size() == b.size() && _mbsicmp(a, b) == 0; }

// The common master's record of the dialog whose "表示" is the string; null handle without one.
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

void tell(const std::string& message, UINT icon) { ::MessageBox(nullptr, message.c_str(), kCaption, MB_OK | icon); }

}  // namespace

ExtSettingSubjectFilter::ExtSettingSubjectFilter(Subject* subject) : SubjectFilter(subject) {}

ExtSettingSubjectFilter::~ExtSettingSubjectFilter() = default;

const char* ExtSettingSubjectFilter::caption() { return kCaption; }

ExtSettingSubject* ExtSettingSubjectFilter::subject() { return dynamic_cast<ExtSettingSubject*>(m_pSubject); }

bool ExtSettingSubjectFilter::isInclude(CommandParameter*) { return false; }

bool ExtSettingSubjectFilter::get(CommandParameter* parameter) {
    if (parameter == nullptr) return false;
    switch (parameter->getType().commandID) {
    case Command::ExtCategorySelected:
    case Command::ExtSpecSelected: return true;
    case Command::ExtApply: return onApply(parameter);
    case Command::ExtRestoreDefault: return onRestoreDefault(parameter);
    case Command::ExtDialogDestroyed: return isExtSettingSubject(parameter);
    case Command::ExtNoteChanged: return onNoteChanged(parameter);
    case Command::ExtAdd: return onExtAdd(parameter);
    case Command::ExtRemove: return onExtRemove(parameter);
    case Command::ExtListSelected: return onListSelected(parameter);
    case Command::AppExtAdd: return onAppExtAdd(parameter);
    case Command::AppExtChange: return onAppExtChange(parameter);
    case Command::AppExtDelete: return onAppExtDelete(parameter);
    default: return false;
    }
}

bool ExtSettingSubjectFilter::initUpdate() {
    ExtSettingSubject* model = subject();
    if (model == nullptr) return false;
    WorkdefMasterOperator* workdef = model->getWorkdefOperator();
    if (workdef == nullptr || !workdef->initData()) return false;
    loadMasterState();
    model->setReadOnly(brume::activeManager<WorkAreaManager>(MANAGER_WORKAREA).isCompleted());
    return true;
}

bool ExtSettingSubjectFilter::isExtSettingSubject(CommandParameter*) { return subject() != nullptr; }

bool ExtSettingSubjectFilter::onApply(CommandParameter*) {
    ExtSettingSubject* model = subject();
    if (model == nullptr) return false;
    std::vector<std::string> failed;
    const bool written = model->saveChangedMasters(failed);
    model->saveApplicationMaster();
    saveMasterState();
    if (!written) {
        std::string message = kNotWritten;
        for (const std::string& path : failed) message += path + "\n";
        tell(message, MB_ICONWARNING);
    }
    return written;
}

bool ExtSettingSubjectFilter::restoreMasterFile(std::string& path) {
    ExtSettingSubject* model = subject();
    if (model == nullptr) return false;
    IMaster* master = model->getEditKind() == 3 ? model->getFirstMaster() : model->getCurrentMaster();
    if (master == nullptr) return false;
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
}

bool ExtSettingSubjectFilter::reloadFolderMaster(const std::string& path) {
    ExtSettingSubject* model = subject();
    if (model == nullptr) return false;
    IMaster* second = model->getSecondMaster();
    model->dropFirstMaster();
    std::unique_ptr<IMaster> fresh(new IMaster(MASTER_TYPE{model->getProductID(), MASTER_EXT}));
    if (!fresh->load(path, true)) return false;
    model->setMasterPair(fresh.release(), second);
    return true;
}

bool ExtSettingSubjectFilter::reloadSurveyMaster(const std::string& path) {
    ExtSettingSubject* model = subject();
    if (model == nullptr) return false;
    model->dropCurrentMaster();
    std::unique_ptr<IMaster> fresh(new IMaster(MASTER_TYPE{model->getProductID(), MASTER_SURVEY_CLASS}));
    if (!fresh->load(path, true)) return false;
    model->setCurrentMaster(fresh.release());
    return true;
}

bool ExtSettingSubjectFilter::onRestoreDefault(CommandParameter*) {
    ExtSettingSubject* model = subject();
    if (model == nullptr) return false;
    std::string path;
    if (!restoreMasterFile(path)) return false;
    const bool reloaded = model->getEditKind() == 3 ? reloadFolderMaster(path) : reloadSurveyMaster(path);
    if (!reloaded) {
        // the guideline is left without that master; the state stays what it was
        tell(kLoadFailed + path + "\n", MB_ICONWARNING);
        return true;
    }
    model->setMasterDefault(true);
    return true;
}

bool ExtSettingSubjectFilter::onListSelected(CommandParameter* parameter) {
    ExtSettingSubject* model = subject();
    if (model == nullptr) return false;
    model->setListSelection(getTParameter<int>(parameter, "GeneralInt")->getValue(), text(parameter, "GeneralStr"));
    return true;
}

bool ExtSettingSubjectFilter::refusedAsRegistered(const std::string& ext) {
    ExtSettingSubject* model = subject();
    AppMasterOperator applications(model->getApplicationMaster(), false);
    if (!applications.initData() || !applications.existAppExt(ext)) return false;
    char message[512];
    std::snprintf(message, sizeof message, "%s：入力した拡張子は登録済みです", ext.c_str());
    tell(message, MB_ICONINFORMATION);
    return true;
}

bool ExtSettingSubjectFilter::onAppExtAdd(CommandParameter* parameter) {
    ExtSettingSubject* model = subject();
    if (model == nullptr || model->getApplicationMaster() == nullptr) return false;
    const std::string ext = text(parameter, "GeneralStr");
    if (refusedAsRegistered(ext)) return false;
    AppMasterOperator applications(model->getApplicationMaster(), true);
    if (!applications.initData()) return false;
    model->setMasterDefault(false);
    return applications.append(ext, std::string());
}

bool ExtSettingSubjectFilter::onAppExtChange(CommandParameter* parameter) {
    ExtSettingSubject* model = subject();
    if (model == nullptr || model->getApplicationMaster() == nullptr) return false;
    const std::string ext = text(parameter, "GeneralStr");
    // a change to an extension the list holds already would list it twice
    if (ext != model->getListText() && refusedAsRegistered(ext)) return false;
    AppMasterOperator applications(model->getApplicationMaster(), true);
    if (!applications.initData() || !applications.removeAppExt(model->getListText())) return false;
    const bool appended = applications.append(ext, std::string());
    if (appended) model->setMasterDefault(false);
    return appended;
}

bool ExtSettingSubjectFilter::onAppExtDelete(CommandParameter*) {
    ExtSettingSubject* model = subject();
    if (model == nullptr || model->getApplicationMaster() == nullptr) return false;
    AppMasterOperator applications(model->getApplicationMaster(), true);
    if (!applications.initData()) return false;
    model->setMasterDefault(false);
    return applications.removeAppExt(model->getListText());
}

bool ExtSettingSubjectFilter::onNoteChanged(CommandParameter* parameter) {
    ExtSettingSubject* model = subject();
    if (model == nullptr) return false;
    if (model->getEditKind() == 3) {
        model->appendFolderExt(kind(parameter), text(parameter, "ExtFormat"), text(parameter, "ExtNote"));
    } else {
        model->appendSurveyExt(text(parameter, "Path"), text(parameter, "Title"), text(parameter, "ExtFormat"),
                               text(parameter, "ExtNote"));
    }
    model->setMasterDefault(false);
    return true;
}

bool ExtSettingSubjectFilter::onExtAdd(CommandParameter* parameter) {
    ExtSettingSubject* model = subject();
    if (model == nullptr) return false;
    if (model->getEditKind() == 3) {
        const unsigned int id = kind(parameter);
        const std::string format = text(parameter, "ExtFormat");
        model->appendFolderExt(id, text(parameter, "GeneralStr"), std::string());
        if (format == kAnyFormat) model->removeFolderExt(id, kAnyFormat);
    } else {
        const std::string className = text(parameter, "Path"), parent = text(parameter, "Title");
        const std::string format = text(parameter, "ExtFormat");
        model->appendSurveyExt(className, parent, text(parameter, "GeneralStr"), std::string());
        if (format == kAnyFormat) model->removeSurveyExt(className, parent, kAnyFormat);
        model->dropCurrentOperator();
    }
    model->setMasterDefault(false);
    return true;
}

bool ExtSettingSubjectFilter::onExtRemove(CommandParameter* parameter) {
    ExtSettingSubject* model = subject();
    if (model == nullptr) return false;
    if (model->getEditKind() == 3) {
        const unsigned int id = kind(parameter);
        model->removeFolderExt(id, text(parameter, "ExtFormat"));
        if (!model->hasFolderExt(id)) model->appendFolderExt(id, kAnyFormat, std::string());
    } else {
        const std::string className = text(parameter, "Path"), parent = text(parameter, "Title");
        model->removeSurveyExt(className, parent, text(parameter, "ExtFormat"));
        if (!model->hasSurveyExt(className, parent))
            model->appendSurveyExt(className, parent, kAnyFormat, std::string());
        model->dropCurrentOperator();
    }
    model->setMasterDefault(false);
    return true;
}

bool ExtSettingSubjectFilter::loadMasterState() {
    ExtSettingSubject* model = subject();
    std::unique_ptr<CommonMasterOperator> common = openCommon(false);
    if (model == nullptr || !common) return false;
    std::vector<MasterData> records;
    common->getData(records, kCaption, "");
    MasterData state = dialogRecord(records, kStateText);
    if (state.isNull()) return false;
    model->setMasterDefault(std::atoi(state.getParam(CommonMasterOperator::DRT_DATA).toString().c_str()) != 0);
    return true;
}

bool ExtSettingSubjectFilter::saveMasterState() {
    ExtSettingSubject* model = subject();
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

bool ExtSettingSubjectFilter::loadDialogSize(int& width, int& height) {
    std::unique_ptr<CommonMasterOperator> common = openCommon(false);
    if (!common) return false;
    std::vector<MasterData> records;
    common->getData(records, kCaption, "");
    MasterData w = dialogRecord(records, kWidthText), h = dialogRecord(records, kHeightText);
    if (!w.isNull()) width = std::atoi(w.getParam(CommonMasterOperator::DRT_DATA).toString().c_str());
    if (!h.isNull()) height = std::atoi(h.getParam(CommonMasterOperator::DRT_DATA).toString().c_str());
    return true;
}

bool ExtSettingSubjectFilter::saveDialogSize() {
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
