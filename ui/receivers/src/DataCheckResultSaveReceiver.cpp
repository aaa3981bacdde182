#include <tarrow/DataCheckResultSaveReceiver.h>

#include <brume/ManagerAccess.h>

#include <fennix/CommandParameter.h>
#include <fennix/TParameter.h>

#include <garnox/Category.h>
#include <garnox/CheckLogAppender.h>
#include <garnox/LoggingManager.h>
#include <garnox/Properties.h>
#include <garnox/RorozNumbers.h>

#include <win32/types.h>

#include <cstdlib>

namespace {

// The first value under `key` as T; false when it is absent or of another type.
template <class T>
bool first(CommandParameter* parameter, const std::string& key, T& out) {
    if (parameter == nullptr || !parameter->isExistParameter(key)) return false;
    CommandParameter::PARAMETER_LIST* list = parameter->getParameter(key);
    auto* value = list != nullptr && !list->empty() ? dynamic_cast<TParameter<T>*>(list->front()) : nullptr;
    if (value == nullptr) return false;
    out = value->getValue();
    return true;
}

long number(const Properties& record, const std::string& key) {
    const MasterItem* value = record.findProperty(key);
    return value != nullptr ? std::atoi(value->toString().c_str()) : 0;
}

}  // namespace

DataCheckResultSaveReceiver::DataCheckResultSaveReceiver(MacroMement* mement, CommandParameter* parameter)
    : Reciver(mement, parameter), m_checkTypeKey("CheckType"), m_numberKey("NO"), m_markKey("済") {}

DataCheckResultSaveReceiver::~DataCheckResultSaveReceiver() = default;

bool DataCheckResultSaveReceiver::action() {
    LoggingManager& logging = brume::activeManager<LoggingManager>(MANAGER_LOGGING);
    Category* category = logging.getCategory(LoggingManager::CHECK_LOG);
    auto* appender = category != nullptr
                         ? dynamic_cast<CheckLogAppender*>(category->getAppender(LoggingManager::CHECK_LOG))
                         : nullptr;
    if (appender == nullptr) return false;
    DWORD checkType = 0;
    DWORD no = 0;
    int mark = 0;
    if (!first(m_pParameter, m_checkTypeKey, checkType) || !first(m_pParameter, m_numberKey, no) ||
        !first(m_pParameter, m_markKey, mark)) {
        return true;
    }
    // The numbers run from 1: 0 is a row whose "NO" is no number, and it must not reach the
    // reports whose "NO" is no number either.
    if (no == 0) return true;
    for (Properties* record : appender->getErrList()) {
        if (record == nullptr) continue;
        if (static_cast<DWORD>(number(*record, m_checkTypeKey)) == checkType &&
            static_cast<DWORD>(number(*record, m_numberKey)) == no) {
            record->removeProperty(m_markKey);
            record->setProperty(m_markKey, MasterItem(std::to_string(mark)));
        }
    }
    return true;
}
