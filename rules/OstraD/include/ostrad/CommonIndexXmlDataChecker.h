// The standard check of the index file of May 2008: OstraA's, with one more required input: under
// the farm ministry's machinery works ("農林水産省/機械設備工事/設計", editions "H26_03_業務管理_1" and
// "H26_04_業務管理（保守点検業務）_1") "左右岸上下線コード" is required when "対象河川コード" is filled
// ("対象河川コードが記入されている場合は必須入力です。", Evaluation::Error). BrumeException without the rules
// factory or the work area.
#pragma once

#include <ostraa/CommonIndexXmlDataChecker.h>
#include <win32/module.h>

namespace mlit_doboku_sekkei_inded_H20_05 {

class RZ_EXPORT CommonIndexXmlDataChecker : public mlit_doboku_sekkei_inded_h13_08::CommonIndexXmlDataChecker {
public:
    CommonIndexXmlDataChecker(IRule* rule, CheckErrReporter* reporter);
    ~CommonIndexXmlDataChecker() override;

protected:
    bool isRequired(IRoroz* object, unsigned int required, const std::string& item,
                    const std::string& value) const override;
};

}  // namespace mlit_doboku_sekkei_inded_H20_05
