// Check id 102 of the ordering documents: the CAD drawing file names of a record. The drawing
// naming rule (the row's first "命名規則") splits a name into its fields by lower-case runs: "a"
// life cycle (one of S, D, C, M), "n" serial number, "b" drawing kind (a "図面種類" of the CAD
// definition master, 113), "m" drawing number, "k" revision; with the class codes of the naming
// check on its runs. A name that breaks it is reported "1" (Evaluation::Warning), one not in 8.3 form "2"
// (Evaluation::Error); category "CAD図面チェック". Shares its steps with the delivered data's check.
#pragma once

#include <moldo/NamingChecker.h>

namespace moldo {
template <class Checker>
struct CADNamingSteps;
}

#include <map>
#include <string>

class DmCADNamingChecker : public NamingChecker {
    friend struct moldo::CADNamingSteps<DmCADNamingChecker>;

public:
    DmCADNamingChecker(IRule* rule, CheckErrReporter* reporter);
    ~DmCADNamingChecker() override;

    // False at once for a targeted object without XML data.
    bool check(IRoroz* object) const override;

protected:
    virtual bool check_CADNamingRule(const std::string& name) const;
    // The fields by name ("ライフサイクル", "整理番号", "図面種類", "図面番号", "改訂履歴"); false when a
    // run begins beyond the end of the name.
    virtual bool DrawAnalysisStr(const std::string& name, std::map<std::string, std::string>& fields) const;
    virtual bool check_LifeCycleNamingRule(const std::string& lifeCycle) const;
    virtual bool check_DrawingKindNamingRule(const std::string& drawingKind) const;

    // The item name of the row being checked.
    mutable std::string m_itemName;
};
