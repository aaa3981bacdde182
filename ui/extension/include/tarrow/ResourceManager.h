// Manager 106: the registry through which extension libraries contribute menus, tool bars and
// string resources to the shell's frame. Menu templates are combined by id into the menu bar's
// entries and into context menus; tool bars are made on request through the contributing
// library's "createToolBar" export. Menu building throws FennixException
// "リソースの生成に失敗しました。" when an item cannot be inserted. It also keeps the image lists
// made from the libraries' bitmaps. User-interface thread only.
#pragma once

#include <brume/RorozManager.h>
#include <win32/menu.h>
#include <win32/module.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

class CImageList;
class IconImageList;
class CMenu;
class CReBar;
class CWnd;
class Subject;

class ResourceManager : public RorozManager {
public:
    // One registered menu template (id, menu resource) or tool bar (type, kind).
    struct ResourceItem {
        unsigned int id;
        uint16_t resourceID;
        HMODULE module;
    };

    explicit ResourceManager(MANAGER_TYPE type);
    ~ResourceManager() override;

    // Adds the template after earlier ones of the id; the module becomes a resource module.
    virtual bool setMenu(unsigned int id, uint16_t resourceID, HMODULE module);
    // Removes every matching template; false when none matched.
    virtual bool eraseMenu(unsigned int id, uint16_t resourceID, HMODULE module);
    // The first loadable template of the id with the first popups of the later ones appended to
    // its popup; the caller owns it. Null when nothing of the id loads.
    virtual HMENU getMenu(unsigned int id);
    // Every template of the id's domain, in id order, into the menu (popups of one resource
    // number merged); null when the domain has none.
    virtual HMENU getDomainMenu(unsigned int id, CMenu* menu);
    virtual HMENU getDomainMenu(unsigned int id);
    // The templates of exactly this id as popups of the menu; a later template of a resource
    // number already inserted merges its items into that popup (sorted by command number when
    // asked). Null for id 0.
    virtual HMENU getSubDomainMenu(unsigned int id, HMENU menu, bool sorted);
    virtual HMENU getSubDomainMenu(unsigned int id, CMenu* menu, bool sorted);
    virtual HMENU getSubDomainMenu(unsigned int id, bool sorted);

    // Empties the rebar, then puts every tool bar registered under the type into it as a band;
    // true when all of them were made.
    virtual bool getToolBar(unsigned int type, CWnd* parent, CReBar* rebar, Subject* subject, bool newRow);
    // A later registration of the same type and kind replaces the earlier one.
    virtual bool setToolBar(unsigned int type, uint16_t kind, HMODULE module);
    // Makes the type's tool bars under the main window and hands each to the shell (WM_USER, 1);
    // true when at least one was made.
    virtual bool createMainToolBar(unsigned int type);

    // The list under the id; null when there is none.
    virtual CImageList* getImageList(unsigned int id);
    // The shared icon list of delivery objects and file types (empty until first asked).
    IconImageList& getIconImageList() { return *m_iconImageList; }

    // The popup item last inserted from the menu resource; 0 when none.
    virtual unsigned int getMenuItemID(uint16_t resourceID);
    // The first resource module that has the string; null when none.
    virtual HMODULE getHandleByResourceID(unsigned int stringID);
    // Empty when no resource module has the string.
    virtual std::string getStringResource(unsigned int stringID);
    // False when the module is listed already.
    virtual bool setResourceModule(HMODULE module);
    // The main frame's accelerators become the module's table of that number.
    virtual bool changeAccelerator(HMODULE module, uint16_t acceleratorID);

    ResourceManager(const ResourceManager&) = delete;
    ResourceManager& operator=(const ResourceManager&) = delete;

protected:
    virtual HMENU getDomainMenu(unsigned int id, HMENU menu);
    virtual bool includeDomain(unsigned int id1, unsigned int id2);
    virtual HMENU getAppendTargetMenu(HMENU menu, unsigned int itemID);
    // Null when the module lacks the export or the export throws.
    virtual CWnd* createToolBarByLibrary(const ResourceItem& item, CWnd* parent, Subject* subject);

public:
    // An image list of images `width` wide cut from the bitmap of the current resource module,
    // with the mask colour RGB(0, 128, 128), kept under the id (in place of an earlier one);
    // false when the bitmap gives none.
    virtual bool setImageList(unsigned int bitmapID, unsigned int listID, int width);

private:
    typedef std::multimap<unsigned int, ResourceItem> ITEM_MAP;

    // Moves one top-level item of a loaded menu into the target: as a popup of its own, or its
    // popup's items into the popup inserted earlier from the same resource.
    void insertLoaded(const ResourceItem& item, HMENU loaded, HMENU target, bool sorted);

    std::map<unsigned int, CImageList*> m_imageLists;
    std::unique_ptr<IconImageList> m_iconImageList;
    ITEM_MAP m_menus;
    ITEM_MAP m_toolBars;
    std::map<uint16_t, unsigned int> m_insertedPopups;
    std::vector<HMODULE> m_resourceModules;
};
