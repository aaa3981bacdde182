// Reads one SXF drawing, plain or zipped, from beginning to end into its CSxfDrawingInfo: header
// and version, layers, composite curves and figures with their features, the sheet, and in
// reading modes 0 and 2 the drawing's attribute file. Results: 0 read, 1 the attribute file could
// not be loaded (the rest was read), 2 not an SXF name, 5 the drawing could not be opened or
// broke off, 6 an exception, 7 the zipped drawing could not be unpacked.
// A reader holds no state outside itself: reads in other readers may run at the same time.
#pragma once

#include "CSxfDrawingInfo.h"

#include <sxf/SxfDrawing.h>

#include <cstdint>
#include <string>
#include <vector>

class CSxfReader {
public:
    // Flavours: which form of the drawing a name ending selects.
    enum { kFeatureCommentFlavour = 1, kAp202Flavour = 2, kNoFlavour = -1 };
    // Reading modes.
    enum { kReadAll = 0, kReadLayers = 1, kReadForLayerCheck = 2 };

    // Caps on what unpacking an archive may write; a reader may be given lower ones (tests).
    static constexpr uint32_t kMaxArchiveMembers = 10000;
    static constexpr uint64_t kMaxArchiveBytes = uint64_t{2} << 30;

    CSxfReader() = default;
    CSxfReader(const CSxfReader&) = delete;
    CSxfReader& operator=(const CSxfReader&) = delete;

    int Read(const std::string& path, int mode);

    CSxfDrawingInfo& Info() { return m_info; }
    const CSxfDrawingInfo& Info() const { return m_info; }

    // Zipped drawings ------------------------------------------------------------------------
    // A ".sfz" or ".p2z" path is unpacked into a new private folder, whose path is appended to
    // `folder`, and replaced by the drawing inside it; any other path is left as it is. False
    // (the folder removed again) when the archive cannot be unpacked or holds no such drawing.
    bool PrepareInput(std::string& path, std::string* folder) const;
    bool ExtractArchive(const std::string& archive, const std::string& folder) const;
    void ListFolderFiles(const std::string& folder, std::vector<std::string>& files) const;
    // Removes an unpacking folder: only a folder named "sxf..." directly in the private temporary
    // folder is removed, with everything in it. Always true.
    bool RemoveUnpackFolder(const std::string& folder) const;

    void SetArchiveLimits(uint32_t members, uint64_t bytes) {
        m_maxMembers = members;
        m_maxBytes = bytes;
    }

    // Path helpers (a null path gives nothing).
    static bool IsFolder(const char* path);
    static std::string GetExtension(const char* path);
    static std::string GetFileName(const char* path);
    static bool GetBaseName(const char* path, std::string& base);

    // Lowers the boundary references of hatch features so the first hatch of a read points at 1.
    void RenumberHatch(sxf::SxfFeature& feature);

private:
    int ReadOpened(int mode);
    void ReadTables();
    void ReadCompositeCurves();
    void ReadCompositeFigures();
    void ReadSheet();
    void ReadFeatures();
    void ReadAttributeFeature(const sxf::SxfFeature& feature);
    bool ReadAttributeFile();
    void EndRead(const std::string& folder);

    // One wrapper per operation of the drawing, through the flavour; negative results have their
    // message fetched and dropped.
    int SxfOpen();
    int SxfReadTable(int table, std::string& name, bool& end);
    int SxfReadAssembly(int kind, sxf::SxfAssembly*& record, bool& end);
    int SxfReadNextFeature(sxf::SxfFeature*& record, bool& end);
    int SxfClose();
    int CheckResult(int result);

    bool m_firstHatchPending = true;
    int m_hatchOffset = 0;
    std::string m_workingPath;
    std::string m_givenPath;
    int m_flavour = kNoFlavour;
    bool m_open = false;
    sxf::SxfDrawing m_drawing;
    CSxfDrawingInfo m_info;
    uint32_t m_maxMembers = kMaxArchiveMembers;
    uint64_t m_maxBytes = kMaxArchiveBytes;
};
