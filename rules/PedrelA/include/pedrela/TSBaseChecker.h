// The base of the checks of one data sheet's exchange data (kind 5032, below a data folder): it keeps
// the sheet, the sheet's own XML data, the soil-test list's record of the data folder and the list's
// entry of the sheet's test (the related data-sheet entry, kind 5019), compares element texts with
// the list's values, and reports a finding of the sheet in the check log, named by its folder and
// name ("BRG0001/T0001.XML"). The version packs derive their sheet checkers from it.
#pragma once

#include <pedrela/ElementText.h>

#include <win32/module.h>

#include <string>

class CheckerCommonFunction;
class IRoroz;
class RorozXmlData;

namespace mlit_doboku_kouji_BORING_TEST_H15_07 {

class RZ_EXPORT TSBaseChecker {
public:
    TSBaseChecker();
    TSBaseChecker(const TSBaseChecker& other);
    TSBaseChecker& operator=(const TSBaseChecker& other);
    virtual ~TSBaseChecker();

    // Examines one element of the sheet and reports its findings; true.
    virtual bool checkTextNode(Xcs270XmlNode& element, std::string& message) = 0;
    // Takes the sheet and its context; the functions are kept, not owned. True.
    virtual bool setInit(IRoroz* sheet, CheckerCommonFunction* functions);

protected:
    virtual HMODULE getModuleHandle();
    // One error finding of the sheet with the message; true.
    virtual bool createErrProperties(const std::string& message);

    // The element's text against the expected value, byte for byte; the number forms admit only
    // "1234567890." (with "-" for the signed one). On failure `message` holds message 3 with the
    // element's name, nothing reported.
    bool checkCompareNumber(const std::string& expected, Xcs270XmlNode& element, std::string& message);
    bool checkCompareNumberMinus(const std::string& expected, Xcs270XmlNode& element, std::string& message);
    bool checkCompareString(const std::string& expected, Xcs270XmlNode& element, std::string& message);
    // The last folder name of the path's parent, whole.
    std::string getParentFolderName(const std::string& path);
    // The element's name and first child, converted once per element.
    const ElementText& texts(const Xcs270XmlNode& element) { return m_texts.of(element); }

    RorozXmlData* m_pListData;
    RorozXmlData* m_pTestRecordData;
    IRoroz* m_pRoroz;
    RorozXmlData* m_pSheetData;
    CheckerCommonFunction* m_pCommonFunction;

private:
    bool compare(const char* allowed, const std::string& expected, Xcs270XmlNode& element, std::string& message);

    ElementTexts m_texts;
};

// The sheet checker that only reports what the file checker found (format and examination
// findings).
class RZ_EXPORT TSCommonChecker : public TSBaseChecker {
public:
    TSCommonChecker();
    ~TSCommonChecker() override;

    // Nothing to examine: true.
    bool checkTextNode(Xcs270XmlNode& element, std::string& message) override;
    bool createErrProperties(const std::string& message) override;
};

}  // namespace mlit_doboku_kouji_BORING_TEST_H15_07
