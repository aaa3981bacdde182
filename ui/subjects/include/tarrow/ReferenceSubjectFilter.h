// Applies the file search dialog's changes to its subject and builds the catalogues. Changes of
// the search's own numbers (Command::Reference…, FolderChecksChanged) are taken; the attribute
// list's select all, clear all and check change and the red-pen choice share their numbers with
// the conversion's notifications and are taken only when addressed to window 54.
#pragma once

#include <fennix/SubjectFilter.h>

#include <string>

class MasterData;
class ReferenceSubject;

class ReferenceSubjectFilter : public SubjectFilter {
public:
    explicit ReferenceSubjectFilter(Subject* subject);
    ~ReferenceSubjectFilter() override;

    // False for no bag and for numbers that are not the dialog's; FennixException for a value
    // missing from a change that needs one.
    bool get(CommandParameter* parameter) override;
    bool isInclude(CommandParameter* parameter) override;
    // The defaults, the folder catalogue and the attribute catalogue of every folder; false when a
    // folder's object is gone or its schema master cannot be read. BrumeException without the
    // rules factory.
    bool initUpdate() override;

    virtual bool onStringSearch(CommandParameter* parameter);
    virtual bool onTargetFileName();
    virtual bool onTargetAttribute();
    virtual bool onTargetFileContents();
    virtual bool onTargetTagContents();
    virtual bool onSearchText(CommandParameter* parameter);
    virtual bool onInspectedTarget(CommandParameter* parameter);
    virtual bool onRedPenTarget(CommandParameter* parameter);
    virtual bool onTagTarget(CommandParameter* parameter);
    virtual bool onCheckAllItems(CommandParameter* parameter);
    virtual bool onUncheckAllItems(CommandParameter* parameter);
    virtual bool onAcceptChange(CommandParameter* parameter);
    // The attribute catalogue of the ticked folders only, from each one's first management file.
    virtual bool onFolderCheckChange();
    virtual bool onItemCheckChange();

    // Whether a schema record is an item the search can look in.
    static bool isSearchItem(const MasterData& record);
    // Whether a rule pack of that control name is offered as a folder.
    static bool isSearchFolder(unsigned int specID, const std::string& controlName, const std::string& mainControlName);
    // Whether a change of a shared number is the search dialog's own.
    static bool isAddressedToDialog(CommandParameter* parameter);

private:
    ReferenceSubject* subject() const;
};
