// A last checker of the ordering documents that no check id of the Dm driver makes (exported for
// the rule packs' drivers): what a record names must be on some medium copied into the Dm work
// area (17): the object's file ("F" or empty type: "2", with its folder relative to the medium
// image) and the first missing folder that an item of its record names under each medium's
// work folder and the row's "パス" ("D": "3", with the item and the folder). File-composition
// reports of category "整合チェック", evaluation Evaluation::Error. The delivered data's check on the Dm
// work area, without its further types.
#pragma once

#include <moldo/ExistChecker.h>

class DmExistChecker : public ExistChecker {
public:
    DmExistChecker(IRule* rule, CheckErrReporter* reporter);
    ~DmExistChecker() override;

    // Runs action on the targets (the object is not used); true.
    bool check(IRoroz* object) const override;
    // Every target with every row; true. BrumeException without the Dm work-area manager.
    bool action() const override;
};
