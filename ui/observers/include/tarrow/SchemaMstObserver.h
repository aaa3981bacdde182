// Keeps the management-item settings dialog in step with its model: the work classes (1001), the
// guidelines of the chosen class with their versions and check states (1005, from the
// item-check master on a class's first selection, then as the user left them), and the grid of
// the chosen version's schema-master items (1044) under a two-line caption (1007). After a
// reading the guideline tree lists the loaded rule packs, without check boxes, and nothing can
// be edited in the general edition. The client edition lists only the guidelines its indication
// master names for the product, and keeps the settings editable after a reading.
#pragma once

#include <tarrow/Edition.h>
#include <tarrow/MasterSettingsObserver.h>

#include <brume/MasterData.h>

#include <win32/treeview.h>

#include <memory>
#include <string>

class CSchemaMstDlg;
class CommonMasterOperator;
class IMaster;
class SchemaMstSubject;
class SpecOperator;

// The element of the grid's column 0 to 4; null for any other index.
const char* getSchemaColumnName(int index);

class SchemaMstObserver : public MasterSettingsObserver {
public:
    SchemaMstObserver();
    ~SchemaMstObserver() override;

    bool initUpdate() override;
    // The handler of the change (Command::SchemaCategorySelected to Command::SchemaCellCleared);
    // false for a null bag and other numbers.
    bool update(CommandParameter* parameter) override;

    virtual unsigned int getType() { return 0; }
    bool updateSpecTree() override;
    bool updateLoadedSpecTree() override;
    virtual bool onSpecSelect();
    virtual bool onReset();
    virtual bool onGridEdit();
    // FennixException without "SchemaROW" or "SchemaCOL".
    virtual bool onCellClear(CommandParameter* parameter);
    // Whether the shown master's file differs in time from its shipped copy.
    virtual bool isMasterChanged();

    bool isDisplayItem(MasterData record);
    // The client's indication master (601, conf/Vesk_INDICATIONSCHEMA.XML of the product's master
    // folder), read afresh: the pair read before goes first. False, with no pair kept and a
    // line in the log naming the path, when the file is missing or cannot be read. The general
    // edition has none to read: true.
    virtual bool loadIndicationMaster();
    // Whether the indication master names the guideline (letter case ignored) for the active
    // product; false without a loaded indication master. The general edition offers every
    // guideline: true.
    virtual bool isIndicatedSpec(const std::string& guideline);

protected:
    CTreeCtrl* classTree() override;
    // The class's guidelines and their versions, all ticked, as the class's check group.
    void classAdded(const std::string& classPath) override;

private:
    SchemaMstSubject* subject();
    CSchemaMstDlg* dialog();
    // Before the tree of the loaded class `key` fills; false ends the update with `answer`. The
    // client edition's unknown class says so (text 20006) and leaves the tree empty (true), and
    // an indication master that does not load leaves it empty (false); the general edition
    // always goes on.
    bool beforeLoadedSpecTree(SpecOperator& spec, CSchemaMstDlg& dialog, const std::string& key, bool& answer);
    // the client edition's indication master (none in the general edition); the operator goes
    // before its master
    std::unique_ptr<IMaster> m_indicationMaster;
    std::unique_ptr<CommonMasterOperator> m_indicationOperator;
};
