// The extension settings dialog's filter: carries out the dialog's changes (Command::ExtCategorySelected to
// Command::AppExtDelete) on the subject's in-memory masters and writes them on Apply. Nothing
// is written before Apply. The master state ("マスタの状態") and the dialog's size ("幅", "高さ")
// are the common master's records of the dialog's caption "拡張子設定".
#pragma once

#include <fennix/SubjectFilter.h>

#include <string>

class ExtSettingSubject;
class IMaster;

class ExtSettingSubjectFilter : public SubjectFilter {
public:
    explicit ExtSettingSubjectFilter(Subject* subject);
    ~ExtSettingSubjectFilter() override;

    // The answer of the change's operation (true for the two tree selections); false for a null
    // bag and other codes.
    bool get(CommandParameter* parameter) override;
    bool isInclude(CommandParameter* parameter) override;
    // False when the work definitions cannot be read.
    bool initUpdate() override;
    // Writes the changed masters, the application master and the master state; false, after one
    // warning naming them, when a master could not be written (it stays listed).
    virtual bool onApply(CommandParameter* parameter);
    virtual bool isExtSettingSubject(CommandParameter* parameter);
    // The shown guideline's master copied back from the shipped one and loaded again.
    virtual bool onRestoreDefault(CommandParameter* parameter);
    virtual bool onListSelected(CommandParameter* parameter);
    virtual bool onAppExtAdd(CommandParameter* parameter);
    virtual bool onAppExtChange(CommandParameter* parameter);
    virtual bool onAppExtDelete(CommandParameter* parameter);
    virtual bool onNoteChanged(CommandParameter* parameter);
    virtual bool onExtAdd(CommandParameter* parameter);
    virtual bool onExtRemove(CommandParameter* parameter);
    // The "幅" and "高さ" records; false when the common master cannot be read (or, saving,
    // has no such records or cannot be written).
    virtual bool loadDialogSize(int& width, int& height);
    virtual bool saveDialogSize();
    virtual bool loadMasterState();
    virtual bool saveMasterState();
    // The shown master copied from the shipped one over its file; false (with a message naming
    // the shipped file) when that fails or the file is not below the master folder.
    virtual bool restoreMasterFile(std::string& path);
    virtual bool reloadFolderMaster(const std::string& path);
    virtual bool reloadSurveyMaster(const std::string& path);

    // The dialog's caption, the target of its common-master records.
    static const char* caption();

private:
    ExtSettingSubject* subject();
    // Whether the extension is registered already; tells the user when it is.
    bool refusedAsRegistered(const std::string& ext);
};
