// The survey guideline's part of the inspection list for edition H20_05: the first edition's list
// (survey document files and files outside the guideline below the survey data or document
// folder, documents titled by their survey class), but only where the rule covering a file's kind
// is of the ministry ("国土交通省") and of one of its eight cadastral versions.
#pragma once

#include <moldo/InspectListCreaterImpl.h>
#include <moldo/InspectListFilter.h>
#include <win32/module.h>

#include <string>

namespace mlit_doboku_sekkei_survey_H20_05 {

class RZ_EXPORT InspectListEx : public InspectListFilter {
public:
    // The options are not owned.
    explicit InspectListEx(Properties* options);
    ~InspectListEx() override;
    // BrumeException without the rules factory.
    bool isMatch(const TreeNode& node) override;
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
    // The class name the rule's survey class master gives the document's name (the first
    // edition's look-up).
    virtual std::string getDocFileTitle(IRoroz* object);
};

}  // namespace mlit_doboku_sekkei_survey_H20_05
