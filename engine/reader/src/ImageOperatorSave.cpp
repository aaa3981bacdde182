// The reading job's save: the medium-information record completed from the delivery's index file
// and the wizard's storage settings, the location map page in the data-check mode, and the work
// area with its managers saved while the conversion client handles no event.
#include <moldo/FileConvertManager.h>
#include <moldo/ImageOperator.h>
#include <moldo/RuleStructure.h>
#include <moldo/RulesFactoryImpl.h>
#include <moldo/SerializeOperator.h>

#include <axiomet/AbstractIRule.h>
#include <brume/CoreMain.h>
#include <brume/ManagerAccess.h>
#include <brume/StringUtil.h>
#include <garnox/CommonFunction.h>
#include <garnox/HierarchyManager.h>
#include <garnox/IRoroz.h>
#include <garnox/MediaInfoItem.h>
#include <garnox/MediaInfoManager.h>
#include <garnox/NodeIterator.h>
#include <garnox/Properties.h>
#include <garnox/RorozIDFilter.h>
#include <garnox/RorozNumbers.h>
#include <garnox/RorozXmlData.h>
#include <garnox/SchemaMasterOperator.h>
#include <garnox/TreeNode.h>
#include <garnox/WorkAreaManager.h>

#include <win32/path.h>
#include <win32/timeapi.h>

#include <memory>
#include <utility>

namespace {

const unsigned int kIndexKind = 1001;
const unsigned int kAppTypeSpecial = 999;

// The conversion client takes no event while the work area is written.
class ConversionLock {
public:
    explicit ConversionLock(FileConvertManager& manager) : m_manager(manager) { m_manager.lock(); }
    ~ConversionLock() { m_manager.unlock(); }
    ConversionLock(const ConversionLock&) = delete;
    ConversionLock& operator=(const ConversionLock&) = delete;

private:
    FileConvertManager& m_manager;
};

std::string today() {
    SYSTEMTIME now{};
    GetLocalTime(&now);
    return formatString("%04u-%02u-%02u", now.wYear, now.wMonth, now.wDay);
}

std::string valueOf(Properties& properties, const char* key) {
    const MasterItem* value = properties.findProperty(key);
    return value == nullptr ? std::string() : value->toString();
}

// The text of the element that a special record of the schema master names; empty without one.
std::string specialText(SchemaMasterOperator& schema, RorozXmlData& data, unsigned int special) {
    const MasterData record = schema.getSpecialElement(special);
    if (record.isNull()) return std::string();
    return data.getData(record.getParam(SchemaMasterOperator::SCM_NAME).toString());
}

}  // namespace

bool ImageOperator::saveWorkArea() {
    auto& hierarchy = brume::activeManager<HierarchyManager>(MANAGER_HIERARCHY);
    MediaInfoItem* info = m_workAreaManager->getMediaInfo();
    Properties& settings = m_workAreaManager->getProperties();
    const bool dataCheck = m_workAreaManager->isDataCheck();
    const bool keepSettings = !dataCheck && !CoreMain::getInstance()->getTestKeepAddinActiveFlg();
    auto keepWizardValues = [&]() {
        // the storage record's name and period, when the wizard gave one, name the saved medium;
        // a reading without one keeps the work's name and the management file's dates
        if (info == nullptr || valueOf(settings, "KeepName").empty()) return;
        info->properties.setProperty(MediaInfoManager::MIM_NAME, MasterItem(valueOf(settings, "KeepName")));
        info->name = valueOf(settings, "KeepName");
        info->properties.setProperty(MediaInfoManager::MIM_BEGIN_DATE, MasterItem(valueOf(settings, "KeepStartDate")));
        info->properties.setProperty(MediaInfoManager::MIM_END_DATE, MasterItem(valueOf(settings, "KeepEndDate")));
    };

    RorozIDFilter filter(kIndexKind, false);
    NodeIterator walk(hierarchy.getRoot(), true, &filter);
    TreeNode* found = hierarchy.getRoot() == nullptr ? nullptr : walk.getNext();
    IRoroz* index = found == nullptr ? nullptr : found->getReference();
    if (index != nullptr) {
        auto* data =
            index->hasRole(ROLE_XMLDATA) ? dynamic_cast<RorozXmlData*>(&index->getRole(ROLE_XMLDATA)) : nullptr;
        auto& rules = brume::activeManager<RulesFactoryImpl>(MANAGER_RULES_FACTORY);
        IRule* rule = data == nullptr ? nullptr : rules.getIRuleByRorozID(kIndexKind);
        std::unique_ptr<SchemaMasterOperator> schema =
            moldo::openMasterOperator<SchemaMasterOperator>(moldo::ruleMaster(rule, MASTER_SCHEMA));
        if (schema && info != nullptr) {
            const std::pair<unsigned int, const char*> fields[] = {{101, MediaInfoManager::MIM_INDEX_NO},
                                                                   {102, MediaInfoManager::MIM_BEGIN_DATE},
                                                                   {103, MediaInfoManager::MIM_END_DATE}};
            for (const auto& field : fields) {
                if (schema->getSpecialElement(field.first).isNull()) continue;
                info->properties.setProperty(field.second, MasterItem(specialText(*schema, *data, field.first)));
            }
            if (keepSettings) keepWizardValues();
            info->properties.setProperty(MediaInfoManager::MIM_PRACTICE_DATE, MasterItem(today()));
            if (dataCheck) {
                std::string bounds[4];
                bool any = false;
                for (unsigned int i = 0; i < 4; ++i) {
                    bounds[i] = CommonFunction::conversionCoordinateToDecimal(specialText(*schema, *data, 29 + i));
                    any = any || !bounds[i].empty();
                }
                // the page goes to the program's private temporary folder, read from the template
                // where it lies
                const std::string temp = CommonFunction::getWindowsTempPath();
                if (any && !temp.empty()) {
                    CommonFunction::setWebMapProperty(
                        rz::join(CoreMain::getMasterPath(brume::activeProductID()), "CONF/webmap.htm"),
                        rz::join(temp, "webmap.htm.htm"), bounds[0], bounds[1], bounds[2], bounds[3]);
                }
            }
        }
    } else if (keepSettings && info != nullptr) {
        keepWizardValues();
        info->properties.setProperty(MediaInfoManager::MIM_PRACTICE_DATE, MasterItem(today()));
    }
    if (info != nullptr && CoreMain::getInstance()->getAppType(brume::activeProductID()) == kAppTypeSpecial) {
        info->mediaInfo = static_cast<int32_t>(kAppTypeSpecial);
    }

    ConversionLock lock(brume::activeManager<FileConvertManager>(MANAGER_FILE_CONVERT));
    try {
        SerializeOperator serializer;
        return serializer.serialize();
    } catch (...) {
        return false;
    }
}
