// The view-definition working copy of the packs' view builders: a rule's view master (116 the
// inspection view, 117 the browsing view) read into a master object of the builder's own, which
// keeps its records plain (parameter lists without elements, see IMaster::loadPlain): edited there
// through an operator and never saved, the shipped master never changes, nothing is written
// beside it, an append costs the same however many records the copy holds, and a build reads the
// file again only when it has changed. Then the tidy step before the engine builds the view from
// it: records of node id 99999 dropped and the records that the picks choose moved to the end, in
// the picks' order (for each pick the last record it chooses).
#pragma once

#include <brume/MasterData.h>
#include <brume/MasterDataEx.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class IMaster;
class IRule;
class ViewDefMasterOperator;

namespace rz::pack {

// The node id of a record that no view shows.
const unsigned int kDroppedNodeID = 99999;

using RecordPick = std::function<bool(MasterData&)>;

// The view records' parameters that the builders write into the records they add and read of
// every record: the records of a working copy share one layout, so each name is found once rather
// than once per record (see MasterParamPlace; read and written with MasterDataEx::paramAt and
// setParamAt).
struct ViewRecordPlaces {
    MasterParamPlace nodeID;
    MasterParamPlace path;
    MasterParamPlace name;
    MasterParamPlace nodeKind;
    MasterParamPlace windowType;
    MasterParamPlace selfRorozID;
    MasterParamPlace rorozID;
    MasterParamPlace baseElement;
    ViewRecordPlaces();
};
const ViewRecordPlaces& viewRecordPlaces();

// The rule's view master `number` read into `copy` (the builder's own master object, which keeps
// no path) and an editable operator over it. Null after logging "<name>のロードに失敗しました。" when
// the copy cannot be made, or "ViewHierarchyの生成に失敗しました。" when its records cannot be read.
std::unique_ptr<ViewDefMasterOperator> openViewWorkingCopy(IRule* rule, unsigned int number, const std::string& name,
                                                           IMaster* copy);

// False when the master refuses a removal or a move (the working copy is then of no use).
bool tidyViewRecords(ViewDefMasterOperator& op, const std::vector<RecordPick>& picks);

}  // namespace rz::pack
