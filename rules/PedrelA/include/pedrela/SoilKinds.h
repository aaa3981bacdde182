// The numbers the soil-test packs share with their masters: the kinds of the structure masters of
// the geology chapter (each with one meaning across the chapter's packs), the special elements of
// the soil-test schema masters, and the check ids whose parameters the packs read.
#pragma once

namespace mlit_doboku_kouji_BORING_TEST_H15_07 {
namespace soil {

// Kinds.
constexpr unsigned int kBoringFolder = 5000;    // BORING, made by the boring logs' reader
constexpr unsigned int kBoringRecord = 5005;    // a boring record and its boring exchange data file
constexpr unsigned int kTestFolder = 5003;      // BORING/TEST
constexpr unsigned int kListFile = 5016;        // STLIST.XML and STLIST.PDF in BORING/TEST
constexpr unsigned int kListDtd = 5017;         // ST0200.DTD, the list data's DTD, taken from the medium
constexpr unsigned int kDataFolder = 5018;      // a data folder, one per 試験情報
constexpr unsigned int kDataSheet = 5019;       // a data sheet of a data folder
constexpr unsigned int kExchangeData = 5032;    // the exchange data (XML) of a data sheet
constexpr unsigned int kPicFolder = 5038;       // TESTPIC of a data folder
constexpr unsigned int kSpecimenPhoto = 5039;   // a photograph of TESTPIC
constexpr unsigned int kIndividualDtd = 5030;   // T_IND_01.DTD of a data folder
constexpr unsigned int kGroupedDtd = 5031;      // T_GRP_01.DTD of a data folder
constexpr unsigned int kSheetFolder = 5033;     // the graph and sketch folder of a data sheet
constexpr unsigned int kGraphFile = 5035;
constexpr unsigned int kSketchFile = 5037;
constexpr unsigned int kExchangeDtd = 5040;     // any other exchange-data DTD of a data folder

// Checks whose parameters the packs read.
constexpr unsigned int kNamingCheck = 3;
constexpr unsigned int kFixedValueCheck = 5;

}  // namespace soil
}  // namespace mlit_doboku_kouji_BORING_TEST_H15_07
