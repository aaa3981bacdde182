// Small SXF drawings in the feature-comment form and layer templates for the checker stand-in's
// tests: a drawing of one layer and a sheet, one with an element for every finding the stand-in
// makes, and a template document that permits the names given.
#pragma once

#include <zamber/CZamberAttLayer.h>
#include <zamber/CZamberDocument.h>

#include <mfc/file.h>

#include <string>
#include <vector>

namespace sentrel_test {

inline std::string sfcFeature(int id, const std::string& feature) {
    return "/*SXF\r\n#" + std::to_string(id) + " = " + feature + "\r\nSXF*/\r\n";
}

// A drawing of the layer D-BMK, the features given, and the sheet with its parameters.
inline std::string sfcWithSheet(const std::string& sheet, const std::string& features = std::string()) {
    return "ISO-10303-21;\r\nHEADER;\r\nFILE_DESCRIPTION(('SCADEC level2 feature_mode'),'2;1');\r\n"
           "FILE_NAME('d','2024-05-01T10:00:00',('A'),('Org'),'SCADEC_API_Ver3.30$$3.1','CADX','');\r\n"
           "FILE_SCHEMA(('ASSOCIATIVE_DRAUGHTING'));\r\nENDSEC;\r\nDATA;\r\n" +
           sfcFeature(10, "layer_feature(\\'D-BMK\\','1')") + features +
           sfcFeature(9999, "drawing_sheet_feature(" + sheet + ")") + "ENDSEC;\r\nEND-ISO-10303-21;\r\n";
}

// An A1 drawing with layers D-BMK (1), S-PL (2), D-PL (3) and X-ZZZ (4), the user width 0.3 mm
// (code 10), and on the sheet: a conforming line on S-PL, a line on X-ZZZ (outside every
// template), a line 0.3 mm wide (off the standard), a circle on D-PL, and the rasters "GONE.TIF"
// and "HERE.TIF" placed on S-PL.
inline std::string sfcWithFindings() {
    std::string f;
    f += sfcFeature(11, "layer_feature(\\'S-PL\\','1')");
    f += sfcFeature(12, "layer_feature(\\'D-PL\\','1')");
    f += sfcFeature(13, "layer_feature(\\'X-ZZZ\\','1')");
    f += sfcFeature(14, "width_feature('0.3')");
    f += sfcFeature(21, "sfig_org_feature(\\'$$RASTER$$GONE.TIF\\','3')");
    f += sfcFeature(23, "sfig_org_feature(\\'$$RASTER$$HERE.TIF\\','3')");
    f += sfcFeature(30, "line_feature('2','1','1','3','10','10','100','10')");
    f += sfcFeature(31, "line_feature('4','1','1','3','10','20','100','20')");
    f += sfcFeature(32, "line_feature('2','1','1','10','10','30','100','30')");
    f += sfcFeature(33, "circle_feature('3','1','1','3','50','50','10')");
    f += sfcFeature(34, "sfig_locate_feature('2',\\'$$RASTER$$GONE.TIF\\','100','100','0','40','30')");
    f += sfcFeature(35, "sfig_locate_feature('2',\\'$$RASTER$$HERE.TIF\\','200','100','0','40','30')");
    return sfcWithSheet("\\'A1\\','1','1','0','0'", f);
}

// A layer template (a document of the CAD check data library) that permits the names.
inline bool writeLayerTemplate(const std::string& path, const std::vector<std::string>& names) {
    CZamberDocument document;
    for (const std::string& name : names) {
        const CZamberAttLayer layer(name.c_str());
        document.AddAttLayer(&layer);
    }
    CStdioFile file;
    if (!file.Open(path.c_str(), CFile::modeCreate | CFile::modeWrite | CFile::typeText)) return false;
    const bool saved = document.Save(&file);
    file.Close();
    return saved;
}

}  // namespace sentrel_test
