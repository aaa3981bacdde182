// The management-item settings dialog's filter: carries out the dialog's changes
// (Command::SchemaCategorySelected to Command::SchemaCellCleared) on the subject's in-memory
// schema masters and writes them on Apply. Nothing is written before Apply. The master state
// ("マスタの状態") and the dialog's size ("幅", "高さ") are the common master's records of the
// dialog's caption "管理項目設定".
#pragma once

#include <tarrow/MasterSettingsSubjectFilter.h>

#include <string>

class SchemaMstSubject;

class SchemaMstSubjectFilter : public MasterSettingsSubjectFilter {
public:
    explicit SchemaMstSubjectFilter(Subject* subject);
    ~SchemaMstSubjectFilter() override;

    // The answer of the change's operation (true for the two tree selections); false for a null
    // bag and other codes.
    bool get(CommandParameter* parameter) override;
    virtual bool isSchemaMstSubject(CommandParameter* parameter);
    // The shown master copied back from the shipped one and loaded again; its pending edits go.
    virtual bool onRestoreDefault(CommandParameter* parameter);
    virtual bool onValueChanged(CommandParameter* parameter);
    virtual bool onValueCleared(CommandParameter* parameter);

    static const char* caption();

protected:
    // The schema master of the version shown.
    IMaster* shownMaster() override;

private:
    SchemaMstSubject* subject();
};
