// The tidy step of the survey view builders, run on a view-definition master's working copy before
// the engine builds the view from it: records of node id 99999 dropped, and the records the picks
// choose moved to the end, in the picks' order (for each pick the last record it chooses).
#pragma once

#include <brume/MasterData.h>

#include <functional>
#include <vector>

class ViewDefMasterOperator;

namespace survey {

// The node id of a record that no view shows.
const unsigned int kDroppedNodeID = 99999;

using RecordPick = std::function<bool(MasterData&)>;

// False when the master refuses a removal or a move (the working copy is then of no use).
bool tidyViewRecords(ViewDefMasterOperator& op, const std::vector<RecordPick>& picks);

}  // namespace survey
