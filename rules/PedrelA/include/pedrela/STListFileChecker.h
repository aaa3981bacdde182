// Disk-last check id 1002 of the soil tests: the soil-test list data STLIST.XML of BORING/TEST
// (kind 5016). The list is loaded in memory with validation against the pack's ST0200.DTD
// (BORING-TEST-SOIL beside the rule's masters), which its DOCTYPE must name; then the header's
// required elements, every element's format (BORING-TEST-SOIL/SCHEMAMST.XML), and per test entry
// its folder (a data folder record of that フォルダ名) and sample serial (a data sheet of that
// folder), its required elements, value ranges, codes (the soil-test code master) and its values
// against the two records. Return values: 10 not run to its end, 11 no such file on the medium,
// 12 the list does not load, 1 checked. Findings of "STLIST.XMLファイルチェック", file contents:
// Evaluation::Warning 1 (not run) and 2 (not loaded); the element rules' (3-15, 17) with Evaluation::Error, 11 and 12
// Evaluation::Warning. Later soil-test packs derive from it: the order of the virtual operations is theirs.
#pragma once

#include <axiomet/IDataDiskLastChecker.h>
#include <moldo/CheckerCommonFunction.h>
#include <quenta/Xcs270XmlNode.h>
#include <win32/module.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class RorozXmlData;
class TreeNode;

namespace mlit_doboku_kouji_BORING_TEST_H15_07 {

class RZ_EXPORT STListFileChecker : public IDataDiskLastChecker {
public:
    STListFileChecker(IRule* rule, CheckErrReporter* reporter);
    ~STListFileChecker() override;
    STListFileChecker(const STListFileChecker&) = delete;
    STListFileChecker& operator=(const STListFileChecker&) = delete;

    // checkProcessing, then message 1 (return value 10) or 2 (12) with Evaluation::Warning; always true.
    bool check(IRoroz* object) const override;

protected:
    // True when the list was checked or needs no check here (not XML, not yet on the medium).
    virtual bool checkProcessing();
    // The header block, then every test entry; false when an exception left the walk.
    virtual bool checkDataFile(Xcs270XmlNode& root);
    virtual HMODULE getModuleHandle();
    // The header's required elements (message 3).
    virtual bool checkHyodai(Xcs270XmlNode& element, std::string& message);
    // The data folder record of the entry's フォルダ名 (same bytes); message 4 without one.
    virtual bool checkSameFolder(Xcs270XmlNode& element, std::string& message);
    // The data sheet of the matched folder whose file name holds the serial at positions 2-4;
    // message 5 without one.
    virtual bool checkSamePDF(Xcs270XmlNode& element, std::string& message);
    // Every element of a test entry from `node` on, in document order; false after an exception.
    virtual bool checkTestInfoData(Xcs270XmlNode& node);
    // The rules of one element of a test entry, reporting what fails; true.
    virtual bool checkTextNode(Xcs270XmlNode& element, const std::string& name);
    // The test entry's required elements (message 3).
    virtual bool checkMust(Xcs270XmlNode& element, const std::string& name, std::string& message);
    // The element's value against the matched records (message 6).
    virtual bool checkSameTag(Xcs270XmlNode& element, const std::string& name, std::string& message);
    // "乱さない試料" "0", "乱した試料" "1", else "9999".
    virtual std::string checkSameTag_ShiryouSaishuInfo(const std::string& text);
    virtual bool checkCompareString(const std::string& recorded, Xcs270XmlNode& element, const std::string& name,
                                    std::string& message);
    virtual bool checkCompareNumber(const std::string& recorded, Xcs270XmlNode& element, const std::string& name,
                                    std::string& message);
    virtual bool checkCompareNumberMinus(const std::string& recorded, Xcs270XmlNode& element,
                                         const std::string& name, std::string& message);
    // The value rule of the element's name; sets the evaluation (Evaluation::Error, Evaluation::Warning for degrees). The
    // rules below write the message text of their failure into `message`, filled with the
    // element's name and value by the caller.
    virtual bool checkDataRange(Xcs270XmlNode& element, const std::string& name, std::string& message,
                                std::string& evaluation);
    // Elements without a value rule; true here.
    virtual bool checkDataRangeExtention(const std::string& name, std::string& message, const std::string& value);
    // The folder of that plain name lies beside the list file (message 15).
    virtual bool checkFolderExist(std::string& message, const std::string& value);
    virtual bool check0or1(std::string& message, const std::string& value);
    virtual bool checkFrom01To03(std::string& message, const std::string& value);
    virtual bool checkFrom0To4(std::string& message, const std::string& value);
    virtual bool checkFrom1To8(std::string& message, const std::string& value);
    // As many characters as `lowest`, and between the bounds as whole numbers.
    virtual bool checkRange(const std::string& lowest, const std::string& highest, const std::string& value);
    virtual bool checkKeido_Do(std::string& message, const std::string& value);
    virtual bool checkIdo_Do(std::string& message, const std::string& value);
    virtual bool checkIdoKeido_Fun(std::string& message, const std::string& value);
    virtual bool checkIdoKeido_Byou(std::string& message, const std::string& value);
    virtual bool IdoKeidoAcquisitionMethod(std::string& message, const std::string& value);
    // The codes of せん断試験条件コード and 圧密試験方法コード (message 17, reported here); true.
    virtual bool checkEachElement(const std::string& name, const std::string& value);
    // Whether the code master lists the value; true without a code master.
    virtual bool checkBoringRuleCode(const std::string& value);
    virtual std::string getSTListDTDName();
    // The first object of the first structure record of a created prescribed folder (TEST): where
    // the folder search starts; null without one. BrumeException without the hierarchy manager.
    virtual TreeNode* findRootNode();

    struct DataFolder {
        TreeNode* node;
        RorozXmlData* record;
    };
    // Message `number` of "STLIST.XMLファイルチェック" filled with the values.
    static std::string listMessage(const char* number, std::initializer_list<std::string> values = {});
    // A rule's message text filled with the values.
    static std::string fill(const std::string& text, std::initializer_list<std::string> values);
    static bool isText(const Xcs270XmlNode& node);
    // The element's value: the text of its first child when that is text, else empty.
    const std::string& valueOf(const Xcs270XmlNode& element);
    // Forgets the value of valueOf: a node of another document may come again at the same address.
    void forgetValue();
    // The report of one finding on the target.
    void report(const std::string& evaluation, const std::string& message);
    // The data folders below findRootNode by their フォルダ名 (the first of a name), found once per
    // check.
    const std::unordered_map<std::string, DataFolder>& dataFolders();
    // Makes the data folder of that name the matched one; without one, `text` is list message
    // `missing` naming it, and false.
    bool matchDataFolder(const std::string& name, const char* missing, std::string& text);
    // The element's value is made only of `characters`.
    bool onlyOf(const Xcs270XmlNode& element, const char* characters);
    // The site's elements (point and folder name, coordinates, datum, elevation) against the matched
    // folder's record; `compared` false for any other element, which passes.
    bool compareWithFolder(Xcs270XmlNode& element, const std::string& name, std::string& text, bool& compared);

    std::unique_ptr<CheckerCommonFunction> m_pCommonFunction;
    RorozXmlData* m_pFolderRecord = nullptr;
    RorozXmlData* m_pSheetRecord = nullptr;
    // The main node of the matched data folder.
    TreeNode* m_pFolderNode = nullptr;
    HMODULE m_module = nullptr;

private:
    // The element's value, made only of `characters`, is the record's (message 6).
    bool compareNumber(const std::string& recorded, const Xcs270XmlNode& element, const std::string& name,
                       std::string& text, const char* characters);

    std::string m_listPath;
    std::unordered_map<std::string, DataFolder> m_folders;
    bool m_foldersFound = false;
    std::string m_codeMaster;
    bool m_codeMasterRead = false;
    Xcs270XmlNode m_valueOf;
    std::string m_value;
};

// The schema master of the soil-test list for the packs that read it themselves: the engine's
// element rules over the file at the path.
class RZ_EXPORT STListFileFunction : public CheckerCommonFunction {
public:
    explicit STListFileFunction(std::string path);
    ~STListFileFunction() override;
    STListFileFunction(const STListFileFunction&) = delete;
    STListFileFunction& operator=(const STListFileFunction&) = delete;

    bool initFunc() override;
};

}  // namespace mlit_doboku_kouji_BORING_TEST_H15_07
