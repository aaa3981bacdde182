// The client edition's guidance of a dialog's controls: a record of the guidance master (common
// master, MASTER_GUIDANCE) whose "対象" is the control's id applies to the dialogs whose ids its "データ" lists
// (one or more elements, each with one or more ids).
#include <tarrow/HoverGuidance.h>

#include <brume/MasterData.h>

#include <garnox/CommonFunction.h>
#include <garnox/CommonMasterOperator.h>
#include <garnox/RorozNumbers.h>

#include <exception>
#include <list>
#include <string>
#include <vector>

namespace {

// Whether `id` is one of the numbers of the list (separated by anything but digits).
bool listsID(const std::string& list, const std::string& id) {
    size_t at = 0;
    while (at < list.size()) {
        while (at < list.size() && (list[at] < '0' || list[at] > '9')) ++at;
        size_t end = at;
        while (end < list.size() && list[end] >= '0' && list[end] <= '9') ++end;
        if (end > at && list.compare(at, end - at, id) == 0) return true;
        at = end;
    }
    return false;
}

}  // namespace

namespace tarrow {

bool dialogGuidanceText(const std::string& control, const std::string& dialog, std::string& text) {
    std::vector<MasterData> records;
    try {
        CommonMasterOperator master(CommonFunction::getCommonMaster(MASTER_GUIDANCE), false);
        if (!master.initData() || master.getData(records, control, std::string()) == 0) return false;
    } catch (const std::exception&) {
        return false;
    }
    for (const MasterData& record : records) {
        std::list<MasterItem> data;
        record.getParam(CommonMasterOperator::DRT_DATA, data);
        for (const MasterItem& item : data) {
            if (!listsID(item.toString(), dialog)) continue;
            text = record.getParam(CommonMasterOperator::DRT_DISP).toString();
            return true;
        }
    }
    return false;
}

}  // namespace tarrow
