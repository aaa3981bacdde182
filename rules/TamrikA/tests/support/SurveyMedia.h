// What the survey job tests and the survey benchmark share, without a test framework: the
// guideline definition of the tests' survey sub-management file KITEN.XML (its masters from
// master/KITEN_T, its definition beside SURVEY.XML's, its load-map row) put into a product's master folder, and survey media written
// from text beside the index file of tables/survey_index_h13_08.tsv.
#pragma once

#include <string>

class Properties;
#include <utility>
#include <vector>

namespace tamrik_test {

// The master folder of the sub-file below the product's master folder.
extern const char* const kSubFileMasters;  // "DOBOKU/SURVEY/KITEN_T"

// A management file below SURVEY other than SURVEY.XML: its name, its DTD and the DTD's version,
// and its folder in the medium.
struct SubFile {
    std::string control = "KITEN.XML";
    std::string dtd = "KITEN01.DTD";
    std::string dtdVersion = "01";
    std::string folder = "SURVEY\\KITEN";
    // The folder below DOBOKU/SURVEY its masters go to; empty: the masters' own name.
    std::string installAs;
};

// The masters of the sub-file from master/<masters> (each file master/KITEN_T has when it has
// none) put below DOBOKU/SURVEY/<masters> (or the file's installAs), its spec for the pack `pack`
// under the edition `key` beside SURVEY.XML's and its load-map row. False, with the reason, when a file cannot be read or
// written or an anchor is missing.
bool installSubFileSpec(const std::string& masterFolder, const std::string& testSources, std::string& error,
                        const std::string& masters = "KITEN_T", const std::string& pack = "TamrikSubTestPack",
                        const std::string& key = "H15_03", const SubFile& file = SubFile());

// Writes into `medium` the index file of the table, SURVEY/SURVEY.XML of the text with its DTD
// (`dtd` of the survey edition `edition`), SURVEY/KITEN/KITEN.XML of the text with its DTD when that
// text is not empty, and the files (path relative to the medium, content). False, with the reason,
// when something cannot be written.
bool writeSurveyMedium(const std::string& masterFolder, const std::string& testSources, const std::string& medium,
                       const std::string& survey, const std::string& kiten,
                       const std::vector<std::pair<std::string, std::string>>& files, std::string& error,
                       const std::string& edition = "H15_03", const std::string& dtd = "SURV01.DTD");

// The settings of a reading of survey media under the design class with the index edition H13_08:
// data checking and the standard check on, no copy and no conversion.
Properties* surveyJobSettings(const std::string& medium, const std::string& workPath);

}  // namespace tamrik_test
