// The filter every wizard page's filter derives from: the page pattern. Every page sees every
// page command; each operation first decides whether the command is meant for its own page
// (Next: the record's page; Back, Cancel: "GeneralUint" is the page's sheet index; activation:
// the record's next page is the page, by the model's page number where it has one, else by the
// page's place in the sheet) and only then answers true, so only that page's observers react;
// another page's command is answered false. Cancel asks its question; the reading request
// collects the page's settings.
#pragma once

#include <fennix/SubjectFilter.h>

#include <string>

class CMediaReadSheet;
class CPropertyPage;
class CWnd;

class MediaReadPageBaseSubjectFilter : public SubjectFilter {
public:
    explicit MediaReadPageBaseSubjectFilter(Subject* subject);
    ~MediaReadPageBaseSubjectFilter() override;

    bool get(CommandParameter* parameter) override;
    bool isInclude(CommandParameter* parameter) override;

    // The sheet index in "GeneralUint" is an ordering-documents page (pages 10 to 16); never in
    // the client edition, which has no ordering-documents pages ("GeneralUint" still required).
    virtual bool IsDrawing(CommandParameter* parameter);
    virtual std::string getCancelMessage(CommandParameter* parameter);
    virtual bool onNext(CommandParameter* parameter);
    virtual bool onBack(CommandParameter* parameter);
    virtual bool onSetActive(CommandParameter* parameter);
    // Asks the cancel question; "Generalbool" true keeps the sheet open.
    virtual bool onCancel(CommandParameter* parameter);
    virtual bool getData(CommandParameter* parameter);
    virtual bool isMe(CommandParameter* parameter);
    virtual std::string getMasterPath(unsigned int kind);
    // A command of the page's own (any but Next, Back, Cancel and activation): false (not
    // handled) unless the page knows it.
    virtual bool onPageCommand(unsigned int commandID, CommandParameter* parameter);

protected:
    // The page commands every page answers: Command::WizardNext Next, Command::WizardBack Back, Command::WizardCancel Cancel, Command::CollectReadData the
    // reading request, Command::PageActivated activation, each to its operation; false for any other command.
    bool getPageCommand(CommandParameter* parameter);
    // Next, Back, Cancel and activation to their operations, `handled` set (also for a null
    // parameter: false); any other command is left to the caller (false, `handled` clear).
    bool wizardStep(CommandParameter* parameter, bool& handled);
    // The pages of the ordering documents: wizardStep, then onPageCommand for every other
    // command; false without a parameter.
    bool dispatch(CommandParameter* parameter);
    // The page window: the target of the subject's first observer (skipping null entries when
    // asked); null when there is none.
    CWnd* pageWindow(bool skipNull);
    // The page and its sheet when the page is a live page of the wizard sheet.
    bool pageInSheet(CWnd* window, CPropertyPage*& page, CMediaReadSheet*& sheet);

private:
    // onSetActive for the page's own activation; false for another page's.
    bool activation(CommandParameter* parameter);
};
