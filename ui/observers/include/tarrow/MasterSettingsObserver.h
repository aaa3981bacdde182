// What the observers of both guideline-master settings dialogs (extensions, management items)
// share: the dialog deleted at the end; after a reading the class tree of the loaded rule packs,
// their guidelines with the version read, and Apply as "閉じる" beside no other button; and whether
// a shown master differs from its shipped copy.
#pragma once

#include <fennix/Observer.h>

#include <mfc/treectrl.h>
#include <win32/treeview.h>

#include <functional>
#include <string>

class AbstractIRule;
class COutlineTree;
class IMaster;
class MasterSettingsSubject;
class SpecOperator;

class MasterSettingsObserver : public Observer {
public:
    MasterSettingsObserver();
    ~MasterSettingsObserver() override;

    virtual void destroyWindow();
    // The guideline tree filled for the class chosen: from the guideline settings, or after a
    // reading from the loaded rule packs.
    virtual bool onClassSelect();
    virtual bool updateSpecTree() = 0;
    virtual bool updateLoadedSpecTree() = 0;
    // The work classes below `path` under `parent`, each at any depth, each told to classAdded.
    bool createClassTree(std::string path, HTREEITEM parent);
    // After a reading: the loaded rule packs' class path.
    bool createFixedClassTree();

protected:
    // The dialog's class tree (1001); null without a dialog.
    virtual CTreeCtrl* classTree() = 0;
    // A class put into the class tree ("/" and the names down to it).
    virtual void classAdded(const std::string& classPath) {}
    // The loaded rule packs' class path, one item a level from the root; false without a
    // loaded rule pack.
    bool fillLoadedClassTree(CTreeCtrl& tree);
    // The guideline tree emptied; for the class path, each loaded rule pack that `keep` admits:
    // its guideline with the version it read under it, the version's item data what `keep`
    // set; the tree opened and its first item chosen. A class the guideline settings do not
    // know is said in `info` instead.
    void fillLoadedSpecTree(
        COutlineTree& tree, CWnd& info, SpecOperator& spec, const std::string& classPath,
        const std::function<bool(AbstractIRule& rule, const std::string& guideline, DWORD_PTR& data)>& keep);
    // The version chosen in the guideline tree (under its guideline) with the guideline's name,
    // and the model's current key set to it; false, `info` telling so, when nothing the
    // guideline settings know is chosen.
    bool chosenVersion(COutlineTree& tree, CWnd& info, std::string& guideline, std::string& version, std::string& name);
    // The master of the kind the version names, loaded into `master`; false without one.
    bool loadVersionMaster(IMaster& master, const std::string& guideline, const std::string& version,
                           unsigned int kind);
    // After a reading: "初期設定に戻す", OK and Cancel hidden, Apply named "閉じる".
    static void showCloseOnly(CWnd& dialog, CWnd& apply);
    // Whether the master's file differs in time from its shipped copy; false without a master or
    // for a file outside the master folder.
    static bool differsFromShipped(unsigned int productID, IMaster* master);

private:
    MasterSettingsSubject* settings();
};
