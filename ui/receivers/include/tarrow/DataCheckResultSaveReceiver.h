// Command Command::DataCheckResultSave: the review mark ("済") of a check-result finding set or cleared. Every report
// of the check log whose check type and "NO" match the command's gets "済" anew as the decimal
// text of the command's value; the work area writes it with the check results when it is saved.
// No window is told (the page's check box already shows the mark).
#pragma once

#include <fennix/Reciver.h>

#include <string>

class DataCheckResultSaveReceiver : public Reciver {
public:
    DataCheckResultSaveReceiver(MacroMement* mement, CommandParameter* parameter);
    ~DataCheckResultSaveReceiver() override;
    // "CheckType" and "NO" (DWORD) and "済" (int). False without a check log; true otherwise, also
    // when no report matches, a key is missing or "NO" is 0 (nothing changes then). BrumeException without
    // a logging manager.
    bool action() override;

private:
    const std::string m_checkTypeKey;
    const std::string m_numberKey;
    const std::string m_markKey;
};
