// The file-list window's commands. Command::ShowFileList: the list of a view node shown (an open one brought
// forward, else made, keyed by the node; "NoConvert" false switches a new one to thumbnails).
// Command::FileCopy: files copied into a chosen folder, each drawing with its raster. Command::FileAppOpen: a file opened
// in the registered CAD program or through the desktop. MenuCommand::FileClose: the read delivery closed.
// 0x7000, 0x7005: the file and conversion context menus.
#pragma once

#include <fennix/Reciver.h>
#include <win32/menu.h>

#include <string>
#include <vector>

class IRoroz;

class FileListShowReceiver : public Reciver {
public:
    FileListShowReceiver(MacroMement* mement, CommandParameter* parameter);
    ~FileListShowReceiver() override;
    bool action() override;
    // "ViewNodeID"; FennixException without it.
    virtual unsigned int createKey();
};

class FileCopyReceiver : public Reciver {
public:
    FileCopyReceiver(MacroMement* mement, CommandParameter* parameter);
    ~FileCopyReceiver() override;
    // Copies every object's file into "GeneralStr"; skipped files are listed in one message and
    // answer false; Cancel at a disc prompt ends with true and nothing opened.
    bool action() override;
    virtual void copyRasterFile(IRoroz* object);

    // A name that may become a file of the destination: a plain file name (rz::isPlainFileName)
    // without a control character or a colon.
    static bool isPlainName(const std::string& name);

protected:
    enum Found { FOUND, MISSING, CANCELLED };
    // Up to three looks for the source, the medium's disc asked for between them.
    Found findSource(IRoroz* object, const std::string& source);
    // Copies over the target (a link there is not followed) and makes it writable by its owner.
    bool copyOver(const std::string& source, const std::string& target);

private:
    std::string m_destination;
    std::vector<std::string> m_skipped;
    bool m_cancelled = false;
};

class FileAppOpenReceiver : public Reciver {
public:
    FileAppOpenReceiver(MacroMement* mement, CommandParameter* parameter);
    ~FileAppOpenReceiver() override;
    bool action() override;
    // "P21", "SFC", "P2Z", "SFZ" or "BFO", any case; the client edition's drawings are "P21",
    // "SFC" and "BFO" alone (its zipped forms open through the desktop).
    virtual bool isDrawingFile(const std::string& path);
    // The CAD program named by the machine's registry, started with [program, path] in the
    // file's folder; false (silently) when there is none or it does not start.
    virtual bool openWithCadProgram(const std::string& path);
    virtual bool openWithAssociation(const std::string& path);
    virtual bool shellOpen(const std::string& file, const std::string& parameters, const std::string& folder,
                           bool showErrors);
    // The CAD program's path from the registry; empty when it is not registered.
    static std::string cadProgramPath();
};

class FileCloseReceiver : public Reciver {
public:
    FileCloseReceiver(MacroMement* mement, CommandParameter* parameter);
    ~FileCloseReceiver() override;
    // Windows closed, the work area saved, the windows told, the managers back at their start;
    // a completed work area that cannot be saved stays open ("媒体情報の保存に失敗しました。",
    // false). BrumeException without the managers.
    bool action() override;
};

class ContextMenuReceiver : public Reciver {
public:
    ContextMenuReceiver(MacroMement* mement, CommandParameter* parameter);
    ~ContextMenuReceiver() override;
    // The menu of getCommandID, trimmed by checkMenu, tracked for the main window and destroyed.
    bool action() override;
    virtual bool checkMenu(HMENU menu);
    virtual bool checkSeparator(HMENU menu);
    virtual unsigned int getCommandID() = 0;
};

class FileInfoContextMenuReceiver : public ContextMenuReceiver {
public:
    using ContextMenuReceiver::ContextMenuReceiver;
    unsigned int getCommandID() override { return 0x7000; }
};

class ConvertContextMenuReceiver : public ContextMenuReceiver {
public:
    using ContextMenuReceiver::ContextMenuReceiver;
    unsigned int getCommandID() override { return 0x7005; }
};
