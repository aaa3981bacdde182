#include <tamrika/InspectViewSurveyCreater.h>
#include "SurveyMessages.h"

#include <rulepack/MasterWorkingCopy.h>

#include <moldo/RuleStructure.h>

#include <brume/IMaster.h>
#include <brume/MasterItem.h>
#include <brume/StringUtil.h>
#include <garnox/CommonFunction.h>
#include <garnox/ViewDefMasterOperator.h>

#include <new>

namespace {
const unsigned int kInspectViewMaster = 116;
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
    ImportData(path, name, record);
    if (rorozID != 0) record.setParam(ViewDefMasterOperator::VDM_DENNOID, MasterItem(std::to_string(rorozID)));
    if (!base.elementName.empty() && !base.value.empty()) {
        record.setParam(ViewDefMasterOperator::VDM_BASE_ELM, MasterItem(base.elementName));
        record.setParam(ViewDefMasterOperator::VDM_BASE_DATA, MasterItem(base.value));
    }
    return true;
}

bool InspectViewSurveyCreater::ImportData(const std::string& path, const std::string& name, MasterData& record) {
    record.setParam(ViewDefMasterOperator::VDM_NODEID, MasterItem(std::to_string(++m_nNodeID)));
    record.setParam(ViewDefMasterOperator::VDM_PATH, MasterItem(path));
    record.setParam(ViewDefMasterOperator::VDM_NAME, MasterItem(getReplaceString_FromSlashToUnderbar(name)));
    record.setParam(ViewDefMasterOperator::VDM_NODE_KIND, MasterItem(std::string("2")));
    record.setParam(ViewDefMasterOperator::VDM_WNDTYPE, MasterItem(std::string("30")));
    return true;
}

std::unique_ptr<ViewDefMasterOperator> InspectViewSurveyCreater::openWorkingCopy() {
    if (m_pViewDefMasterExtend == nullptr ||
        !rz::pack::loadWorkingCopy(moldo::ruleMaster(getIRule(), kInspectViewMaster), *m_pViewDefMasterExtend)) {
        CommonFunction::errorLogging(formatString(tamrik::message::kLoadFailed, tamrik::message::kInspectViewMaster));
        dropViewDefMaster();
        return nullptr;
    }
    std::unique_ptr<ViewDefMasterOperator> op;
    try {
        op = std::make_unique<ViewDefMasterOperator>(m_pViewDefMasterExtend, true);
        if (!op->initData()) op.reset();
    } catch (...) {
        op.reset();
    }
    if (!op) {
        CommonFunction::errorLogging(tamrik::message::kViewBuildFailed);
        dropViewDefMaster();
    }
    return op;
}

IMaster* InspectViewSurveyCreater::dropViewDefMaster() {
    delete m_pViewDefMasterExtend;
    m_pViewDefMasterExtend = nullptr;
    return nullptr;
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
