// The disk work of the ordering-documents work area (manager 17): a fresh folder
// "_ROROZ_DM/<yyyymmddhhmmss>" in the medium-information root, the management files of the
// medium and its drawing folder listed into the manager (the drawing folder under the name of
// the ordering-documents guideline's drawing folder), every copy queued in the manager's copy
// list, the drawing management file read queued under the name of the one to create. Media are
// only read; removal touches only the system's own work folder. Message:
// "ファイルリストの作成に失敗しました。".
#pragma once

#include <garnox/SPEC_INFO.h>
#include <garnox/WorkAreaFactory.h>

#include <list>
#include <string>
#include <vector>

class DmWorkAreaManager;
class IRoroz;

class DmWorkAreaFactory : public WorkAreaFactory {
public:
    explicit DmWorkAreaFactory(DmWorkAreaManager* manager);
    ~DmWorkAreaFactory() override;

    // Medium 1 gets a fresh work folder; a failed listing removes the whole work folder.
    bool constructWorkArea(std::list<std::string>& controlFiles) override;
    // No recent work area is remembered on this side: nothing to let go of.
    bool detachWorkArea() override;
    // Whether the text holds ".~PRA", ".~IMG", ".~THU", ".DCXML" or ".HTML" (exact case).
    virtual bool IsTempFiles(const std::string& text);
    // The real file of the delivered data's tree (manager 1) whose path is `fileName`, below the
    // first folder whose path holds `folderKey`; null when none. BrumeException without manager 1.
    IRoroz* getValidateObject(const std::string& folderKey, const std::string& fileName);

protected:
    using WorkAreaFactory::createDiskList;
    // The local time as 14 digits, seconds last.
    std::string getCurrentDate() override;
    // A new "_ROROZ_DM/<stamp>" stored as "WorkPath"; empty when "_ROROZ_DM" cannot be made.
    // BrumeException without manager 12.
    std::string getWorkAreaPath() override;
    bool copy2LocalDisk(std::list<std::string>& controlFiles) override;
    // Nothing is copied here: the copies are queued.
    std::string copyOrgFiles() override;
    // Lists `source` into the manager and queues its copies into `destination`; `drawing` for the
    // drawing folder, whose every file is taken. True when the folder was listed.
    virtual bool createDiskList(const std::string& source, const std::string& destination,
                                std::list<std::string>& controlFiles, bool drawing);

private:
    DmWorkAreaManager& owner() const;
    unsigned int mediaNumber();
    // The folder that holds the drawing folder ("ImagePath").
    std::string mediumRoot();
    void addEntry(const std::string& path, unsigned int kind);
    bool listControlFile(const std::string& source, const std::string& destination, std::string name,
                         const std::vector<SPEC_INFO>& guidelines);

    int m_listDepth;
};
