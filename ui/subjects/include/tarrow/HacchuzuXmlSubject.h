// The model of the order-drawing register: the drawing records (RorozID 2003 with XML data) of
// the ordering-documents tree in the order the register shows them, the register file object
// (the first management file above 1999) and the sort direction. Its filter builds the list,
// numbers the records that have no drawing number, follows file moves, registrations and
// removals of drawings and sorts by a column (Command::DmSort).
#pragma once

#include <fennix/Subject.h>
#include <fennix/SubjectFilter.h>

#include <string>
#include <vector>

class CommandParameter;
class IRoroz;

class HacchuzuXmlSubject : public Subject {
public:
    explicit HacchuzuXmlSubject(unsigned int productID);
    ~HacchuzuXmlSubject() override;

    std::vector<unsigned int>& getList() { return m_ids; }
    IRoroz* getRegisterObject() const { return m_register; }
    void setRegisterObject(IRoroz* object) { m_register = object; }
    // 0 tree order, 1 ascending, 2 descending.
    int getSortDirection() const { return m_sortDirection; }
    void setSortDirection(int direction) { m_sortDirection = direction; }

protected:
    SubjectFilter* createFilter() override;

private:
    std::vector<unsigned int> m_ids;
    IRoroz* m_register = nullptr;
    int m_sortDirection = 0;
};

class HacchuzuXmlSubjectFilter : public SubjectFilter {
public:
    explicit HacchuzuXmlSubjectFilter(Subject* subject);
    ~HacchuzuXmlSubjectFilter() override;

    // The reset, the XML writes and the scroll pass; moves, registrations and removals of a
    // drawing rebuild the list first; a sort sorts. False for any other command or no bag.
    bool get(CommandParameter* parameter) override;
    bool isInclude(CommandParameter* parameter) override;
    // The preview switch, the register file object, the list (a save list of every record on a
    // first opening), the drawing numbers and names the records lack. False without a completed
    // reading, a subject or a register file object.
    bool initUpdate() override;
    // The drawing records in tree order; with `setSave` (and not read from an intermediate work
    // file) they all become the save list.
    virtual bool rebuildList(bool setSave);
    // The "RorozObjectID" of the bag at the end of the list.
    virtual bool appendObject(CommandParameter* parameter);
    virtual bool reserved();
    // By "ElementName" in the subject's direction; direction 0 is tree order again.
    virtual bool sortList(CommandParameter* parameter);
    virtual bool IsRegister(CommandParameter* parameter);
    virtual bool IsRemover(CommandParameter* parameter);
    virtual bool IsMove(CommandParameter* parameter);

    // Whether the element is numeric (data type 2) in the first record's schema; false on any
    // failure or an empty list.
    bool isNumberElement(const std::string& name);

private:
    HacchuzuXmlSubject* subject();
    bool registerSaveTarget(CommandParameter* parameter);
    // The preview switch from the reading's "NoConvert"; false when it cannot be read.
    bool updateConvertFlag();
};
