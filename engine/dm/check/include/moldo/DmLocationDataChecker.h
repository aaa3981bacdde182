// Check id 9 of the ordering documents: at least one row's elements ("チェック対象", element names)
// must all be filled in the record; otherwise one report with the fixed text
// "場所情報のデータが未記入です。" (empty item name and content, evaluation Evaluation::Error). A row without
// elements is filled. The delivered data's check, over the object's record of the ordering
// documents.
#pragma once

#include <moldo/LocationDataChecker.h>

class DmLocationDataChecker : public LocationDataChecker {
public:
    DmLocationDataChecker(IRule* rule, CheckErrReporter* reporter);
    ~DmLocationDataChecker() override;
};
