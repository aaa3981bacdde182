// The tag dialog's model: the object numbers of the files to label, in the order the label
// requests (Command::TagSetting, Command::XmlTagSetting) named them.
#pragma once

#include <fennix/Subject.h>
#include <fennix/SubjectFilter.h>

#include <list>

class TagSettingSubject : public Subject {
public:
    typedef std::list<unsigned int> ID_LIST;

    explicit TagSettingSubject(unsigned int productID);
    ~TagSettingSubject() override;

    virtual ID_LIST& getObjectIDList();

protected:
    SubjectFilter* createFilter() override;

private:
    ID_LIST m_objectIDs;
};

class TagSettingSubjectFilter : public SubjectFilter {
public:
    explicit TagSettingSubjectFilter(TagSettingSubject* subject);
    ~TagSettingSubjectFilter() override;

    // A label request appends its objects; the refresh (MenuCommand::AllUpdate) and a saved label are taken.
    bool get(CommandParameter* parameter) override;
    bool isInclude(CommandParameter* parameter) override;
    bool initUpdate() override;

private:
    TagSettingSubject* m_pTags;
};
