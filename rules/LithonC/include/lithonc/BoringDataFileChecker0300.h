// Disk-last check id 1001 of the boring logs of December 2008: the boring data file of DTD version
// 3.00 ("BED0300.DTD"), walked as in July 2003 with this guideline's names, codes and checks. Besides
// the earlier messages it reports, all of category "ボーリング交換用データファイルチェック" and
// Evaluation::Error: the applied standards ("63" not one of the guideline's, "64" the first one again), the
// rock group and symbol ("65", "66"), the geologic period ("67" an age not determined under another
// name, "68" and "69" bounds out of the period list's order, "72" an age not in it), a layer without
// any rock code ("70"), a layer coded as another kind without its observation article ("71"), rock
// and soil codes neither a valid combination nor listed ("73"), the class codes ("52" to "56") and
// the orderer code ("45", "49").
// Its algorithms read the version's vocabulary, so the version of October 2016 changes the table and
// adds its own codes. The lists and masters the codes are looked up in lie beside the rule's schema
// master; one that is missing or unreadable is logged once per reading and raises no finding.
#pragma once

#include <lithona/BoringDataFileChecker.h>
#include <lithona/BoringVocabulary.h>

#include <win32/module.h>

#include <map>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

class CommonMasterOperator;
class IMaster;

namespace mlit_doboku_sekkei_BORING_H20_08 {

class RZ_EXPORT BoringDataFileChecker0300 : public mlit_doboku_sekkei_BORING_H15_07::BoringDataFileChecker {
    friend struct mlit_doboku_sekkei_BORING_H15_07::BoringVocabulary;

public:
    typedef mlit_doboku_sekkei_BORING_H15_07::BoringVocabulary BoringVocabulary;

    BoringDataFileChecker0300(IRule* rule, CheckErrReporter* reporter);
    ~BoringDataFileChecker0300() override;
    BoringDataFileChecker0300(const BoringDataFileChecker0300&) = delete;
    BoringDataFileChecker0300& operator=(const BoringDataFileChecker0300&) = delete;

protected:
    bool checkDataFile(Xcs270XmlNode& node) const override;
    bool checkIndependData(Xcs270XmlNode& element, const std::string& name, std::string& message,
                           std::string& evaluation) const override;
    bool checkIndependDataExtention(const std::string& name, const std::string& value,
                                    std::string& message) const override;
    std::list<std::string> checkIndependData_getTargetABElment() const override;
    bool checkEnteredQuantity(Xcs270XmlNode& element, const std::string& name, std::string& message) const override;
    bool checkSoutaiCode(Xcs270XmlNode& element, const std::string& name, std::string& message) const override;
    bool checkExaminationNumber(Xcs270XmlNode& element, std::string& message) const override;
    bool checkConsecutiveNumbers(Xcs270XmlNode& element, std::string& message) const override;
    bool checkBeforeDepth(Xcs270XmlNode& element, const std::string& name, std::string& message) const override;
    bool checkAllDepth(Xcs270XmlNode& element, const std::string& name, std::string& message) const override;
    bool checkBoringXmlCompare(RorozXmlData* record, Xcs270XmlNode& element, const std::string& name,
                               std::string& message) const override;
    bool checkColumnarPlanCompare(const std::string& managementValue, Xcs270XmlNode& element,
                                  std::string& message) const override;
    bool checkExaminationNumber_GroundwaterData(Xcs270XmlNode& element, std::string& message) const override;
    bool checkExaminationNumbere_RujionData(Xcs270XmlNode& element, std::string& message) const override;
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
    // The permeability test codes of the guideline; no element is sent here.
    virtual bool checkTousuiCode(std::string& message, const std::string& value) const;
    virtual bool checkTecrisCode(std::string& message, const std::string& value) const;
    virtual bool checkFrom01To03_Or09(std::string& message, const std::string& value) const;
    virtual bool checkFrom1To3_Or9(std::string& message, const std::string& value) const;
    // Counts the values seen: the first is kept, each later one must differ from it.
    virtual bool checkTekiyouKikaku(std::string& message, const std::string& value) const;
    virtual bool checkFrom1To3(std::string& message, const std::string& value) const;
    virtual bool checkGansekiTuchiKigou(std::string& message, const std::string& value) const;
    virtual bool checkGeoPiriodUnknown(Xcs270XmlNode& element, const std::string& name, std::string& message) const;
    virtual bool checkKeiseiNendaiUpAndBottom(Xcs270XmlNode& element, const std::string& name,
                                              std::string& message) const;
    virtual bool checkExistGansouOrGnseki(Xcs270XmlNode& element, const std::string& name, std::string& message) const;
    virtual bool checkKansatuKiji(Xcs270XmlNode& element, const std::string& name, std::string& message) const;
    virtual bool checkGeoPeriodCode(Xcs270XmlNode& element, const std::string& name, std::string& message) const;
    // The value within a line of the list, or as one of its comma-separated fields.
    virtual bool check_FixedDataInFile(const std::string& value, const std::string& fileName) const;
    virtual bool check_FixedDataInSameFile(const std::string& value, const std::string& fileName) const;
    // The code (nine characters) is a valid combination by the master of the target; true when the
    // master holds no record of the target, or none could be read.
    virtual bool checkGansekiTuchiConbiInfo(Xcs270XmlNode& element, const std::string& code, const std::string& fileName,
                                            const std::string& target) const;
    // Each reads its combination master once per data file; true when it is read or not there,
    // false when it cannot be read.
    virtual bool getBoringTaisekiGansouConbiCheckMst() const;
    virtual bool getBoringHenseiGansouConbiCheckMst() const;
    virtual bool getBoringKaseiGansekiConbi1CheckMst() const;
    virtual bool getBoringKaseiGansekiConbi2CheckMst() const;
    virtual bool checkGansouTagCode(Xcs270XmlNode& element, const std::string& name, std::string& message) const;
    virtual bool checkGansekiTagCode(Xcs270XmlNode& element, const std::string& name, std::string& message) const;
    virtual bool checkHenseiGansouTagCode(Xcs270XmlNode& element, const std::string& name, std::string& message) const;
    virtual bool checkHenseiGansekiTagCode(Xcs270XmlNode& element, const std::string& name,
                                           std::string& message) const;

    // The version's names, rules and codes; a later version answers its own.
    virtual const BoringVocabulary& vocabulary() const;
    static BoringVocabulary makeVocabulary();

    mutable int m_nTekiyouKikakuCount = 0;
    mutable std::string m_strFirstTekiyouKikaku;
    mutable std::string m_strLastTekiyouKikaku;
    // The combination master read last, with its operator.
    mutable std::unique_ptr<CommonMasterOperator> m_pConbiMasterOperator;
    mutable std::unique_ptr<IMaster> m_pConbiMaster;

private:
    // One position of a combination: the characters allowed there, and the characters before it
    // under which the record applies (none: always).
    struct CombinationRecord {
        int position = 0;
        std::vector<std::string> characters;
        std::vector<std::string> prefixes;
        bool always = true;
    };
    struct Combinations {
        bool present = false;   // the master's file is there
        bool readable = false;  // and it was read: without, no finding comes from it
        std::vector<CombinationRecord> records;
    };
    // Reads the master of the combination once per data file.
    bool loadCombination(const BoringVocabulary::Combination& combination) const;
    // The rock code element's check over its combination master (none for rocks) and its lists.
    bool checkRockCode(Xcs270XmlNode& element, const std::string& name, std::string& message,
                       const BoringVocabulary::Combination* combination,
                       bool (BoringDataFileChecker0300::*load)() const,
                       std::initializer_list<const std::string*> lists) const;
    // The position of the age in the period list; -1 when it is not there or cannot be read.
    int agePosition(const std::string& age) const;
    // The depths of the boring's observation articles whose article is empty, read once per file.
    const std::unordered_set<std::string>& undescribedDepths(const Xcs270XmlNode& boring) const;

    // By master file: what was read of it for the data file being checked.
    mutable std::map<std::string, Combinations> m_combinations;
    mutable Xcs270XmlNode m_articlesOf;
    mutable bool m_articlesRead = false;
    mutable std::unordered_set<std::string> m_undescribed;
};

}  // namespace mlit_doboku_sekkei_BORING_H20_08
