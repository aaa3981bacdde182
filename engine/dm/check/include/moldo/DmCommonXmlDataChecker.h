// Check id 0 of the ordering documents, the standard check of an object's record: every value of
// every shown element of the record's schema section must be filled in when required ("1"), fit
// the data length ("2"), be of the input type ("3") and hold no prohibited character ("4");
// category "共通チェック", evaluation Evaluation::Error. The delivered data's standard check, over the
// object's own XML document instead of its management file.
#pragma once

#include <moldo/CommonXmlDataChecker.h>

class DmCommonXmlDataChecker : public CommonXmlDataChecker {
public:
    DmCommonXmlDataChecker(IRule* rule, CheckErrReporter* reporter);
    ~DmCommonXmlDataChecker() override;

protected:
    // The values of the item in the object's XML document under parents named like the parent
    // of its first occurrence; 0 without XML data, a document or its root element.
    unsigned int getParentRepeatData(IRoroz* object, const std::string& item,
                                     std::list<std::string>& values) const override;
};
