// Opens the reading wizard (command 0x6001): makes sure the medium information has a writable
// storage root of at most 60 characters, hands the sheet its start file ("GeneralStr", else the
// index file found on an optical root when the common master's "詳細設定"/"1" asks for it) and
// first page ("GeneralInt"), runs it modally with the main window off the screen and then sends
// the follow-up commands by the application type: 0x60CA (inspection output), 0x6067 (check
// result), 0x61B1 (storage registration), 0x6003 (end of the application).
#pragma once

#include <fennix/Reciver.h>

#include <string>

class MediaReadReceiver : public Reciver {
public:
    MediaReadReceiver(MacroMement* mement, CommandParameter* parameter);
    ~MediaReadReceiver() override;

    // True once the wizard was shown; false when no storage root was accepted or the window of
    // type 20 is not the wizard sheet.
    bool action() override;
    // True when a usable storage root is set; false (and a warning in the log) when the user
    // leaves the storage-location dialog unanswered.
    virtual bool selectStorageLocation();
    // The first index management file on an optical root, also put into "GeneralStr"; empty when
    // none is found or the search is off.
    virtual std::string getMediumIndexFile();
};

namespace tarrow {

// Whether a file can be made in the folder (a probe of our own, removed at once).
bool isFolderWritable(const std::string& folder);

}  // namespace tarrow
