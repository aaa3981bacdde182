#include <rulepack/ViewWorkingCopy.h>

#include <moldo/RuleStructure.h>

#include <brume/IMaster.h>
#include <brume/MasterItem.h>
#include <brume/StringUtil.h>
#include <garnox/CommonFunction.h>
#include <garnox/ViewDefMasterOperator.h>

#include <string>

namespace rz::pack {

ViewRecordPlaces::ViewRecordPlaces()
    : nodeID(ViewDefMasterOperator::VDM_NODEID),
      path(ViewDefMasterOperator::VDM_PATH),
      name(ViewDefMasterOperator::VDM_NAME),
      nodeKind(ViewDefMasterOperator::VDM_NODE_KIND),
      windowType(ViewDefMasterOperator::VDM_WNDTYPE),
      selfRorozID(ViewDefMasterOperator::VDM_SELFDENNOID),
      rorozID(ViewDefMasterOperator::VDM_DENNOID),
      baseElement(ViewDefMasterOperator::VDM_BASE_ELM) {}

const ViewRecordPlaces& viewRecordPlaces() {
    static const ViewRecordPlaces made;
    return made;
}

bool tidyViewRecords(ViewDefMasterOperator& op, const std::vector<RecordPick>& picks) {
    try {
        std::vector<unsigned int> chosen(picks.size(), 0);
        for (unsigned int i = 1; i <= op.getCount();) {
            MasterData record = op.indexOf(i);
            if (MasterDataEx::uintAt(record, viewRecordPlaces().nodeID) == kDroppedNodeID) {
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

std::unique_ptr<ViewDefMasterOperator> openViewWorkingCopy(IRule* rule, unsigned int number, const std::string& name,
                                                           IMaster* copy) {
    // The copy reads the shipped master's file and keeps its records plain: the builder's edits
    // stay in the copy, and a build reads the file again only when it has changed.
    IMaster* shipped = moldo::ruleMaster(rule, number);
    // a copy of the path: loading may touch the source's when both are one master
    const std::string path = shipped == nullptr || !shipped->isLoad() ? std::string() : shipped->getPath();
    if (copy == nullptr || path.empty() || !copy->loadPlain(path)) {
        CommonFunction::errorLogging(formatString("%sのロードに失敗しました。", name.c_str()));
        return nullptr;
    }
    std::unique_ptr<ViewDefMasterOperator> op;
    try {
        op = std::make_unique<ViewDefMasterOperator>(copy, true);
        if (!op->initData()) op.reset();
    } catch (...) {
        op.reset();
    }
    if (!op) CommonFunction::errorLogging("ViewHierarchyの生成に失敗しました。");
    return op;
}

}  // namespace rz::pack
