// The inspection-document dialog's model: the offered management files, the loaded sections'
// item lists, the chosen file, tab and grid row, the tabs shown, the element-master files
// changed and not yet written (marked only once the tab master is loaded), and the choice of a
// catalogue, which stays for the whole run of the program.
#pragma once

#include <tarrow/FileDataList.h>
#include <tarrow/IDList.h>
#include <tarrow/InspectItemDataListMap.h>

#include <fennix/Subject.h>

#include <list>
#include <map>
#include <memory>
#include <string>
#include <utility>

class CommonMasterOperator;
class IMaster;
class IRule;

class InspectionMakeSubject : public Subject {
public:
    typedef std::list<std::pair<int, unsigned int>> TAB_LIST;  // (tab index, section)

    explicit InspectionMakeSubject(unsigned int productID);
    ~InspectionMakeSubject() override;

    virtual void setSaveMokuroku(bool save);
    virtual void setRule(IRule* rule) { m_rule = rule; }
    virtual void setGridRow(int row) { m_gridRow = row; }
    virtual void setTabIndex(int index) { m_tabIndex = index; }
    virtual void setInitializing(bool on) { m_initializing = on; }
    // False without the tab master or without a rule owning the section.
    virtual bool setChanged(unsigned int section);
    virtual bool isSaveMokuroku();
    virtual IRule* getRule() { return m_rule; }
    virtual int getGridRow() { return m_gridRow; }
    virtual int getTabIndex() { return m_tabIndex; }
    virtual bool isInitializing() { return m_initializing; }
    virtual bool isChanged(unsigned int section);
    // The item lists of the current rule's element-master file: section numbers count within
    // their own management file, so each file has lists of its own (rules sharing a file share them).
    virtual InspectItemDataListMap& getItemDataListMap() { return getItemDataListMap(m_rule); }
    InspectItemDataListMap& getItemDataListMap(IRule* rule);
    virtual FileDataList& getFileDataList() { return m_files; }
    virtual IDList& getIDList() { return m_ids; }
    virtual TAB_LIST& getTabList() { return m_tabs; }
    // CONF/INSPECTMAKETABMOJI.XML of the product's master folder, loaded once; false when missing.
    virtual bool loadTabMaster();

    bool resetChanged(unsigned int section);
    void clearChanged() { m_changed.clear(); }
    bool hasChanges() const { return !m_changed.empty(); }
    CommonMasterOperator* getTabMaster() { return m_tabOperator.get(); }

    // The section of the current tab; false when no tab has the current index.
    bool currentSection(unsigned int& section);
    // The element-master path of the rule that owns the section (the current rule's when one of its
    // loaded sections has that number); empty without one.
    std::string sectionOwnerPath(unsigned int section);

protected:
    SubjectFilter* createFilter() override;

private:
    IRule* m_rule = nullptr;
    int m_gridRow = 0;
    int m_tabIndex = 0;
    bool m_initializing = false;
    FileDataList m_files;
    std::map<std::string, std::unique_ptr<InspectItemDataListMap>> m_lists;  // by upper-cased master path
    IDList m_ids;
    TAB_LIST m_tabs;
    std::list<std::string> m_changed;
    std::unique_ptr<IMaster> m_tabMaster;
    std::unique_ptr<CommonMasterOperator> m_tabOperator;
};
