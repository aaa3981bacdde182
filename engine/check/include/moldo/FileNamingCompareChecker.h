// Check id 107, a last checker: the name of a delivered file against the names of the files its
// object is related to: "R" the names without extension equal ("1"), "R+" the first "桁数" bytes
// equal ("2", formatted with the count twice), letter case ignored. Each related file that does
// not agree is reported for itself (XML contents, category "ファイル名称比較チェック", evaluation
// Evaluation::Error) with the checked file's name as the content. Rule packs derive from it; the order of
// the virtual operations is their contract.
#pragma once

#include <axiomet/IDataLastChecker.h>

#include <string>

class CheckerItems;

class FileNamingCompareChecker : public IDataLastChecker {
public:
    FileNamingCompareChecker(IRule* rule, CheckErrReporter* reporter);
    ~FileNamingCompareChecker() override;

    bool check(IRoroz* object) const override;
    bool action() const override;

protected:
    virtual bool check_All_Compare(IRoroz* object, const std::string& itemName) const;
    virtual bool check_Cut_Compare(IRoroz* object, const std::string& itemName, const std::string& digits) const;
    virtual bool error_NotCompare(IRoroz* reported, IRoroz* checked, const std::string& digits,
                                  const std::string& itemName, const std::string& content,
                                  const std::string& number) const;
    virtual bool error_NotCompare(IRoroz* reported, IRoroz* checked, const std::string& itemName,
                                  const std::string& number) const;

    mutable CheckerItems* m_pCheckerItems = nullptr;
};
