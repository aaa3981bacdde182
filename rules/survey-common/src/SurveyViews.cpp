#include <survey/SurveyViews.h>

#include <garnox/ViewDefMasterOperator.h>

#include <cstdlib>
#include <string>

namespace survey {

bool tidyViewRecords(ViewDefMasterOperator& op, const std::vector<RecordPick>& picks) {
    try {
        std::vector<unsigned int> chosen(picks.size(), 0);
        for (unsigned int i = 1; i <= op.getCount();) {
            MasterData record = op.indexOf(i);
            const std::string id = record.getParam(ViewDefMasterOperator::VDM_NODEID).toString();
            if (std::atoi(id.c_str()) == static_cast<int>(kDroppedNodeID)) {
                if (!op.removeData(i)) return false;
                continue;
            }
            for (size_t p = 0; p < picks.size(); ++p) {
                if (picks[p](record)) chosen[p] = i;
            }
            ++i;
        }
        // positions shift as records move: take the records first, then move them
        std::vector<MasterData> moving;
        for (unsigned int index : chosen) {
            if (index != 0) moving.push_back(op.indexOf(index));
        }
        for (MasterData& record : moving) op.appendData(record);
        return true;
    } catch (...) {
        return false;
    }
}

}  // namespace survey
