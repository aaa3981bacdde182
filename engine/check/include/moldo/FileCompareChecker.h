// Check id 106, a last checker: every delivered file of the checked kind needs a counterpart of the
// comparison kind whose 12-byte name has the same first 8 bytes ("1", with the file's name), and
// every folder outside the guideline (kind 999000) that a rule meets is reported ("2", with the
// folder's parent and the folder, relative to the medium with "/"). File-composition reports of
// category "ファイル比較チェック", evaluation Evaluation::Error. Rule packs derive from it; the order of the
// virtual operations is their contract.
#pragma once

#include <axiomet/IDataLastChecker.h>

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class CheckerItems;

class FileCompareChecker : public IDataLastChecker {
public:
    FileCompareChecker(IRule* rule, CheckErrReporter* reporter);
    ~FileCompareChecker() override;

    // Every rule on one object; false when a failure ended it.
    bool check(IRoroz* object) const override;
    // check on every collected object; true.
    bool action() const override;

protected:
    // Both names 12 bytes long with the same first 8 bytes.
    virtual bool IsFileNameCheck(const std::string& candidate, const std::string& name) const;
    // Reports the message formatted with both values (unformatted when the second is empty).
    virtual bool error_NonFile(IRoroz* object, const std::string& first, const std::string& second,
                               const std::string& number) const;
    // Reports the message formatted with the value (unformatted when it is empty).
    virtual bool error_NonFile(IRoroz* object, const std::string& value, const std::string& number) const;

    // Whether the first object of the kind exists and its folder is on some medium; kept in
    // m_bOthersFolder. True.
    bool OthrsStateCheck(unsigned int kind) const;
    bool checkFolderExist(IRoroz* object, const std::string& subPath, std::string& missing) const;
    // Two characters: the tens of the number as a digit or capital letter, then its last digit;
    // empty from 360 on.
    std::string changeFileNumber(unsigned int number) const;
    bool CheckTypeHalfNum(const std::string& text) const;

    mutable bool m_bOthersFolder = true;
    mutable CheckerItems* m_pCheckerItems = nullptr;

private:
    // The objects of a kind in the delivery tree, once per action: their names for the
    // comparison, and the first object of the kind.
    struct Kind {
        IRoroz* first = nullptr;
        bool othersChecked = false;
        bool othersFolder = true;
        std::vector<std::string> names;
        // The candidates by their first 8 bytes, for names of 12 bytes.
        std::unordered_multimap<std::string, size_t> byStem;
    };
    Kind& kind(unsigned int rorozID) const;
    bool hasCounterpart(const Kind& candidates, const std::string& name) const;

    mutable std::unique_ptr<std::map<unsigned int, Kind>> m_kinds;
};
