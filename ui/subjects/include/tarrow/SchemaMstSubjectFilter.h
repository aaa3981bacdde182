// The management-item settings dialog's filter: carries out the dialog's changes
// (Command::SchemaCategorySelected to Command::SchemaCellCleared) on the subject's in-memory
// schema masters and writes them on Apply. Nothing is written before Apply. The master state
// ("マスタの状態") and the dialog's size ("幅", "高さ") are the common master's records of the
// dialog's caption "管理項目設定".
#pragma once

#include <fennix/SubjectFilter.h>

#include <string>

class SchemaMstSubject;

class SchemaMstSubjectFilter : public SubjectFilter {
public:
    explicit SchemaMstSubjectFilter(Subject* subject);
    ~SchemaMstSubjectFilter() override;

    // The answer of the change's operation (true for the two tree selections); false for a null
    // bag and other codes.
    bool get(CommandParameter* parameter) override;
    bool isInclude(CommandParameter* parameter) override;
    // False when the work definitions cannot be read.
    bool initUpdate() override;
    // Writes the changed masters and the master state; false, after one warning naming them,
    // when a master could not be written (it stays listed).
    virtual bool onApply(CommandParameter* parameter);
    virtual bool isSchemaMstSubject(CommandParameter* parameter);
    // The shown master copied back from the shipped one and loaded again; its pending edits go.
    virtual bool onRestoreDefault(CommandParameter* parameter);
    virtual bool onValueChanged(CommandParameter* parameter);
    virtual bool onValueCleared(CommandParameter* parameter);
    virtual bool loadDialogSize(int& width, int& height);
    virtual bool saveDialogSize();
    virtual bool loadMasterState();
    virtual bool saveMasterState();
    // The shown master's file overwritten by its shipped copy; false (with a message naming the
    // shipped file) when that fails or the file is not below the master folder.
    virtual bool restoreMasterFile(std::string& path);

    static const char* caption();

private:
    SchemaMstSubject* subject();
};
