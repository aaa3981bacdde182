// The inspection-result list dialog's filter: its start resets the choices (inspected only, with
// tags and red marks, no mail); the dialog's clicks (Command::InspectionListAdd to Command::InspectionFileSave, Command::InspectionSendMail) set them.
#pragma once

#include <fennix/SubjectFilter.h>
#include <tarrow/Command.h>

class InspectionOutputSubject;

class InspectionOutputSubjectFilter : public SubjectFilter {
public:
    explicit InspectionOutputSubjectFilter(Subject* subject);
    ~InspectionOutputSubjectFilter() override;

    // False for a null bag; true for every other one, after carrying out the codes it knows.
    bool get(CommandParameter* parameter) override;
    bool isInclude(CommandParameter* parameter) override;
    bool initUpdate() override;
    virtual bool onListAdd(CommandParameter* parameter);
    virtual bool onOption1(CommandParameter* parameter);
    virtual bool onOption2(CommandParameter* parameter);
    virtual bool onTagInfo(CommandParameter* parameter);
    virtual bool onRedInfo(CommandParameter* parameter);
    virtual bool onFileSave(CommandParameter* parameter);
    virtual bool onSendMail(CommandParameter* parameter);
    virtual bool isInspectionOutputSubject(CommandParameter* parameter);

private:
    InspectionOutputSubject* subject();
};
