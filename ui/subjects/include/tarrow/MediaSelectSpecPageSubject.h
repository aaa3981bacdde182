// The model of the document selection (page 18): the folders of the active guideline's class
// that the load map offers, each with its label ("写真(PHOTO)"), and those selected for reading.
// The reading request carries both lists as lent lists, lent from here until the next request.
#pragma once

#include <tarrow/MediaReadPageBaseSubject.h>
#include <tarrow/MediaReadPageBaseSubjectFilter.h>

#include <list>
#include <memory>
#include <string>

class LentList;

class MediaSelectSpecPageSubject : public MediaReadPageBaseSubject {
public:
    explicit MediaSelectSpecPageSubject(unsigned int productID);
    ~MediaSelectSpecPageSubject() override;

    // "SelectSpecList" and "SpecList" (ids of the lent lists), and the storage-registration values
    // unless the work area checks data.
    bool getData(Properties* properties) override;

    virtual size_t setSelectSpecList(const std::list<std::string>& list);
    virtual size_t copySelectSpecList(std::list<std::string>& list);
    // A folder not to offer: one already offered (or the head of one), "K_BOOK" and "K_DRAW", and
    // the sub-folders of "BORING" and "SURVEY".
    virtual bool isExceptSpecFolder(std::string name);
    virtual void clearSelectSpecList();
    virtual void addSelectSpec(std::string value);
    virtual std::list<std::string> getSelectSpecList();
    virtual void clearSpecDispList();
    virtual void addSpecDisp(std::string value);
    virtual std::list<std::string> getSpecDispList();
    virtual void clearSpecFolderList();
    virtual void addSpecFolder(std::string value);
    virtual std::list<std::string> getSpecFolderList();

    unsigned int m_nPageMode = 0;

protected:
    SubjectFilter* createFilter() override;

private:
    std::list<std::string> m_lstSelectSpec;
    std::list<std::string> m_lstSpecDisp;
    std::list<std::string> m_lstSpecFolder;
    std::unique_ptr<LentList> m_lentSelected;
    std::unique_ptr<LentList> m_lentOffered;
};

class MediaSelectSpecPageSubjectFilter : public MediaReadPageBaseSubjectFilter {
public:
    explicit MediaSelectSpecPageSubjectFilter(Subject* subject);
    ~MediaSelectSpecPageSubjectFilter() override;

    bool get(CommandParameter* parameter) override;
    bool onNext(CommandParameter* parameter) override;
    bool onSetActive(CommandParameter* parameter) override;
    // The folders offered for the active guideline; false without a readable load map. An empty
    // offer is no failure: reading then takes every folder.
    virtual bool createSpecList();
};
