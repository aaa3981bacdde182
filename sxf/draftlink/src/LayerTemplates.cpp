// Layer templates are documents of the CAD check data library: their layer table lists the
// allowed names, each with a comment and, for a name ending in "n", the run it stands for.
#include "LayerCheck.h"

#include "CSxfReader.h"

#include <mfc/afx.h>
#include <zamber/CZamberDocument.h>

namespace draftlink {

namespace {

std::string text(const CString& s) { return s.str(); }

}  // namespace

int ReadLayerTemplate(const std::string& path, std::vector<std::string>& names, std::vector<std::string>& comments,
                      size_t* added) {
    try {
        CStdioFile file;
        if (!file.Open(path.c_str(), CFile::modeRead | CFile::typeText)) return 5;
        CZamberDocument document;
        document.Load(&file);  // a template that loads only in part gives what was loaded
        file.Close();
        size_t count = 0;
        if (CZamberTable* table = document.GetTable(ZAMBER_TABLE_LAYER)) {
            for (POSITION pos = table->GetHeadPosition(); pos;) {
                const CZamberAttLayer* layer = dynamic_cast<const CZamberAttLayer*>(table->GetNext(pos));
                if (!layer) continue;
                const LayerTemplateEntry entry{text(layer->GetName()), text(layer->GetComment()),
                                               text(layer->GetnStart()), text(layer->GetnEnd())};
                count += ExpandTemplateEntry(entry, names, comments);
            }
        }
        if (added) *added = count;
        return 0;
    } catch (CException* e) {
        e->Delete();
        return 6;
    } catch (...) {
        return 6;
    }
}

int CheckLayers(const CSxfReader& reader, int32_t* layerCount, int32_t* unmatchedCount,
                const std::vector<std::string>& templatePaths, std::vector<std::string>* layerNames,
                std::vector<std::string>* comments, std::vector<bool>* matched, int32_t mode) {
    if (CollectLayerNames(reader, layerCount, layerNames) != 0) return 1;
    try {
        std::vector<std::string> allowed, allowedComments;
        for (const std::string& path : templatePaths) ReadLayerTemplate(path, allowed, allowedComments, nullptr);
        std::vector<std::string> ownComments;
        std::vector<bool> ownFlags;
        const int32_t unmatched = MatchLayers(reader.Info().m_layerNames, allowed, allowedComments, mode,
                                              comments ? *comments : ownComments, matched ? *matched : ownFlags);
        if (unmatchedCount) *unmatchedCount = unmatched;
        return 0;
    } catch (...) {
        return 6;
    }
}

}  // namespace draftlink
