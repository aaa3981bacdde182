// The model of page 13, the construction information: the index object of the ordering-documents
// tree (the first control file below the tree's first folder), found on the page's first
// activation and forgotten on the wizard's reset. Every XML update anywhere passes its filter, so
// the page's grid follows the index data.
#pragma once

#include <tarrow/MediaReadPageBaseSubject.h>
#include <tarrow/MediaReadPageBaseSubjectFilter.h>

class IRoroz;

class DmIndexPageSubject : public MediaReadPageBaseSubject {
public:
    explicit DmIndexPageSubject(unsigned int productID);
    ~DmIndexPageSubject() override;

    // Forgets the index object; true.
    virtual bool initData();
    IRoroz* getIRoroz() const { return m_index; }
    void setIRoroz(IRoroz* index) { m_index = index; }
    // The page adds nothing to a reading request; true.
    bool getData(Properties* properties) override;
    unsigned int pageNumber() const override;

protected:
    SubjectFilter* createFilter() override;

private:
    IRoroz* m_index = nullptr;
};

class DmIndexPageSubjectFilter : public MediaReadPageBaseSubjectFilter {
public:
    explicit DmIndexPageSubjectFilter(Subject* subject);
    ~DmIndexPageSubjectFilter() override;

    // Next, Back, Cancel as every page; activation of page 13 only; the reset; the XML updates
    // always. False for any other command.
    bool get(CommandParameter* parameter) override;
    // Finds the index object when the subject holds none; true also when there is none.
    // BrumeException without the Dm hierarchy manager.
    bool initUpdate() override;
    // The page's own activation: initUpdate (the page is not asked for its place in the sheet).
    bool onSetActive(CommandParameter* parameter) override;
    bool onPageCommand(unsigned int commandID, CommandParameter* parameter) override;

private:
    DmIndexPageSubject* page();
};
