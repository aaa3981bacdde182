// Check id 12 of the ordering documents: latitudes and longitudes in degrees, minutes and seconds
// (DDMMSS, DDDMMSS, a leading "-", or "99999999"): the three fields within the ranges of
// "チェック条件データ" ("1" to "3") and the value within "数値下限" and "数値上限" ("4"); category
// "緯度経度チェック", evaluation Evaluation::Error. A range that the row does not give completely is not
// tested, with one warning per checker naming the item. The delivered data's check, over the
// object's record of the ordering documents.
#pragma once

#include <moldo/IdoKeidoChecker.h>

class DmIdoKeidoChecker : public IdoKeidoChecker {
public:
    DmIdoKeidoChecker(IRule* rule, CheckErrReporter* reporter);
    ~DmIdoKeidoChecker() override;
};
