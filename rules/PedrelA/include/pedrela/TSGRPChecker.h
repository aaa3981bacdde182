// The checks of a grouped-test sheet's elements: the required elements of its graphs, the codes and
// angles of their axes, series, figures and texts, the XY values (a date and a value for the graphs
// that the common master lists for the test), the axis numbers the series use, and the graph images
// and sketches the sheet names (an image of its sketch information is a sketch), which must be
// registered in the sheet's test folder and follow their naming rules. The version packs replace the sketch kinds, the naming rules and the limits.
#pragma once

#include <pedrela/TSBaseChecker.h>

#include <string>
#include <vector>

class TreeNode;

namespace mlit_doboku_kouji_BORING_TEST_H15_07 {

class RZ_EXPORT TSGRPChecker : public TSBaseChecker {
public:
    TSGRPChecker();
    TSGRPChecker(const TSGRPChecker& other);
    TSGRPChecker& operator=(const TSGRPChecker& other);
    ~TSGRPChecker() override;

    bool checkTextNode(Xcs270XmlNode& element, std::string& message) override;
    bool setInit(IRoroz* sheet, CheckerCommonFunction* functions) override;

protected:
    virtual bool checkMust(Xcs270XmlNode& element, std::string& message);
    // Each reports its own findings; whether the named file was found.
    virtual bool checkGraphImageFile(Xcs270XmlNode& element, std::string& message);
    virtual bool checkSketchImageFile(Xcs270XmlNode& element, std::string& message);
    virtual std::vector<std::string> checkSketchImageFile_getTargetElement();
    virtual bool checkXYValue(Xcs270XmlNode& element, std::string& message);
    virtual bool checkXYValue2(Xcs270XmlNode& element, std::string& message);
    virtual bool checkDataRange(Xcs270XmlNode& element, std::string& message);
    virtual bool checkIsAxis(Xcs270XmlNode& element, std::string& message);
    virtual bool check0or1(std::string& message, const std::string& value);
    virtual bool check00or01(std::string& message, const std::string& value);
    virtual bool checkFrom00To02(std::string& message, const std::string& value);
    virtual bool checkFrom00To03(std::string& message, const std::string& value);
    virtual bool checkFrom00To04(std::string& message, const std::string& value);
    virtual bool checkFrom00To11(std::string& message, const std::string& value);
    virtual bool checkFrom01To04(std::string& message, const std::string& value);
    virtual bool checkFrom0To360(std::string& message, const std::string& value);
    virtual bool checkRange(const std::string& minimum, const std::string& maximum, const std::string& value);
    virtual bool checkGraphFileName(const std::string& name);
    virtual bool checkSketchFileName(const std::string& element, const std::string& name);
    virtual const std::string checkSketchFileName_getNamingRule(const std::string& element);
    // Whether the common master lists the current graph of the current test as dated.
    virtual void GetXYDateCheckFlag();
    // The sheet's test folder (named like the sheet up to its first "."), looked up once per sheet.
    virtual TreeNode* getTargetTSFolderNode();

    // The first test folder related to the object; no operation calls it.
    IRoroz* getTSFolder(IRoroz* object);

    std::string m_strTestCode;
    std::string m_strGraphNo;
    bool m_bXYDateCheck;

private:
    bool registeredIn(unsigned int kind, const std::string& name);
    // The test code and graph number the date flag was last decided for.
    std::string m_xyDateKey;
    bool m_xyDateDecided = false;
    bool m_folderLooked = false;
    TreeNode* m_folder = nullptr;
    // The sketch elements, asked once per sheet.
    std::vector<std::string> m_sketchElements;
    bool m_sketchElementsTaken = false;
};

}  // namespace mlit_doboku_kouji_BORING_TEST_H15_07
