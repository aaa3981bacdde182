// What the tests of the geology packs share beyond the rule packs' fixture: the rules of the
// edition H15_07 loaded through the rules factory, boring exchange data files written from a few
// values, boring records and data files as objects of the delivery tree, and the findings of a
// check in the form the tests compare.
#pragma once

#include "BoringText.h"
#include "RulePackFixture.h"

#include <map>
#include <string>
#include <vector>

class IRoroz;
class RuleImpl;
class TreeNode;

namespace boring_test {

extern const char* const kBedCategory;      // "ボーリング交換用データファイルチェック"
extern const char* const kCompareCategory;  // "データ比較チェック"

// The text of a message of the product's message master, formatted with the values.
std::string message(const std::string& category, const std::string& number,
                    const std::vector<std::string>& values = {});

// A file-contents or XML-contents finding: evaluation and message (and item and content).
struct Report {
    std::string evaluation;
    std::string message;
    std::string item = std::string();
    std::string content = std::string();
    bool operator==(const Report& other) const {
        return evaluation == other.evaluation && message == other.message && item == other.item &&
               content == other.content;
    }
};
void PrintTo(const Report& report, std::ostream* os);

class BoringFixture : public rulepack_test::RulePackFixture {
protected:
    void SetUp() override;

    // The rule of the spec definitions of the geology chapter for the management file.
    RuleImpl* loadBoringRule(const std::string& control = "BORING.XML", const std::string& key = "H15_07");
    // The delivery tree's root, made once.
    TreeNode* root();
    // A boring record (kind 5005) for the data file at `path` (a real file, XML data, relation),
    // whose record is `record`; its schema master is that of the rule loaded for the kind.
    IRoroz* boringObject(const std::string& record, const std::string& path = std::string(), unsigned int kind = 5005);
    // A data file written into the medium folder.
    std::string writeMediumFile(const std::string& name, const std::string& content);
    // The reports captured so far, then forgotten.
    std::vector<Report> takeReports();

    std::string medium;
};

}  // namespace boring_test
