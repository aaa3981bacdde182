// The work-name bar's subject (window type 2): the text the bar shows, the placeholder until a
// medium is read and again once it is closed.
#pragma once

#include <fennix/Subject.h>
#include <fennix/SubjectFilter.h>

#include <string>

class WorkBarSubject : public Subject {
public:
    explicit WorkBarSubject(unsigned int productID);
    ~WorkBarSubject() override;

    virtual bool setWorkName(const std::string& name);
    virtual std::string getWorkName();

protected:
    SubjectFilter* createFilter() override;

private:
    std::string m_workName;
};

class WorkBarSubjectFilter : public SubjectFilter {
public:
    explicit WorkBarSubjectFilter(WorkBarSubject* subject);
    ~WorkBarSubjectFilter() override;

    // MenuCommand::FileClose: back to the placeholder; MenuCommand::AllUpdate: nothing; Command::MediaReadComplete: the work area's "WorkName"
    // (FennixException without "PropParameter"). False for a null bag and other numbers.
    bool get(CommandParameter* parameter) override;
    // True for MenuCommand::FileClose, MenuCommand::AllUpdate and 0xA04A.
    bool isInclude(CommandParameter* parameter) override;
    // The placeholder text.
    bool initUpdate() override;
    virtual bool setWorkName(const std::string& name);
    virtual bool setWorkNameFromProperties(CommandParameter* parameter);

private:
    WorkBarSubject* m_pWorkBar;
};
