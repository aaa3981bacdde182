// The comparison check of the drawing management file of June 2004 (check 8): the engine's, with
// three rules of its own, by the row's item names (letter case aside) and method:
// - "追加対象工種-数値" against "対象工種-数値", "ER": the added work types the common information
//   declares in the row's range ("数値下限"-"数値上限") and those listed as added must be the same:
//   a declared one not listed is "11" (item 対象工種-数値), a listed one not declared "14";
// - "対象工種-数値" against "対象工種-数値", "E": a drawing's work type must be one the common
//   information declares ("6");
// - "格納サブフォルダ" against "追加サブフォルダ名称", "E": a drawing's sub-folder must be declared
//   ("6").
// Category "データ比較チェック", evaluation Evaluation::Error. The declarations are read from the common
// information: what the management file holds before its first drawing record.
#pragma once

#include <rulepack/MasterOperators.h>

#include <moldo/CompareDataChecker.h>

#include <quenta/Xcs270XmlNode.h>

#include <win32/module.h>

#include <list>
#include <memory>
#include <string>

class ControlXmlFile;
class IRoroz;
class SchemaMasterOperator;

namespace mlit_doboku_sekkei_drawing_H16_06 {

class CommonInformation;

class RZ_EXPORT CompareDrawingDataChecker : public CompareDataChecker {
public:
    CompareDrawingDataChecker(IRule* rule, CheckErrReporter* reporter);
    ~CompareDrawingDataChecker() override;

protected:
    // "ER" with the first rule's items; the engine's for every other method and rule.
    bool checkCompareDataCheck(IRoroz* object, const std::string& itemA, const std::string& itemB,
                               const std::string& method) const override;
    // The second and third rules report their own findings and answer true; the engine's for the rest.
    bool isExistAinB(IRoroz* object, const std::string& itemA, const std::string& itemB) const override;

    virtual void createCompareErrMsg_isExistAinB(IRoroz* object, const std::string& itemA, const std::string& itemB,
                                                 const std::list<std::string>& values) const;
    // The rule (0 to 2) of the items; -1 and false for none.
    virtual bool isRuleCheck(const std::string& itemA, const std::string& itemB, int& index) const;
    // The first rule on the management file's object: false, with the declared values not listed
    // in `missing` (or else the listed ones not declared in `extra`), when they differ; false
    // without the row's range, the record or its document.
    virtual bool checkCompareData_ConditonRange(IRoroz* object, const std::string& itemA, const std::string& itemB,
                                                std::list<std::string>& missing, std::list<std::string>& extra) const;
    // Keeps the half-width numbers from `lower` to `upper`, in order; true.
    virtual bool getTargetKoushu(std::list<std::string>& values, unsigned int upper, unsigned int lower) const;
    // The second rule; false with the drawing's value in `values` when it is not declared.
    // BrumeException without the hierarchy manager.
    virtual bool checkKoushuNum(IRoroz* object, const std::string& itemA, const std::string& itemB,
                                std::list<std::string>& values) const;
    // The third rule, as checkKoushuNum; a drawing without sub-folder passes.
    virtual bool checkSubFolderName(IRoroz* object, const std::string& itemA, const std::string& itemB,
                                    std::list<std::string>& values) const;
    // The work types of the common information, in document order; false when the walk failed.
    virtual bool getCommonInfoTargetKoushuList(const Xcs270XmlNode& node, std::list<std::string>& values) const;
    // The texts of the common information's elements of that name directly below "共通情報".
    virtual bool getCommonInfoTargetKoushuListEx(const Xcs270XmlNode& node, const std::string& name,
                                                 std::list<std::string>& values) const;
    virtual SchemaMasterOperator* getSchemaMasterOperator() const;

    // The schema's name of the element id in the section; empty without one.
    std::string getTargetTagName(unsigned int section, unsigned int element) const;

private:
    // The management file's object (the first of its kind in the delivery tree) with its
    // document's root element; looked for once per checker. False when there is none.
    bool managementRoot(Xcs270XmlNode& root) const;
    // The common information below the node, walked once per checker and node (once per reading
    // for the root of the management file's document); null when the document could not be walked.
    const CommonInformation* commonInformation(const Xcs270XmlNode& node) const;

    rz::pack::MasterOperators m_masters;
    mutable bool m_managementLooked = false;
    mutable IRoroz* m_management = nullptr;
    // The file whose document's root was last asked for, with that root.
    mutable ControlXmlFile* m_rootFile = nullptr;
    mutable const void* m_rootNode = nullptr;
    mutable bool m_commonRead = false;
    mutable const void* m_commonNode = nullptr;
    mutable std::shared_ptr<const CommonInformation> m_common;
};

}  // namespace mlit_doboku_sekkei_drawing_H16_06
