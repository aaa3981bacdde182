// What the two guideline pages of the ordering documents share (page 11: the guideline the design
// drawings were made under; page 12: the guideline of the documents to make): the lines of the
// check list, by position, each with its tick and its label "<ministry> <name> <date>", and the
// filter that builds them from the page's guidelines (an unnamed guideline is left out and
// takes no position), ticks the line of the page's shared index, and on Next with nothing ticked
// tells "基準を選択してください。" and still lets the observer decide.
#pragma once

#include <tarrow/MediaReadPageBaseSubject.h>
#include <tarrow/MediaReadPageBaseSubjectFilter.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

class DmGuidelineSubject : public MediaReadPageBaseSubject {
public:
    typedef std::pair<bool, std::string> ListItem;
    typedef std::map<int, ListItem> ListItems;

    explicit DmGuidelineSubject(unsigned int productID);
    ~DmGuidelineSubject() override;

    // Publishes nothing; true.
    bool getData(Properties* properties) override;

    void appendListItem(ListItem& item);
    // The tick of an existing line; another index changes nothing.
    void setListItem(int index, bool checked);
    ListItems& getListItems() { return m_items; }
    void removeAllItem() { m_items.clear(); }

    // The page's number in the sheet (pageNumber), its guidelines and the shared index of its
    // choice.
    unsigned int pageNumber() const override = 0;
    virtual std::vector<SPEC_INFO> guidelines() = 0;
    virtual int chosenIndex() const = 0;
    virtual void setChosenIndex(int index) = 0;

protected:
    SubjectFilter* createFilter() override;

private:
    ListItems m_items;
};

class DmGuidelineSubjectFilter : public MediaReadPageBaseSubjectFilter {
public:
    explicit DmGuidelineSubjectFilter(Subject* subject);
    ~DmGuidelineSubjectFilter() override;

    // Next, Back, Cancel, the page's own activation, reset (Command::DmPagesReset: the lines
    // emptied); false for any other command and without the page's subject.
    bool get(CommandParameter* parameter) override;
    bool isInclude(CommandParameter* parameter) override;
    bool initUpdate() override;
    bool onNext(CommandParameter* parameter) override;
    bool onSetActive(CommandParameter* parameter) override;
    bool onPageCommand(unsigned int commandID, CommandParameter* parameter) override;
    // The lines built from the page's guidelines; false without the page's subject.
    virtual bool initData();
    // The position of the (last) ticked line becomes the page's index; false when none is ticked.
    bool isSomethingChecked();

private:
    DmGuidelineSubject* guidelinePage();
};

class DmRSelectPageSubject : public DmGuidelineSubject {
public:
    explicit DmRSelectPageSubject(unsigned int productID);
    unsigned int pageNumber() const override;
    std::vector<SPEC_INFO> guidelines() override;
    int chosenIndex() const override { return m_nActiveSpecIndex; }
    void setChosenIndex(int index) override { m_nActiveSpecIndex = index; }
};

class DmYSelectPageSubject : public DmGuidelineSubject {
public:
    explicit DmYSelectPageSubject(unsigned int productID);
    unsigned int pageNumber() const override;
    std::vector<SPEC_INFO> guidelines() override;
    int chosenIndex() const override { return m_nCreateSpecIndex; }
    void setChosenIndex(int index) override { m_nCreateSpecIndex = index; }
};

typedef DmGuidelineSubjectFilter DmRSelectPageSubjectFilter;
typedef DmGuidelineSubjectFilter DmYSelectPageSubjectFilter;
