// The observer every wizard page's observer derives from: Back returns to the page its page was
// entered from, and the project values of a delivery can be read from the first workbook of a
// folder through the outside helper Sorbek (beside the program), which writes them as an ini
// file; a missing helper, workbook or output leaves the caller's values as they were.
#pragma once

#include <fennix/Observer.h>
#include <tarrow/Command.h>

#include <mfc/cstring.h>

#include <string>
#include <vector>

class MediaReadPageBaseObserver : public Observer {
public:
    ~MediaReadPageBaseObserver() override;

    bool initUpdate() override;
    // The wizard's page commands: Next (Command::WizardNext) to getNextPageIndex, Back (Command::WizardBack) to onBack, the
    // page's activation (Command::PageActivated) to onInit and every other command to onPageCommand; false
    // without a parameter and for the activation of another page than the subject's (pageNumber).
    bool update(CommandParameter* parameter) override;
    virtual unsigned int getType();
    virtual bool getNextPageIndex(CommandParameter* parameter) = 0;

    // Always true; outputs not read keep their values.
    bool GetXlsData(std::string folder, int& industry, std::string& contractNumber, std::string& name,
                    std::string& startDate, std::string& endDate, std::string& orderYear, std::string& contractAmount,
                    std::string& address, std::string& west, std::string& east, std::string& north,
                    std::string& south, std::string& orderDepartment, std::string& contractor,
                    std::string& outline);
    // The first "*.xlsx", else the first "*.xls" of the folder; empty when there is none.
    std::string GetTargetXlsFile(std::string folder);
    // The folder's files (not folders) matching the patterns, pattern by pattern.
    bool GetAllFileFromFolder(std::vector<std::string>& out, CString folder, std::vector<std::string> patterns);

    // How long GetXlsData waits for the helper before it stops it (milliseconds; a minute unless
    // set), and the folder it looks for the helper in (empty: the running program's folder).
    static void setHelperWaitLimit(unsigned int milliseconds);
    static void setHelperFolder(const std::string& folder);

protected:
    MediaReadPageBaseObserver();
    // Activates the page the subject's page was entered from; false when the subject, the page
    // window or the wizard sheet is missing.
    virtual bool onBack(CommandParameter* parameter);
    virtual void destroyWindow();
    // The page shown: false (not handled) unless the page fills itself then.
    virtual bool onInit(CommandParameter* parameter);
    // A command of the page's own: false (not handled) unless the page knows it.
    virtual bool onPageCommand(unsigned int commandID, CommandParameter* parameter);

private:
    bool isOtherPagesActivation(CommandParameter* parameter);
};
