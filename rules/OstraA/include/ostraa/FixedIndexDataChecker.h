// The fixed-value check of the index file (check id 5): the engine's, plus the kind "SRC", the
// river-system/route code (class, kind and number, the numbers of some kinds looked up in the
// river-system or route list file of the row's "水系" or "路線") or, when the work area holds
// "KOUWAN_CHECK", the harbour code of the row's "港湾" file. A failed code is reported as message
// "2" of "固定データチェック" with the row's definition source, evaluation Evaluation::Error.
#pragma once

#include <moldo/FixedDataChecker.h>
#include <win32/module.h>

#include <string>

namespace mlit_doboku_sekkei_inded_h13_08 {

class RZ_EXPORT FixedIndexDataChecker : public FixedDataChecker {
public:
    FixedIndexDataChecker(IRule* rule, CheckErrReporter* reporter);
    ~FixedIndexDataChecker() override;

protected:
    bool checkFixedDataCheck(IRoroz* object, const std::string& value, const std::string& type) const override;

    virtual bool check_GTargetCode(IRoroz* object, const std::string& value, const std::string& source) const;
    // True when the value stands in the harbour file; a line that holds it without the value of
    // the comparison element is reported here (and still answers true).
    virtual bool check_KouwanTargetCode(IRoroz* object, const std::string& value, const std::string& source) const;
    virtual bool check_KubunCode(const std::string& code) const;
    virtual bool check_SyubetuCode(const std::string& code) const;
    virtual bool check_KousokuCode(const std::string& code) const;
    virtual bool check_TokushuKikanCode(const std::string& code) const;
    // Reports the value with message "2" of "固定データチェック" filled with the source; true.
    virtual bool createErrMessage(IRoroz* object, const std::string& value, const std::string& source) const;

    mutable std::string m_suikeiFile;
    mutable std::string m_rosenFile;
};

}  // namespace mlit_doboku_sekkei_inded_h13_08
