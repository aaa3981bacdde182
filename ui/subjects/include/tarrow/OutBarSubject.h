// The folder bar's model: its folders in display order (caption, data, enabled flag, hosted
// window) and its items (folder, position, caption, image, command). The filter keeps the
// folders' enabled flags in step with the medium.
#pragma once

#include <fennix/Subject.h>
#include <fennix/SubjectFilter.h>
#include <win32/types.h>

#include <list>
#include <string>

class CWnd;

struct OutBarFolder {
    std::string name;
    DWORD extraData;
    bool enabled;
    CWnd* wnd;  // hosted instead of items; not owned
};

struct OutBarItem {
    int folder;
    int index;
    std::string text;
    int image;
    int command;
};

class OutBarSubject : public Subject {
public:
    typedef std::list<OutBarFolder> FOLDER_LIST;
    typedef std::list<OutBarItem> ITEM_LIST;

    explicit OutBarSubject(unsigned int productID);
    ~OutBarSubject() override;

    virtual bool appendFolder(const std::string& name, DWORD extraData, bool enabled, CWnd* wnd);
    // The folder goes before the one at `index`; an index past the end appends.
    virtual bool insertFolder(unsigned int index, const std::string& name, DWORD extraData, bool enabled, CWnd* wnd);
    virtual FOLDER_LIST& getFolderList();
    virtual bool appendItem(int folder, int index, const std::string& text, int image, int command);
    virtual ITEM_LIST& getItemList();
    virtual void clearAll();
    // False when there is no folder at that index.
    virtual bool setFolderEnable(int index, bool enabled);

protected:
    SubjectFilter* createFilter() override;

private:
    FOLDER_LIST m_folders;
    ITEM_LIST m_items;
};

class OutBarSubjectFilter : public SubjectFilter {
public:
    explicit OutBarSubjectFilter(OutBarSubject* subject);
    ~OutBarSubjectFilter() override;

    // MenuCommand::FileClose: every folder but the first disabled; MenuCommand::InspectionMake and Command::MediaReadComplete: all enabled; Command::InsertOutBarFolder: a
    // folder inserted; Command::OpenOutBarFolder: nothing to change. False for anything else.
    bool get(CommandParameter* parameter) override;
    bool isInclude(CommandParameter* parameter) override;
    // The start folders and items.
    bool initUpdate() override;
    // "Title", "ExtraData", "Enable", "CWnd" and "Index" of the bag; false (nothing inserted)
    // when one is missing or of another type.
    virtual bool insertFolder(CommandParameter* parameter);
    virtual bool appendFolder(const std::string& name, DWORD extraData, bool enabled, CWnd* wnd);
    virtual bool appendItem(int folder, int index, const std::string& text, int image, int command);
    virtual bool enableAllFolders();
    virtual bool disableFolders();

private:
    OutBarSubject* m_pOutBar;
};
