// Disk-last check id 1001 of the boring logs: one boring exchange data file. The file is copied with
// the guideline's DTD ("BORING-DATA" two folders above the rule's schema master) into a folder of
// its own and loaded there with validation; every element is then walked in document order and
// checked by itself (format, codes and values), against its neighbours (depths, sums, numbering,
// required elements of a partly filled record) and, for the title information, against each boring
// record of BORING.XML with the same serial number. Each finding is a file-contents report with a
// message of category "ボーリング交換用データファイルチェック": "1" (not examined) or "2" (not valid)
// Evaluation::Warning, "3" to "74" from the element checks, Evaluation::Warning or Evaluation::Error as each rule says.
// Return values: 10 while running, 11 for a file not on the medium read, 12 for a file that does not
// load, 1 when the walk is done. An element that throws is logged once per file; the walk goes on.
// Later boring packs derive from it and replace single rules: the order of the virtual operations
// is their contract (73 slots with those of IDataDiskLastChecker), names spelt as they stand. What
// the later versions share lies in the protected helpers below, which take the version's names
// and codes from its vocabulary.
#pragma once

#include <lithona/BoringVocabulary.h>

#include <axiomet/IDataDiskLastChecker.h>
#include <quenta/Xcs270XmlNode.h>
#include <win32/module.h>

#include <list>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class CheckerCommonFunction;
class ListFile;
class RorozRealFile;
class RorozXmlData;

namespace mlit_doboku_sekkei_BORING_H15_07 {

// Logs the text as an error line of the reading's log, once per key and reading (its work folder).
RZ_EXPORT void logOncePerReading(const std::string& key, const std::string& text);
// The path at which a check reads the file: its copy in the work area while the work area's data
// are checked, else the file's own path; empty when the work area holds no copy of it.
RZ_EXPORT std::string pathToRead(RorozRealFile& file);

class RZ_EXPORT BoringDataFileChecker : public IDataDiskLastChecker {
    friend struct BoringVocabulary;

public:
    BoringDataFileChecker(IRule* rule, CheckErrReporter* reporter);
    ~BoringDataFileChecker() override;

    // Runs the check of the target (the object given, when one is); a run that did not reach the
    // walk is reported ("1" or "2"). Always true.
    bool check(IRoroz* target) const override;

protected:
    virtual bool checkProcessing() const;
    // The walk from the node over the rest of the document; false when an element threw.
    virtual bool checkDataFile(Xcs270XmlNode& node) const;
    virtual bool checkIndependData(Xcs270XmlNode& element, const std::string& name, std::string& message,
                                   std::string& evaluation) const;
    // The value rule of names the dispatch does not know: none here.
    virtual bool checkIndependDataExtention(const std::string& name, const std::string& value,
                                            std::string& message) const;
    // The elements that must not be empty.
    virtual std::list<std::string> checkIndependData_getTargetABElment() const;
    virtual bool checkTopdepthAndBottomDepth(Xcs270XmlNode& element, const std::string& name, std::string& message) const;
    virtual bool checkOthersCode(Xcs270XmlNode& element, const std::string& name, std::string& message) const;
    virtual bool checkBlowNumber(Xcs270XmlNode& element, const std::string& name, std::string& message) const;
    virtual bool checkEnteredQuantity(Xcs270XmlNode& element, const std::string& name, std::string& message) const;
    virtual bool checkSoutaiCode(Xcs270XmlNode& element, const std::string& name, std::string& message) const;
    virtual bool checkExaminationNumber(Xcs270XmlNode& element, std::string& message) const;
    virtual bool checkConsecutiveNumbers(Xcs270XmlNode& element, std::string& message) const;
    virtual bool checkBeforeDepth(Xcs270XmlNode& element, const std::string& name, std::string& message) const;
    virtual bool checkAllDepth(Xcs270XmlNode& element, const std::string& name, std::string& message) const;
    virtual bool checkBoringXmlCompare(RorozXmlData* record, Xcs270XmlNode& element, const std::string& name,
                                       std::string& message) const;
    virtual bool checkDependData(Xcs270XmlNode& element, const std::string& name, std::string& message,
                                 std::list<std::string>& required) const;
    // Inside the folders the program owns only: no link is followed at the target.
    virtual bool copyFile(const std::string& from, const std::string& to) const;
    virtual bool deleteFile(const std::string& path) const;
    // The module of this pack, whichever pack derives from the class.
    virtual HMODULE getModuleHandle() const;
    virtual bool checkRange(const std::string& min, const std::string& max, const std::string& value) const;
    virtual bool checkCompare(const std::string& managementValue, Xcs270XmlNode& element, const std::string& name,
                              std::string& message) const;
    virtual bool checkCompareMinus(const std::string& managementValue, Xcs270XmlNode& element,
                                   const std::string& name, std::string& message) const;
    virtual bool checkColumnarPlanCompare(const std::string& managementValue, Xcs270XmlNode& element,
                                          std::string& message) const;
    virtual bool checkOthersCode_HammerFallToolsCode(Xcs270XmlNode& element, std::string& message) const;
    virtual bool checkOthersCode_NValueRecordToolsCode(Xcs270XmlNode& element, std::string& message) const;
    virtual bool checkOthersCode_SampleExtractionCode(Xcs270XmlNode& element, std::string& message) const;
    virtual bool checkOthersCode_LugeonMethodCode(Xcs270XmlNode& element, std::string& message) const;
    virtual bool checkExaminationNumber_GroundwaterData(Xcs270XmlNode& element, std::string& message) const;
    virtual bool checkExaminationNumbere_RujionData(Xcs270XmlNode& element, std::string& message) const;
    virtual bool checkFrom1To4(std::string& message, const std::string& value) const;
    virtual bool checkFrom1To6(std::string& message, const std::string& value) const;
    virtual bool checkFrom01To13_Or99(std::string& message, const std::string& value) const;
    virtual bool checkFrom90To90(std::string& message, const std::string& value) const;
    virtual bool checkFrom01To03_10or20or30or99(std::string& message, const std::string& value) const;
    virtual bool checkFrom01To03(std::string& message, const std::string& value) const;
    virtual bool check1or2or9(std::string& message, const std::string& value) const;
    virtual bool checkFrom1To8(std::string& message, const std::string& value) const;
    virtual bool checkFrom1To6_Or9(std::string& message, const std::string& value) const;
    virtual bool checkFrom0To180(std::string& message, const std::string& value) const;
    virtual bool checkFrom360To360(std::string& message, const std::string& value) const;
    virtual bool checkFrom01To04(std::string& message, const std::string& value) const;
    virtual bool checkFrom0To5_Or9(std::string& message, const std::string& value) const;
    virtual bool checkFrom1To3_Or9(std::string& message, const std::string& name, const std::string& value) const;
    virtual bool checkFrom01To03_Or99(std::string& message, const std::string& value) const;
    virtual bool checkFrom1To4_Or9(std::string& message, const std::string& value) const;
    virtual bool check1or2(std::string& message, const std::string& value) const;
    virtual bool check0or1(std::string& message, const std::string& value) const;
    virtual bool checkFrom0To4(std::string& message, const std::string& value) const;
    virtual bool checkFrom01To21(std::string& message, const std::string& value) const;
    virtual bool checkFrom01To18(std::string& message, const std::string& value) const;
    virtual bool checkAcquisitionMethodCode(std::string& message, const std::string& value) const;
    virtual bool checShisuiMachineMethod(std::string& message, const std::string& value) const;
    virtual bool checkYaguraKindCode(std::string& message, const std::string& value) const;
    virtual bool checkDansouHasaitaiKubun(std::string& message, const std::string& value) const;
    virtual bool checkKeido_Do(std::string& message, const std::string& value) const;
    virtual bool checkIdo_Do(std::string& message, const std::string& value) const;
    virtual bool checkIdoKeido_Fun(std::string& message, const std::string& value) const;
    virtual bool checkIdoKeido_Byou(std::string& message, const std::string& value) const;
    virtual bool checkDay(std::string& message, const std::string& value) const;
    virtual bool checkMonth(std::string& message, const std::string& value) const;
    virtual bool checkYear(std::string& message, const std::string& value) const;
    virtual bool checkCyujyozuKubun(std::string& message, const std::string& value) const;
    virtual bool checkKounanKubun(std::string& message, const std::string& value) const;
    virtual bool checkInvestigationPeriod(Xcs270XmlNode& element, std::string& message, const std::string& value) const;
    virtual bool checkSampleExtractionCode(std::string& message, const std::string& value) const;
    // "BED0201.DTD".
    virtual std::string getBoringDataDTDFileName() const;

    // The private temporary folder with its final '/'; empty when there is none.
    std::string getWindowsTempPath() const;
    // The text of a category and number of the error-message master; empty when its records cannot
    // be read or it has none. BrumeException when the common master manager is missing.
    std::string getErrCheckMsg(const char* category, const std::string& number) const;

    // The boring records of BORING.XML (kind 5005, main nodes, with their record), gathered once for
    // the file being checked. BrumeException when the hierarchy manager is missing.
    const std::vector<RorozXmlData*>& boringRecords() const;
    // The serial number (ボーリング連番) of a boring record, as its leading integer.
    long long boringSerial(RorozXmlData* record) const;
    // What the rules read of an element: for the element being walked, what the walk knows already
    // (the others are read, into `storage` where a text is answered).
    const std::string& elementName(const Xcs270XmlNode& element, std::string& storage) const;
    const std::string& elementText(const Xcs270XmlNode& element, std::string& storage) const;
    Xcs270XmlNode parentOf(const Xcs270XmlNode& element) const;
    const std::string& parentName(const Xcs270XmlNode& element, std::string& storage) const;
    // A file-contents report on the target.
    void report(const std::string& evaluation, const std::string& message) const;
    // Message `number` of the category of this check, formatted with the values when given.
    std::string bedMessage(const char* number) const;
    std::string bedMessage(const char* number, const std::string& name) const;
    std::string bedMessage(const char* number, const std::string& name, const std::string& value) const;
    // True when the value passes; otherwise the message becomes message `number` (unformatted).
    bool passOr(bool passes, const char* number, std::string& message) const;

    // ---- what the versions share, over a version's vocabulary ----
    // The walk from the node with the version's added element checks.
    bool walkDocument(Xcs270XmlNode& node, const BoringVocabulary::Walk& steps) const;
    // The value of an element: the schema's format, then the version's value rule (or the
    // extension's), its message formatted with the name and the value; an empty value is a
    // finding ("3") when the version's required list names it.
    bool judgeValue(Xcs270XmlNode& element, const std::string& name, std::string& message, std::string& evaluation,
                    const BoringVocabulary::ValueRules& rules) const;
    // The rule of the name in the table; true for a name the table does not hold.
    bool runValueRule(const BoringVocabulary::ValueRules& rules, Xcs270XmlNode& element, const std::string& name,
                      const std::string& value, std::string& message) const;
    bool checkBeforeDepthIn(Xcs270XmlNode& element, const std::string& name, std::string& message,
                            const BoringVocabulary::Names& depths) const;
    bool checkAllDepthIn(Xcs270XmlNode& element, const std::string& name, std::string& message,
                         const BoringVocabulary::Names& depths, const std::string& totalLength) const;
    bool checkSumOf(Xcs270XmlNode& element, const std::string& name, std::string& message,
                    const BoringVocabulary::Sum& sum) const;
    bool checkRelativeState(Xcs270XmlNode& element, const std::string& name, std::string& message,
                            const BoringVocabulary::Relative& relative) const;
    bool checkDetailsOf(Xcs270XmlNode& element, std::string& message, const BoringVocabulary::DetailRecords& details) const;
    // The detail record's number element goes to the virtual of its kind.
    bool checkDetailNumber(Xcs270XmlNode& element, std::string& message, const BoringVocabulary& vocabulary) const;
    bool checkNumbering(Xcs270XmlNode& element, std::string& message, const std::vector<std::string>& numbered) const;
    bool compareTitle(RorozXmlData* record, Xcs270XmlNode& element, const std::string& name, std::string& message,
                      const BoringVocabulary& vocabulary) const;
    bool checkColumnarPlanIn(const std::string& managementValue, Xcs270XmlNode& element, std::string& message,
                             const std::vector<std::pair<std::string, std::string>>& plans) const;

    // How a value stands to a range of codes written with `width` digits.
    enum CHECK_RESULT {
        RANGE_UNUSABLE = 0,  // zero width, a bound wider than the width, or low above high
        IN_RANGE = 1,
        OUT_OF_RANGE = 2,
    };
    CHECK_RESULT checkRange_NumberBeamCondition(const std::string& value, const std::string& low,
                                                const std::string& high, size_t width) const;
    // A code of the ranges (three digits), else the ranges' message.
    bool checkCodeRanges(std::string& message, const std::string& value, const BoringVocabulary::CodeRanges& codes) const;
    bool checkTestCodes(std::string& message, const std::string& value, const BoringVocabulary::TestCodes& codes) const;
    // "01", "02", "03" or "09"; "1", "2", "3" or "9"; else "49".
    bool from01To03Or09(std::string& message, const std::string& value) const;
    bool from1To3Or9(std::string& message, const std::string& value) const;
    // A value in a list beside the rule's schema master: within a line, or as one of a line's
    // comma-separated fields. A list that is missing or unreadable holds every value: it is logged
    // once per list and reading.
    bool inList(const std::string& value, const std::string& fileName) const;
    bool inListField(const std::string& value, const std::string& fileName) const;
    // The path of a file beside the rule's schema master; empty when the rule has none.
    std::string besideSchemaMaster(const std::string& fileName) const;
    // A list beside the schema master, read once for the file being checked; null when it
    // cannot be read.
    const ListFile* listBeside(const std::string& fileName) const;
    // Logs the text once per key and reading.
    void logOnce(const std::string& key, const std::string& text) const;
    // An orderer code of the list, else "45".
    bool checkOrdererCode(std::string& message, const std::string& value, const std::string& fileName) const;

    // The format-check object of the file's schema master, made by checkProcessing.
    mutable std::unique_ptr<CheckerCommonFunction> m_pCommonFunction;

private:
    // What the walk knows of the element whose checks run: its name, its parent and the parent's
    // name; its text is read once when asked. Set for the checks of one element.
    struct Leaf {
        Xcs270XmlNode element;
        const std::string* name = nullptr;
        Xcs270XmlNode parent;
        const std::string* parentName = nullptr;
        std::string text;
        bool textRead = false;
    };
    class LeafScope {
    public:
        LeafScope(const BoringDataFileChecker& checker, const Xcs270XmlNode& element, const std::string& name,
                  const Xcs270XmlNode& parent, const std::string& parentName)
            : m_checker(checker) {
            m_checker.m_leaf.element = element;
            m_checker.m_leaf.name = &name;
            m_checker.m_leaf.parent = parent;
            m_checker.m_leaf.parentName = &parentName;
            m_checker.m_leaf.textRead = false;
        }
        ~LeafScope() {
            m_checker.m_leaf.element = Xcs270XmlNode();
            m_checker.m_leaf.name = nullptr;
            m_checker.m_leaf.parent = Xcs270XmlNode();
            m_checker.m_leaf.parentName = nullptr;
        }
        LeafScope(const LeafScope&) = delete;
        LeafScope& operator=(const LeafScope&) = delete;

    private:
        const BoringDataFileChecker& m_checker;
    };
    bool isLeaf(const Xcs270XmlNode& element) const { return m_leaf.name != nullptr && element == m_leaf.element; }

    // The checks of a leaf element (one with text) and of an empty one.
    void checkLeaf(Xcs270XmlNode& element, const std::string& name, bool underTitle, const Xcs270XmlNode& parent,
                   const std::string& parentName, const BoringVocabulary::Walk& steps) const;
    void checkEmpty(Xcs270XmlNode& element, const std::string& name, const Xcs270XmlNode& parent,
                    const std::string& parentName, const BoringVocabulary::Walk& steps) const;
    void runSteps(const std::vector<BoringVocabulary::Step>& steps, Xcs270XmlNode& element,
                  const std::string& name) const;

    mutable std::vector<RorozXmlData*> m_boringRecords;
    mutable bool m_boringRecordsTaken = false;
    // The serial number of each boring record met, read once for the file being checked.
    mutable std::unordered_map<const RorozXmlData*, long long> m_serials;
    // getModuleHandle of the file being checked, asked once (the format checks want it per element).
    mutable HMODULE m_module = nullptr;
    mutable Leaf m_leaf;
    // The lists read for the file being checked, by name (null: unreadable).
    mutable std::unordered_map<std::string, std::shared_ptr<const ListFile>> m_lists;
};

}  // namespace mlit_doboku_sekkei_BORING_H15_07
