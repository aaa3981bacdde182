// The extension settings dialog's filter: carries out the dialog's changes (Command::ExtCategorySelected to
// Command::AppExtDelete) on the subject's in-memory masters and writes them on Apply. Nothing
// is written before Apply. The master state ("マスタの状態") and the dialog's size ("幅", "高さ")
// are the common master's records of the dialog's caption "拡張子設定".
#pragma once

#include <tarrow/MasterSettingsSubjectFilter.h>

#include <string>

class ExtSettingSubject;
class IMaster;

class ExtSettingSubjectFilter : public MasterSettingsSubjectFilter {
public:
    explicit ExtSettingSubjectFilter(Subject* subject);
    ~ExtSettingSubjectFilter() override;

    // The answer of the change's operation (true for the two tree selections); false for a null
    // bag and other codes.
    bool get(CommandParameter* parameter) override;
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
    virtual bool reloadFolderMaster(const std::string& path);
    virtual bool reloadSurveyMaster(const std::string& path);

    // The dialog's caption, the target of its common-master records.
    static const char* caption();

protected:
    // The extension master of an ordinary guideline, the survey class master of a survey one.
    IMaster* shownMaster() override;
    // Apply writes the application master too.
    void afterMastersSaved() override;

private:
    ExtSettingSubject* subject();
    // Whether the extension is registered already; tells the user when it is.
    bool refusedAsRegistered(const std::string& ext);
};
