#include "PdfFixtures.h"

#include <testkit/testkit.h>

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFWriter.hh>

#include <cstdio>
#include <functional>
#include <map>
#include <mutex>

namespace pdftest {

std::string buildPdf(const std::vector<std::string>& objects, const std::string& trailerEntries,
                     const std::string& lineEnd, const std::string& header) {
    std::string out = header + lineEnd + "%\xE2\xE3\xCF\xD3" + lineEnd;
    std::vector<size_t> offsets;
    for (size_t i = 0; i < objects.size(); ++i) {
        offsets.push_back(out.size());
        out += std::to_string(i + 1) + " 0 obj" + lineEnd + objects[i] + lineEnd + "endobj" + lineEnd;
    }
    size_t xref = out.size();
    out += "xref" + lineEnd + "0 " + std::to_string(objects.size() + 1) + lineEnd;
    // Cross-reference entries are 20 bytes: their line end is CR LF or a space and LF.
    const char* entryEnd = lineEnd == "\n" ? " \n" : "\r\n";
    out += std::string("0000000000 65535 f") + entryEnd;
    for (size_t offset : offsets) {
        char entry[32];
        std::snprintf(entry, sizeof(entry), "%010zu 00000 n%s", offset, entryEnd);
        out += entry;
    }
    out += "trailer" + lineEnd + "<</Size " + std::to_string(objects.size() + 1) + trailerEntries + ">>" + lineEnd;
    out += "startxref" + lineEnd + std::to_string(xref) + lineEnd + "%%EOF" + lineEnd;
    return out;
}

std::string stream(const std::string& entries, const std::string& data) {
    return "<<" + entries + "/Length " + std::to_string(data.size()) + ">>\nstream\n" + data + "\nendstream";
}

namespace {

// Page sizes in points.
const char kA4[] = "[0 0 595.28 841.89]";
const char kA4Landscape[] = "[0 0 841.89 595.28]";
const char kA3Landscape[] = "[0 0 1190.55 841.89]";
const char kLetter[] = "[0 0 612 792]";

const std::string kContent = stream("", "BT /F1 12 Tf 72 720 Td (Hello) Tj ET");
const char kHelvetica[] = "<</Type/Font/Subtype/Type1/BaseFont/Helvetica/Encoding/WinAnsiEncoding>>";

// The usual frame: 1 catalog, 2 page tree, 3 first page, 4 Helvetica, 5 content; extras from 6.
struct Doc {
    std::string catalog;            // more catalog entries
    std::string firstPage;          // more entries of page 1
    std::string box = std::string("/MediaBox") + kA4;
    std::string fonts = "/F1 4 0 R";
    std::vector<std::string> extras;  // objects 6, 7, ...
    bool secondPage = false;          // a second page as the last object
    std::string trailer = "/Root 1 0 R";
    std::string lineEnd = "\r\n";
};

std::string build(const Doc& d, const std::string& header = "%PDF-1.4") {
    std::vector<std::string> objects;
    size_t secondPage = 6 + d.extras.size();
    std::string kids = d.secondPage ? "[3 0 R " + std::to_string(secondPage) + " 0 R]" : "[3 0 R]";
    objects.push_back("<</Type/Catalog/Pages 2 0 R" + d.catalog + ">>");
    objects.push_back("<</Type/Pages/Kids" + kids + "/Count " + (d.secondPage ? "2" : "1") + ">>");
    objects.push_back("<</Type/Page/Parent 2 0 R" + d.box + "/Resources<</Font<<" + d.fonts +
                      ">>>>/Contents 5 0 R" + d.firstPage + ">>");
    objects.push_back(kHelvetica);
    objects.push_back(kContent);
    for (const std::string& e : d.extras) objects.push_back(e);
    if (d.secondPage) objects.push_back(std::string("<</Type/Page/Parent 2 0 R/MediaBox") + kA4 + "/Contents 5 0 R>>");
    return buildPdf(objects, d.trailer, d.lineEnd, header);
}

// Everything a guideline asks for at once: two bookmarks, a thumbnail, opening at 100 % on the
// first page, and a second font that is embedded (a TrueType program in /FontFile2).
Doc richDoc() {
    Doc d;
    d.catalog = "/Outlines 6 0 R/OpenAction[3 0 R/XYZ null null 1]/PageMode/UseOutlines";
    d.firstPage = "/Thumb 9 0 R";
    d.fonts = "/F1 4 0 R/F2 10 0 R";
    d.extras = {
        "<</Type/Outlines/First 7 0 R/Last 8 0 R/Count 2>>",
        "<</Title(One)/Parent 6 0 R/Next 8 0 R/Dest[3 0 R/Fit]>>",
        "<</Title(Two)/Parent 6 0 R/Prev 7 0 R/Dest[3 0 R/Fit]>>",
        stream("/Width 1/Height 1/ColorSpace/DeviceGray/BitsPerComponent 8", "\x80"),
        "<</Type/Font/Subtype/TrueType/BaseFont/ABCDEF+Rounded/FirstChar 32/LastChar 32/Widths[250]"
        "/FontDescriptor 11 0 R/Encoding/WinAnsiEncoding>>",
        "<</Type/FontDescriptor/FontName/ABCDEF+Rounded/Flags 32/FontBBox[0 0 1000 1000]/ItalicAngle 0"
        "/Ascent 800/Descent -200/CapHeight 700/StemV 80/FontFile2 12 0 R>>",
        stream("/Length1 8", std::string("\x00\x01\x00\x00\x00\x00\x00\x00", 8)),
    };
    return d;
}

struct Writer {
    const char* source;
    std::function<void(QPDFWriter&)> settings;
};

void writeWithQpdf(const std::string& source, const std::string& target, const std::function<void(QPDFWriter&)>& set) {
    QPDF in;
    in.processFile(source.c_str());
    QPDFWriter w(in, target.c_str());
    w.setStaticID(true);  // the same bytes on every run
    set(w);
    w.write();
}

std::map<std::string, std::function<std::string()>>& hand() {
    static std::map<std::string, std::function<std::string()>> m = {
        {"plain", [] { return build(Doc{}); }},
        {"rich", [] { return build(richDoc()); }},
        {"lf_only",
         [] {
             Doc d = richDoc();
             d.lineEnd = "\n";
             return build(d);
         }},
        {"outline_count0_fit",
         [] {
             Doc d;
             d.catalog = "/Outlines 6 0 R/OpenAction[3 0 R/Fit]";
             d.extras = {"<</Type/Outlines/Count 0>>"};
             return build(d);
         }},
        {"outline_closed_goto_page2",
         [] {
             Doc d;
             d.catalog = "/Outlines 6 0 R/OpenAction 8 0 R";
             d.extras = {"<</Type/Outlines/First 7 0 R/Last 7 0 R/Count -1>>",
                         "<</Title(Closed)/Parent 6 0 R/Dest[3 0 R/Fit]>>",
                         "<</Type/Action/S/GoTo/D[9 0 R/XYZ 0 792 1]>>"};
             d.secondPage = true;
             return build(d);
         }},
        {"named_destination_xyz_zoom2",
         [] {
             Doc d;
             d.catalog = "/Names<</Dests 6 0 R>>/OpenAction<</S/GoTo/D(start)>>";
             d.extras = {"<</Names[(start)[3 0 R/XYZ null null 2]]>>"};
             return build(d);
         }},
        {"a3_landscape_cropbox",
         [] {
             Doc d;
             d.box = std::string("/MediaBox[0 0 1300 900]/CropBox") + kA3Landscape;
             return build(d);
         }},
        {"a4_rotated",
         [] {
             Doc d;
             d.firstPage = "/Rotate 90";
             return build(d);
         }},
        {"a4_landscape_rotated_back",
         [] {
             Doc d;
             d.box = std::string("/MediaBox") + kA4Landscape;
             d.firstPage = "/Rotate 270";
             return build(d);
         }},
        {"letter",
         [] {
             Doc d;
             d.box = std::string("/MediaBox") + kLetter;
             return build(d);
         }},
        {"certificate",
         [] {
             // Certificate security: a public-key handler nobody here holds the key to.
             Doc d;
             d.extras = {"<</Filter/Adobe.PubSec/SubFilter/adbe.pkcs7.s5/V 4/Length 128/CF<</DefaultCryptFilter"
                         "<</CFM/AESV2/Recipients[<3082>]>>>>/StmF/DefaultCryptFilter/StrF/DefaultCryptFilter>>"};
             d.trailer = "/Root 1 0 R/Encrypt 6 0 R/ID[<0123456789ABCDEF0123456789ABCDEF><0123456789ABCDEF0123456789ABCDEF>]";
             return build(d);
         }},
        {"not_a_pdf", [] { return std::string("This is a letter, not a document.\r\n"); }},
        {"no_header", [] { return build(Doc{}, "%XDF-1.4"); }},
        {"empty", [] { return std::string(); }},
        {"no_trailer",
         [] {
             std::string pdf = build(Doc{});
             return pdf.substr(0, pdf.find("xref"));
         }},
        {"truncated",
         [] {
             std::string pdf = build(richDoc());
             return pdf.substr(0, pdf.size() / 3);
         }},
        {"no_root",
         [] {
             Doc d;
             d.trailer = "/Info 4 0 R";
             return build(d);
         }},
    };
    return m;
}

const std::map<std::string, Writer>& written() {
    static const std::map<std::string, Writer> m = {
        {"object_streams", {"rich", [](QPDFWriter& w) { w.setObjectStreamMode(qpdf_o_generate); }}},
        // RC4 40: owner password only; printing and copying withheld.
        {"r2_owner", {"rich", [](QPDFWriter& w) { w.setR2EncryptionParametersInsecure("", "own", false, true, false, true); }}},
        // RC4 128: low-resolution printing; changing, copying, accessibility and annotating withheld.
        {"r3_owner",
         {"rich",
          [](QPDFWriter& w) {
              w.setR3EncryptionParametersInsecure("", "own", false, false, true, false, true, false, qpdf_r3p_low);
          }}},
        // AES-256: printing, form filling and assembly withheld, changing allowed.
        {"aes256_owner",
         {"rich",
          [](QPDFWriter& w) {
              w.setR6EncryptionParameters("", "own", false, true, false, true, false, true, qpdf_r3p_none, true);
          }}},
        // AES-256 with empty passwords: security set, nothing withheld.
        {"aes256_open",
         {"rich", [](QPDFWriter& w) { w.setR6EncryptionParameters("", "", true, true, true, true, true, true, qpdf_r3p_full, true); }}},
        // A user password: only the object tree can be read.
        {"aes256_user",
         {"rich",
          [](QPDFWriter& w) {
              w.setR6EncryptionParameters("user", "own", true, false, true, true, true, true, qpdf_r3p_full, true);
          }}},
        // A user password with the objects inside encrypted object streams: nothing to follow.
        {"aes256_user_object_streams",
         {"rich",
          [](QPDFWriter& w) {
              w.setR6EncryptionParameters("user", "own", true, false, true, true, true, true, qpdf_r3p_full, true);
              w.setObjectStreamMode(qpdf_o_generate);
          }}},
    };
    return m;
}

std::mutex g_lock;
std::map<std::string, std::string> g_paths;

}  // namespace

std::string fixture(const std::string& name) {
    std::lock_guard<std::mutex> lock(g_lock);
    auto known = g_paths.find(name);
    if (known != g_paths.end()) return known->second;
    static const std::string folder = rz::test::makeTempDir("pdf");
    std::string path = folder + "/" + name + ".pdf";
    if (hand().count(name)) {
        rz::test::writeFile(path, hand().at(name)());
    } else {
        const Writer& w = written().at(name);
        std::string source = folder + "/" + w.source + ".pdf";
        if (!rz::test::fileExists(source)) rz::test::writeFile(source, hand().at(w.source)());
        writeWithQpdf(source, path, w.settings);
    }
    g_paths[name] = path;
    return path;
}

const std::vector<std::string>& fixtureNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n;
        for (const auto& h : hand()) n.push_back(h.first);
        for (const auto& w : written()) n.push_back(w.first);
        return n;
    }();
    return names;
}

}  // namespace pdftest
