#include <tarrow/InspectItemDataListMap.h>
#include <tarrow/RulePacks.h>

#include <brume/IRule.h>

#include <brume/IMaster.h>
#include <brume/MasterData.h>
#include <garnox/CommonFunction.h>
#include <garnox/InspectElementMasterOperator.h>
#include <garnox/RorozNumbers.h>

#include <exception>
#include <stdexcept>

namespace {

const char* const kInitFailed = "初期化に失敗しました。";

}  // namespace

InspectItemDataListMap::InspectItemDataListMap() = default;

InspectItemDataListMap::~InspectItemDataListMap() = default;

bool InspectItemDataListMap::contains(unsigned int section) { return m_lists.count(section) != 0; }

InspectItemDataList* InspectItemDataListMap::get(unsigned int section) {
    auto found = m_lists.find(section);
    return found == m_lists.end() ? nullptr : found->second.get();
}

bool InspectItemDataListMap::remove(unsigned int section) { return m_lists.erase(section) != 0; }

bool InspectItemDataListMap::load(IRule* rule, IDList& ids) {
    std::map<unsigned int, std::unique_ptr<InspectItemDataList>> read;
    try {
        IMaster* master = tarrow::ruleMaster(rule, MASTER_INSPECT_ELEMENT);
        if (master == nullptr) throw std::runtime_error(kInitFailed);
        InspectElementMasterOperator elements(master, true);
        if (!elements.initData()) throw std::runtime_error(kInitFailed);
        for (unsigned int i = 1; i <= elements.getCount(); ++i) {
            MasterData record = elements.indexOf(i);
            const unsigned int section = record.getParam(InspectElementMasterOperator::IEM_SECTION).toUInt();
            if (section == 0) continue;
            std::unique_ptr<InspectItemDataList>& list = read[section];
            if (!list) list.reset(new InspectItemDataList);
            list->append(static_cast<int>(record.getParam(InspectElementMasterOperator::IEM_SHOW).toUInt()),
                         record.getParam(InspectElementMasterOperator::IEM_NAME).toString());
        }
    } catch (const std::exception&) {
        CommonFunction::errorLogging(kInitFailed);
        return false;
    }
    for (auto& entry : read) {
        if (!contains(entry.first)) m_lists[entry.first] = std::move(entry.second);
        ids.pairs().emplace_back(rule, entry.first);
    }
    return true;
}
