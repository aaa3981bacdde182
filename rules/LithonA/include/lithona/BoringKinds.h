// The kinds of the geology chapter's structure masters that the boring-log packs tell apart (each
// with one meaning across the chapter's packs).
#pragma once

namespace mlit_doboku_sekkei_BORING_H15_07 {
namespace boring {

constexpr unsigned int kBoringRecord = 5005;    // a boring record and its boring exchange data file
constexpr unsigned int kLog = 5007;             // a columnar section (LOG), related to its record
constexpr unsigned int kSimplifiedLog = 5009;   // a simplified columnar section (DRA)
constexpr unsigned int kDataFolder = 5010;      // BORING/DATA, the boring exchange data's folder
constexpr unsigned int kCorePhoto = 5011;       // a core photograph
constexpr unsigned int kLogFolder = 5012;       // BORING/LOG, the columnar sections' folder
constexpr unsigned int kTestDataFolder = 5018;  // a soil tests' data folder
constexpr unsigned int kSoilResultFile = 5019;  // a data sheet of a data folder
constexpr unsigned int kDraFolder = 5022;       // BORING/DRA, the simplified columnar sections' folder
constexpr unsigned int kPhotoFile = 5025;       // a photograph the catalogue shows when it is a real file
constexpr unsigned int kUnlistedFile = 999001;  // a file no guideline lists

}  // namespace boring
}  // namespace mlit_doboku_sekkei_BORING_H15_07
