// Everything one read of a drawing collects for the exports: header texts and version, layers,
// the sheet and whether its size is listed, the attribute feature's texts, texts holding
// machine-dependent characters, and what composite-figure names point at (raster images,
// coordinates, attribute-file figures).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class CSxfDrawingInfo {
public:
    CSxfDrawingInfo();

    // Folder (with its final '/'), name without extension and extension (with its dot) of the
    // path actually read.
    void SetFilePath(const std::string& path);
    // The version text when there is one; otherwise "3.0" once a marker of the attribute
    // mechanism was seen, else "2.0".
    std::string GetVersion() const;
    // The drawing's folder, name and ".SAF" when a "$$ATRF$$" figure was seen and the folder is
    // known; empty otherwise.
    std::string GetAttributeFilePath() const;

    void AddLayer(const std::string& name) { m_layerNames.push_back(name); }

    // Settles the sheet's size name, kind, orientation, width and height from the sheet record
    // and tells whether the size is in the sheet-size table.
    void SetSheet(const std::string& name, int kind, int orientation, int width, int height);

    // Records the text when it holds characters of the code-range table.
    void CheckTextCharacters(const std::string& text);
    // Whether it would be recorded.
    bool HasMachineDependentCharacters(const std::string& text) const;

    // The markers at the start of a composite-figure name.
    void ParseMarkers(const std::string& name);
    void AddRasterAfterMarker(const std::string& text, const std::string& marker, int kind);
    void AddRaster(const std::string& fileName, int kind);
    void AddLatitude(const std::string& text);
    void AddLongitude(const std::string& text);

    // Replace the built-in tables, row by row (the caller's rows, in their order).
    void SetSheetSizeTable(const std::vector<std::string>& rows);
    void SetCodeRangeTable(const std::vector<std::string>& rows);

    // Whether the id is one of the "$$ATRF$$" figure ids.
    bool IsAttributeId(const std::string& id) const;

    std::string m_version = "2.0";
    std::string m_folder;
    std::string m_name;
    std::string m_extension;
    bool m_atrsSeen = false;
    bool m_atruSeen = false;
    bool m_atrfSeen = false;
    std::string m_headerTexts[4];
    std::vector<std::string> m_attributeTexts;  // 13
    std::string m_sheetName;
    std::string m_sheetSizeName = "A1";
    int m_sheetSizeKind = 1;
    int m_sheetOrientation = 1;
    int m_sheetWidth = 841;
    int m_sheetHeight = 594;
    int m_sheetSizeNotListed = 0;
    std::vector<std::string> m_rasterNames;
    std::vector<char> m_rasterExists;
    std::vector<int> m_rasterKinds;
    std::vector<std::string> m_attributeIds;
    std::vector<std::string> m_layerNames;
    std::vector<std::string> m_machineDependentTexts;
    std::vector<std::string> m_machineDependentCharacters;
    std::vector<double> m_latitudes;
    std::vector<double> m_longitudes;

    const std::vector<std::string>& SheetSizeTable() const { return m_sheetSizeTable; }
    const std::vector<std::string>& CodeRangeTable() const { return m_codeRangeTable; }

private:
    struct CodeRange {
        unsigned long low = 0;
        unsigned long high = 0;
        bool valid = false;
    };
    // Whether a row of the code-range table takes the character.
    bool MatchesCodeRange(unsigned long code, bool doubleByte) const;
    // Calls found(position, length) for each character of the text that a row takes, while it
    // answers true.
    template <class Found>
    void ForEachMachineDependent(const std::string& text, Found found) const;

    std::vector<std::string> m_sheetSizeTable;
    std::vector<std::string> m_codeRangeTable;
    std::vector<CodeRange> m_codeRanges;
};
