// The boring logs' inspection list (role 7): the engine's list of the boring records, their logs
// and simplified logs and the unlisted files; a log is titled as the boring record it belongs to.
#pragma once

#include <moldo/InspectListCreaterImpl.h>
#include <moldo/InspectListFilter.h>
#include <win32/module.h>

#include <string>

namespace mlit_doboku_sekkei_BORING_H15_07 {

class RZ_EXPORT InspectListEx : public InspectListFilter {
public:
    // The options are not owned.
    explicit InspectListEx(Properties* options);
    ~InspectListEx() override;
    // A boring record (5005), log (5007), simplified log (5009) or unlisted file (999001) that
    // the engine's filter takes.
    bool isMatch(const TreeNode& node) override;
};

class RZ_EXPORT InspectListCreater : public InspectListCreaterImpl {
public:
    explicit InspectListCreater(IRule* rule);
    ~InspectListCreater() override;

protected:
    // A new InspectListEx over the list's options; the caller owns it, null when it cannot be made.
    Filter* createInspectionListFilter() override;
    // A log's title is the engine's title of the first boring record it is related to, empty
    // without one; every other entry the engine's title.
    std::string getTitle(IRoroz* object) override;
};

}  // namespace mlit_doboku_sekkei_BORING_H15_07
