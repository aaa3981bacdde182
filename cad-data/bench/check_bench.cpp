// The drafting-standard check of a large drawing beside reading the same drawing from its file:
// 1,000,000 elements on 300 pages, 200 layer templates (half of them "$-" or sequence templates)
// and every check on. The run must not take longer than the load: matching a layer name must not
// rescan the templates for every element, nor the width count walk the whole table per page.
//
//   ZamberCheckBench [elements]   (default 1000000; the drawing file goes to the private
//                                  temporary folder and is removed afterwards)
#include <zamber/CZamberCheck.h>
#include <zamber/CZamberElementHatch.h>
#include <zamber/CZamberElementLines.h>
#include <zamber/CZamberElementNormal.h>
#include <zamber/CZamberElementRaster.h>
#include <zamber/CZamberElementStrings.h>

#include <mfc/file.h>
#include <win32/fileapi.h>
#include <win32/folders.h>
#include <win32/path.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

const uint32_t kPages = 300;

double seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// The standard: 200 template layers, a quarter "$-" names, a quarter sequence names.
CZamberDocument makeTemplates(const CZamberAttColor& white, const CZamberAttLineType& solid) {
    CZamberDocument t;
    t.SetFilename("bench_template.txt");
    char name[32];
    for (int i = 0; i < 200; ++i) {
        if (i % 4 == 0)
            std::snprintf(name, sizeof name, "$-W%02d", i);
        else if (i % 4 == 1)
            std::snprintf(name, sizeof name, "D-N%02dn", i);
        else
            std::snprintf(name, sizeof name, "D-P%03d", i);
        CZamberAttLayer layer(name, "", &white, &solid);
        layer.SetnStart("1");
        layer.SetnEnd("9");
        t.AddAttLayer(&layer);
    }
    return t;
}

// A drawing of `count` elements spread over the pages: mostly lines on permitted layers in the
// standard colour, line type and widths, some texts, hatches and rasters, and a small share of
// findings of every kind.
void makeDrawing(CZamberDocument& d, size_t count) {
    CZamberAttColor whiteAtt("白", 255, 255, 255), redAtt("赤", 255, 0, 0);
    CZamberAttColor* white = d.AddAttColor(&whiteAtt);
    CZamberAttColor* red = d.AddAttColor(&redAtt);
    CZamberAttLineType solidAtt("実線", "実線", "continuous"), dashedAtt("破線", "破線", "dashed");
    CZamberAttLineType* solid = d.AddAttLineType(&solidAtt);
    CZamberAttLineType* dashed = d.AddAttLineType(&dashedAtt);
    std::vector<CZamberAttLineWidth*> widths;
    for (double w : {0.13, 0.25, 0.35, 0.5, 0.27}) {
        CZamberAttLineWidth a("", w);
        widths.push_back(d.AddAttLineWidth(&a));
    }
    CZamberAttFont fontAtt("ＭＳ ゴシック");
    CZamberAttFont* font = d.AddAttFont(&fontAtt);
    CZamberAttStringSize sizeAtt("", 3.5);
    CZamberAttStringSize* size = d.AddAttStringSize(&sizeAtt);
    std::vector<CZamberAttLayer*> layers;
    char name[32];
    for (int i = 0; i < 300; ++i) {
        int t = (i * 7) % 200;
        if (i % 50 == 49)
            std::snprintf(name, sizeof name, "X-BAD%02d", i);  // no template permits it
        else if (t % 4 == 0)
            std::snprintf(name, sizeof name, "%c-W%02d", "SDCM"[i % 4], t);
        else if (t % 4 == 1)
            std::snprintf(name, sizeof name, "D-N%02d%d", t, 1 + i % 9);
        else
            std::snprintf(name, sizeof name, "D-P%03d", t);
        CZamberAttLayer layer(name);
        layers.push_back(d.AddAttLayer(&layer));
    }
    for (size_t i = 0; i < count; ++i) {
        int32_t page = static_cast<int32_t>(i % kPages);
        CZamberAttLayer* layer = layers[(i / kPages) % layers.size()];
        CZamberAttColor* color = i % 997 == 0 ? red : white;
        CZamberAttLineType* type = i % 1009 == 0 ? dashed : solid;
        CZamberAttLineWidth* width = widths[i % 1013 == 0 ? 4 : i % 4];
        if (i % 10 == 3) {
            CZamberElementStrings e;
            e.SetPage(page);
            e.SetAttLayer(layer);
            e.SetAttColor(color);
            e.SetAttLineType(type);
            e.SetAttLineWidth(width);
            e.SetAttFont(font);
            e.SetAttStringSize(size);
            e.SetString(i % 1000 == 3 ? "注記。" : "注記");
            e.SetLateral(true);
            e.SetOutofPaperElem(0);
            e.SetOverLapElem(0);
            e.SetShortVectorElem(0);
            d.AddElement(&e);
        } else if (i % 500 == 7) {
            CZamberElementHatch e;
            e.SetPage(page);
            e.SetAttLayer(layer);
            e.SetAttColor(color);
            e.SetAttLineType(type);
            e.SetAttLineWidth(width);
            for (int k = 0; k < 3; ++k) {
                CZamberElementNormal part;
                part.SetPage(page);
                part.SetAttLayer(layer);
                part.SetAttColor(white);
                part.SetAttLineType(solid);
                part.SetAttLineWidth(width);
                e.GetTable(k)->Add(&part, &d);
            }
            d.AddElement(&e);
        } else if (i % 5000 == 11) {
            CZamberElementRaster e;
            e.SetPage(page);
            e.SetAttLayer(layer);
            e.SetPath("");
            d.AddElement(&e);
        } else {
            CZamberElementLines e;
            e.SetPage(page);
            e.SetAttLayer(layer);
            e.SetAttColor(color);
            e.SetAttLineType(type);
            e.SetAttLineWidth(width);
            e.SetRect(30 + i % 700, 30 + i % 500, 40 + i % 700, 40 + i % 500);
            e.SetOutofPaperElem(0);
            e.SetOverLapElem(0);
            e.SetShortVectorElem(i % 2003 == 0 ? 1 : 0);
            d.AddElement(&e);
        }
    }
    d.GetFrame()->SetAttLayer(layers[0]);
    d.GetFrame()->SetAttColor(white);
    d.GetFrame()->SetAttLineType(solid);
    d.GetFrame()->SetAttLineWidth(widths[3]);
    d.SetOutofPaper(std::string(kPages, '0'));
    d.SetOverLap(std::string(kPages, '0'));
    d.SetShortVector(std::string(kPages, '0'));
    d.SetOrgFilename("C:\\data\\D01PLAN01.P21");
    for (uint32_t p = 0; p < kPages; ++p) d.GetSxfVer().Add(p % 10 == 0 ? 310 : 300);
}

// Every check on.
void configure(CZamberCheck& check, const CZamberDocument& templates) {
    check.GetCheckLayerTmeplate()->Add(&templates, nullptr);
    for (const char* n : {"TTL", "W00", "P002", "P003"}) check.GetZumenObjName()->Add(n);
    for (const char* t : {"0", "1", "1", "1"}) check.GetZumenObjType()->Add(t);
    CZamberElementPaper a1;
    check.GetCheckPaper()->GetTable()->Add(&a1, nullptr);
    check.GetCheckLayer()->SetCheckOrderLayer(true);
    check.GetCheckLayer()->SetCheckUserLayerFlg(true);
    CZamberAttLineType solid("実線", "実線", "continuous");
    check.GetCheckLineType()->GetTable()->Add(&solid, nullptr);
    check.GetCheckSXFLineType()->GetTable()->Add(&solid, nullptr);
    CZamberCheckItemLineWidth* widths = check.GetCheckLineWidth();
    widths->SetCheckWidth(true);
    widths->SetCheckCount(true);
    widths->SetCheckRate(true);
    for (double w : {0.13, 0.25, 0.35, 0.5}) {
        CZamberAttLineWidth standard("", w);
        widths->GetTable()->Add(&standard, nullptr);
    }
    widths->GetRate2Array().emplace_back(CZamberAttLineWidth("", 0.25), CZamberAttLineWidth("", 0.5));
    widths->GetRate3Array().emplace_back(CZamberAttLineWidth("", 0.13), CZamberAttLineWidth("", 0.25),
                                         CZamberAttLineWidth("", 0.5));
    CZamberCheckItemString* strings = check.GetCheckString();
    strings->SetCheckStringSize(true);
    strings->SetCheckStringCode(true);
    strings->SetCheckFont(true);
    strings->SetCheckStringAsc(true);
    CZamberAttStringSize size("", 3.5);
    strings->GetTableStringSize()->Add(&size, nullptr);
    strings->GetTableStringCodeORG()->Add("8140-81FF");
    strings->GetTableStringCode()->Add("禁止 comment");
    strings->GetTableStringSizeS()->Add("Ａ");
    CZamberAttFont gothic("ＭＳ ゴシック");
    strings->GetTableFont()->Add(&gothic, nullptr);
    check.GetCheckRaster()->SetCheckRaster(true);
    CZamberCheckItemLineChk* lineChk = check.GetCheckLineChk();
    lineChk->SetCheckType(true);
    lineChk->SetChkType("実線");
    lineChk->SetCheckWidth(true);
    lineChk->SetChkWidth("0.25");
    check.GetCheckSxfColor()->GetSxfCheck().m_CheckColor.AddColor(1, 0xFFFFFF, "白");
    check.GetCheckSXFVer()->GetSXFVerAry()->Add("3.0 1");
    check.GetCheckSXFVer()->GetSXFVerAry()->Add("3.1 0");
    check.GetCheckUseSheet()->AddKeyword("PLAN", 1);
    check.GetCheckUseSheet()->AddKeyword("ODAN", 2);
}

}  // namespace

int main(int argc, char** argv) {
    size_t count = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 1000000;
    std::string folder = rz::makePrivateFolder("zamber-bench-");
    if (folder.empty()) {
        std::fprintf(stderr, "no temporary folder\n");
        return 1;
    }
    std::string path = rz::join(folder, "drawing.txt");
    {
        CZamberDocument drawing;
        makeDrawing(drawing, count);
        CStdioFile file(path.c_str(), CFile::modeCreate | CFile::modeWrite);
        drawing.Save(&file);
        file.Close();
    }
    std::printf("drawing: %zu elements on %u pages, %lld bytes\n", count, kPages,
                static_cast<long long>(rz::fileSize(path)));

    CZamberDocument drawing;
    auto start = std::chrono::steady_clock::now();
    {
        CStdioFile file(path.c_str(), CFile::modeRead);
        drawing.Load(&file);
    }
    double load = seconds(start);

    CZamberAttColor white("白", 255, 255, 255);
    CZamberAttLineType solid("実線", "実線", "continuous");
    CZamberDocument templates = makeTemplates(white, solid);
    CZamberCheck check;
    configure(check, templates);
    check.SetDocument(&drawing);
    start = std::chrono::steady_clock::now();
    bool passed = check.Check();
    double run = seconds(start);

    size_t findings = 0;
    for (uint32_t p = 0; p < kPages; ++p) findings += check.GetResult()->GetResultLayer(p)->GetCount();
    std::printf("floor, CZamberDocument::Load of the file: %.3f s\n", load);
    std::printf("ours,  CZamberCheck::Check, every check on: %.3f s (answer %s, %zu layer findings)\n", run,
                passed ? "true" : "false", findings);
    std::printf("ratio ours/floor: %.2f\n", run / load);
    rz::removeTree(folder, rz::tempFolder());
    return run <= load ? 0 : 1;
}
