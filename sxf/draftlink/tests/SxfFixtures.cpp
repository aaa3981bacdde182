#include "SxfFixtures.h"

#include <win32/fileapi.h>
#include <win32/folders.h>
#include <win32/path.h>

#include <minizip/zip.h>

namespace fixture {

namespace {

std::string quoted(const std::string& text) { return "\\'" + text + "\\'"; }

std::string params(size_t count, size_t at, const std::string& value) {
    std::string out;
    for (size_t i = 0; i < count; ++i) out += (i ? "," : "") + (i == at ? value : std::string("'0'"));
    return out;
}

std::string refs(const std::vector<int>& ids) {
    std::string out;
    for (int id : ids) out += (out.empty() ? "#" : ",#") + std::to_string(id);
    return out;
}

const char kOccurrence[] = "ANNOTATION_OCCURRENCE()DRAUGHTING_ANNOTATION_OCCURRENCE()GEOMETRIC_REPRESENTATION_ITEM()"
                           "REPRESENTATION_ITEM(' ')";

}  // namespace

std::string header(const std::string& mode, const std::string& version) {
    return "ISO-10303-21;\r\nHEADER;\r\nFILE_DESCRIPTION(('SCADEC level2 " + mode +
           "'),'2;1');\r\nFILE_NAME('drawing','2024-05-01T10:00:00',('\\X2\\8A2D8A08\\X0\\'),('Org'),'" + version +
           "','CADX','');\r\nFILE_SCHEMA(('ASSOCIATIVE_DRAUGHTING'));\r\nENDSEC;\r\nDATA;\r\n";
}

// Feature-comment form -----------------------------------------------------------------------------

Sfc& Sfc::layer(const std::string& name) {
    records.push_back("layer_feature(" + quoted(name) + ",'1')");
    return *this;
}
Sfc& Sfc::line() {
    records.push_back("line_feature('1','1','1','1','0.000000','0.000000','10.000000','10.000000')");
    return *this;
}
Sfc& Sfc::curve() {
    records.push_back("composite_curve_org_feature('1','1','1','0')");
    return *this;
}
Sfc& Sfc::text(const std::string& text) {
    records.push_back("text_string_feature('1','1','1'," + quoted(text) +
                      ",'0.0','0.0','2.5','2.0','0.0','0.0','0.0','1','1')");
    return *this;
}
Sfc& Sfc::label(int flag, const std::string& text) {
    records.push_back("label_feature('1','1','1','1','2','(0.0,10.0)','(0.0,10.0)','1','1.0','" + std::to_string(flag) +
                      "','1'," + quoted(text) + ",'0.0','0.0','2.5','2.0','0.0','0.0','0.0','1','1')");
    return *this;
}
Sfc& Sfc::balloon(int flag, const std::string& text) {
    records.push_back("balloon_feature('1','1','1','1','2','(0.0,10.0)','(0.0,10.0)','5.0','5.0','2.0','1','1.0','" +
                      std::to_string(flag) + "','1'," + quoted(text) +
                      ",'0.0','0.0','2.5','2.0','0.0','0.0','0.0','1','1')");
    return *this;
}
Sfc& Sfc::dimension(const std::string& text) {
    records.push_back("linear_dim_feature(" + params(44, 34, quoted(text)) + ")");
    return *this;
}
Sfc& Sfc::hatch(int outer, const std::string& inner) {
    records.push_back("fill_area_style_colour_feature('1','1','" + std::to_string(outer) + "','1','" + inner + "')");
    return *this;
}
Sfc& Sfc::attribute(const std::vector<std::string>& texts, const std::vector<int>& numbers) {
    std::string p;
    for (size_t i = 0; i < 7; ++i) p += (i ? "," : "") + quoted(texts.at(i));
    for (int n : numbers) p += ",'" + std::to_string(n) + "'";
    p += "," + quoted(texts.at(7)) + "," + quoted(texts.at(8));
    records.push_back("3:drawing_attribute_feature(" + p + ")");
    return *this;
}
Sfc& Sfc::figure(const std::string& name) {
    records.push_back("sfig_org_feature(" + quoted(name) + ",'3')");
    return *this;
}
Sfc& Sfc::sheet(const std::string& name, int kind, int orientation, int width, int height) {
    records.push_back("drawing_sheet_feature(" + quoted(name) + ",'" + std::to_string(kind) + "','" +
                      std::to_string(orientation) + "','" + std::to_string(width) + "','" + std::to_string(height) +
                      "')");
    return *this;
}
std::string Sfc::str() const {
    std::string out = header("feature_mode", version);
    int id = 10;
    for (const std::string& record : records) {
        // "3:" marks records of the third version, written in their own comments.
        const bool third = record.compare(0, 2, "3:") == 0;
        const std::string tag = third ? "SXF3" : "SXF";
        out += "/*" + tag + "\r\n#" + std::to_string(id) + " = " + (third ? record.substr(2) : record) + "\r\n" + tag +
               "*/\r\n";
        id += 10;
    }
    return out + "ENDSEC;\r\nEND-ISO-10303-21;\r\n";
}

// AP202 form ---------------------------------------------------------------------------------------

int P21::add(const std::string& instance) {
    lines.push_back("#" + std::to_string(next) + "=" + instance + ";");
    return next++;
}
int P21::text(const std::string& literal) {
    int l = add("TEXT_LITERAL_WITH_EXTENT('$$SXF_baseline left','" + literal + "',#3,'baseline left',.RIGHT.,#1,#1)");
    return add("(ANNOTATION_TEXT_OCCURRENCE()" + std::string(kOccurrence) + "STYLED_ITEM((#5),#" +
               std::to_string(l) + "))");
}
int P21::line() {
    int c = add("LINE(' ',#1,#2)");
    return add("(ANNOTATION_CURVE_OCCURRENCE()" + std::string(kOccurrence) + "STYLED_ITEM((#5),#" +
               std::to_string(c) + "))");
}
int P21::label(const std::string& literal) {
    int t = text(literal);
    return add("(DRAUGHTING_CALLOUT((#" + std::to_string(t) +
               "))GEOMETRIC_REPRESENTATION_ITEM()LEADER_DIRECTED_CALLOUT()REPRESENTATION_ITEM(' '))");
}
int P21::dimension(const std::string& literal) {
    int t = text(literal);
    return add("LINEAR_DIMENSION('',(#" + std::to_string(t) + "))");
}
int P21::curve() { return add("COMPOSITE_CURVE(' ',(),.F.)"); }
int P21::hatch(int outerCurve, int innerCurve) {
    int colour = add("COLOUR_RGB('',1.,0.,0.)");
    int style = add("FILL_AREA_STYLE_COLOUR(' ',#" + std::to_string(colour) + ")");
    int areaStyle = add("FILL_AREA_STYLE(' ',(#" + std::to_string(style) + "))");
    int assignment = add("PRESENTATION_STYLE_ASSIGNMENT((#" + std::to_string(areaStyle) + "))");
    int area = add("ANNOTATION_FILL_AREA(' ',(" + refs({outerCurve, innerCurve}) + "))");
    return add("(ANNOTATION_FILL_AREA_OCCURRENCE(#1)" + std::string(kOccurrence) + "STYLED_ITEM((#" +
               std::to_string(assignment) + "),#" + std::to_string(area) + "))");
}
int P21::figure(const std::string& name, const std::vector<int>& items) {
    std::vector<int> all = items;
    all.push_back(3);
    return add("DRAUGHTING_SUBFIGURE_REPRESENTATION('$$SXF_G_" + name + "',(" + refs(all) + "),#4)");
}
void P21::layer(const std::string& name, const std::vector<int>& items) {
    add("PRESENTATION_LAYER_ASSIGNMENT('" + name + "',' ',(" + refs(items) + "))");
}
void P21::sheet(const std::string& name, const std::string& title, double width, double height,
                const std::vector<int>& items) {
    int definition = add("DRAWING_DEFINITION('01',$)");
    int revision = add("DRAUGHTING_DRAWING_REVISION('01',#" + std::to_string(definition) + ",$)");
    add("DRAUGHTING_TITLE((#" + std::to_string(revision) + "),'JAPANESE','" + title + "')");
    int box = add("PLANAR_BOX(' '," + std::to_string(width) + "," + std::to_string(height) + ",#3)");
    std::vector<int> all = items;
    all.push_back(box);
    int sheet = add("DRAWING_SHEET_REVISION('" + name + "',(" + refs(all) + "),#4,'01')");
    add("DRAWING_SHEET_REVISION_USAGE(#" + std::to_string(sheet) + ",#" + std::to_string(revision) + ",'1')");
    add("PRESENTATION_SIZE(#" + std::to_string(sheet) + ",#" + std::to_string(box) + ")");
}
std::string P21::str() const {
    std::string out = header("AP202_mode", version);
    out += "#1=CARTESIAN_POINT(' ',(0.,0.));\r\n#2=DIRECTION(' ',(1.,0.));\r\n#3=AXIS2_PLACEMENT_2D(' ',#1,#2);\r\n"
           "#4=(GEOMETRIC_REPRESENTATION_CONTEXT(2)REPRESENTATION_CONTEXT('ID1','2D'));\r\n"
           "#5=PRESENTATION_STYLE_ASSIGNMENT((NULL_STYLE(.NULL.)));\r\n";
    for (const std::string& line : lines) out += line + "\r\n";
    return out + "ENDSEC;\r\nEND-ISO-10303-21;\r\n";
}

// Attribute files ----------------------------------------------------------------------------------

std::string saf(const std::string& version, const std::vector<std::string>& ids, const std::string& image,
                const std::string& latitude, const std::string& longitude) {
    const std::string set = version == "3.0" ? "AttributeSet" : "AttrSetRef";
    std::string out = "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\r\n<SxfAttributeXML version=\"" + version +
                      "\" sxfFile=\"PLAN.SFC\">\r\n";
    for (const std::string& id : ids)
        out += "<Figure id=\"" + id + "\"><" + set + "><Attr name=\"画像\">" + image + "</Attr><Attr name=\"緯度\">" +
               latitude + "</Attr><Attr name=\"経度\">" + longitude + "</Attr><Attr name=\"名称\">x</Attr></" + set +
               "></Figure>\r\n";
    return out + "</SxfAttributeXML>\r\n";
}

// Archives -----------------------------------------------------------------------------------------

void writeZip(const std::string& path, const std::vector<Member>& members, bool store) {
    zipFile zip = zipOpen64(rz::osPath(path).c_str(), APPEND_STATUS_CREATE);
    ASSERT_NE(zip, nullptr);
    for (const Member& m : members) {
        zip_fileinfo info = {};
        ASSERT_EQ(zipOpenNewFileInZip4_64(zip, m.name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr,
                                          store ? 0 : Z_DEFLATED, store ? 0 : Z_DEFAULT_COMPRESSION, 0, -MAX_WBITS,
                                          DEF_MEM_LEVEL, Z_DEFAULT_STRATEGY, nullptr, 0, 0, m.utf8 ? 0x800 : 0, 0),
                  ZIP_OK);
        ASSERT_EQ(zipWriteInFileInZip(zip, m.data.data(), static_cast<unsigned>(m.data.size())), ZIP_OK);
        ASSERT_EQ(zipCloseFileInZip(zip), ZIP_OK);
    }
    ASSERT_EQ(zipClose(zip, nullptr), ZIP_OK);
}

void breakCrcs(const std::string& path) {
    std::string bytes = rz::test::readFile(path);
    auto flip = [&bytes](const std::string& signature, size_t crcOffset) {
        for (size_t at = bytes.find(signature); at != std::string::npos; at = bytes.find(signature, at + 4))
            bytes[at + crcOffset] = static_cast<char>(bytes[at + crcOffset] ^ 0x5A);
    };
    flip(std::string("PK\x03\x04", 4), 14);
    flip(std::string("PK\x01\x02", 4), 16);
    rz::test::writeFile(path, bytes);
}

std::vector<std::string> unpackFolders() {
    std::vector<std::string> found;
    std::vector<rz::FolderEntry> entries;
    rz::listFolder(rz::tempFolder(), entries);
    for (const rz::FolderEntry& e : entries)
        if (e.folder && e.name.compare(0, 3, "sxf") == 0) found.push_back(e.name);
    return found;
}

void LoadedDraftlink::SetUp() {
    module_ = LoadLibrary(DRAFTLINK_PATH);
    ASSERT_NE(module_, nullptr);
    folder_ = rz::test::makeTempDir("draftlink");
}

void LoadedDraftlink::TearDown() {
    if (module_) FreeLibrary(module_);
    EXPECT_TRUE(unpackFolders().empty());
}

std::string LoadedDraftlink::write(const std::string& name, const std::string& text) {
    std::string path = folder_ + "/" + name;
    rz::test::writeFile(path, text);
    return path;
}

}  // namespace fixture
