// What one version of the boring exchange data file gives its checks: the DTD, the value rule of
// each element name, the elements that must not be empty, the element checks the walk adds, the
// names of the depth, numbering, sum and title rules, the code ranges and the lists and masters
// the codes are looked up in. The checkers' algorithms read a version's table; a later version is
// built from an earlier one by the changes of its guideline (renamed elements, other codes).
// Rules are the checker's own operations, so a later class's override is the one that runs.
#pragma once

#include <quenta/Xcs270XmlNode.h>
#include <win32/module.h>

#include <initializer_list>
#include <list>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace mlit_doboku_sekkei_BORING_H15_07 {

class BoringDataFileChecker;

struct RZ_EXPORT BoringVocabulary {
    typedef bool (BoringDataFileChecker::*ValueCheck)(std::string& message, const std::string& value) const;
    typedef bool (BoringDataFileChecker::*NamedValueCheck)(std::string& message, const std::string& name,
                                                           const std::string& value) const;
    typedef bool (BoringDataFileChecker::*PlacedValueCheck)(Xcs270XmlNode& element, std::string& message,
                                                            const std::string& value) const;
    typedef bool (BoringDataFileChecker::*ElementCheck)(Xcs270XmlNode& element, const std::string& name,
                                                        std::string& message) const;

    // The rule of an element's value: one of the three forms.
    struct ValueRule {
        ValueCheck plain = nullptr;
        NamedValueCheck named = nullptr;
        PlacedValueCheck placed = nullptr;
    };
    typedef std::unordered_map<std::string, ValueRule> ValueRules;
    typedef std::unordered_set<std::string> Names;
    typedef std::vector<std::pair<std::string, std::string>> Renames;

    // An element check the walk runs, and the evaluation of its finding.
    struct Step {
        ElementCheck check;
        const char* evaluation;
    };
    // The checks a version adds to the walk: after the value rule of an element with text, after
    // its depth within the record, and after the value rule of an element without text.
    struct Walk {
        std::vector<Step> afterValue;
        std::vector<Step> afterDepths;
        std::vector<Step> emptyAfterValue;
    };
    // Detail records that must follow a test of their number.
    struct DetailRecords {
        std::string number;      // the detail record's number element
        std::string test;        // the test record
        std::string detail;      // the detail record
        std::string testNumber;  // the test record's number element
        const char* message;
    };
    // A total that is the sum of three parts.
    struct Sum {
        std::string total;
        std::string parts[3];
        const char* message;
    };
    // The relative density or consistency code that needs its state written.
    struct Relative {
        std::string otherCode;
        const char* message;
    };
    // Codes of a fixed width in ranges "low"-"high".
    struct CodeRanges {
        std::vector<std::pair<std::string, std::string>> ranges;
        const char* message = nullptr;
    };
    // The permeability test code: the ranges accepted, exact codes accepted too, and exact codes
    // of an earlier guideline that have a message of their own.
    struct TestCodes {
        std::string low;
        std::string high;
        std::vector<std::string> accepted;
        std::vector<std::string> earlier;
        const char* earlierMessage = nullptr;
        const char* message = nullptr;
    };
    // A rock and soil code combination master.
    struct Combination {
        std::string file;
        unsigned int master = 0;
        std::string target;
    };
    // The elements of a rock and soil layer record.
    struct Layer {
        std::string bottom;
        std::string facies;
        std::string rock;
        std::string metamorphicFacies;
        std::string metamorphicRock;
        std::string codes;  // named in message 70
    };
    // The code lists of rocks and soils beside the masters.
    struct Lists {
        std::string igneousFacies;
        std::string otherFacies;
        std::string sedimentaryRocks;
        std::string igneousRocks;
        std::string soils;
        std::string otherRocks;
        std::string metamorphicRocks;
    };

    std::string dtdFileName;
    ValueRules valueRules;
    ValueRules extensionRules;
    std::list<std::string> required;
    Walk walk;
    Names bottomDepthsInRecord;
    Names beforeDepths;
    Names lastBottomDepths;
    std::string totalLength;        // in the title information
    std::string recordTotalLength;  // the boring record's key of the same length
    Names titleComparisons;
    std::vector<std::string> numbered;
    DetailRecords groundwaterDetails;
    DetailRecords lugeonDetails;
    Sum blows;
    Sum penetration;
    Relative relative;
    std::vector<std::pair<std::string, std::string>> columnarPlans;  // code, the record's text

    Layer layer;
    std::string periodList;
    CodeRanges coreForm;
    CodeRanges crack;
    CodeRanges weathering;
    CodeRanges deterioration;
    TestCodes permeability;
    std::string ordererCodes;
    std::vector<std::string> standards;
    Combination sedimentaryFacies;
    Combination metamorphicFacies;
    Combination igneousRocks1;
    Combination igneousRocks2;
    Lists lists;

    // The guideline of July 2003.
    static const BoringVocabulary& july2003();
    // What the guidelines of June 2004 and December 2008 add alike: the class codes of the core,
    // its cracks, weathering and alteration, the permeability test codes and the orderers' list.
    void addJune2004Codes();
    // Their rules of the class codes, as operations of the checker `C` that declares them.
    template <class C>
    void addJune2004CodeRules(ValueRules& rules) {
        rules["コア形状区分_コア形状区分"].plain = static_cast<ValueCheck>(&C::checkCoreFormClass);
        rules["割れ目区分_割れ目区分"].plain = static_cast<ValueCheck>(&C::checkCrackFormClass);
        rules["風化区分_風化区分"].plain = static_cast<ValueCheck>(&C::checkWeatheringClass);
        rules["変質区分_変質区分"].plain = static_cast<ValueCheck>(&C::checkDeteriorationClass);
        rules["試料採取_採取方法コード"].plain = static_cast<ValueCheck>(&C::checkSampleExtractionCode);
    }

    // Building a version from another: names replaced where they stand, names added, removed.
    static Names renamed(const Names& names, const Renames& renames);
    static void rename(ValueRules& rules, const Renames& renames);
    static void rename(std::list<std::string>& names, const Renames& renames);
    static void remove(std::list<std::string>& names, std::initializer_list<const char*> removed);
    // The lists' and masters' file names with one version's mark in place of another's.
    void replaceInFileNames(const std::string& from, const std::string& to);

private:
    static ValueRules july2003Rules();
    static BoringVocabulary makeJuly2003();
};

}  // namespace mlit_doboku_sekkei_BORING_H15_07
