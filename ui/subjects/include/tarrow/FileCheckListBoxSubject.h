// The model of a folder check list: the object ids of the ticked entries (in the order ticked,
// no duplicates) and the entry that the last single change altered, for the observer to tick or
// clear. Changes: Command::CheckChange ("Generalbool", "GeneralDWORD" id, "GeneralInt" index)
// and Command::CheckAllItems (one "RorozObjectID" per entry).
#pragma once

#include <fennix/Subject.h>
#include <fennix/SubjectFilter.h>

#include <list>

class FileCheckListBoxSubject : public Subject {
public:
    typedef std::list<unsigned int> ID_LIST;

    explicit FileCheckListBoxSubject(unsigned int productID);
    ~FileCheckListBoxSubject() override;

    // True when the id was not there yet.
    bool appendCheck(unsigned int id);
    // True when the id was there.
    bool removeCheck(unsigned int id);
    void clearChecks();
    // The ticked ids in ascending order (the list itself is sorted so).
    ID_LIST getCheckList();

    int getChangedIndex() const { return m_changedIndex; }
    bool getChangedCheck() const { return m_changedCheck; }
    void setChanged(int index, bool check) {
        m_changedIndex = index;
        m_changedCheck = check;
    }

protected:
    SubjectFilter* createFilter() override;

private:
    ID_LIST m_checkList;
    int m_changedIndex = -1;
    bool m_changedCheck = false;
};

class FileCheckListBoxSubjectFilter : public SubjectFilter {
public:
    explicit FileCheckListBoxSubjectFilter(FileCheckListBoxSubject* subject);
    ~FileCheckListBoxSubjectFilter() override;

    // False without a bag; every other change is taken (true) after the two above are applied.
    bool get(CommandParameter* parameter) override;
    bool isInclude(CommandParameter* parameter) override;
    bool initUpdate() override;
    // False without "RorozObjectID"; the list becomes those ids in order.
    virtual bool checkAll(CommandParameter* parameter);
    // FennixException for a missing key.
    virtual bool changeCheck(CommandParameter* parameter);

private:
    FileCheckListBoxSubject* m_pList;
};
