// Whether a guideline names its ordering drawings the new way: its key is a 条件 of a
// "DRAWING_NAME_NEW_TYPE" record of common master 9 (same length, letters ignoring case). An
// unreadable master 9 logs "CommonMasterの初期化に失敗しました｡" and means the old naming. The
// register's observer and controller both ask here.
#pragma once

#include <garnox/SPEC_INFO.h>

#include <memory>

class CommonMasterOperator;

namespace tarrow {

bool isDrawingNameNewType(SPEC_INFO spec);

// Common master 9 read; null, with "CommonMasterの初期化に失敗しました｡" logged, when it cannot be.
std::unique_ptr<CommonMasterOperator> drawingCommonMaster();

}  // namespace tarrow
