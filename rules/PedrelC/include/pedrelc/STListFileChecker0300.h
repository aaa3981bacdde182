// The soil-test list check of December 2008 (STLIST.XML against ST0300.DTD). The site of the tests
// (folder name, coordinates, geodetic system, elevation) is in the title record, which is checked
// whole: its required values, formats and value rules, its folder against the delivered data
// folders (message 20) and its values against the matched folder's record (22). A test entry's
// sample serial names a data sheet of that folder by the file name's characters 3 to 5 (21); its
// elements are checked as June 2004's, the codes of shear, consolidation and permeability tests
// against the code master (17), and each 透水 gets its method for code 99999 (18) and, once the
// file has named a permeability method code, its coefficient (19).
#pragma once

#include <pedrelb/STListFileChecker0210.h>

namespace mlit_doboku_kouji_BORING_TEST_H20_08 {

class RZ_EXPORT STListFileChecker0300 : public mlit_doboku_kouji_BORING_TEST_H16_06::STListFileChecker0210 {
public:
    STListFileChecker0300(IRule* rule, CheckErrReporter* reporter);
    ~STListFileChecker0300() override;

protected:
    // The title records, then each test entry; false when an exception left the walk.
    bool checkDataFile(Xcs270XmlNode& root) override;
    // The title record's required values (message 3).
    bool checkHyodai(Xcs270XmlNode& element, std::string& message) override;
    // The first data folder of that フォルダ名 (message 20 without one).
    bool checkSameFolder(Xcs270XmlNode& element, std::string& message) override;
    // The sample serial against characters 3 to 5 of the folder's data-sheet file names (message 21).
    bool checkSamePDF(Xcs270XmlNode& element, std::string& message) override;
    // As July 2003's comparisons, an empty recorded value passing, with message 22.
    bool checkCompareString(const std::string& recorded, Xcs270XmlNode& element, const std::string& name,
                            std::string& message) override;
    bool checkCompareNumber(const std::string& recorded, Xcs270XmlNode& element, const std::string& name,
                            std::string& message) override;
    bool checkCompareNumberMinus(const std::string& recorded, Xcs270XmlNode& element, const std::string& name,
                                 std::string& message) override;
    // 試料の状態 1 to 8; every other element as June 2004's extension; Evaluation::Error.
    bool checkDataRange(Xcs270XmlNode& element, const std::string& name, std::string& message,
                        std::string& evaluation) override;
    // The three test-method codes in the code master (message 17, reported here); true.
    bool checkEachElement(const std::string& name, const std::string& value) override;
    std::string getSTListDTDName() override;

    // The title record's element compared with the matched folder's record.
    virtual bool checkHyoudaiInfoData(Xcs270XmlNode& element);
    virtual bool checkTextNode2(Xcs270XmlNode& element, const std::string& name);
    // The value rules of the title record's elements; the evaluation gets the rule's word appended.
    virtual bool checkHyodaiDataRange(Xcs270XmlNode& element, std::string& message, std::string& evaluation);
    virtual bool checkSameHyoudaiTag(Xcs270XmlNode& element, const std::string& name, std::string& message);
    // The rules of each 透水 of one test entry (messages 18 and 19); true.
    virtual bool checkTosuiCodeAndMoji(Xcs270XmlNode& testInfo);

    // The data sheet of the matched folder whose file name's characters 3 to 5 are the serial, as
    // text or, with `numeric`, as whole numbers (message 21 with the serial compared).
    bool matchSheet(const std::string& serial, bool numeric, std::string& message);

    // Set once a 透水試験方法コード has been met; never reset.
    bool m_bTosuiCode = false;

private:
    // msg 22 for `name` unless the value passes.
    bool compared(bool passed, const std::string& name, std::string& message);
};

}  // namespace mlit_doboku_kouji_BORING_TEST_H20_08
