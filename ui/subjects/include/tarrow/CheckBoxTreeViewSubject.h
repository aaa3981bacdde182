// The model of the data-check page's check tree: it holds nothing; the tree's changes go to the
// page's own subject (Command::CheckItemSelected, Command::CheckItemClicked), so its filter takes no command.
#pragma once

#include <fennix/Subject.h>
#include <fennix/SubjectFilter.h>

class CheckBoxTreeViewSubject : public Subject {
public:
    explicit CheckBoxTreeViewSubject(unsigned int productID);
    ~CheckBoxTreeViewSubject() override;

protected:
    SubjectFilter* createFilter() override;
};

class CheckBoxTreeViewSubjectFilter : public SubjectFilter {
public:
    explicit CheckBoxTreeViewSubjectFilter(Subject* subject);
    ~CheckBoxTreeViewSubjectFilter() override;

    // False for every command.
    bool get(CommandParameter* parameter) override;
    bool isInclude(CommandParameter* parameter) override;
};
