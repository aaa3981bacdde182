#include <tarrow/Command.h>
#include <tarrow/ExtSettingSubject.h>
#include <tarrow/ExtSettingSubjectFilter.h>

#include <brume/IMaster.h>
#include <fennix/CommandParameter.h>
#include <fennix/TParameter.h>
#include <garnox/AppMasterOperator.h>
#include <garnox/RorozNumbers.h>

#include <win32/modal.h>

#include <cstdio>
#include <memory>

namespace {

const char* const kCaption = "拡張子設定";
const char* const kAnyFormat = "*";

std::string text(CommandParameter* parameter, const char* key) {
    return getTParameter<std::string>(parameter, key)->getValue();
}

unsigned int kind(CommandParameter* parameter) { return getTParameter<unsigned int>(parameter, "RorozID")->getValue(); }

}  // namespace

ExtSettingSubjectFilter::ExtSettingSubjectFilter(Subject* subject) : MasterSettingsSubjectFilter(subject, kCaption) {}

ExtSettingSubjectFilter::~ExtSettingSubjectFilter() = default;

const char* ExtSettingSubjectFilter::caption() { return kCaption; }

ExtSettingSubject* ExtSettingSubjectFilter::subject() { return dynamic_cast<ExtSettingSubject*>(m_pSubject); }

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

bool ExtSettingSubjectFilter::isExtSettingSubject(CommandParameter*) { return subject() != nullptr; }

IMaster* ExtSettingSubjectFilter::shownMaster() {
    ExtSettingSubject* model = subject();
    if (model == nullptr) return nullptr;
    return model->getEditKind() == 3 ? model->getFirstMaster() : model->getCurrentMaster();
}

void ExtSettingSubjectFilter::afterMastersSaved() {
    if (ExtSettingSubject* model = subject()) model->saveApplicationMaster();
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
