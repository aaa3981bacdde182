// The engine's one test guideline, "mini-guideline": UTF-8 sources under fixtures/mini-guideline
// that these helpers write as CP932 into a test product's master folder (master/) or into a
// medium folder (medium/), and the product set-up that every engine test shares.
//
// The master holds one class of work ("業務/試験/小型", WORKDEF.XML, master 4) with one guideline
// (SPEC/SPECDEF_MINI.XML, key "MINI-T01", rule id 1) and these controls:
//   INDEX_T.XML  pack MoldoTestPack.dll, masters 101-103, the CAD definition master 113
//                (drawing kinds PL and PF) and the extension master 115 in MINI/ (the published
//                DTD MINI/INDEX_T.DTD, Shift_JIS, beside the schema master); its check master has
//                rows for checks 0, 3, 4, 5 (with the list file MINI/LIST/HACCHU.TXT), 6, 7, 8, 9,
//                12, 13, 14, 101 and 102, the last checks 1, 2, 11, 106, 107 and 108, the
//                disk-last check 1008, the pack's own range check 130, last check 120 and
//                disk-last checks 1120 and 1121 (no parameters), and 500 and 1500, which no one
//                makes;
//   SUB_T.XML    pack MoldoTestPack2.dll, masters in MINI/SUB/; its kind 1205 is also a kind of
//                INDEX_T.XML; the 103 it lists (MINI/SUB/CHECK_S.XML) does not exist;
//   ALIEN_T.XML  pack MoldoForeignPack.dll, whose rule is no RuleImpl;
//   BROKEN_T.XML pack MoldoBrokenPack.dll, whose structure master is not well-formed;
//   ABSENT_T.XML a pack file that does not exist; NORULE_T.XML no pack at all;
//   default      the default pack Velder.dll (guideline key "default", rule id 0), with the masters
//                102, 116 and 117 that the product ships in VELDER/.
// A second class "基準外/基準外/基準外" (a delivery outside every guideline) has only the default spec
// and one load-map record for it (control name "default", no management file).
// A third class "発注/試験/小型" (SPEC/SPECDEF_DM.XML) holds ordering documents of the key "DM-T01":
// the index INDEX_D.XML (pack MoldoDmPack.dll; the schema master MINI/DM/SCHEMA_D.XML with the
// published DTDs INDEX_D.DTD and ORDER_D.DTD beside it, the structure master MINI/DM/STRUCT_D.XML
// with the medium folder 5201, the index 5202 and a drawing 5205 whose schema section 2 holds the
// SXF items: the saved version, 1240, 1241, "ラスタファイル数" and "SXFのバージョン"), the ordering-documents file ORDER_D.XML in the
// folder ORDER (pack MoldoDmPack2.dll, the same schema master) and the default spec (Velder); the
// load map has a record for each of the two files.
// The structure of INDEX_T.XML: the top entry 1201 (the medium folder), under it the management
// file 1202, its DTD 1206 and the folder DATA 1203; the records データ情報 (1204) under 1202 and the
// data files (1205) under DATA; 1201, 1202, 1203 and 1206 are made when a reader starts.
// MINI/ORGFILE_T.XML is an original-file schema (the element rules of the data files);
// MINI/EDGE/STRUCT_E.XML a structure master whose first management-file kind has a parent that no
// record defines, followed by a second management-file kind.
// MINI/VIEW_I.XML and MINI/VIEW_M.XML are view definitions (116 inspection, 117 image view) that
// no control lists: the view tests give them to their rule. MINI/COMBO/ holds a schema master
// whose elements name special keys, with the "COMMBO.XML" of those keys beside it;
// MINI/SURVEY_T.XML a survey class master (121) of four levels below "/SURVEY".
// Common masters: the load map (3), the error messages (7: a record per category and number that
// the checkers report, with the checkers' placeholders) and the values (9, also the fallback
// choices of the keys "koshu" and "shubetsu", and the shown SXF versions of the key "1240").
#pragma once

#include <garnox/SPEC_INFO.h>

#include <ManagerRegistryFixture.h>

#include <brume/CoreMain.h>

#include <testkit/testkit.h>

#include <string>
#include <utility>
#include <vector>

class CommonMasterManager;
class HierarchyManager;
class LoggingManager;
class ObjectManager;
class RorozManager;
class RulesFactoryImpl;
class SchemaMasterManagerImpl;
class WorkAreaManager;

namespace moldo_test {

extern const char* const kSpecClass;  // "業務/試験/小型"
extern const char* const kSpecKey;    // "MINI-T01"
extern const char* const kRuleID;     // "1"
extern const char* const kIndexControl;
extern const char* const kSubControl;
extern const char* const kForeignControl;
extern const char* const kBrokenControl;
extern const char* const kAbsentControl;
extern const char* const kNoRuleControl;
extern const char* const kOutsideClass;  // "基準外/基準外/基準外"
extern const char* const kDefault;       // "default": guideline key and control name of the default pack

// Kinds of the structure masters.
enum MiniKind : unsigned int {
    kRootFolder = 1201,
    kIndexFile = 1202,
    kDataFolder = 1203,
    kDataRecord = 1204,
    kDataFile = 1205,  // known to INDEX_T.XML and SUB_T.XML
    kIndexDtd = 1206,
    kSubFolder = 2201,
    kSubFile = 2202,
    kSubRecord = 2203,
    kEdgeFirstFile = 4201,
    kEdgeSecondFile = 4202,
    kEdgeFolder = 4203,
    kDeliveryRoot = 0,  // the default pack's kinds
    kOutsideFolder = 999000,
    kOutsideFile = 999001,
};

// Master paths of the fixture relative to the master folder.
extern const char* const kIndexSchemaFile;  // "MINI/SCHEMA_T.XML"
extern const char* const kSubMissingCheckFile;  // "MINI/SUB/CHECK_S.XML"

// The master files (CP932) into `masterFolder`.
void writeMaster(const std::string& masterFolder);
// The medium: INDEX_T.XML, its DTD (Shift_JIS), its stylesheet INDEX_T.XSL and the data files
// DATA/DATA0001.CSV, DATA0002.CSV into `folder`. The management file (1202) and its second data
// record (1204) hold the values that the checks of the check master report; its first record
// holds none.
void writeMedium(const std::string& folder);
// The same medium as medium `number` of a delivery of `total` media (its index file's
// "メディア番号" and "メディア総枚数").
void writeMediumOf(const std::string& folder, unsigned int number, unsigned int total);
// A common-master manager of the product naming the fixture's masters 3, 4, 7 and 9 in
// `masterFolder`; the caller registers and owns it.
CommonMasterManager* newCommonMasterManager(unsigned int product, const std::string& masterFolder);
// The definition of a control of the guideline, as the load map gives it.
SPEC_INFO specInfo(const std::string& controlName);

// A product of its own per test: the fixture master in its master folder, the managers of the
// object model (1, 2, 7, 9), the common-master manager (3) and the engine's rules factory (21) and
// schema-master manager (4); the application folder is the test program's app/ (RULES holds the
// test packs). Everything is removed again, and every pack freed, when the test ends.
class EngineFixture : public brume_test::ManagerRegistryFixture {
protected:
    EngineFixture() : ManagerRegistryFixture(7600) {}
    void SetUp() override;
    void TearDown() override;

    // The work folder of the test, set as "WorkPath" of a new work area.
    std::string setUpWorkArea();

    // The lines of Roroz.log (without the time stamp) that hold `text`.
    std::vector<std::string> logLinesWith(const std::string& text) const { return logLinesHolding(text, true); }

    LoggingManager* logging = nullptr;
    HierarchyManager* hierarchy = nullptr;
    ObjectManager* objects = nullptr;
    WorkAreaManager* workArea = nullptr;
    CommonMasterManager* commonMasters = nullptr;
    RulesFactoryImpl* rules = nullptr;
    SchemaMasterManagerImpl* schemas = nullptr;

private:
    std::string m_savedApp;
    bool m_hadApp = false;
};

}  // namespace moldo_test
