#include <tamrika/InspectViewCreater.h>
#include <tamrika/SurveyCheckSupport.h>
#include <tamrika/SurveyMessages.h>

#include <survey/SurveyViews.h>

#include <moldo/RoleAccess.h>
#include <moldo/RuleStructure.h>

#include <brume/IRule.h>
#include <brume/IMaster.h>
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
#include <list>
#include <new>

namespace mlit_doboku_sekkei_survey_H15_03 {

namespace {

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

InspectViewCreater::InspectViewCreater(IRule* rule) : InspectViewSurveyCreater(rule) {
    m_pViewDefMasterExtend = new (std::nothrow) IMaster(MASTER_TYPE{rule->getProductID(), kExtendedMaster});
}

InspectViewCreater::~InspectViewCreater() = default;

IMaster* InspectViewCreater::getViewDefMasterExtend() {
    // areas of an earlier work area never reach a later agency view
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

bool InspectViewCreater::setFieldInfo(RorozXmlData* xml, ViewDefMasterOperator& op) {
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

bool InspectViewCreater::sortFolder(ViewDefMasterOperator& op) {
    std::vector<survey::RecordPick> picks;
    for (const char* name : kLastFolders)
        picks.push_back([name](MasterData& record) { return rz::mbEqualsNoCase(nameOf(record), name); });
    return survey::tidyViewRecords(op, picks);
}

bool InspectViewCreater::checkTargetNode(TreeNode* node) {
    IRoroz* object = node != nullptr ? node->getReference() : nullptr;
    if (object != nullptr && object->hasRole(ROLE_USERFILE)) return checkRegistUserFile(node);
    return true;
}

bool InspectViewCreater::checkRegistUserFile(TreeNode* node) {
    for (TreeNode* up = node; up != nullptr; up = up->getParentNode()) {
        IRoroz* object = up->getReference();
        if (object != nullptr && tamrik::isUserHidingKind(object->getType().rorozID)) return false;
    }
    return true;
}

}  // namespace mlit_doboku_sekkei_survey_H15_03
