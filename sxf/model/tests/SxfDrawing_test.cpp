#include "SxfTestFiles.h"

#include <sxf/SxfDrawing.h>

#include <testkit/testkit.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace {

using namespace sxf_test;
using sxf::SxfAssembly;
using sxf::SxfDrawing;
using sxf::SxfFeature;
using sxf::SxfForm;

// A feature-comment drawing with every mapped record.
std::string sfcDrawing() {
    std::string d = header("feature_mode");
    d += feature(10, "layer_feature", 2, {{0, "\\'S-TTL\\'"}, {1, "'1'"}});
    d += feature(20, "layer_feature", 2, {{0, "\\'D-BMK-1\\'"}, {1, "'1'"}});
    d += feature(30, "layer_feature", 2, {{0, "\\'表層\\'"}, {1, "'0'"}});
    d += feature(40, "line_feature", 8, {});
    d += feature(50, "line_feature", 8, {});
    d += feature(60, "composite_curve_org_feature", 4, {});
    d += feature(70, "text_string_feature", 13, {{3, "\\'①ｱ\\'"}});
    d += feature(80, "label_feature", 21, {{9, "'0'"}, {11, "\\'off\\'"}});
    d += feature(90, "label_feature", 21, {{9, "'1'"}, {11, "\\'on\\'"}});
    d += feature(100, "sfig_org_feature", 2, {{0, "\\'$$RASTER$$map1.tif\\'"}, {1, "'3'"}});
    d += feature(110, "text_string_feature", 13, {{3, "\\'hidden\\'"}});
    d += feature(120, "sfig_org_feature", 2, {{0, "\\'\\'"}, {1, "'1'"}});
    d += feature(130, "linear_dim_feature", 44, {{34, "\\'12.5\\'"}});
    d += feature(140, "curve_dim_feature", 45, {{35, "\\'c\\'"}});
    d += feature(150, "angular_dim_feature", 45, {{35, "\\'a\\'"}});
    d += feature(160, "radius_dim_feature", 25, {{15, "\\'R5\\'"}});
    d += feature(170, "diameter_dim_feature", 30, {{20, "\\'φ8\\'"}});
    d += feature(180, "balloon_feature", 24, {{12, "'1'"}, {14, "\\'表\\'"}});
    d += feature(190, "fill_area_style_colour_feature", 5, {{2, "'5'"}, {3, "'1'"}, {4, "'(6)'"}});
    d += feature(200, "fill_area_style_hatching_feature", 6,
                 {{1, "'1'"}, {2, "'(1,1,1,0.0,0.0,2.0,45.0)'"}, {3, "'7'"}, {4, "'0'"}, {5, "'()'"}});
    d += feature(210, "fill_area_style_tiles_feature", 15, {{12, "'9'"}, {13, "'2'"}, {14, "'(10,11)'"}});
    d += feature(220, "externally_defined_hatch_feature", 5,
                 {{1, "\\'Area_control\\'"}, {2, "'12'"}, {3, "'0'"}, {4, "'()'"}});
    d += feature(230,
                 "drawing_attribute_feature", 12,
                 {{0, "\\'P\\'"}, {1, "\\'C$$D\\'"}, {2, "\\'T\\'"}, {3, "\\'A\\'"}, {4, "\\'X$$Y\\'"},
                  {5, "\\'S\\'"}, {6, "\\'K\\'"}, {7, "'2024'"}, {8, "'5'"}, {9, "'1'"}, {10, "\\'R\\'"},
                  {11, "\\'O\\'"}},
                 "SXF3");
    d += feature(240, "sfig_locate_feature", 7, {{1, "\\'$$RASTER$$map1.tif\\'"}});
    d += feature(250, "drawing_sheet_feature", 5,
                 {{0, "\\'平面図\\'"}, {1, "'9'"}, {2, "'0'"}, {3, "'500'"}, {4, "'300'"}});
    d += feature(260, "text_string_feature", 13, {{3, "\\'after the sheet\\'"}});
    d += "ENDSEC;\r\nEND-ISO-10303-21;\r\n";
    return d;
}

std::vector<std::string> types(const SxfAssembly& a) {
    std::vector<std::string> t;
    for (const SxfFeature& f : a.features) t.push_back(f.type + ":" + (f.texts.empty() ? "" : f.texts[0]));
    return t;
}

TEST(SxfDrawing, FeatureCommentFormMapsEveryRecord) {
    SxfDrawing drawing;
    ASSERT_EQ(drawing.open(write(sfcDrawing(), "plan.sfc"), SxfForm::FeatureComment), 0);
    EXPECT_EQ(drawing.header().author, "設計");
    EXPECT_EQ(drawing.header().organization, "Org");
    EXPECT_EQ(drawing.header().preprocessorVersion, "SCADEC_API_Ver3.30$$3.1");
    EXPECT_EQ(drawing.header().originatingSystem, "CADX");
    EXPECT_EQ(drawing.fileVersion(), "3.1");
    EXPECT_EQ(drawing.layers(), (std::vector<std::string>{"S-TTL", "D-BMK-1", "表層"}));

    const std::vector<SxfAssembly>& a = drawing.assemblies();
    ASSERT_EQ(a.size(), 4u);
    EXPECT_EQ(a[0].kind, sxf::kCurveAssembly);
    EXPECT_TRUE(a[0].features.empty());
    EXPECT_EQ(a[1].kind, sxf::kFigureAssembly);
    EXPECT_EQ(a[1].name, "$$RASTER$$map1.tif");
    EXPECT_EQ(types(a[1]), (std::vector<std::string>{"TEXT:①ｱ", "LABEL:off", "LABEL:on"}));
    EXPECT_EQ(a[1].features[1].textFlag, 0);
    EXPECT_EQ(a[1].features[2].textFlag, 1);
    EXPECT_EQ(a[2].name, "");
    EXPECT_EQ(types(a[2]), (std::vector<std::string>{"TEXT:hidden"}));

    const SxfAssembly& sheet = a[3];
    EXPECT_EQ(sheet.kind, sxf::kSheetAssembly);
    EXPECT_EQ(sheet.sheet.name, "平面図");
    EXPECT_EQ(sheet.sheet.sizeKind, 9);
    EXPECT_EQ(sheet.sheet.orientation, 0);
    EXPECT_EQ(sheet.sheet.width, 500);
    EXPECT_EQ(sheet.sheet.height, 300);
    EXPECT_EQ(types(sheet),
              (std::vector<std::string>{"LINEAR_DIMENSION:12.5", "CURVE_DIMENSION:c", "ANGULAR_DIMENSION:a",
                                        "RADIUS_DIMENSION:R5", "DIAMETER_DIMENSION:φ8", "BALLOON:表",
                                        "FILL_AREA_STYLE_COLOUR:", "FILL_AREA_STYLE_HATCHING:",
                                        "FILL_AREA_STYLE_TILES:", "EXTERNALLY_DEFINED_HATCH:", "ATTRIBUTE:P"}));
    EXPECT_EQ(sheet.features[5].textFlag, 1);
    EXPECT_EQ(sheet.features[6].outerBoundary, 5);
    EXPECT_EQ(sheet.features[6].innerBoundaries, (std::vector<int32_t>{6}));
    EXPECT_EQ(sheet.features[7].outerBoundary, 7);
    EXPECT_TRUE(sheet.features[7].innerBoundaries.empty());
    EXPECT_EQ(sheet.features[8].innerBoundaries, (std::vector<int32_t>{10, 11}));
    EXPECT_EQ(sheet.features[9].outerBoundary, 12);
    const SxfFeature& attribute = sheet.features[10];
    EXPECT_EQ(attribute.texts,
              (std::vector<std::string>{"P", "C$$D", "T", "A", "X$$Y", "S", "K", "R", "O"}));
    EXPECT_EQ(attribute.numbers, (std::vector<int32_t>{2024, 5, 1}));
    EXPECT_TRUE(drawing.complete());
    EXPECT_EQ(drawing.close(), 0);
}

TEST(SxfDrawing, ReadingMembersWalkTheRecordsLikeTheLibrary) {
    SxfDrawing drawing;
    std::string name;
    bool end = false;
    EXPECT_LT(drawing.readTable(1, name, end), 0);
    EXPECT_FALSE(drawing.popMessage().empty());
    ASSERT_EQ(drawing.open(write(sfcDrawing(), "plan.sfc"), SxfForm::FeatureComment), 0);

    std::vector<std::string> layers;
    for (end = false; !end;)
        if (drawing.readTable(1, name, end) > 0) layers.push_back(name);
    EXPECT_EQ(layers.size(), 3u);
    for (int table = 2; table <= 7; ++table) {
        end = false;
        EXPECT_EQ(drawing.readTable(table, name, end), 0);
        EXPECT_TRUE(end);
    }
    EXPECT_LT(drawing.readTable(8, name, end), 0);

    std::vector<std::string> figures;
    std::vector<size_t> counts;
    sxf::SxfAssembly* assembly = nullptr;
    for (end = false; !end;) {
        drawing.readAssembly(sxf::kFigureAssembly, assembly, end);
        if (!assembly) continue;
        figures.push_back(assembly->name);
        size_t n = 0;
        SxfFeature* f = nullptr;
        for (bool last = false; !last;)
            if (drawing.readNextFeature(f, last) > 0) ++n;
        counts.push_back(n);
    }
    EXPECT_EQ(figures, (std::vector<std::string>{"$$RASTER$$map1.tif", ""}));
    EXPECT_EQ(counts, (std::vector<size_t>{3, 1}));

    end = false;
    ASSERT_EQ(drawing.readAssembly(sxf::kSheetAssembly, assembly, end), 0);
    ASSERT_NE(assembly, nullptr);
    EXPECT_TRUE(end);
    EXPECT_EQ(drawing.readAssembly(sxf::kSheetAssembly, assembly, end), 0);
    EXPECT_EQ(assembly, nullptr);
    EXPECT_EQ(drawing.close(), 0);
    EXPECT_LT(drawing.close(), 0);
}

TEST(SxfDrawing, KeepTextLeavesOutTheTextsTheCallerDoesNotNeed) {
    sxf::SxfReadOptions options;
    options.keepText = [](const std::string& text) { return text == "on" || text == "表"; };
    SxfDrawing drawing;
    ASSERT_EQ(drawing.open(write(sfcDrawing(), "plan.sfc"), SxfForm::FeatureComment, options), 0);
    const std::vector<SxfAssembly>& a = drawing.assemblies();
    ASSERT_EQ(a.size(), 4u);
    EXPECT_EQ(types(a[1]), (std::vector<std::string>{"LABEL:on"}));
    EXPECT_TRUE(a[2].features.empty());
    // Hatches and the attribute feature are always kept.
    EXPECT_EQ(a[3].features.size(), 6u);
}

TEST(SxfDrawing, BrokenDrawingsOpenWithWhatWasReadAndFailToClose) {
    std::string text = sfcDrawing();
    text = text.substr(0, text.find("/*SXF\r\n#140"));  // cut inside the sheet's members
    text += "/*SXF\r\n#999 = text_string_feature('1',\\'never closed";
    SxfDrawing drawing;
    ASSERT_EQ(drawing.open(write(text, "cut.sfc"), SxfForm::FeatureComment), 0);
    EXPECT_FALSE(drawing.complete());
    EXPECT_EQ(drawing.layers().size(), 3u);
    // The sheet record was never reached: its members belong to no assembly.
    EXPECT_EQ(drawing.assemblies().size(), 3u);
    EXPECT_EQ(drawing.close(), -1);
    EXPECT_FALSE(drawing.popMessage().empty());

    EXPECT_EQ(drawing.open(write("not a drawing", "x.sfc"), SxfForm::FeatureComment), -2);
    EXPECT_EQ(drawing.open(rz::test::makeTempDir("none") + "/missing.sfc", SxfForm::FeatureComment), -1);
}

// An AP202 drawing: a text through a complex occurrence, one through a simple occurrence, a curve
// occurrence, a linear dimension, a leader, a colour hatch over two composite curves, two composite
// figures, layers with the library's dummy layer, and a free-size sheet.
std::string p21Drawing(const std::string& sheetName = "free") {
    std::string d = header("AP202_mode", "'author'");
    d += "#1=CARTESIAN_POINT(' ',(0.,0.));\r\n"
         "#2=DIRECTION(' ',(1.,0.));\r\n"
         "#3=AXIS2_PLACEMENT_2D(' ',#1,#2);\r\n"
         "#4=(GEOMETRIC_REPRESENTATION_CONTEXT(2) REPRESENTATION_CONTEXT('ID1','2D'));\r\n"
         "#5=PRESENTATION_STYLE_ASSIGNMENT((NULL_STYLE(.NULL.)));\r\n"
         "#10=TEXT_LITERAL_WITH_EXTENT('$$SXF_baseline left','\\X2\\2460FF71\\X0\\',#3,'baseline left',"
         ".RIGHT.,#90,#91);\r\n"
         "#11=(ANNOTATION_OCCURRENCE()ANNOTATION_TEXT_OCCURRENCE()DRAUGHTING_ANNOTATION_OCCURRENCE()"
         "GEOMETRIC_REPRESENTATION_ITEM()REPRESENTATION_ITEM(' ')STYLED_ITEM((#5),#10));\r\n"
         "#12=TEXT_LITERAL('','plain',#3,'baseline left',.RIGHT.);\r\n"
         "#13=ANNOTATION_TEXT_OCCURRENCE(' ',(#5),#12);\r\n"
         "#14=LINE(' ',#1,#2);\r\n"
         "#15=(ANNOTATION_CURVE_OCCURRENCE()ANNOTATION_OCCURRENCE()DRAUGHTING_ANNOTATION_OCCURRENCE()"
         "GEOMETRIC_REPRESENTATION_ITEM()REPRESENTATION_ITEM(' ')STYLED_ITEM((#5),#14));\r\n"
         "#20=TEXT_LITERAL('','12.5',#3,'baseline left',.RIGHT.);\r\n"
         "#21=(ANNOTATION_OCCURRENCE()ANNOTATION_TEXT_OCCURRENCE()DRAUGHTING_ANNOTATION_OCCURRENCE()"
         "GEOMETRIC_REPRESENTATION_ITEM()REPRESENTATION_ITEM(' ')STYLED_ITEM((#5),#20));\r\n"
         "#22=LINEAR_DIMENSION('',(#15,#21));\r\n"
         "#23=TEXT_LITERAL('','\\X2\\8868\\X0\\',#3,'baseline left',.RIGHT.);\r\n"
         "#24=(ANNOTATION_OCCURRENCE()ANNOTATION_TEXT_OCCURRENCE()DRAUGHTING_ANNOTATION_OCCURRENCE()"
         "GEOMETRIC_REPRESENTATION_ITEM()REPRESENTATION_ITEM(' ')STYLED_ITEM((#5),#23));\r\n"
         "#25=(DRAUGHTING_CALLOUT((#24))GEOMETRIC_REPRESENTATION_ITEM()LEADER_DIRECTED_CALLOUT()"
         "REPRESENTATION_ITEM(' '));\r\n"
         "#30=POLYLINE(' ',(#1,#1));\r\n"
         "#31=COMPOSITE_CURVE_SEGMENT(.CONTINUOUS.,.T.,#30);\r\n"
         "#32=COMPOSITE_CURVE(' ',(#31),.F.);\r\n"
         "#33=COMPOSITE_CURVE(' ',(#31),.F.);\r\n"
         "#34=COLOUR_RGB('',1.,0.,0.);\r\n"
         "#35=FILL_AREA_STYLE_COLOUR(' ',#34);\r\n"
         "#36=FILL_AREA_STYLE(' ',(#35));\r\n"
         "#37=PRESENTATION_STYLE_ASSIGNMENT((#36));\r\n"
         "#38=ANNOTATION_FILL_AREA(' ',(#32,#33));\r\n"
         "#39=(ANNOTATION_FILL_AREA_OCCURRENCE(#1)ANNOTATION_OCCURRENCE()DRAUGHTING_ANNOTATION_OCCURRENCE()"
         "GEOMETRIC_REPRESENTATION_ITEM()REPRESENTATION_ITEM(' ')STYLED_ITEM((#37),#38));\r\n"
         "#40=DRAUGHTING_SUBFIGURE_REPRESENTATION('$$SXF_G_$$RASTER$$map1.tif',(#11,#15,#3),#4);\r\n"
         "#41=DRAUGHTING_SUBFIGURE_REPRESENTATION('$$SXF_FM_part',(#13),#4);\r\n"
         "#50=PRESENTATION_LAYER_ASSIGNMENT('$$SXF_dummy_layer_for_subfigure',' ',(#60));\r\n"
         "#51=PRESENTATION_LAYER_ASSIGNMENT('S-TTL',' ',(#11));\r\n"
         "#52=PRESENTATION_LAYER_ASSIGNMENT('\\X2\\8868\\X0\\',' ',(#22));\r\n"
         "#70=DRAWING_DEFINITION('01',$);\r\n"
         "#71=DRAUGHTING_DRAWING_REVISION('01',#70,$);\r\n"
         "#72=DRAUGHTING_TITLE((#71),'JAPANESE','\\X2\\5E73976256F3\\X0\\');\r\n"
         "#73=PLANAR_BOX(' ',500.,300.,#3);\r\n"
         "#74=DRAWING_SHEET_REVISION('" +
         sheetName +
         "',(#22,#25,#39,#73),#4,'01');\r\n"
         "#75=DRAWING_SHEET_REVISION_USAGE(#74,#71,'1');\r\n"
         "#76=PRESENTATION_SIZE(#74,#73);\r\n"
         "ENDSEC;\r\nEND-ISO-10303-21;\r\n";
    return d;
}

TEST(SxfDrawing, Ap202FormResolvesTheReferencedRecords) {
    SxfDrawing drawing;
    ASSERT_EQ(drawing.open(write(p21Drawing(), "plan.p21"), SxfForm::Ap202), 0);
    EXPECT_EQ(drawing.header().author, "author");
    EXPECT_EQ(drawing.fileVersion(), "3.1");
    EXPECT_EQ(drawing.layers(), (std::vector<std::string>{"S-TTL", "表"}));

    const std::vector<SxfAssembly>& a = drawing.assemblies();
    ASSERT_EQ(a.size(), 5u);
    EXPECT_EQ(a[0].kind, sxf::kCurveAssembly);
    EXPECT_EQ(a[1].kind, sxf::kCurveAssembly);
    EXPECT_EQ(a[2].name, "$$RASTER$$map1.tif");
    EXPECT_EQ(types(a[2]), (std::vector<std::string>{"TEXT:①ｱ"}));
    EXPECT_EQ(a[3].name, "part");
    EXPECT_EQ(types(a[3]), (std::vector<std::string>{"TEXT:plain"}));
    const SxfAssembly& sheet = a[4];
    EXPECT_EQ(sheet.sheet.name, "平面図");
    EXPECT_EQ(sheet.sheet.sizeKind, 9);
    EXPECT_EQ(sheet.sheet.width, 500);
    EXPECT_EQ(sheet.sheet.height, 300);
    EXPECT_EQ(types(sheet),
              (std::vector<std::string>{"LINEAR_DIMENSION:12.5", "LABEL:表", "FILL_AREA_STYLE_COLOUR:"}));
    EXPECT_EQ(sheet.features[1].textFlag, 1);
    EXPECT_EQ(sheet.features[2].outerBoundary, 32);
    EXPECT_EQ(sheet.features[2].innerBoundaries, (std::vector<int32_t>{33}));
    EXPECT_EQ(drawing.close(), 0);
}

TEST(SxfDrawing, Ap202SheetNamesGiveSizeAndOrientation) {
    struct Case {
        const char* name;
        int kind;
        int orientation;
    };
    const Case cases[] = {
        {"A0_vertical", 0, 0}, {"A1_horizontal", 1, 1}, {"A3_vertical", 3, 0},
        {"a4_HORIZONTAL", 4, 1}, {"A5_vertical", 9, 0}, {"free", 9, 1},
    };
    for (const Case& c : cases) {
        SxfDrawing drawing;
        ASSERT_EQ(drawing.open(write(p21Drawing(c.name), "s.p21"), SxfForm::Ap202), 0) << c.name;
        const SxfAssembly& sheet = drawing.assemblies().back();
        EXPECT_EQ(sheet.sheet.sizeKind, c.kind) << c.name;
        EXPECT_EQ(sheet.sheet.orientation, c.orientation) << c.name;
    }
}

TEST(SxfDrawing, Ap202ReferencesToInstancesFurtherOnResolve) {
    // Written top down: every record names instances that come after it.
    std::string d = header("AP202_mode");
    d += "#1=DRAWING_SHEET_REVISION('A2_horizontal',(#2,#5),#9,'01');\r\n"
         "#2=(ANNOTATION_OCCURRENCE()ANNOTATION_TEXT_OCCURRENCE()STYLED_ITEM((#8),#3));\r\n"
         "#3=TEXT_LITERAL('','\\X2\\2460\\X0\\',#7,'',.RIGHT.);\r\n"
         "#5=RADIUS_DIMENSION('',(#6));\r\n"
         "#6=ANNOTATION_TEXT_OCCURRENCE(' ',(#8),#10);\r\n"
         "#10=TEXT_LITERAL('','R5',#7,'',.RIGHT.);\r\n"
         "ENDSEC;\r\n";
    SxfDrawing drawing;
    ASSERT_EQ(drawing.open(write(d, "top.p21"), SxfForm::Ap202), 0);
    ASSERT_EQ(drawing.assemblies().size(), 1u);
    EXPECT_EQ(types(drawing.assemblies()[0]), (std::vector<std::string>{"TEXT:①", "RADIUS_DIMENSION:R5"}));
    EXPECT_EQ(drawing.assemblies()[0].sheet.sizeKind, 2);
}

TEST(SxfDrawing, Ap202KeepTextDropsLiteralsTheCallerDoesNotNeed) {
    sxf::SxfReadOptions options;
    options.keepText = [](const std::string& text) { return text != "plain" && text != "12.5"; };
    SxfDrawing drawing;
    ASSERT_EQ(drawing.open(write(p21Drawing(), "plan.p21"), SxfForm::Ap202, options), 0);
    const std::vector<SxfAssembly>& a = drawing.assemblies();
    ASSERT_EQ(a.size(), 5u);
    EXPECT_TRUE(a[3].features.empty());
    EXPECT_EQ(types(a[4]), (std::vector<std::string>{"LABEL:表", "FILL_AREA_STYLE_COLOUR:"}));
}

}  // namespace

namespace {

// A feature-comment drawing with drawn elements: two layers, a user width, a figure placed twice
// (once turned and scaled), a raster placed once, a figure that is never placed, and elements of
// every kind on the sheet.
std::string sfcWithElements() {
    std::string d = header("feature_mode");
    d += feature(1, "layer_feature", 2, {{0, "\\'D-STR\\'"}, {1, "'1'"}});
    d += feature(2, "layer_feature", 2, {{0, "\\'D-XX\\'"}, {1, "'1'"}});
    d += feature(3, "width_feature", 1, {{0, "'0.3'"}});
    d += feature(10, "line_feature", 8, {{0, "'2'"}, {1, "'1'"}, {2, "'1'"}, {3, "'10'"}, {4, "'0'"}, {5, "'0'"}, {6, "'10'"}, {7, "'0'"}});
    d += feature(11, "sfig_org_feature", 2, {{0, "\\'PART\\'"}, {1, "'1'"}});
    d += feature(12, "sfig_org_feature", 2, {{0, "\\'$$RASTER$$map1.tif\\'"}, {1, "'3'"}});
    d += feature(13, "circle_feature", 7, {{0, "'1'"}, {3, "'4'"}});
    d += feature(14, "sfig_org_feature", 2, {{0, "\\'UNUSED\\'"}, {1, "'1'"}});
    d += feature(20, "line_feature", 8, {{0, "'1'"}, {3, "'3'"}, {6, "'100'"}, {7, "'50'"}});
    d += feature(21, "text_string_feature", 13, {{0, "'1'"}, {3, "\\'T\\'"}});
    d += feature(22, "point_marker_feature", 7, {{0, "'2'"}});
    d += feature(23, "linear_dim_feature", 44, {{0, "'1'"}, {3, "'2'"}, {34, "\\'5\\'"}});
    d += feature(24, "fill_area_style_colour_feature", 5, {{0, "'1'"}, {3, "'10'"}, {4, "'()'"}});
    d += feature(25, "sfig_locate_feature", 7, {{0, "'1'"}, {1, "\\'PART\\'"}, {2, "'100'"}, {3, "'200'"}, {4, "'0'"}, {5, "'1'"}, {6, "'1'"}});
    d += feature(26, "sfig_locate_feature", 7, {{0, "'1'"}, {1, "\\'PART\\'"}, {2, "'10'"}, {3, "'20'"}, {4, "'90'"}, {5, "'2'"}, {6, "'2'"}});
    d += feature(27, "sfig_locate_feature", 7, {{0, "'2'"}, {1, "\\'$$RASTER$$map1.tif\\'"}, {2, "'5'"}, {3, "'6'"}, {4, "'0'"}, {5, "'40'"}, {6, "'30'"}});
    d += feature(30, "drawing_sheet_feature", 5, {{0, "\\'S\\'"}, {1, "'1'"}, {2, "'1'"}, {3, "'0'"}, {4, "'0'"}});
    d += "ENDSEC;\r\nEND-ISO-10303-21;\r\n";
    return d;
}

std::string kinds(const std::vector<sxf::SxfElement>& elements) {
    static const char* const names[] = {"line", "curve", "text", "marker", "annotation", "hatch", "placement", "raster"};
    std::string out;
    for (const sxf::SxfElement& e : elements) out += std::string(out.empty() ? "" : " ") + names[static_cast<int>(e.kind)];
    return out;
}

}  // namespace

TEST(SxfDrawing, ElementsAreReadOnlyWhenAskedFor) {
    const std::string path = write(sfcWithElements(), "parts.sfc");
    SxfDrawing plain;
    ASSERT_EQ(plain.open(path, SxfForm::FeatureComment), 0);
    EXPECT_FALSE(plain.elementsRead());
    for (const SxfAssembly& a : plain.assemblies()) EXPECT_TRUE(a.elements.empty()) << a.name;
    EXPECT_EQ(plain.lineWidth(10), 0.0) << "no user widths without elements";

    SxfDrawing drawing;
    sxf::SxfReadOptions options;
    options.readElements = true;
    ASSERT_EQ(drawing.open(path, SxfForm::FeatureComment, options), 0);
    EXPECT_TRUE(drawing.elementsRead());
    const std::vector<SxfAssembly>& a = drawing.assemblies();
    ASSERT_EQ(a.size(), 4u);
    EXPECT_EQ(kinds(a[0].elements), "line");
    EXPECT_EQ(kinds(a[3].elements), "line text marker annotation hatch placement placement placement");
    const sxf::SxfElement& line = a[0].elements[0];
    EXPECT_EQ(line.layer, 2);
    EXPECT_EQ(line.colour, 1);
    EXPECT_EQ(line.lineType, 1);
    EXPECT_EQ(line.lineWidth, 10);
    EXPECT_EQ(a[3].elements[3].lineWidth, 2) << "dimensions carry their width";
    EXPECT_EQ(a[3].elements[4].layer, 1) << "hatches carry their layer";

    // Layer and width codes.
    EXPECT_EQ(drawing.layerName(1), "D-STR");
    EXPECT_EQ(drawing.layerName(2), "D-XX");
    EXPECT_EQ(drawing.layerName(0), "");
    EXPECT_EQ(drawing.layerName(3), "");
    EXPECT_DOUBLE_EQ(drawing.lineWidth(1), 0.13);
    EXPECT_DOUBLE_EQ(drawing.lineWidth(3), 0.25);
    EXPECT_DOUBLE_EQ(drawing.lineWidth(9), 2.0);
    EXPECT_DOUBLE_EQ(drawing.lineWidth(10), 0.3);
    EXPECT_EQ(drawing.lineWidth(11), 0.0);
    EXPECT_EQ(drawing.lineWidth(0), 0.0);
    EXPECT_EQ(drawing.lineWidth(-1), 0.0);
    EXPECT_EQ(drawing.close(), 0);
}

// A damaged drawing gives the same layers whether its drawn elements are read or not: an element
// that does not parse is passed over as one that is not read. An ENDSEC without its ';' opens
// with what was read and fails to close.
TEST(SxfDrawing, DamagedDrawingsGiveTheSameLayersWithAndWithoutElements) {
    struct Case {
        const char* name;
        SxfForm form;
        std::string text;
        std::vector<std::string> layers;
        bool complete;
    };
    const std::string sfcLayers = feature(10, "layer_feature", 2, {{0, "\\'L1\\'"}, {1, "'1'"}});
    const std::string sfcEnd = feature(30, "layer_feature", 2, {{0, "\\'L2\\'"}, {1, "'1'"}});
    const std::string p21Start = header("AP202_mode", "'author'") +
                                 "#1=TEXT_LITERAL('','a',#3,'baseline left',.RIGHT.);\r\n"
                                 "#2=ANNOTATION_TEXT_OCCURRENCE(' ',(#5),#1);\r\n"
                                 "#10=PRESENTATION_LAYER_ASSIGNMENT('L1',' ',(#2));\r\n";
    const std::string p21End = "#11=PRESENTATION_LAYER_ASSIGNMENT('L2',' ',(#2));\r\n";
    const Case cases[] = {
        {"a line whose string runs past the end of its comment", SxfForm::FeatureComment,
         header("feature_mode") + sfcLayers + feature(20, "line_feature", 8, {{7, "'x*/y'"}}) + sfcEnd +
             "ENDSEC;\r\nEND-ISO-10303-21;\r\n",
         {"L1", "L2"}, true},
        {"a curve style that does not parse, with ';' and a quote in a comment", SxfForm::Ap202,
         p21Start + "#20=CURVE_STYLE('x',1 2 /* ; ' */);\r\n" + p21End + "ENDSEC;\r\nEND-ISO-10303-21;\r\n",
         {"L1", "L2"}, true},
        {"ENDSEC without its ';' (feature comments)", SxfForm::FeatureComment,
         header("feature_mode") + sfcLayers + sfcEnd + "ENDSEC\r\nEND-ISO-10303-21;\r\n", {"L1", "L2"}, false},
        {"ENDSEC without its ';' (AP202)", SxfForm::Ap202, p21Start + p21End + "ENDSEC END-ISO-10303-21;\r\n",
         {"L1", "L2"}, false},
    };
    for (const Case& c : cases) {
        const std::string path = write(c.text, c.form == SxfForm::Ap202 ? "d.p21" : "d.sfc");
        for (bool elements : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (elements ? ", with elements" : ", without elements"));
            sxf::SxfReadOptions options;
            options.readElements = elements;
            SxfDrawing drawing;
            ASSERT_EQ(drawing.open(path, c.form, options), 0);
            EXPECT_EQ(drawing.layers(), c.layers);
            EXPECT_EQ(drawing.complete(), c.complete);
            EXPECT_EQ(drawing.close(), c.complete ? 0 : -1);
        }
    }
}

TEST(SxfDrawing, SheetElementsPlaceFiguresOnTheSheet) {
    SxfDrawing drawing;
    sxf::SxfReadOptions options;
    options.readElements = true;
    ASSERT_EQ(drawing.open(write(sfcWithElements(), "parts.sfc"), SxfForm::FeatureComment, options), 0);
    std::vector<sxf::SxfElement> placed;
    EXPECT_TRUE(drawing.sheetElements(placed));
    // The figure's line twice, the raster once; the unused figure's circle nowhere.
    EXPECT_EQ(kinds(placed), "line text marker annotation hatch line line raster");
    const auto near = [](const std::vector<double>& got, const std::vector<double>& want) {
        if (got.size() != want.size()) return false;
        for (size_t i = 0; i < got.size(); ++i)
            if (std::abs(got[i] - want[i]) > 1e-9) return false;
        return true;
    };
    EXPECT_TRUE(near(placed[0].points, {0, 0, 100, 50})) << "sheet elements stay where they are";
    EXPECT_TRUE(near(placed[5].points, {100, 200, 110, 200}));
    EXPECT_TRUE(near(placed[6].points, {10, 20, 10, 40})) << "doubled, then turned a quarter";
    EXPECT_EQ(placed[6].layer, 2) << "a figure's element keeps its own layer";
    const sxf::SxfElement& raster = placed[7];
    EXPECT_EQ(raster.figure, "map1.tif");
    EXPECT_EQ(raster.layer, 2) << "a raster lies on the layer of its placement";
    EXPECT_TRUE(near(raster.points, {5, 6, 45, 6, 45, 36, 5, 36}));
}

TEST(SxfDrawing, SheetElementsEndOnMissingFiguresDeepNestingAndTheLimit) {
    std::string d = header("feature_mode");
    d += feature(1, "layer_feature", 2, {{0, "\\'L\\'"}, {1, "'1'"}});
    // SELF places itself twice: the walk must end however the figures nest.
    d += feature(2, "line_feature", 8, {{0, "'1'"}});
    d += feature(3, "sfig_locate_feature", 7, {{1, "\\'SELF\\'"}, {5, "'1'"}, {6, "'1'"}});
    d += feature(4, "sfig_locate_feature", 7, {{1, "\\'SELF\\'"}, {5, "'1'"}, {6, "'1'"}});
    d += feature(5, "sfig_org_feature", 2, {{0, "\\'SELF\\'"}, {1, "'1'"}});
    d += feature(6, "sfig_locate_feature", 7, {{1, "\\'SELF\\'"}, {5, "'1'"}, {6, "'1'"}});
    d += feature(7, "line_feature", 8, {{0, "'1'"}});
    d += feature(8, "drawing_sheet_feature", 5, {{0, "\\'S\\'"}, {1, "'1'"}, {2, "'1'"}, {3, "'0'"}, {4, "'0'"}});
    d += "ENDSEC;\r\nEND-ISO-10303-21;\r\n";
    SxfDrawing drawing;
    sxf::SxfReadOptions options;
    options.readElements = true;
    ASSERT_EQ(drawing.open(write(d, "self.sfc"), SxfForm::FeatureComment, options), 0);
    std::vector<sxf::SxfElement> placed;
    EXPECT_FALSE(drawing.sheetElements(placed)) << "nesting deeper than 16";
    EXPECT_FALSE(placed.empty());
    EXPECT_FALSE(drawing.sheetElements(placed, 10));
    EXPECT_LE(placed.size(), 10u);

    std::string missing = header("feature_mode");
    missing += feature(1, "sfig_locate_feature", 7, {{1, "\\'NONE\\'"}, {5, "'1'"}, {6, "'1'"}});
    missing += feature(2, "line_feature", 8, {{0, "'1'"}});
    missing += feature(3, "drawing_sheet_feature", 5, {{0, "\\'S\\'"}, {1, "'1'"}, {2, "'1'"}, {3, "'0'"}, {4, "'0'"}});
    missing += "ENDSEC;\r\nEND-ISO-10303-21;\r\n";
    ASSERT_EQ(drawing.open(write(missing, "missing.sfc"), SxfForm::FeatureComment, options), 0);
    EXPECT_FALSE(drawing.sheetElements(placed)) << "a placement of no figure";
    EXPECT_EQ(kinds(placed), "line") << "the rest is kept";
}

TEST(SxfDrawing, ColourAndLineTypeCodesOfTheFeatureCommentForm) {
    std::string d = header("feature_mode");
    d += feature(1, "layer_feature", 2, {{0, "\\'S-PL\\'"}, {1, "'1'"}});
    d += feature(2, "user_defined_colour_feature", 3, {{0, "'10'"}, {1, "'20'"}, {2, "'300'"}});
    d += feature(3, "user_defined_font_feature", 3, {{0, "\\'my dash\\'"}, {1, "'2'"}, {2, "'(1.0,2.0)'"}});
    d += feature(4, "line_feature", 8, {{0, "'1'"}, {1, "'17'"}, {2, "'16'"}, {3, "'1'"}});
    d += feature(5, "drawing_sheet_feature", 5, {{0, "\\'S\\'"}, {1, "'1'"}, {2, "'1'"}, {3, "'0'"}, {4, "'0'"}});
    d += "ENDSEC;\r\nEND-ISO-10303-21;\r\n";
    const std::string path = write(d, "colours.sfc");

    SxfDrawing plain;
    ASSERT_EQ(plain.open(path, SxfForm::FeatureComment), 0);
    sxf::SxfColour colour;
    EXPECT_FALSE(plain.colour(17, colour)) << "user colours are read with the elements only";
    EXPECT_EQ(plain.lineTypeName(16), "");

    SxfDrawing drawing;
    sxf::SxfReadOptions options;
    options.readElements = true;
    ASSERT_EQ(drawing.open(path, SxfForm::FeatureComment, options), 0);
    const std::vector<SxfAssembly>& a = drawing.assemblies();
    ASSERT_EQ(a.size(), 1u);
    ASSERT_EQ(a[0].elements.size(), 1u);
    EXPECT_EQ(a[0].elements[0].colour, 17);
    EXPECT_EQ(a[0].elements[0].lineType, 16);

    // Pre-defined colours by their fixed codes, user-defined ones after them.
    struct ColourCase {
        int32_t code;
        bool known;
        const char* name;
        int red, green, blue;
    };
    const ColourCase colours[] = {
        {1, true, "black", 0, 0, 0},          {2, true, "red", 255, 0, 0},
        {8, true, "white", 255, 255, 255},    {9, true, "deeppink", 192, 0, 128},
        {16, true, "darkgray", 128, 128, 128}, {17, true, "", 10, 20, 255},
        {18, false, "", 0, 0, 0},             {0, false, "", 0, 0, 0},
        {-3, false, "", 0, 0, 0},
    };
    for (const ColourCase& c : colours) {
        sxf::SxfColour got;
        ASSERT_EQ(drawing.colour(c.code, got), c.known) << c.code;
        if (!c.known) continue;
        EXPECT_EQ(got.name, c.name) << c.code;
        EXPECT_EQ(got.red, c.red) << c.code;
        EXPECT_EQ(got.green, c.green) << c.code;
        EXPECT_EQ(got.blue, c.blue) << c.code;
    }
    EXPECT_EQ(drawing.lineTypeName(1), "continuous");
    EXPECT_EQ(drawing.lineTypeName(2), "dashed");
    EXPECT_EQ(drawing.lineTypeName(15), "double-dashed triplicate-dotted");
    EXPECT_EQ(drawing.lineTypeName(16), "my dash");
    EXPECT_EQ(drawing.lineTypeName(17), "");
    EXPECT_EQ(drawing.lineTypeName(0), "");
    EXPECT_EQ(SxfDrawing::predefinedLineType("chain"), 8);
    EXPECT_EQ(SxfDrawing::predefinedLineType("Chain"), 0);
    EXPECT_EQ(SxfDrawing::predefinedColour("lightblue"), 13);
    EXPECT_EQ(SxfDrawing::predefinedColour("pink"), 0);
}

namespace {

// An AP202 drawing whose sheet holds a dashed red curve 0.35 mm wide and a blue text on S-PL, a
// linear dimension on D-PL drawn with a curve of a user colour and line type 0.3 mm wide, and a
// curve on no layer written after the sheet; the figure FIG holds that user-styled curve too.
std::string ap202WithElements() {
    return header("AP202_mode") +
           "#1=DRAUGHTING_PRE_DEFINED_COLOUR('red');\r\n"
           "#2=DRAUGHTING_PRE_DEFINED_CURVE_FONT('dashed');\r\n"
           "#3=CURVE_STYLE('',#2,POSITIVE_LENGTH_MEASURE(0.35),#1);\r\n"
           "#4=PRESENTATION_STYLE_ASSIGNMENT((#3));\r\n"
           "#5=ANNOTATION_CURVE_OCCURRENCE('',(#4),#100);\r\n"
           "#6=COLOUR_RGB('',0.5,0.,1.);\r\n"
           "#7=CURVE_STYLE_FONT('my dash',(#50));\r\n"
           "#8=CURVE_STYLE('',#7,0.3,#6);\r\n"
           "#9=PRESENTATION_STYLE_ASSIGNMENT((#8));\r\n"
           "#10=(ANNOTATION_CURVE_OCCURRENCE()ANNOTATION_OCCURRENCE()GEOMETRIC_REPRESENTATION_ITEM()"
           "REPRESENTATION_ITEM('')STYLED_ITEM((#9),#101));\r\n"
           "#11=TEXT_LITERAL('','abc',#102,'baseline left',.RIGHT.,#103);\r\n"
           "#12=DRAUGHTING_PRE_DEFINED_COLOUR('blue');\r\n"
           "#13=TEXT_STYLE_FOR_DEFINED_FONT(#12);\r\n"
           "#14=TEXT_STYLE('',#13);\r\n"
           "#15=PRESENTATION_STYLE_ASSIGNMENT((#14));\r\n"
           "#16=ANNOTATION_TEXT_OCCURRENCE('',(#15),#11);\r\n"
           "#17=DIMENSION_CURVE('',(#9),#104);\r\n"
           "#18=LINEAR_DIMENSION('',(#17,#16));\r\n"
           "#20=PRESENTATION_LAYER_ASSIGNMENT('S-PL','',(#5,#16));\r\n"
           "#21=PRESENTATION_LAYER_ASSIGNMENT('$$SXF_dummy_layer_for_subfigure','',(#30));\r\n"
           "#22=PRESENTATION_LAYER_ASSIGNMENT('D-PL','',(#10,#18));\r\n"
           "#40=DRAUGHTING_SUBFIGURE_REPRESENTATION('$$SXF_G_FIG',(#10),#4);\r\n"
           "#74=DRAWING_SHEET_REVISION('A1_horizontal',(#5,#16,#18,#80),#4,'01');\r\n"
           "#80=ANNOTATION_CURVE_OCCURRENCE('',(#4),#105);\r\n"
           "ENDSEC;\r\nEND-ISO-10303-21;\r\n";
}

}  // namespace

TEST(SxfDrawing, Ap202ElementsTakeTheirLayersAndStyles) {
    const std::string path = write(ap202WithElements(), "styled.p21");
    SxfDrawing plain;
    ASSERT_EQ(plain.open(path, SxfForm::Ap202), 0);
    EXPECT_FALSE(plain.elementsRead());
    for (const SxfAssembly& a : plain.assemblies()) EXPECT_TRUE(a.elements.empty()) << a.name;
    EXPECT_EQ(plain.layers(), (std::vector<std::string>{"S-PL", "D-PL"}));

    SxfDrawing drawing;
    sxf::SxfReadOptions options;
    options.readElements = true;
    ASSERT_EQ(drawing.open(path, SxfForm::Ap202, options), 0);
    EXPECT_TRUE(drawing.elementsRead());
    EXPECT_EQ(drawing.layers(), (std::vector<std::string>{"S-PL", "D-PL"}));
    const std::vector<SxfAssembly>& a = drawing.assemblies();
    ASSERT_EQ(a.size(), 2u);
    const SxfAssembly& figure = a[0];
    const SxfAssembly& sheet = a[1];
    EXPECT_EQ(types(sheet), (std::vector<std::string>{"TEXT:abc", "LINEAR_DIMENSION:abc"})) << "features as without elements";
    EXPECT_EQ(kinds(sheet.elements), "curve text annotation curve");
    EXPECT_EQ(kinds(figure.elements), "curve");

    const sxf::SxfElement& dashed = sheet.elements[0];
    EXPECT_EQ(drawing.layerName(dashed.layer), "S-PL");
    EXPECT_EQ(drawing.lineTypeName(dashed.lineType), "dashed");
    EXPECT_DOUBLE_EQ(drawing.lineWidth(dashed.lineWidth), 0.35);
    EXPECT_EQ(dashed.lineWidth, 4) << "a standard width takes its fixed code";
    sxf::SxfColour colour;
    ASSERT_TRUE(drawing.colour(dashed.colour, colour));
    EXPECT_EQ(colour.name, "red");

    const sxf::SxfElement& text = sheet.elements[1];
    EXPECT_EQ(drawing.layerName(text.layer), "S-PL");
    ASSERT_TRUE(drawing.colour(text.colour, colour));
    EXPECT_EQ(colour.name, "blue");
    EXPECT_EQ(text.lineType, 0);

    // The dimension takes its layer and the style of its curve.
    for (const sxf::SxfElement* user : {&sheet.elements[2], &figure.elements[0]}) {
        EXPECT_EQ(drawing.layerName(user->layer), "D-PL");
        EXPECT_EQ(drawing.lineTypeName(user->lineType), "my dash");
        EXPECT_EQ(user->lineType, 16);
        EXPECT_DOUBLE_EQ(drawing.lineWidth(user->lineWidth), 0.3);
        EXPECT_EQ(user->lineWidth, 10);
        ASSERT_TRUE(drawing.colour(user->colour, colour));
        EXPECT_EQ(user->colour, 17);
        EXPECT_EQ(colour.name, "");
        EXPECT_EQ(colour.red, 128);
        EXPECT_EQ(colour.green, 0);
        EXPECT_EQ(colour.blue, 255);
    }
    EXPECT_EQ(sheet.elements[3].layer, 0) << "a curve written after the sheet, on no layer";
    EXPECT_EQ(drawing.lineTypeName(sheet.elements[3].lineType), "dashed");
    std::vector<sxf::SxfElement> placed;
    EXPECT_TRUE(drawing.sheetElements(placed));
    EXPECT_EQ(kinds(placed), "curve text annotation curve");
    EXPECT_EQ(drawing.close(), 0);

    // Texts that the caller leaves out are elements all the same.
    options.keepText = [](const std::string&) { return false; };
    ASSERT_EQ(drawing.open(path, SxfForm::Ap202, options), 0);
    EXPECT_TRUE(drawing.assemblies()[1].features.empty());
    EXPECT_EQ(kinds(drawing.assemblies()[1].elements), "curve text annotation curve");
    ASSERT_TRUE(drawing.colour(drawing.assemblies()[1].elements[1].colour, colour));
    EXPECT_EQ(colour.name, "blue");
}

TEST(SxfDrawing, Ap202StylesMayFollowTheirAssignments) {
    // The assignment and the occurrence come first, the style, font and colour after them.
    const std::string d = header("AP202_mode") +
                          "#4=PRESENTATION_STYLE_ASSIGNMENT((#8));\r\n"
                          "#5=ANNOTATION_CURVE_OCCURRENCE('',(#4),#100);\r\n"
                          "#6=ANNOTATION_CURVE_OCCURRENCE('',(#9),#100);\r\n"
                          "#7=PRESENTATION_LAYER_ASSIGNMENT('S-PL','',(#5,#6));\r\n"
                          "#8=CURVE_STYLE('',#10,POSITIVE_LENGTH_MEASURE(2.0),#11);\r\n"
                          "#9=PRESENTATION_STYLE_ASSIGNMENT((#12));\r\n"
                          "#10=PRE_DEFINED_CURVE_FONT('chain');\r\n"
                          "#11=PRE_DEFINED_COLOUR('lightgray');\r\n"
                          "#12=CURVE_STYLE('',#13,#14,#15);\r\n"
                          "#13=PRE_DEFINED_CURVE_FONT('wavy');\r\n"
                          "#14=LENGTH_MEASURE_WITH_UNIT(LENGTH_MEASURE(1.),#99);\r\n"
                          "#15=DRAUGHTING_PRE_DEFINED_COLOUR('pink');\r\n"
                          "#20=FILL_AREA_STYLE_COLOUR('',#26);\r\n"
                          "#21=FILL_AREA_STYLE('',(#20));\r\n"
                          "#22=PRESENTATION_STYLE_ASSIGNMENT((#21));\r\n"
                          "#23=ANNOTATION_FILL_AREA('',(#95));\r\n"
                          "#24=ANNOTATION_FILL_AREA_OCCURRENCE('',(#22),#23);\r\n"
                          "#26=DRAUGHTING_PRE_DEFINED_COLOUR('green');\r\n"
                          "#74=DRAWING_SHEET_REVISION('A3_vertical',(#5,#6,#24),#4,'01');\r\n"
                          "ENDSEC;\r\nEND-ISO-10303-21;\r\n";
    SxfDrawing drawing;
    sxf::SxfReadOptions options;
    options.readElements = true;
    ASSERT_EQ(drawing.open(write(d, "forward.p21"), SxfForm::Ap202, options), 0);
    ASSERT_EQ(drawing.assemblies().size(), 1u);
    const std::vector<sxf::SxfElement>& e = drawing.assemblies()[0].elements;
    ASSERT_EQ(kinds(e), "curve curve hatch");
    EXPECT_EQ(e[2].colour, 3) << "a colour fill carries its colour";
    EXPECT_EQ(drawing.layerName(e[0].layer), "S-PL");
    EXPECT_EQ(e[0].lineType, 8);
    EXPECT_EQ(e[0].lineWidth, 9);
    EXPECT_EQ(e[0].colour, 15);
    // A font name that is not pre-defined is a user-defined line type; a width that is no length
    // measure and a colour that is not pre-defined give no code.
    EXPECT_EQ(drawing.lineTypeName(e[1].lineType), "wavy");
    EXPECT_EQ(e[1].lineType, 16);
    EXPECT_EQ(e[1].lineWidth, 0);
    EXPECT_EQ(e[1].colour, 0);
}

TEST(SxfDrawing, Ap202PlacementsPlaceTheirFigures) {
    // INNER holds a curve; OUTER places INNER; the sheet places OUTER (a complex occurrence) and a
    // symbol of nothing known.
    const std::string d = header("AP202_mode") +
                          "#1=ANNOTATION_CURVE_OCCURRENCE('',(),#100);\r\n"
                          "#2=PRESENTATION_LAYER_ASSIGNMENT('S-PL','',(#1));\r\n"
                          "#3=DRAUGHTING_SUBFIGURE_REPRESENTATION('$$SXF_FM_INNER',(#1),#99);\r\n"
                          "#4=SYMBOL_REPRESENTATION_MAP(#98,#3);\r\n"
                          "#5=ANNOTATION_SYMBOL('',#4,#97);\r\n"
                          "#6=ANNOTATION_SUBFIGURE_OCCURRENCE('',(),#5);\r\n"
                          "#7=DRAUGHTING_SUBFIGURE_REPRESENTATION('$$SXF_G_OUTER',(#6),#99);\r\n"
                          "#8=REPRESENTATION_MAP(#98,#7);\r\n"
                          "#9=MAPPED_ITEM('',#8,#97);\r\n"
                          "#10=(ANNOTATION_OCCURRENCE()ANNOTATION_SUBFIGURE_OCCURRENCE()ANNOTATION_SYMBOL_OCCURRENCE()"
                          "GEOMETRIC_REPRESENTATION_ITEM()REPRESENTATION_ITEM('')STYLED_ITEM((),#9));\r\n"
                          "#11=ANNOTATION_SUBFIGURE_OCCURRENCE('',(),#96);\r\n"
                          "#74=DRAWING_SHEET_REVISION('A3_vertical',(#10,#11),#99,'01');\r\n"
                          "ENDSEC;\r\nEND-ISO-10303-21;\r\n";
    const std::string path = write(d, "placed.p21");
    SxfDrawing plain;
    ASSERT_EQ(plain.open(path, SxfForm::Ap202), 0);
    std::vector<sxf::SxfElement> placed;
    EXPECT_TRUE(plain.sheetElements(placed));
    EXPECT_TRUE(placed.empty()) << "no elements without asking";

    SxfDrawing drawing;
    sxf::SxfReadOptions options;
    options.readElements = true;
    ASSERT_EQ(drawing.open(path, SxfForm::Ap202, options), 0);
    const std::vector<SxfAssembly>& a = drawing.assemblies();
    ASSERT_EQ(a.size(), 3u);
    EXPECT_EQ(kinds(a[2].elements), "placement placement");
    EXPECT_EQ(a[2].elements[0].figure, "OUTER");
    EXPECT_EQ(a[2].elements[1].figure, "");
    EXPECT_EQ(a[1].elements[0].figure, "INNER");
    EXPECT_FALSE(drawing.sheetElements(placed)) << "a placement of no figure";
    EXPECT_EQ(kinds(placed), "curve");
    EXPECT_EQ(drawing.layerName(placed[0].layer), "S-PL");
}
