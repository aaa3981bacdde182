// The checks of an individual-test sheet's elements: the required elements, the codes of the
// location and sample items, and the agreement of the sheet with the soil-test list (the data
// folder's record and the entry of the test).
#pragma once

#include <pedrela/TSBaseChecker.h>

namespace mlit_doboku_kouji_BORING_TEST_H15_07 {

class RZ_EXPORT TSINDChecker : public TSBaseChecker {
public:
    TSINDChecker();
    ~TSINDChecker() override;

    // Required, code and agreement, each finding reported; true.
    bool checkTextNode(Xcs270XmlNode& element, std::string& message) override;

protected:
    // Reports an empty required element itself; true.
    virtual bool checkMust(Xcs270XmlNode& element, std::string& message);
    // False for the names of the required elements.
    virtual bool checkMust_TargetElment(const std::string& name);
    virtual bool checkDataRange(Xcs270XmlNode& element, std::string& message);
    virtual bool checkSameTag(Xcs270XmlNode& element, std::string& message);
    virtual bool check0or1(std::string& message, const std::string& value);
    virtual bool checkFrom01To03(std::string& message, const std::string& value);
    virtual bool checkFrom0To4(std::string& message, const std::string& value);
    // As many bytes as the minimum, and its leading integer between the two.
    virtual bool checkRange(const std::string& minimum, const std::string& maximum, const std::string& value);
    // The list's sample-taking text as the sheet's code: "0", "1", else "9999".
    virtual const std::string checkSameTag_ShiryouSaishuInfo(const std::string& value) const;
};

}  // namespace mlit_doboku_kouji_BORING_TEST_H15_07
