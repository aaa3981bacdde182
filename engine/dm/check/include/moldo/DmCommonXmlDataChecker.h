// Check id 0 of the ordering documents, the standard check of an object's record: every value of
// every shown element of the record's schema section must be filled in when required ("1"), fit
// the data length ("2"), be of the input type ("3") and hold no prohibited character ("4");
// category "共通チェック", evaluation Evaluation::Error. The delivered data's standard check, over the
// object's own XML document instead of its management file. A record is laid out from its
// schema, so it holds every group even where the file it was read from left one out: a group
// the schema lets occur zero times (occurrence 1 or 3) none of whose items holds a value is
// absent, and its items are not judged. A group with a value somewhere is judged whole.
#pragma once

#include <moldo/CommonXmlDataChecker.h>

#include <set>

class DmCommonXmlDataChecker : public CommonXmlDataChecker {
public:
    DmCommonXmlDataChecker(IRule* rule, CheckErrReporter* reporter);
    ~DmCommonXmlDataChecker() override;

protected:
    // The values of the item in the object's XML document under parents named like the parent
    // of its first occurrence, those inside an absent group left out; 0 without XML data, a
    // document or its root element.
    unsigned int getParentRepeatData(IRoroz* object, const std::string& item,
                                     std::list<std::string>& values) const override;

private:
    // Whether the element lies inside an absent group below the record's top element.
    bool inAbsentGroup(const Xcs270XmlNode& element, const Xcs270XmlNode& top) const;
    // The names of the groups of the object's schema section that may be left out, read once:
    // one checker serves one schema section.
    const std::set<std::string>& optionalGroups(IRoroz* object) const;

    mutable bool m_groupsRead = false;
    mutable std::set<std::string> m_optionalGroups;
};
