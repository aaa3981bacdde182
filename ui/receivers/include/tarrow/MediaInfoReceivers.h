// The commands on the records of the medium-information register: Command::MediaInfoDelete
// removes a record (never the open medium's), Command::MediaInfoOpen makes a record the open
// medium and restores its work area, tree and results ("前回読込んだ情報を復元できません。再度媒体
// 読込を行ってください。" when it cannot), Command::MediaInfoSave saves the open medium. The record
// is "GeneralUint"; 0 names none.
#pragma once

#include <fennix/Reciver.h>
#include <garnox/WorkAreaManager.h>

#include <vector>

class MediaInfoDeleteReceiver : public Reciver {
public:
    MediaInfoDeleteReceiver(MacroMement* mement, CommandParameter* parameter);
    ~MediaInfoDeleteReceiver() override;
    // False for no record, the open medium's record or a record the register cannot remove.
    bool action() override;
};

class MediaInfoOpenReceiver : public Reciver {
public:
    MediaInfoOpenReceiver(MacroMement* mement, CommandParameter* parameter);
    ~MediaInfoOpenReceiver() override;
    // False when the record cannot be made the open medium or its work area does not come back;
    // a medium read without the data check gets the thumbnails it lacks queued. Another medium
    // that is open is saved and closed first; the one asked for, when open, is shown as it is.
    bool action() override;
    // Command::MediaReadComplete with the work area's properties, then Command::MediaInfoOpened.
    virtual void publishOpened();
    // The open medium closed (MenuCommand::FileClose).
    virtual void closeOnFailure();
    // The record's work area says DataCheck "0".
    virtual bool isReadWithoutCheck(unsigned int id);

protected:
    void queueMissingThumbnails();
    // The work area's entries of real files that have no thumbnail yet, in list order.
    std::vector<WorkAreaManager::WorkAreaObject*> missingThumbnails();
};

class MediaInfoSaveReceiver : public Reciver {
public:
    MediaInfoSaveReceiver(MacroMement* mement, CommandParameter* parameter);
    ~MediaInfoSaveReceiver() override;
    // False while the work area is not complete.
    bool action() override;
};
