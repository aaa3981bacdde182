// The entry points that check a drawing's layers against layer templates.
#include "DraftlinkExports.h"

#include "CSxfReader.h"
#include "DrawingOutputs.h"
#include "LayerCheck.h"

int GETBASELAYER(std::string templatePath, int32_t* nameCount, std::vector<std::string>* names,
                 std::vector<std::string>* comments) {
    try {
        std::vector<std::string> ownNames, ownComments;
        size_t added = 0;
        const int result = draftlink::ReadLayerTemplate(templatePath, names ? *names : ownNames,
                                                        comments ? *comments : ownComments, &added);
        if (result == 0 && nameCount) *nameCount += static_cast<int32_t>(added);
        return result;
    } catch (...) {
        return 6;
    }
}

int CHKLAYER_EX(std::string path, int32_t* layerCount, int32_t* unmatchedCount, std::vector<std::string> templatePaths,
                std::vector<std::string>* layerNames, std::vector<std::string>* comments, std::vector<bool>* matched,
                int32_t nameMode) {
    try {
        if (!draftlink::IsSxfFile(path)) return 2;
        CSxfReader reader;
        const int read = reader.Read(path, CSxfReader::kReadLayers);
        if (read != 0 && read != 1) return read;
        return draftlink::CheckLayers(reader, layerCount, unmatchedCount, templatePaths, layerNames, comments, matched,
                                      nameMode);
    } catch (...) {
        return 6;
    }
}

int CHKLAYER(std::string path, int32_t* layerCount, int32_t* unmatchedCount, std::vector<std::string> templatePaths,
             std::vector<std::string>* layerNames, std::vector<std::string>* comments, std::vector<bool>* matched) {
    try {
        return CHKLAYER_EX(std::move(path), layerCount, unmatchedCount, std::move(templatePaths), layerNames, comments,
                           matched, 0);
    } catch (...) {
        return 6;
    }
}

int CHKSXF_LAYER(std::string path, std::string* version, std::string* attributeFile, bool* attributeFileLoaded,
                 int32_t* rasterCount, std::vector<std::string>* rasterNames, std::vector<bool>* rasterExists,
                 std::vector<int>* rasterKinds, std::vector<std::string>* summary,
                 std::vector<std::string>* attributes, std::vector<std::string> sheetSizeTable,
                 int32_t* sheetSizeNotListed, std::vector<std::string> codeRangeTable, std::vector<std::string>* texts,
                 std::vector<std::string>* characters, int32_t* layerCount, int32_t* unmatchedCount,
                 std::vector<std::string> templatePaths, std::vector<std::string>* layerNames,
                 std::vector<std::string>* comments, std::vector<bool>* matched, int32_t nameMode) {
    try {
        CSxfReader reader;
        if (!draftlink::IsSxfFile(path)) return 2;
        // Empty rows are dropped; a table with none left keeps the built-in one.
        const std::vector<std::string> sheetSizes = draftlink::WithoutEmptyRows(sheetSizeTable);
        const std::vector<std::string> codeRanges = draftlink::WithoutEmptyRows(codeRangeTable);
        if (!sheetSizes.empty()) reader.Info().SetSheetSizeTable(sheetSizes);
        if (!codeRanges.empty()) reader.Info().SetCodeRangeTable(codeRanges);
        const int read = reader.Read(path, CSxfReader::kReadForLayerCheck);
        if (attributeFileLoaded) *attributeFileLoaded = read != 1;
        if (read != 0 && read != 1) return read;
        const draftlink::DrawingOutputs out{version, attributeFile, rasterCount, rasterNames, rasterExists, rasterKinds,
                                            summary, attributes, texts, characters};
        const int filled = draftlink::FillDrawingOutputs(reader.Info(), out);
        if (filled != 0) return filled;
        if (sheetSizeNotListed) *sheetSizeNotListed = reader.Info().m_sheetSizeNotListed;
        return draftlink::CheckLayers(reader, layerCount, unmatchedCount, templatePaths, layerNames, comments, matched,
                                      nameMode);
    } catch (...) {
        return 6;
    }
}
