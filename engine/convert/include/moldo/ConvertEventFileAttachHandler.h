// The engine's attaching of converted files (level 9, before every other handler): for each file
// that the worker converted, the preview, thumbnail, page and markup files are taken from the
// target folder that the client named for that source into the work folder's "WORK" subfolder,
// named by the delivery object's id, and their paths set on the object's real-file role. A file
// the work area does not know yet is tried once more at the end of the reading. Files that do not
// lie directly in that target folder, as regular files, are not taken (a warning); the one
// exception is the source itself named as its preview (a PDF), which is copied into the work
// folder beside the others, never beside the source. Messages:
// "イメージ変換ファイルのリネームに失敗しました。%s:%s>%s", "ラスターファイルのリネームに失敗しました。%s:%s>%s".
#pragma once

#include <moldo/ConvertEventHandler.h>

#include <list>
#include <string>

struct FC_Event;

class ConvertEventFileAttachHandler : public ConvertEventHandler {
public:
    ConvertEventFileAttachHandler() = default;
    ~ConvertEventFileAttachHandler() override;
    void action(const FC_Event& event) const override;
    short getHandlerLevel() const override;

    // The id of the object whose files were attached; 0 when none (deferred when `defer`).
    virtual unsigned int attachFile(FC_Event& event, bool defer);
    virtual unsigned int attachFile(const std::string& body, bool defer);
    // The work-folder path for converted file `path` of object `id`; the file is moved (copied
    // for a PDF) there when `move`. Empty when `path` is empty or the move fails.
    virtual std::string renameConvertFile(const std::string& path, unsigned int id, bool move);
    // The page files `path`(P1)... moved beside the new base path, which is returned; raster files
    // of the object's folder copied under the object's id.
    virtual std::string renameConvertMetaFile(const std::string& path, unsigned int id, unsigned int pages);

protected:
    void convetFileEnd(FC_Event& event);
    // The source file copied as the preview of object `id`, by the target folder; empty when the
    // copy fails.
    std::string copySource(const std::string& source, const std::string& target, unsigned int id);
    void imageReadEnd();

private:
    // Bodies of "#FE#" events whose source the work area did not know yet.
    std::list<std::string> m_pendingLines;
};
