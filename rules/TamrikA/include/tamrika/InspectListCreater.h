// The survey guideline's part of the inspection list: only survey document files and files outside
// the guideline's folders that lie under the survey data or the survey document folder (InspectListEx),
// a document file titled by the class name that the survey class master gives its file name.
#pragma once

#include <moldo/InspectListCreaterImpl.h>
#include <moldo/InspectListFilter.h>
#include <win32/module.h>

#include <string>

namespace mlit_doboku_sekkei_survey_H15_03 {

// Lets a node through when its object is a survey document file (6088) or an irregular file (999001)
// whose nearest regulation folder is the survey data (6000) or the survey document folder (6087),
// and the inspection options let it through.
class RZ_EXPORT InspectListEx : public InspectListFilter {
public:
    // The options are not owned.
    explicit InspectListEx(Properties* options);
    ~InspectListEx() override;
    bool isMatch(const TreeNode& node) override;

    // The test of isMatch for any survey list filter, the options being the filter's own. With
    // `ministryVersionsOnly` the node is listed only when the rule covering its kind is of the
    // ministry ("国土交通省") and of one of the eight cadastral versions; BrumeException without
    // the rules factory.
    static bool isSurveyListed(InspectListFilter& filter, const TreeNode& node, bool ministryVersionsOnly);
};

class RZ_EXPORT InspectListCreater : public InspectListCreaterImpl {
public:
    explicit InspectListCreater(IRule* rule);
    ~InspectListCreater() override;

protected:
    // An InspectListEx with this builder's options; null when it cannot be made.
    Filter* createInspectionListFilter() override;
    // getDocFileTitle for a survey document file, the engine's title for any other object.
    std::string getTitle(IRoroz* object) override;
    // The class name of the first survey class record of kind 6088 (in record order) whose
    // regulation occurs in the file name; empty without one, or with "初期化に失敗しました。" logged
    // when the rule's survey class master cannot be read.
    virtual std::string getDocFileTitle(IRoroz* object);

public:
    // getDocFileTitle's look-up in the rule's survey class master.
    static std::string docFileTitle(IRule* rule, IRoroz* object);
};

}  // namespace mlit_doboku_sekkei_survey_H15_03
