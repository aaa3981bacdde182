// Base of every check: the rule, the error reporter and the parameter record (the check master's
// rows for its check id), and the check id. The checker owns its reporter and its parameters, so
// each checker is given a reporter of its own and a checker is never copied. The row a checker is
// working on is the derived checker's own: this base keeps none.
#pragma once

#include <string>
#include <vector>

class CheckErrReporter;
class CheckerParam;
class IRoroz;
class IRule;

class IDataChecker {
public:
    virtual ~IDataChecker();
    virtual bool check(IRoroz* object) const = 0;

    void setCheckID(int checkID);
    int getCheckID() const;
    // Takes ownership of the parameter record.
    void setParam(CheckerParam* param);

    IDataChecker(const IDataChecker&) = delete;
    IDataChecker& operator=(const IDataChecker&) = delete;

protected:
    IDataChecker(IRule* rule, CheckErrReporter* reporter);

    // True when `targets` is empty or one of its texts, read as a decimal number the way atoi
    // reads it, is `rorozID`.
    bool isCheckTarget(unsigned int rorozID, const std::vector<std::string>& targets) const;

    CheckerParam* m_pParam;
    IRule* m_pRule;
    CheckErrReporter* m_pReporter;
    int m_checkID;
};
