// The model of a related-files list (the file-list window's right pane, the preview's related
// thumbnails): the ids of the objects that the followed object relates, in the relation's order.
// Its filter follows the window's selection notice (Command::SelectedObjectChanged) and tells whether a label, red-pen or
// inspected notice (Command::FilePreviewLabelSave, Command::RedInfoUpdate, Command::CheckItem) names a listed object.
#pragma once

#include <tarrow/FileListSubject.h>

#include <fennix/SubjectFilter.h>

class RelateListCtrlSubject : public FileListSubject {
public:
    explicit RelateListCtrlSubject(unsigned int productID);
    ~RelateListCtrlSubject() override;

    virtual unsigned int getRorozObjectID() { return m_objectID; }
    virtual void setRorozObjectID(unsigned int id) { m_objectID = id; }
    virtual void setRelateListState(bool open) { m_relateListState = open; }
    virtual bool getRelateListState() { return m_relateListState; }

protected:
    SubjectFilter* createFilter() override;

private:
    unsigned int m_objectID = 0;
    bool m_relateListState = true;
};

class RelateListCtrlSubjectFilter : public SubjectFilter {
public:
    explicit RelateListCtrlSubjectFilter(RelateListCtrlSubject* subject);
    ~RelateListCtrlSubjectFilter() override;

    bool get(CommandParameter* parameter) override;
    // True for MenuCommand::AllUpdate, Command::SelectedObjectChanged, Command::FilePreviewLabelSave, Command::SearchView, Command::RedInfoUpdate and 0xA106.
    bool isInclude(CommandParameter* parameter) override;

    // The list of the notice's object: its related objects, folders left out unless they are
    // XML records. Id 0 only empties the list. False on any failure.
    virtual bool setRelateObject(CommandParameter* parameter);
    virtual bool toggleRelateListState();
    virtual bool resetRelateListState(CommandParameter* parameter);
    // Whether any "RorozObjectID" of the notice is listed.
    virtual bool containsObject(CommandParameter* parameter);

private:
    RelateListCtrlSubject* m_pRelateList;
};
