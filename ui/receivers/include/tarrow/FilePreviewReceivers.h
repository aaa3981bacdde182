// The preview window's commands. Command::FilePreview: an object's preview opened (its window reused, another
// object's preview closed), "WndType" and "WndKey" added, then offered to the windows. Command::FilePreviewLabelSave:
// the note text ("GeneralStr") as the label of every "RorozObjectID", then offered to the windows.
#pragma once

#include <fennix/Reciver.h>

class IRoroz;

class FilePreviewReceiver : public Reciver {
public:
    FilePreviewReceiver(MacroMement* mement, CommandParameter* parameter);
    ~FilePreviewReceiver() override;
    // A management file without its real file opens the XML preview (32), anything else the
    // preview (33). False for an unknown object (BrumeException without the managers).
    bool action() override;
    virtual bool showXmlPreview(IRoroz* object);
    virtual bool showFilePreview(IRoroz* object);

private:
    bool show(unsigned int type, IRoroz* object);
};

class FilePreviewLabelSaveReceiver : public Reciver {
public:
    FilePreviewLabelSaveReceiver(MacroMement* mement, CommandParameter* parameter);
    ~FilePreviewLabelSaveReceiver() override;
    // False at the first object that is unknown or has no inspection information (the labels
    // set before it stay), and for a missing key; the windows are then not told.
    bool action() override;
};
