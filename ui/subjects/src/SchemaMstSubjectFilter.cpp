#include <tarrow/Command.h>
#include <tarrow/SchemaMstSubject.h>
#include <tarrow/SchemaMstSubjectFilter.h>

#include <fennix/CommandParameter.h>
#include <fennix/TParameter.h>
#include <garnox/RorozNumbers.h>
#include <garnox/SchemaMaster.h>

#include <win32/modal.h>

#include <memory>

namespace {

const char* const kCaption = "管理項目設定";

std::string text(CommandParameter* parameter, const char* key) {
    return getTParameter<std::string>(parameter, key)->getValue();
}

}  // namespace

SchemaMstSubjectFilter::SchemaMstSubjectFilter(Subject* subject) : MasterSettingsSubjectFilter(subject, kCaption) {}

SchemaMstSubjectFilter::~SchemaMstSubjectFilter() = default;

const char* SchemaMstSubjectFilter::caption() { return kCaption; }

SchemaMstSubject* SchemaMstSubjectFilter::subject() { return dynamic_cast<SchemaMstSubject*>(m_pSubject); }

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

bool SchemaMstSubjectFilter::isSchemaMstSubject(CommandParameter*) { return subject() != nullptr; }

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
        tell(kLoadFailed + path + "\n", MB_ICONWARNING);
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

IMaster* SchemaMstSubjectFilter::shownMaster() {
    SchemaMstSubject* model = subject();
    return model != nullptr ? model->getSchemaMaster() : nullptr;
}
