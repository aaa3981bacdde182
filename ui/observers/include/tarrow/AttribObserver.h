// Keeps the preview window's attribute pane (Attrib) in step with its subject: the list of the
// selected object's attributes (its section's schema rows, then the real file's path, size and
// update time), the inspected check box and the note.
#pragma once

#include <fennix/Observer.h>

#include <string>

class Attrib;
class FileAttribSubject;
class MasterData;

class AttribObserver : public Observer {
public:
    AttribObserver();
    ~AttribObserver() override;

    // The check box and the note from the subject; false without pane or subject.
    bool initUpdate() override;
    // Command::FilePreview, Command::PreviousFile, Command::NextFile rebuild the list; Command::CheckItem sets the check box; Command::XmlAttributeView nothing (true).
    bool update(CommandParameter* parameter) override;

    virtual Attrib* getAttrib();
    // The list, the note and the check box; false when something failed on the way.
    virtual bool refresh(bool rebuild);
    virtual bool showAttributes();
    // "データ型" 0 hides a row, then "属性" 1; "基準項目" 1 shows it; else hidden on "入力方式" 2.
    virtual bool isShownItem(const MasterData& record);
    virtual bool updateLabel();
    virtual bool updateInspectedCheck();
    virtual bool onCheckItem();
    virtual FileAttribSubject* getFileAttribSubject();

    void appendRow(const std::string& name, const std::string& value);
};
