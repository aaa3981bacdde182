// Role bit 524288: a CAD drawing that refers to other files (raster images and the like): the
// delivered paths of drawing and referenced file ("DrawPath", "RasterPath" in the object frame),
// a temporary copy of the drawing and the list of referenced files. The temporary copy and the
// referenced files of kind 1 belong to the object and are deleted with it, so it is not copied.
#pragma once

#include <garnox/IRorozCoreRole.h>

#include <string>
#include <vector>

struct RefFile {
    // 1: a temporary file that the owning object deletes; any other value: left alone.
    int kind = 0;
    std::string path;
    // The plain file name under which fileCopy copies the file.
    std::string fileName;
};

class RorozHasCadRefFile : public IRorozCoreRole {
public:
    RorozHasCadRefFile(ROROZ_TYPE type, IRoroz* core);
    explicit RorozHasCadRefFile(ROROZ_TYPE type);
    RorozHasCadRefFile(const RorozHasCadRefFile&) = delete;
    RorozHasCadRefFile& operator=(const RorozHasCadRefFile&) = delete;
    // Deletes the temporary copy of the drawing and the referenced files of kind 1.
    ~RorozHasCadRefFile() override;

    bool writeFields(garnox::FieldSink& sink) override;
    // BrumeException when there is no work-area manager.
    bool deserialize(void* node) override;

    std::string getDrawingOrgPath();
    void setDrawingOrgPath(const std::string& path);
    std::string getRefOrgPath();
    void setRefOrgPath(const std::string& path);
    std::string getCadTmpPath();
    void setCadTmpPath(std::string path);
    std::string getRefImageName();
    void setRefImageName(std::string name);
    // The new number of entries; unchanged when appending fails.
    int addRefFile(RefFile& file);
    int getRefList(std::vector<RefFile>& out);
    // Copies every referenced file into `folder` under its file name, replacing a file there.
    // A name with a folder part or "." / ".." is refused. False when any file was refused or
    // failed to copy; the others are copied all the same.
    bool fileCopy(const std::string& folder);

private:
    std::string m_drawingOrgPath;
    std::string m_refOrgPath;
    std::string m_cadTmpPath;
    std::string m_refImageName;
    std::vector<RefFile> m_refFiles;
};
