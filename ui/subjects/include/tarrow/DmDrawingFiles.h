// The drawing management files the ordering documents start from: the names master 9 lists under
// "DRAWING管理ファイル" ("データ" of each record, in record order), and the test of an object or a
// file name against them (same length, equal without regard to case). A master that cannot be
// read logs "CommonMasterの初期化に失敗しました｡", one without such records
// "DRAWINGの種類を取得できませんでした｡" (priority 300); either answers false.
#pragma once

#include <string>
#include <vector>

class IRoroz;

namespace tarrow {

// Appends the accepted names; false (logged) when there are none to append.
bool drawingFileNames(std::vector<std::string>& names);
// The accepted name `name` stands for, in the master's spelling; empty when it is none.
std::string acceptedDrawingFileName(const std::string& name);
bool isDrawingFileName(const std::string& name);
bool isDrawingFile(IRoroz* object);

}  // namespace tarrow
