// Opens the reading wizard (MenuCommand::MediaRead): makes sure the medium information has a writable
// storage root of at most 60 characters, hands the sheet its start file ("GeneralStr", else the
// index file found on an optical root when the common master's "詳細設定"/"1" asks for it) and
// first page ("GeneralInt"), runs it modally with the main window off the screen and then sends
// the follow-up commands by the application type: MenuCommand::InspectionOutput (inspection output), MenuCommand::DataCheckResult (check
// result), MenuCommand::Hokantouroku (storage registration), MenuCommand::AppExit (end of the application).
// The client edition keeps a stored root marked "!" (the marks removed) and asks only when none
// is stored, until a writable root of at most 60 characters is chosen; after the wizard it
// opens only the check result (MenuCommand::DataCheckResult), when the reading ran the data check.
#pragma once

#include <tarrow/Edition.h>

#include <fennix/Reciver.h>

#include <win32/window.h>

#include <functional>
#include <memory>
#include <string>

class CMediaReadSheet;
class MediaReadSheetSubject;
class Properties;
class WorkAreaManager;

class MediaReadReceiver : public Reciver {
public:
    MediaReadReceiver(MacroMement* mement, CommandParameter* parameter);
    ~MediaReadReceiver() override;

    // True once the wizard was shown; false when no storage root was accepted or the window of
    // type 20 is not the wizard sheet.
    bool action() override;
    // True once a root is set. The client edition keeps a stored root (one marked "!" is used
    // without its marks and read again) and, with none stored, asks until a writable root of at
    // most 60 characters is chosen; without a display a cancelled dialog ends the command: false
    // and a line in the log. The general edition asks only while none or a marked one is stored;
    // false (and a warning in the log) when the user leaves the storage-location dialog unanswered.
    virtual bool selectMediaInfoRoot();
    // The first index management file on an optical root, also put into "GeneralStr"; empty when
    // none is found or the search is off.
    virtual std::string findMediaIndexFile();
};

namespace tarrow {

// The first index management file on an optical root, when the common master's "詳細設定"/"1"
// asks for the search; also put into the parameter's "GeneralStr". Empty otherwise.
std::string findIndexFileOnOpticalRoots(CommandParameter* parameter);

// Every manager the reading wizard needs, asked for before anything is shown (one missing throws).
void requireReadingManagers();
// The reading wizard's sheet shown with its start properties: the wizard's earlier choices reset,
// "ImagePath" the file the parameter's "GeneralStr" names, else what `found` gives (left out when
// empty). Null when the window of type 20 is not the wizard sheet; `start` and `sheetSubject` stay
// set for the caller to release after the sheet ran.
CMediaReadSheet* openReadingSheet(CommandParameter* parameter, const std::function<std::string()>& found,
                                  std::unique_ptr<Properties>& start, MediaReadSheetSubject*& sheetSubject);
// The storage-location dialog from `proposal` until a writable root of at most 60 characters is
// chosen, which becomes the medium information's root (read again). A cancel ends it with false
// and a line in the log, unless `askAgainOnCancel` and a person is there to ask.
bool askMediaInfoRoot(std::string proposal, bool askAgainOnCancel);
// The user's application-data folder, the first proposal for a root (a Linux root has no drive).
std::string firstRootProposal();
// The application's main window, null when it has none.
HWND mainWindowHandle();

// Whether a file can be made in the folder (a probe of our own, removed at once).
bool isFolderWritable(const std::string& folder);
// The work area's bool property `key`; false when it has no properties or not that one.
bool workAreaFlag(WorkAreaManager& workArea, const char* key);
// While the wizard runs the main window stays shown but off the screen (a maximised one is
// restored first); its placement comes back after, maximised again when it was.
void moveMainWindowAside(HWND main, WINDOWPLACEMENT& placement, bool& maximised);
void restoreMainWindow(HWND main, WINDOWPLACEMENT placement, bool maximised);

}  // namespace tarrow
