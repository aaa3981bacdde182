// Small SXF drawings and layer templates for the checker stand-in's tests: a feature-comment
// drawing of one layer and a sheet, one with an element for every layer, width and raster finding,
// an AP202 drawing of styled curves, and template documents that permit the names given (and
// prescribe colours and line types).
#pragma once

#include <zamber/CZamberAttColor.h>
#include <zamber/CZamberAttLayer.h>
#include <zamber/CZamberAttLineType.h>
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

// A template layer: its name and, where given, the colour and the SXF line type it prescribes
// (the colour named "任意" leaves it free).
struct TemplateLayer {
    std::string name;
    std::string colour;
    unsigned red = 0, green = 0, blue = 0;
    std::string lineType;
};

// An AP202 drawing of the data section given.
inline std::string p21(const std::string& data) {
    return "ISO-10303-21;\r\nHEADER;\r\nFILE_DESCRIPTION(('SCADEC level2 AP202_mode'),'2;1');\r\n"
           "FILE_NAME('d','2024-05-01T10:00:00',('A'),('Org'),'SCADEC_API_Ver3.30$$3.1','CADX','');\r\n"
           "FILE_SCHEMA(('ASSOCIATIVE_DRAUGHTING'));\r\nENDSEC;\r\nDATA;\r\n" +
           data + "ENDSEC;\r\nEND-ISO-10303-21;\r\n";
}

// An A1 AP202 drawing with the layers S-PL and X-ZZZ and, on the sheet, curves: a red dashed one
// 0.35 mm wide on S-PL (conforming), a black continuous one 0.3 mm wide on X-ZZZ (outside the
// templates, off the standard's widths), one of the user line type "my dash" and a deep pink one
// on S-PL; and the raster figures GONE.TIF and HERE.TIF.
inline std::string p21WithFindings() {
    return p21("#1=DRAUGHTING_PRE_DEFINED_COLOUR('red');\r\n"
               "#2=DRAUGHTING_PRE_DEFINED_COLOUR('black');\r\n"
               "#3=DRAUGHTING_PRE_DEFINED_COLOUR('deeppink');\r\n"
               "#4=DRAUGHTING_PRE_DEFINED_CURVE_FONT('dashed');\r\n"
               "#5=DRAUGHTING_PRE_DEFINED_CURVE_FONT('continuous');\r\n"
               "#6=CURVE_STYLE_FONT('my dash',());\r\n"
               "#10=CURVE_STYLE('',#4,POSITIVE_LENGTH_MEASURE(0.35),#1);\r\n#11=PRESENTATION_STYLE_ASSIGNMENT((#10));\r\n"
               "#12=CURVE_STYLE('',#5,0.3,#2);\r\n#13=PRESENTATION_STYLE_ASSIGNMENT((#12));\r\n"
               "#14=CURVE_STYLE('',#6,0.35,#1);\r\n#15=PRESENTATION_STYLE_ASSIGNMENT((#14));\r\n"
               "#16=CURVE_STYLE('',#5,0.35,#3);\r\n#17=PRESENTATION_STYLE_ASSIGNMENT((#16));\r\n"
               "#20=ANNOTATION_CURVE_OCCURRENCE('',(#11),#100);\r\n"
               "#21=ANNOTATION_CURVE_OCCURRENCE('',(#13),#100);\r\n"
               "#22=ANNOTATION_CURVE_OCCURRENCE('',(#15),#100);\r\n"
               "#23=ANNOTATION_CURVE_OCCURRENCE('',(#17),#100);\r\n"
               "#30=PRESENTATION_LAYER_ASSIGNMENT('S-PL','',(#20,#22,#23));\r\n"
               "#31=PRESENTATION_LAYER_ASSIGNMENT('X-ZZZ','',(#21));\r\n"
               "#40=DRAUGHTING_SUBFIGURE_REPRESENTATION('$$SXF_G_$$RASTER$$GONE.TIF',(),#4);\r\n"
               "#41=DRAUGHTING_SUBFIGURE_REPRESENTATION('$$SXF_G_$$RASTER$$HERE.TIF',(),#4);\r\n"
               "#74=DRAWING_SHEET_REVISION('A1_horizontal',(#20,#21,#22,#23),#4,'01');\r\n");
}

// A layer template (a document of the CAD check data library) of those layers.
inline bool writeLayerTemplate(const std::string& path, const std::vector<TemplateLayer>& layers) {
    CZamberDocument document;
    for (const TemplateLayer& l : layers) {
        CZamberAttLayer layer(l.name.c_str());
        if (!l.colour.empty()) {
            const CZamberAttColor colour(l.colour.c_str(), static_cast<BYTE>(l.red), static_cast<BYTE>(l.green),
                                         static_cast<BYTE>(l.blue));
            layer.SetAttColor(document.AddAttColor(&colour));
        }
        if (!l.lineType.empty()) {
            const CZamberAttLineType lineType(l.lineType.c_str(), l.lineType.c_str(), l.lineType.c_str());
            layer.SetAttLineType(document.AddAttLineType(&lineType));
        }
        document.AddAttLayer(&layer);
    }
    CStdioFile file;
    if (!file.Open(path.c_str(), CFile::modeCreate | CFile::modeWrite | CFile::typeText)) return false;
    const bool saved = document.Save(&file);
    file.Close();
    return saved;
}

// A layer template that permits the names, prescribing nothing else.
inline bool writeLayerTemplate(const std::string& path, const std::vector<std::string>& names) {
    std::vector<TemplateLayer> layers;
    for (const std::string& name : names) {
        TemplateLayer layer;
        layer.name = name;
        layers.push_back(layer);
    }
    return writeLayerTemplate(path, layers);
}

}  // namespace sentrel_test
