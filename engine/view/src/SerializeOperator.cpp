#include <moldo/SerializeOperator.h>

#include <axiomet/IViewCreater.h>
#include <axiomet/RulesFactory.h>
#include <garnox/CommonFunction.h>
#include <garnox/Properties.h>
#include <garnox/RorozNumbers.h>
#include <garnox/ViewHierarchyManager.h>
#include <garnox/WorkAreaFileIo.h>
#include <garnox/WorkAreaManager.h>

#include <brume/ManagerAccess.h>
#include <brume/SerializableManager.h>

#include <memory>

namespace {

const char* const kSaveFailed = "媒体情報の保存に失敗しました。";
const char* const kLoadStarted = "媒体情報の読込を開始します。";
const char* const kLoadCompleted = "媒体情報の読込が完了しました。";
const char* const kLoadFailed = "媒体情報の読込に失敗しました。";

// Saved in this order; the media information (last) is saved only.
const uint32_t kSaved[] = {MANAGER_WORKAREA, MANAGER_RULES_FACTORY, MANAGER_CONTROL_XML, MANAGER_LOGGING,
                           MANAGER_MEDIA_INFO};
const uint32_t kRestored[] = {MANAGER_WORKAREA, MANAGER_RULES_FACTORY, MANAGER_CONTROL_XML, MANAGER_LOGGING};

// Builds one view of the pack; a pack without that builder has nothing to build. An exception of
// the builder itself reaches the caller.
bool buildView(const std::string& specKey, unsigned int role) {
    std::unique_ptr<IRuleOperator> made;
    try {
        made.reset(brume::activeManager<RulesFactory>(MANAGER_RULES_FACTORY).createRuleOperator(specKey, role));
    } catch (...) {
        return true;
    }
    auto* builder = dynamic_cast<IViewCreater*>(made.get());
    return builder == nullptr || builder->action();
}

}  // namespace

std::string SerializeOperator::failureText() {
    const std::string failure = garnox::lastSaveFailure();
    return failure.empty() ? std::string(kSaveFailed) : std::string(kSaveFailed) + ":" + failure;
}

SerializeOperator::SerializeOperator() = default;

SerializeOperator::~SerializeOperator() = default;

bool SerializeOperator::serialize() {
    if (!brume::activeManager<WorkAreaManager>(MANAGER_WORKAREA).isCompleted()) return false;
    garnox::forgetSaveFailure();
    try {
        for (uint32_t number : kSaved) {
            if (!brume::activeManager<SerializableManager>(number).serialize()) {
                CommonFunction::errorLogging(failureText());
                return false;
            }
        }
        return serializeAfterAction();
    } catch (...) {
        CommonFunction::errorLogging(failureText());
        return false;
    }
}

bool SerializeOperator::deserialize() {
    if (brume::activeManager<WorkAreaManager>(MANAGER_WORKAREA).isCompleted()) return false;
    CommonFunction::normalLogging(kLoadStarted);
    try {
        for (uint32_t number : kRestored) {
            if (!brume::activeManager<SerializableManager>(number).deserialize()) return false;
        }
        if (!deserializeAfterAction()) return false;
        CommonFunction::normalLogging(kLoadCompleted);
        return true;
    } catch (...) {
        CommonFunction::errorLogging(kLoadFailed);
        return false;
    }
}

bool SerializeOperator::serializeAfterAction() { return true; }

bool SerializeOperator::deserializeAfterAction(const std::string& specKey, bool inspection) {
    if (!buildView(specKey, 4)) return false;
    if (inspection && !buildView(specKey, 3)) return false;
    return true;
}

bool SerializeOperator::deserializeAfterAction() {
    WorkAreaManager& workArea = brume::activeManager<WorkAreaManager>(MANAGER_WORKAREA);
    RulesFactory& rules = brume::activeManager<RulesFactory>(MANAGER_RULES_FACTORY);
    ViewHierarchyManager& views = brume::activeManager<ViewHierarchyManager>(MANAGER_VIEW_HIERARCHY);
    const bool inspection = workArea.getProperties().getBoolProperty("InspectCreate");
    std::string defaultKey;
    bool hasDefault = false;
    for (auto entry = rules.begin(); entry != rules.end(); ++entry) {
        if (entry->specKeyType.find("default") != std::string::npos) {
            defaultKey = entry->specKeyType;
            hasDefault = true;
            continue;
        }
        if (!deserializeAfterAction(entry->specKeyType, inspection)) return false;
    }
    if (hasDefault && !deserializeAfterAction(defaultKey, inspection)) return false;
    views.setActiveView(inspection ? ViewHierarchy::INSPECTION_VIEW : ViewHierarchy::IMAGE_VIEW);
    workArea.getProperties().setProperty("MediaReadCompleted", MasterItem("1"));
    return true;
}
