#include <tarrow/Command.h>
#include <tarrow/RulePacks.h>
#include <tarrow/ThumNailSettingSubject.h>

#include <axiomet/RulesFactory.h>
#include <brume/ManagerAccess.h>
#include <brume/MasterData.h>
#include <fennix/CommandParameter.h>
#include <fennix/TParameter.h>
#include <garnox/CommonFunction.h>
#include <garnox/CommonMasterOperator.h>
#include <garnox/IRoroz.h>
#include <garnox/ObjectManager.h>
#include <garnox/ROROZ_TYPE.h>
#include <garnox/RorozNumbers.h>
#include <garnox/RorozXmlData.h>
#include <garnox/SchemaMaster.h>
#include <garnox/SchemaMasterOperator.h>
#include <moldo/RoleAccess.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

int numberOf(const MasterData& record, const char* name) { return std::atoi(record.getParam(name).text().c_str()); }

}  // namespace

ThumNailSettingSubject::ThumNailSettingSubject(unsigned int productID) : Subject(productID) {}

ThumNailSettingSubject::~ThumNailSettingSubject() {
    m_displayItems.clear();
    m_availableItems.clear();
}

void ThumNailSettingSubject::setImageSize(int size) { m_imageSize = size; }
int ThumNailSettingSubject::getImageSize() { return m_imageSize; }
ThumNailSettingSubject::ITEM_LIST ThumNailSettingSubject::getDisplayItems() { return m_displayItems; }
void ThumNailSettingSubject::addDisplayItem(std::string name) { m_displayItems.push_back(std::move(name)); }
void ThumNailSettingSubject::removeDisplayItem(std::string name) { m_displayItems.remove(name); }
bool ThumNailSettingSubject::isDisplayItem(std::string name) {
    return std::find(m_displayItems.begin(), m_displayItems.end(), name) != m_displayItems.end();
}
ThumNailSettingSubject::AVAILABLE_LIST ThumNailSettingSubject::getAvailableItems() { return m_availableItems; }
void ThumNailSettingSubject::setObjectID(unsigned int id) { m_objectID = id; }
unsigned int ThumNailSettingSubject::getObjectID() { return m_objectID; }

unsigned int ThumNailSettingSubject::getRorozID() {
    IRoroz* object = brume::activeManager<ObjectManager>(MANAGER_OBJECT).getIRoroz(m_objectID);
    return object != nullptr ? object->getType().rorozID : 0;
}

bool ThumNailSettingSubject::isDisplayable(const MasterData& record) {
    const int referenceItem = numberOf(record, SchemaMasterOperator::SCM_ITEMTYPE);
    return numberOf(record, SchemaMasterOperator::SCM_DATATYPE) != 0 && referenceItem != 2 &&
           numberOf(record, SchemaMasterOperator::SCM_ATTRIBUTE) != 1 &&
           (referenceItem == 1 || numberOf(record, SchemaMasterOperator::SCM_INPUTFORM) != 2);
}

bool ThumNailSettingSubject::loadAvailableItems() {
    IRoroz* object = brume::activeManager<ObjectManager>(MANAGER_OBJECT).getIRoroz(m_objectID);
    auto* xml = getRole<RorozXmlData>(object, ROLE_XMLDATA);
    if (xml == nullptr || xml->getSchemaMaster() == nullptr) return false;
    SchemaMasterOperator schema(xml->getSchemaMaster(), false);
    if (!schema.initData()) return false;
    std::vector<MasterData> records;
    schema.getSection(xml->getSectionType(), records);
    for (const MasterData& record : records) {
        if (!isDisplayable(record)) continue;
        int colour = 0;
        switch (numberOf(record, SchemaMasterOperator::SCM_REQUIRED)) {
        case 0: colour = 0x000000; break;
        case 1: colour = 0x0000FF; break;
        case 2: colour = 0xFF0000; break;
        default: return false;
        }
        m_availableItems.emplace_back(record.getParam(SchemaMasterOperator::SCM_NAME).text(), colour);
    }
    return true;
}

bool ThumNailSettingSubject::loadDisplayItems() {
    RulesFactory& rules = brume::activeManager<RulesFactory>(MANAGER_RULES_FACTORY);
    const unsigned int kind = getRorozID();
    IRule* rule = rules.getIRuleByRorozID(kind);
    if (rule == nullptr) return false;
    IMaster* master = tarrow::ruleMaster(rule, MASTER_THUMBNAIL_ITEM);
    if (master == nullptr) return false;
    CommonMasterOperator items(master, false);
    if (!items.initData()) return false;
    for (unsigned int i = 1; i <= items.getCount(); ++i) {
        MasterData record = items.indexOf(i);
        if (static_cast<unsigned int>(numberOf(record, CommonMasterOperator::DRT_CONDITION)) != kind) continue;
        const std::string name = record.getParam(CommonMasterOperator::DRT_TARGET).text();
        if (!isDisplayItem(name)) m_displayItems.push_back(name);
    }
    return true;
}

bool ThumNailSettingSubject::canAddDisplayItem() {
    unsigned int maximum = kDefaultMaximum;
    try {
        if (IMaster* common = CommonFunction::getCommonMaster(MASTER_COMMON)) {
            CommonMasterOperator records(common, false);
            std::vector<MasterData> found;
            if (records.initData() && records.getData(found, "サムネール表示最大", "") > 0) {
                maximum = static_cast<unsigned int>(numberOf(found.front(), CommonMasterOperator::DRT_DATA));
            }
        }
    } catch (...) {
        maximum = kDefaultMaximum;
    }
    return m_displayItems.size() < maximum;
}

SubjectFilter* ThumNailSettingSubject::createFilter() { return new ThumNailSettingSubjectFilter(this); }

ThumNailSettingSubjectFilter::ThumNailSettingSubjectFilter(Subject* subject) : SubjectFilter(subject) {}

ThumNailSettingSubjectFilter::~ThumNailSettingSubjectFilter() = default;

ThumNailSettingSubject* ThumNailSettingSubjectFilter::getThumNailSettingSubject() {
    return dynamic_cast<ThumNailSettingSubject*>(m_pSubject);
}

bool ThumNailSettingSubjectFilter::get(CommandParameter* parameter) {
    if (parameter == nullptr || getThumNailSettingSubject() == nullptr) return false;
    switch (parameter->getType().commandID) {
    case MenuCommand::AllUpdate: return true;
    case Command::ThumbnailSetting: return onOpen(parameter);
    case Command::ThumbnailAddItem: return onAddItem(parameter);
    case Command::ThumbnailRemoveItem: return onRemoveItem(parameter);
    case Command::ThumbnailSizeLarge: return onSizeLarge(parameter);
    case Command::ThumbnailSizeMedium: return onSizeMedium(parameter);
    case Command::ThumbnailSizeSmall: return onSizeSmall(parameter);
    case Command::ThumbnailSortItems: return onSortItems(parameter);
    case Command::ThumbnailSave: return isThumNailSettingSubject(parameter);
    default: return false;
    }
}

bool ThumNailSettingSubjectFilter::isInclude(CommandParameter*) { return false; }
bool ThumNailSettingSubjectFilter::initUpdate() { return true; }
bool ThumNailSettingSubjectFilter::onSortItems(CommandParameter*) { return true; }

bool ThumNailSettingSubjectFilter::onAddItem(CommandParameter* parameter) {
    ThumNailSettingSubject* s = getThumNailSettingSubject();
    const std::string name = getTParameter<std::string>(parameter, "GeneralStr")->getValue();
    if (name.empty() || s->isDisplayItem(name)) return false;
    s->addDisplayItem(name);
    return true;
}

bool ThumNailSettingSubjectFilter::onRemoveItem(CommandParameter* parameter) {
    getThumNailSettingSubject()->removeDisplayItem(getTParameter<std::string>(parameter, "GeneralStr")->getValue());
    return true;
}

bool ThumNailSettingSubjectFilter::onSizeLarge(CommandParameter*) {
    getThumNailSettingSubject()->setImageSize(0);
    return true;
}

bool ThumNailSettingSubjectFilter::onSizeMedium(CommandParameter*) {
    getThumNailSettingSubject()->setImageSize(1);
    return true;
}

bool ThumNailSettingSubjectFilter::onSizeSmall(CommandParameter*) {
    getThumNailSettingSubject()->setImageSize(2);
    return true;
}

bool ThumNailSettingSubjectFilter::isThumNailSettingSubject(CommandParameter*) {
    return getThumNailSettingSubject() != nullptr;
}

bool ThumNailSettingSubjectFilter::onOpen(CommandParameter* parameter) {
    ThumNailSettingSubject* s = getThumNailSettingSubject();
    s->setObjectID(getTParameter<unsigned int>(parameter, "RorozObjectID")->getValue());
    IMaster* common = CommonFunction::getCommonMaster(MASTER_COMMON);
    if (common == nullptr) return false;
    CommonMasterOperator records(common, false);
    std::vector<MasterData> found;
    if (!records.initData() || records.getData(found, "表示設定", "default") != 1) return false;
    const std::string size = found.front().getParam(CommonMasterOperator::DRT_DISP).text();
    if (size == "大") {
        s->setImageSize(0);
    } else if (size == "中") {
        s->setImageSize(1);
    } else if (size == "小") {
        s->setImageSize(2);
    } else {
        return false;
    }
    if (!s->loadAvailableItems()) return false;
    return s->loadDisplayItems();
}
