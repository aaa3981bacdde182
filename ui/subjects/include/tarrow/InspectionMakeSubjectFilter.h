// The inspection-document dialog's filter: its start lists the management files; the dialog's
// changes (Command::InspectionSelectFile to Command::InspectionSave, Command::InspectionTab) choose a file, tab or row, show, move and select items,
// set the sort choice, write the changed element masters, or put a master back as shipped.
// Message: "マスタファイルのロードに失敗しました。" with the shipped file's path.
#pragma once

#include <fennix/SubjectFilter.h>
#include <tarrow/Command.h>

#include <string>

class InspectionMakeSubject;

class InspectionMakeSubjectFilter : public SubjectFilter {
public:
    explicit InspectionMakeSubjectFilter(InspectionMakeSubject* subject);
    ~InspectionMakeSubjectFilter() override;

    // The dispatch on the change code; false for a null bag and an unknown code.
    bool get(CommandParameter* parameter) override;
    bool isInclude(CommandParameter* parameter) override;
    bool initUpdate() override;
    virtual bool setSaveMokuroku(CommandParameter* parameter);
    virtual bool setSort(CommandParameter* parameter);
    virtual bool moveUp(CommandParameter* parameter);
    virtual bool moveDown(CommandParameter* parameter);
    virtual bool selectAll(CommandParameter* parameter);
    // False when a master cannot be put back.
    virtual bool setDefault(CommandParameter* parameter);
    virtual bool saveMaster(CommandParameter* parameter);
    // False when the file is the current one already.
    virtual bool selectFile(CommandParameter* parameter);
    virtual bool setGridRow(CommandParameter* parameter);
    virtual bool setShow(CommandParameter* parameter);
    virtual bool setTab(CommandParameter* parameter);
    virtual bool save(CommandParameter* parameter);

    // The shipped copy over the per-user file; false when the path lies outside the product's
    // master folder (logged) or the copy fails.
    bool restoreDefaultFile(const std::string& path);
    // The shipped copy's path of a per-user master file; empty outside the master folder.
    std::string getShippedPath(const std::string& path);

private:
    InspectionMakeSubject* m_pMakeSubject;
};
