// What the survey view builders do to a view-definition master before the engine builds the view
// from it: a working copy held in memory (the shipped master never changes, nothing is written
// beside it), folder records filled alike, and the tidy step: records of node id 99999 dropped and
// the records the picks choose moved to the end, in the picks' order (for each pick the last
// record it chooses).
#pragma once

#include <brume/MasterData.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class IMaster;
class IRule;
class ViewDefMasterOperator;

namespace survey {

// The node id of a record that no view shows.
const unsigned int kDroppedNodeID = 99999;

using RecordPick = std::function<bool(MasterData&)>;

// False when the master refuses a removal or a move (the working copy is then of no use).
bool tidyViewRecords(ViewDefMasterOperator& op, const std::vector<RecordPick>& picks);

// The rule's view master `number` read into `copy` (the builder's own master object, which keeps
// no path) and an editable operator over it. Null after logging "<name>のロードに失敗しました。" when
// the copy cannot be made, or "ViewHierarchyの生成に失敗しました。" when its records cannot be read.
std::unique_ptr<ViewDefMasterOperator> openViewWorkingCopy(IRule* rule, unsigned int number, const std::string& name,
                                                           IMaster* copy);

// A folder record: node id, parent path, name (as given), node kind 2 and window type 30, then
// the RorozID when not 0 and the base element with its value when both are given.
void fillFolderRecord(MasterData& record, unsigned int nodeID, const std::string& path, const std::string& name,
                      unsigned int rorozID = 0, const std::string& baseElement = std::string(),
                      const std::string& baseValue = std::string());

}  // namespace survey
