// The geometry of both forms (strokes of lines, polylines, arcs, circles, ellipses, splines and
// clothoids, hatch boundaries, text placements), figures placing it, and the walk of a sheet into
// a canvas in page coordinates.
#include "SxfTestFiles.h"

#include <sxf/SxfCanvas.h>
#include <sxf/SxfDrawing.h>

#include <cmath>
#include <sstream>

namespace {

using namespace sxf_test;
using sxf::SxfArc;
using sxf::SxfDrawing;
using sxf::SxfElement;
using sxf::SxfPath;

bool near(double a, double b) { return std::fabs(a - b) < 1e-6; }

bool near(const std::vector<double>& a, const std::vector<double>& b, double tolerance = 1e-6) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::fabs(a[i] - b[i]) > tolerance) return false;
    return true;
}

std::string arcText(const SxfArc& a) {
    std::ostringstream out;
    out << a.cx << "," << a.cy << " r" << a.rx << "/" << a.ry << " rot" << a.rotation << " " << a.start << "+"
        << a.sweep;
    return out.str();
}

SxfDrawing* read(SxfDrawing& drawing, const std::string& text, const char* name, sxf::SxfForm form) {
    sxf::SxfReadOptions options;
    options.readGeometry = true;
    EXPECT_EQ(drawing.open(write(text, name), form, options), 0);
    EXPECT_TRUE(drawing.elementsRead());
    EXPECT_TRUE(drawing.geometryRead());
    return &drawing;
}

TEST(SxfGeometry, FeatureCommentStrokesAndTexts) {
    std::string d = header("feature_mode");
    d += feature(1, "layer_feature", 2, {{0, "\\'L\\'"}, {1, "'1'"}});
    d += feature(2, "line_feature", 8, {{4, "'1'"}, {5, "'2'"}, {6, "'3'"}, {7, "'4'"}});
    d += feature(3, "composite_curve_org_feature", 4, {});
    d += feature(4, "polyline_feature", 7, {{4, "'3'"}, {5, "'(0,10,10)'"}, {6, "'(0,0,5)'"}});
    d += feature(5, "circle_feature", 7, {{4, "'5'"}, {5, "'6'"}, {6, "'2'"}});
    d += feature(6, "arc_feature", 10, {{6, "'1'"}, {7, "'0'"}, {8, "'350'"}, {9, "'10'"}});
    d += feature(7, "arc_feature", 10, {{6, "'1'"}, {7, "'1'"}, {8, "'90'"}, {9, "'0'"}});
    d += feature(8, "ellipse_feature", 9, {{6, "'4'"}, {7, "'2'"}, {8, "'30'"}});
    d += feature(9, "ellipse_arc_feature", 12, {{6, "'4'"}, {7, "'2'"}, {8, "'0'"}, {9, "'30'"}, {10, "'0'"}, {11, "'90'"}});
    d += feature(10, "spline_feature", 8, {{4, "'1'"}, {5, "'3'"}, {6, "'(0,1,2)'"}, {7, "'(0,1,0)'"}});
    d += feature(11, "clothoid_feature", 11, {{4, "'0'"}, {5, "'0'"}, {6, "'10'"}, {7, "'0'"}, {8, "'0'"},
                                              {9, "'0'"}, {10, "'5'"}});
    d += feature(12, "text_string_feature", 13,
                 {{3, "\\'図面\\'"}, {4, "'10'"}, {5, "'20'"}, {6, "'3.5'"}, {7, "'7'"}, {9, "'45'"}, {11, "'5'"}});
    d += feature(13, "fill_area_style_colour_feature", 5, {{2, "'3'"}, {3, "'0'"}, {4, "'()'"}});
    d += feature(14, "drawing_sheet_feature", 5, {{0, "\\'S\\'"}, {1, "'3'"}, {2, "'1'"}, {3, "'420'"}, {4, "'297'"}});
    d += "ENDSEC;\r\nEND-ISO-10303-21;\r\n";
    SxfDrawing drawing;
    read(drawing, d, "geometry.sfc", sxf::SxfForm::FeatureComment);
    ASSERT_EQ(drawing.assemblies().size(), 2u);
    const std::vector<SxfElement>& curve = drawing.assemblies()[0].elements;
    ASSERT_EQ(curve.size(), 1u);
    EXPECT_TRUE(near(curve[0].paths.at(0).points, {1, 2, 3, 4}));
    const std::vector<SxfElement>& e = drawing.assemblies()[1].elements;
    ASSERT_EQ(e.size(), 10u);
    EXPECT_TRUE(near(e[0].paths.at(0).points, {0, 0, 10, 0, 10, 5}));
    EXPECT_EQ(arcText(e[1].paths.at(0).arc), "5,6 r2/2 rot0 0+360");
    EXPECT_EQ(arcText(e[2].paths.at(0).arc), "0,0 r1/1 rot0 350+20") << "counterclockwise over 0";
    EXPECT_EQ(arcText(e[3].paths.at(0).arc), "0,0 r1/1 rot0 90+-90") << "clockwise";
    EXPECT_EQ(arcText(e[4].paths.at(0).arc), "0,0 r4/2 rot30 0+360");
    EXPECT_EQ(arcText(e[5].paths.at(0).arc), "0,0 r4/2 rot30 0+90");
    EXPECT_TRUE(near(e[6].paths.at(0).points, {0, 0, 1, 1, 2, 0}));
    // A clothoid from its origin: it starts along the x axis and turns left, 5 along its length.
    const std::vector<double>& c = e[7].paths.at(0).points;
    ASSERT_GE(c.size(), 4u);
    EXPECT_TRUE(near(c[0], 0) && near(c[1], 0));
    EXPECT_NEAR(c[c.size() - 2], 4.9922, 1e-3);
    EXPECT_NEAR(c[c.size() - 1], 0.2083, 1e-3);
    ASSERT_EQ(e[8].texts.size(), 1u);
    const sxf::SxfTextPlacement& t = e[8].texts[0];
    EXPECT_EQ(t.text, "図面");
    EXPECT_TRUE(near(t.x, 10) && near(t.y, 20) && near(t.height, 3.5) && near(t.width, 7) && near(t.angle, 45));
    EXPECT_EQ(t.anchor, 5);
    // The hatch is drawn as the composite curve that bounds it.
    EXPECT_EQ(e[9].kind, sxf::SxfElementKind::Hatch);
    ASSERT_EQ(e[9].paths.size(), 1u);
    EXPECT_TRUE(near(e[9].paths[0].points, {1, 2, 3, 4}));
}

TEST(SxfGeometry, PlacementsMoveStrokesArcsAndTexts) {
    std::string d = header("feature_mode");
    d += feature(1, "layer_feature", 2, {{0, "\\'L\\'"}, {1, "'1'"}});
    d += feature(2, "circle_feature", 7, {{4, "'1'"}, {5, "'0'"}, {6, "'1'"}});
    d += feature(3, "text_string_feature", 13, {{3, "\\'a\\'"}, {4, "'1'"}, {5, "'0'"}, {6, "'2'"}, {11, "'1'"}});
    d += feature(4, "line_feature", 8, {{6, "'1'"}});
    d += feature(5, "sfig_org_feature", 2, {{0, "\\'F\\'"}, {1, "'1'"}});
    d += feature(6, "sfig_locate_feature", 7, {{1, "\\'F\\'"}, {2, "'100'"}, {3, "'50'"}, {4, "'90'"}, {5, "'2'"}, {6, "'2'"}});
    d += feature(7, "sfig_locate_feature", 7, {{1, "\\'F\\'"}, {2, "'0'"}, {3, "'0'"}, {4, "'0'"}, {5, "'2'"}, {6, "'1'"}});
    d += feature(8, "drawing_sheet_feature", 5, {{0, "\\'S\\'"}, {1, "'3'"}, {2, "'1'"}, {3, "'420'"}, {4, "'297'"}});
    d += "ENDSEC;\r\nEND-ISO-10303-21;\r\n";
    SxfDrawing drawing;
    read(drawing, d, "placed.sfc", sxf::SxfForm::FeatureComment);
    std::vector<SxfElement> placed;
    ASSERT_TRUE(drawing.sheetElements(placed));
    ASSERT_EQ(placed.size(), 6u);
    // Doubled, turned a quarter, moved: the circle stays a circle.
    ASSERT_TRUE(placed[0].paths.at(0).isArc);
    EXPECT_EQ(arcText(placed[0].paths[0].arc), "100,52 r2/2 rot90 0+360");
    const sxf::SxfTextPlacement& t = placed[1].texts.at(0);
    EXPECT_TRUE(near(t.x, 100) && near(t.y, 52) && near(t.height, 4) && near(t.angle, 90));
    EXPECT_TRUE(near(placed[2].paths.at(0).points, {100, 50, 100, 52}));
    // Stretched along x only: the circle becomes a polyline through the stretched points.
    ASSERT_FALSE(placed[3].paths.at(0).isArc);
    const std::vector<double>& ring = placed[3].paths[0].points;
    EXPECT_TRUE(near(ring[0], 4) && near(ring[1], 0)) << ring[0] << "," << ring[1];
    EXPECT_NEAR(ring[36], 2, 1e-6) << "a quarter round";
    EXPECT_NEAR(ring[37], 1, 1e-6);
}

TEST(SxfGeometry, Ap202CurvesTextsAndPlacements) {
    const std::string d =
        header("AP202_mode") +
        "#1=CARTESIAN_POINT('',(0.,0.));\r\n"
        "#2=CARTESIAN_POINT('',(10.,0.));\r\n"
        "#3=CARTESIAN_POINT('',(10.,5.));\r\n"
        "#4=POLYLINE('',(#1,#2,#3));\r\n"
        "#5=ANNOTATION_CURVE_OCCURRENCE('',(),#4);\r\n"
        "#6=DIRECTION('',(0.,1.));\r\n"
        "#7=AXIS2_PLACEMENT_2D('',#2,#6);\r\n"
        "#8=CIRCLE('',#7,3.);\r\n"
        "#9=TRIMMED_CURVE('',#8,(PARAMETER_VALUE(0.)),(PARAMETER_VALUE(90.)),.F.,.PARAMETER.);\r\n"
        "#10=ANNOTATION_CURVE_OCCURRENCE('',(),#9);\r\n"
        "#11=VECTOR('',#12,2.);\r\n"
        "#12=DIRECTION('',(1.,0.));\r\n"
        "#13=LINE('',#3,#11);\r\n"
        "#14=TRIMMED_CURVE('',#13,(PARAMETER_VALUE(0.)),(PARAMETER_VALUE(1.5)),.T.,.PARAMETER.);\r\n"
        "#15=COMPOSITE_CURVE_SEGMENT(.CONTINUOUS.,.T.,#14);\r\n"
        "#16=COMPOSITE_CURVE_SEGMENT(.CONTINUOUS.,.T.,#4);\r\n"
        "#17=COMPOSITE_CURVE('',(#15,#16),.F.);\r\n"
        "#18=(ANNOTATION_CURVE_OCCURRENCE()ANNOTATION_OCCURRENCE()GEOMETRIC_REPRESENTATION_ITEM()"
        "REPRESENTATION_ITEM('')STYLED_ITEM((),#17));\r\n"
        "#19=AXIS2_PLACEMENT_2D('',#3,$);\r\n"
        "#20=TEXT_LITERAL('','abc',#19,'top right',.RIGHT.,#99);\r\n"
        "#21=TEXT_STYLE_WITH_BOX_CHARACTERISTICS('',#98,(BOX_HEIGHT(4.),BOX_WIDTH(9.)));\r\n"
        "#22=PRESENTATION_STYLE_ASSIGNMENT((#21));\r\n"
        "#23=ANNOTATION_TEXT_OCCURRENCE('',(#22),#20);\r\n"
        "#30=DRAUGHTING_SUBFIGURE_REPRESENTATION('$$SXF_G_FIG',(#5),#97);\r\n"
        "#31=SYMBOL_REPRESENTATION_MAP(#96,#30);\r\n"
        "#32=AXIS2_PLACEMENT_2D('',#2,#6);\r\n"
        "#33=SYMBOL_TARGET('',#32,2.,2.);\r\n"
        "#34=ANNOTATION_SYMBOL('',#31,#33);\r\n"
        "#35=ANNOTATION_SUBFIGURE_OCCURRENCE('',(),#34);\r\n"
        "#74=DRAWING_SHEET_REVISION('A4_vertical',(#5,#10,#18,#23,#35),#97,'01');\r\n"
        "ENDSEC;\r\nEND-ISO-10303-21;\r\n";
    SxfDrawing drawing;
    read(drawing, d, "geometry.p21", sxf::SxfForm::Ap202);
    const sxf::SxfAssembly& sheet = drawing.assemblies().back();
    ASSERT_EQ(sheet.elements.size(), 5u);
    EXPECT_TRUE(near(sheet.elements[0].paths.at(0).points, {0, 0, 10, 0, 10, 5}));
    EXPECT_EQ(arcText(sheet.elements[1].paths.at(0).arc), "10,0 r3/3 rot90 0+-270") << "against the sense";
    ASSERT_EQ(sheet.elements[2].paths.size(), 2u) << "a composite curve: its segments";
    EXPECT_TRUE(near(sheet.elements[2].paths[0].points, {10, 5, 13, 5}));
    const sxf::SxfTextPlacement& t = sheet.elements[3].texts.at(0);
    EXPECT_EQ(t.text, "abc");
    EXPECT_TRUE(near(t.x, 10) && near(t.y, 5) && near(t.height, 4) && near(t.angle, 0));
    EXPECT_EQ(t.anchor, 9);
    const SxfElement& placement = sheet.elements[4];
    EXPECT_EQ(placement.figure, "FIG");
    EXPECT_TRUE(near(placement.points, {10, 0}) && near(placement.angle, 90) && near(placement.ratioX, 2));
    std::vector<SxfElement> placed;
    ASSERT_TRUE(drawing.sheetElements(placed));
    EXPECT_TRUE(near(placed.back().paths.at(0).points, {10, 0, 10, 20, 0, 20}));

    // Without the geometry the same elements carry none.
    SxfDrawing plain;
    sxf::SxfReadOptions options;
    options.readElements = true;
    ASSERT_EQ(plain.open(write(d, "plain.p21"), sxf::SxfForm::Ap202, options), 0);
    for (const SxfElement& e : plain.assemblies().back().elements) EXPECT_TRUE(e.paths.empty() && e.texts.empty());
}

// What a canvas is given, as text.
class Recorder : public sxf::SxfCanvas {
public:
    void pen(const sxf::SxfColour& colour, double width) override {
        out << "pen " << int(colour.red) << "/" << int(colour.green) << "/" << int(colour.blue) << " " << width << "\n";
    }
    void polyline(const std::vector<double>& points) override {
        out << "line";
        for (double p : points) out << " " << p;
        out << "\n";
    }
    void arc(const SxfArc& a) override { out << "arc " << arcText(a) << "\n"; }
    void text(const sxf::SxfTextPlacement& t, const sxf::SxfColour&) override {
        out << "text " << t.text << " " << t.x << "," << t.y << " h" << t.height << " a" << t.angle << " @" << t.anchor
            << "\n";
    }
    std::ostringstream out;
};

TEST(SxfGeometry, TheSheetIsDrawnInPageCoordinates) {
    std::string d = header("feature_mode");
    d += feature(1, "layer_feature", 2, {{0, "\\'L\\'"}, {1, "'1'"}});
    d += feature(2, "line_feature", 8, {{1, "'2'"}, {3, "'5'"}, {4, "'0'"}, {5, "'0'"}, {6, "'10'"}, {7, "'20'"}});
    d += feature(3, "arc_feature", 10, {{4, "'5'"}, {5, "'5'"}, {6, "'1'"}, {8, "'0'"}, {9, "'90'"}});
    d += feature(4, "text_string_feature", 13, {{3, "\\'t\\'"}, {4, "'1'"}, {5, "'2'"}, {6, "'3'"}, {9, "'30'"}, {11, "'1'"}});
    d += feature(5, "point_marker_feature", 7, {});
    d += feature(6, "drawing_sheet_feature", 5, {{0, "\\'S\\'"}, {1, "'4'"}, {2, "'0'"}, {3, "'0'"}, {4, "'0'"}});
    d += "ENDSEC;\r\nEND-ISO-10303-21;\r\n";
    SxfDrawing drawing;
    read(drawing, d, "page.sfc", sxf::SxfForm::FeatureComment);
    double width = 0, height = 0;
    ASSERT_TRUE(sxf::sheetSize(drawing, width, height));
    EXPECT_TRUE(near(width, 210) && near(height, 297)) << "A4 upright, by its size kind";
    Recorder canvas;
    EXPECT_TRUE(sxf::drawSheet(drawing, canvas));
    EXPECT_EQ(canvas.out.str(),
              "pen 255/0/0 0.5\nline 0 297 10 277\n"
              "pen 0/0/0 0.13\narc 5,292 r1/1 rot-0 -0+-90\n"
              "pen 0/0/0 0.13\ntext t 1,295 h3 a-30 @1\n");

    SxfDrawing none;
    Recorder unused;
    EXPECT_FALSE(sxf::drawSheet(none, unused)) << "no drawing, no sheet";
}

}  // namespace
