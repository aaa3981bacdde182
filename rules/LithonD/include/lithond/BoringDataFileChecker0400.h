// Disk-last check id 1001 of the boring logs of October 2016: the boring data file of DTD version
// 4.00 ("BED0400.DTD"), checked as in December 2008 over this guideline's names (the engineering
// geology layers, the tracer logging, the drilled length "総削孔長") and codes. Its own messages, of
// category "ボーリング交換用データファイルチェック" and Evaluation::Error: "76" the columnar-section form, "77"
// the relative density or consistency code, "78" the geodetic system, "79" the borehole loading test,
// "80" the water supply, "81" the fault zone, "82" the purpose, "83" the target, "84" a code 99
// without its state, "85" the hardness, "86" to "89" the class codes, "90" the crushing code, "91" a
// tracer detail without its logging, "92" the permeability test code, "93" a public flag 0 without
// its remark; "75" the sampling method.
#pragma once

#include <lithonc/BoringDataFileChecker0300.h>

#include <win32/module.h>

namespace mlit_doboku_sekkei_BORING_H28_10 {

class RZ_EXPORT BoringDataFileChecker0400 : public mlit_doboku_sekkei_BORING_H20_08::BoringDataFileChecker0300 {
    friend struct mlit_doboku_sekkei_BORING_H15_07::BoringVocabulary;

public:
    BoringDataFileChecker0400(IRule* rule, CheckErrReporter* reporter);
    ~BoringDataFileChecker0400() override;

protected:
    bool checkDansouHasaitaiKubun(std::string& message, const std::string& value) const override;
    bool checkKounanKubun(std::string& message, const std::string& value) const override;
    bool checkSampleExtractionCode(std::string& message, const std::string& value) const override;
    const BoringVocabulary& vocabulary() const override;

    // A public flag "0" needs the remark that follows it ("93").
    virtual bool checkKoukaiFlagBikou(Xcs270XmlNode& element, const std::string& name, std::string& message) const;
    virtual bool checkCyujyozuYoushiki(std::string& message, const std::string& name, const std::string& value) const;
    virtual bool check00or10or20or30or40or50or99(std::string& message, const std::string& value) const;
    virtual bool check00or01or02(std::string& message, const std::string& value) const;
    virtual bool checkFrom11To13_Or99(std::string& message, const std::string& value) const;
    virtual bool checkFrom1To5_Or9(std::string& message, const std::string& value) const;
    virtual bool checkFrom1To7_Or9(std::string& message, const std::string& value) const;
    virtual bool checkFrom01To17_19or99(std::string& message, const std::string& value) const;
    virtual bool checkFrom01To20_22or99(std::string& message, const std::string& value) const;
    virtual bool checkFrom901To999(std::string& message, const std::string& value) const;

private:
    static BoringVocabulary makeVocabulary();
};

}  // namespace mlit_doboku_sekkei_BORING_H28_10
