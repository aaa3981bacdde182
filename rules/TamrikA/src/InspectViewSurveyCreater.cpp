#include <tamrika/InspectViewSurveyCreater.h>
#include <tamrika/SurveyMessages.h>

#include <survey/SurveyViews.h>

#include <moldo/RoleAccess.h>
#include <moldo/RuleStructure.h>

#include <brume/IMaster.h>
#include <brume/IRule.h>
#include <brume/MASTER_TYPE.h>
#include <brume/StringUtil.h>
#include <garnox/CommonFunction.h>
#include <garnox/IRoroz.h>
#include <garnox/NodeIterator.h>
#include <garnox/ROROZ_TYPE.h>
#include <garnox/RorozIDFilter.h>
#include <garnox/RorozXmlData.h>
#include <garnox/SchemaMasterOperator.h>
#include <garnox/TreeNode.h>
#include <garnox/ViewDefMasterOperator.h>

#include <win32/mbstring.h>

#include <cstdlib>
#include <new>
#include <vector>


namespace {

const unsigned int kInspectViewMaster = 116;
const unsigned int kExtendedMaster = 102;
const unsigned int kSchemaMaster = 101;
const unsigned int kAreaNameElement = 1103;
const unsigned int kAreaKeyElement = 1071;
const char* const kSurvey = "測量";
const char* const kSurveyInfo = "測量情報管理";
const char* const kAreaPrefix = "区域";
// moved to the end of the view in this order
const char* const kLastFolders[] = {"各種証明書・説明書等", "協議書・特記仕様書等", "基準外フォルダ"};

std::string nameOf(const MasterData& record) { return record.getParam(ViewDefMasterOperator::VDM_NAME).toString(); }

int numberOf(const MasterData& record, const char* parameter) {
    return std::atoi(record.getParam(parameter).toString().c_str());
}

}  // namespace

std::map<std::string, std::string> InspectViewSurveyCreater::m_KuikiMap;
std::mutex InspectViewSurveyCreater::m_KuikiLock;

InspectViewSurveyCreater::InspectViewSurveyCreater(IRule* rule) : InspectViewCreaterImpl(rule) {}

InspectViewSurveyCreater::InspectViewSurveyCreater(const InspectViewSurveyCreater& other)
    : InspectViewCreaterImpl(other),
      m_pViewDefMasterExtend(other.m_pViewDefMasterExtend != nullptr ? new IMaster(*other.m_pViewDefMasterExtend)
                                                                      : nullptr),
      m_nNodeID(other.m_nNodeID),
      m_RepeatNameMap(other.m_RepeatNameMap) {}

InspectViewSurveyCreater& InspectViewSurveyCreater::operator=(const InspectViewSurveyCreater& other) {
    if (this == &other) return *this;
    InspectViewCreaterImpl::operator=(other);
    IMaster* master = other.m_pViewDefMasterExtend != nullptr ? new IMaster(*other.m_pViewDefMasterExtend) : nullptr;
    delete m_pViewDefMasterExtend;
    m_pViewDefMasterExtend = master;
    m_nNodeID = other.m_nNodeID;
    m_RepeatNameMap = other.m_RepeatNameMap;
    return *this;
}

InspectViewSurveyCreater::~InspectViewSurveyCreater() { delete m_pViewDefMasterExtend; }

bool InspectViewSurveyCreater::checkRepeatName(const std::string& parentPath, std::string& name) {
    std::list<std::pair<std::string, int>>& names = m_RepeatNameMap[parentPath];
    for (auto& entry : names) {
        if (entry.first == name) return changeName(name, entry.second);
    }
    names.emplace_back(name, 1);
    return true;
}

bool InspectViewSurveyCreater::changeName(std::string& name, int& count) {
    ++count;
    name += "(その" + std::to_string(count) + ")";
    return true;
}

bool InspectViewSurveyCreater::ImportData(const std::string& path, const std::string& name, MasterData& record,
                                          ViewCreateFilterEx::BaseInfo base, unsigned int rorozID) {
    survey::fillFolderRecord(record, ++m_nNodeID, path, getReplaceString_FromSlashToUnderbar(name), rorozID,
                             base.elementName, base.value);
    return true;
}

bool InspectViewSurveyCreater::ImportData(const std::string& path, const std::string& name, MasterData& record) {
    survey::fillFolderRecord(record, ++m_nNodeID, path, getReplaceString_FromSlashToUnderbar(name));
    return true;
}

std::unique_ptr<ViewDefMasterOperator> InspectViewSurveyCreater::openWorkingCopy() {
    std::unique_ptr<ViewDefMasterOperator> op = survey::openViewWorkingCopy(
        getIRule(), kInspectViewMaster, tamrik::message::kInspectViewMaster, m_pViewDefMasterExtend);
    if (!op) dropViewDefMaster();
    return op;
}

IMaster* InspectViewSurveyCreater::dropViewDefMaster() {
    delete m_pViewDefMasterExtend;
    m_pViewDefMasterExtend = nullptr;
    return nullptr;
}

void InspectViewSurveyCreater::createViewDefMaster() {
    delete m_pViewDefMasterExtend;
    m_pViewDefMasterExtend = new (std::nothrow) IMaster(MASTER_TYPE{getIRule()->getProductID(), kExtendedMaster});
}

IMaster* InspectViewSurveyCreater::extendByAreas(
    const std::function<bool(RorozXmlData*, ViewDefMasterOperator&)>& setFieldInfo) {
    clearKuikiMap();
    std::unique_ptr<ViewDefMasterOperator> op = openWorkingCopy();
    if (!op) return nullptr;
    // the operator lets go of the master before a failure drops it
    auto fail = [&op, this]() {
        op.reset();
        return dropViewDefMaster();
    };
    std::list<IRoroz*> areas;
    for (unsigned int i = 1; i <= op->getCount(); ++i) {
        const MasterData record = op->indexOf(i);
        if (rz::mbEqualsNoCase(nameOf(record), kSurvey)) {
            if (m_pSpecNode == nullptr) continue;
            RorozIDFilter kind(static_cast<unsigned int>(numberOf(record, ViewDefMasterOperator::VDM_DENNOID)), true);
            NodeIterator walk(m_pSpecNode, true, &kind);
            for (TreeNode* node = walk.getNext(); node != nullptr; node = walk.getNext()) areas.push_back(node->getReference());
        } else if (rz::mbEqualsNoCase(nameOf(record), kSurveyInfo)) {
            m_nNodeID = static_cast<unsigned int>(numberOf(record, ViewDefMasterOperator::VDM_NODEID));
        }
    }
    for (IRoroz* area : areas) {
        auto* xml = getRole<RorozXmlData>(area, ROLE_XMLDATA);
        if (xml == nullptr) return fail();
        if (!setFieldInfo(xml, *op)) {
            CommonFunction::errorLogging(formatString(tamrik::message::kRegisterFailed, kAreaPrefix));
            return fail();
        }
    }
    if (!sortFolder(*op)) {
        CommonFunction::errorLogging(tamrik::message::kViewSortFailed);
        return fail();
    }
    return m_pViewDefMasterExtend;
}

bool InspectViewSurveyCreater::addAreaFolder(RorozXmlData* xml, ViewDefMasterOperator& op) {
    std::unique_ptr<SchemaMasterOperator> schema =
        moldo::openMasterOperator<SchemaMasterOperator>(moldo::ruleMaster(getIRule(), kSchemaMaster));
    if (!schema) return false;
    const unsigned int kind = xml->getType().rorozID;
    const std::string name = xml->getData(schema->getElementName(kind, kAreaNameElement));
    const std::string key = xml->getData(schema->getElementName(kind, kAreaKeyElement));
    std::string folder = name;
    if (name.empty()) {
        folder = kAreaPrefix + key;
    } else {
        checkRepeatName(kSurvey, folder);
    }
    MasterData record = op.appendData();
    ImportData(kSurvey, folder, record);
    setKuikiPath(key, getJoinPathName(kSurvey, folder, PATH_CHILD));
    return true;
}

bool InspectViewSurveyCreater::moveSurveyFoldersLast(ViewDefMasterOperator& op) {
    std::vector<survey::RecordPick> picks;
    for (const char* name : kLastFolders)
        picks.push_back([name](MasterData& record) { return rz::mbEqualsNoCase(nameOf(record), name); });
    return survey::tidyViewRecords(op, picks);
}

bool InspectViewSurveyCreater::isUserFile(TreeNode* node) {
    IRoroz* object = node != nullptr ? node->getReference() : nullptr;
    return object != nullptr && object->hasRole(ROLE_USERFILE);
}

void InspectViewSurveyCreater::setKuikiPath(const std::string& key, const std::string& path) {
    std::lock_guard<std::mutex> hold(m_KuikiLock);
    m_KuikiMap[key] = path;
}

std::string InspectViewSurveyCreater::getKuikiPath(const std::string& key) {
    std::lock_guard<std::mutex> hold(m_KuikiLock);
    return m_KuikiMap[key];
}

void InspectViewSurveyCreater::clearKuikiMap() {
    std::lock_guard<std::mutex> hold(m_KuikiLock);
    m_KuikiMap.clear();
}
