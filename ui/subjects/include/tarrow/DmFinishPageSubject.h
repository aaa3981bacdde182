// The model of page 16: whether the work is kept in an intermediate work file when the wizard
// ends (false until the box is ticked and after every reset, Command::DmPagesReset). It adds nothing
// to the pages' data.
#pragma once

#include <tarrow/MediaReadPageBaseSubject.h>
#include <tarrow/MediaReadPageBaseSubjectFilter.h>

class DmFinishPageSubject : public MediaReadPageBaseSubject {
public:
    explicit DmFinishPageSubject(unsigned int productID);
    ~DmFinishPageSubject() override;

    // The save flag cleared; true.
    virtual bool initData();
    // Nothing written; true.
    bool getData(Properties* properties) override;
    unsigned int pageNumber() const override;

    bool isSaveTNX() const { return m_saveTNX; }
    void setSaveTNX(bool save) { m_saveTNX = save; }

protected:
    SubjectFilter* createFilter() override;

private:
    bool m_saveTNX = false;
};

class DmFinishPageSubjectFilter : public MediaReadPageBaseSubjectFilter {
public:
    explicit DmFinishPageSubjectFilter(Subject* subject);
    ~DmFinishPageSubjectFilter() override;

    bool get(CommandParameter* parameter) override;
    bool isInclude(CommandParameter* parameter) override;
    bool initUpdate() override;
    bool onPageCommand(unsigned int commandID, CommandParameter* parameter) override;

private:
    DmFinishPageSubject* page();
};
