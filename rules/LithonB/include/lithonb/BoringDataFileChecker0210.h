// Disk-last check id 1001 of the boring logs of June 2004: the boring data file of DTD version 2.10
// ("BED0210.DTD"), checked as in July 2003 but for these changes: "ハンマー落下用具_コード" may be
// empty; the class codes of the core ("52"), its cracks ("53"), weathering ("54") and alteration
// ("55"), and the orderer code against "H1308発注者コード.CSV" beside the schema master ("45"); the
// acquisition method, boring machine method, tower kind and fault zone codes of this guideline
// ("49", "24", "31"). Messages of category "ボーリング交換用データファイルチェック".
#pragma once

#include <lithona/BoringDataFileChecker.h>
#include <lithona/BoringVocabulary.h>

#include <win32/module.h>

namespace mlit_doboku_sekkei_BORING_H16_06 {

class RZ_EXPORT BoringDataFileChecker0210 : public mlit_doboku_sekkei_BORING_H15_07::BoringDataFileChecker {
    friend struct mlit_doboku_sekkei_BORING_H15_07::BoringVocabulary;

public:
    BoringDataFileChecker0210(IRule* rule, CheckErrReporter* reporter);
    ~BoringDataFileChecker0210() override;

protected:
    bool checkIndependDataExtention(const std::string& name, const std::string& value,
                                    std::string& message) const override;
    std::list<std::string> checkIndependData_getTargetABElment() const override;
    bool checkAcquisitionMethodCode(std::string& message, const std::string& value) const override;
    bool checShisuiMachineMethod(std::string& message, const std::string& value) const override;
    bool checkYaguraKindCode(std::string& message, const std::string& value) const override;
    bool checkDansouHasaitaiKubun(std::string& message, const std::string& value) const override;
    std::string getBoringDataDTDFileName() const override;

    using BoringDataFileChecker::checkFrom1To3_Or9;
    virtual bool checkCoreFormClass(std::string& message, const std::string& value) const;
    virtual bool checkCrackFormClass(std::string& message, const std::string& value) const;
    virtual bool checkWeatheringClass(std::string& message, const std::string& value) const;
    virtual bool checkDeteriorationClass(std::string& message, const std::string& value) const;
    // 01 to 04; "56" for a code of the earlier guideline, else "49". No element is sent here.
    virtual bool checkTousuiCode(std::string& message, const std::string& value) const;
    virtual bool checkTecrisCode(std::string& message, const std::string& value) const;
    virtual bool checkFrom01To03_Or09(std::string& message, const std::string& value) const;
    virtual bool checkFrom1To3_Or9(std::string& message, const std::string& value) const;
    // The value within a line of the list, or as one of its comma-separated fields.
    virtual bool check_FixedDataInFile(const std::string& value, const std::string& fileName) const;
    virtual bool check_FixedDataInSameFile(const std::string& value, const std::string& fileName) const;

private:
    static const mlit_doboku_sekkei_BORING_H15_07::BoringVocabulary& vocabulary();
    static mlit_doboku_sekkei_BORING_H15_07::BoringVocabulary makeVocabulary();
};

}  // namespace mlit_doboku_sekkei_BORING_H16_06
