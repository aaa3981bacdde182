// The catalogue dialog's filter: its start lists the management files of the loaded rule packs
// (a pack whose spec class cannot be chosen is left out); change Command::CatalogueFileSave stores the file-save
// choice, which stays for every later catalogue dialog while the library is loaded.
#pragma once

#include <fennix/SubjectFilter.h>
#include <tarrow/Command.h>

class TableOutputSubject;

class TableOutputSubjectFilter : public SubjectFilter {
public:
    explicit TableOutputSubjectFilter(TableOutputSubject* subject);
    ~TableOutputSubjectFilter() override;

    // Command::CatalogueFileSave: onFileSave; anything else, a null bag included: false.
    bool get(CommandParameter* parameter) override;
    bool isInclude(CommandParameter* parameter) override;
    // Fills the subject's list; BrumeException without a rules factory.
    bool initUpdate() override;
    // Stores "Generalbool"; true.
    virtual bool onFileSave(CommandParameter* parameter);

    static bool getFileSaveFlag();

    // Whether a pack of that control name is offered, given its guideline's id and main
    // control name: never a pack named "default".
    static bool isOffered(unsigned int specID, const std::string& controlName, const std::string& mainControlName);

private:
    TableOutputSubject* m_pTableSubject;
};
