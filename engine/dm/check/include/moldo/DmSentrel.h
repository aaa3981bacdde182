// Check id 11 of the ordering documents, a last checker that the driver runs with the other
// checkers on its object: every file must have an extension that the rule's extension master
// (115) allows for its kind, compared without regard to case (an entry "*" allows any; a kind
// the master does not list allows any). Others are reported with "1" of category "整合チェック",
// evaluation Evaluation::Warning, formatted with the file's folder relative to the medium image of the Dm
// work area ("ImagePath") and its extension. An engine checker, unrelated to the library of
// the same name.
#pragma once

#include <moldo/Sentrel.h>

class DmSentrel : public Sentrel {
public:
    DmSentrel(IRule* rule, CheckErrReporter* reporter);
    ~DmSentrel() override;

    // Runs action on the targets (the object is not used); true.
    bool check(IRoroz* object) const override;

protected:
    bool checkFileExt(IRoroz* object) const override;
    // BrumeException without the Dm work-area manager.
    std::string getErrorMsg(IRoroz* object) const override;
};
