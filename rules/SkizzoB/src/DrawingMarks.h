// What the June 2004 drawing checkers find in a drawing management file: the kinds (which are also
// the schema sections) of the file's own record and of a drawing's, the marks (スペシャル) of the
// schema master's elements they read, and the first number of the work types a contractor adds.
#pragma once

namespace mlit_doboku_sekkei_drawing_H16_06 {
namespace marks {

const unsigned int kManagementKind = 3001;
const unsigned int kDrawingKind = 3003;

const unsigned int kWorkType = 1211;           // 対象工種-数値, of the common information or a drawing
const unsigned int kAddedKind = 1218;          // 追加図面種類-略語
const unsigned int kPassedLayer = 1226;        // 追加レイヤ-名称
const unsigned int kDrawingRecord = 1236;      // 図面情報
const unsigned int kCommonInformation = 1237;  // 共通情報

const int kFirstAddedWorkType = 100;

}  // namespace marks
}  // namespace mlit_doboku_sekkei_drawing_H16_06
