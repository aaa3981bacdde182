// Check id 12: latitudes and longitudes in degrees, minutes and seconds (DDMMSS, DDDMMSS, a leading
// "-", or "99999999" for none): the degrees, minutes and seconds within the ranges of
// "チェック条件データ" ("low&high", three entries), "1" to "3", and the whole value within
// "数値下限" and "数値上限" with a tolerance of 0.0001 degree, "4"; category "緯度経度チェック",
// evaluation Evaluation::Error. A value that is no coordinate passes. A range that the row does not give
// is not tested, and the checker warns once (system log, 400): "緯度経度チェックの範囲が指定されて
// いません。[項目名]%s".
#pragma once

#include <axiomet/IDataChecker.h>

#include <list>
#include <string>
#include <vector>

class CheckerItems;

class IdoKeidoChecker : public IDataChecker {
public:
    IdoKeidoChecker(IRule* rule, CheckErrReporter* reporter);
    ~IdoKeidoChecker() override;

    // True when no value failed; true at once for a targeted object without XML data.
    bool check(IRoroz* object) const override;
    // The texts of the elements named m_itemName in the object's record; none without XML data.
    virtual void getCheckTargValue(IRoroz* object, std::list<std::string>& values) const;

    bool checkCoordinate(IRoroz* object, const std::string& value, const std::string& upper,
                         const std::string& lower, const std::vector<std::string>& conditions) const;

private:
    mutable CheckerItems* m_pCheckerItems = nullptr;
    mutable std::string m_itemName;
    mutable bool m_warned = false;
};
