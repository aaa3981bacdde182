#include <tamrika/InspectViewSurveyCreater.h>
#include <tamrika/SurveyMessages.h>

#include <survey/SurveyViews.h>

#include <brume/IMaster.h>
#include <garnox/ViewDefMasterOperator.h>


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
