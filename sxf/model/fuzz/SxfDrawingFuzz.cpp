// Fuzz target: one file read as an SXF drawing in both forms, each without and with its drawn
// elements. The two readings of a form must open alike and give the same header, layers,
// assemblies with their features, and ending: an instance that does not parse is passed over as
// one that is not read. With elements, the sheet's figures are placed as well.
#include <sxf/SxfDrawing.h>

#include <testkit/fuzzkit.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace {

void addText(std::string& out, const std::string& text) {
    out += std::to_string(text.size()) + ':' + text + ';';
}

// What a reading gives that does not depend on the elements.
std::string records(const sxf::SxfDrawing& drawing) {
    std::string out = drawing.complete() ? "complete\n" : "broken off\n";
    const sxf::SxfHeader& h = drawing.header();
    for (const std::string* text : {&h.fileName, &h.timeStamp, &h.author, &h.organization, &h.preprocessorVersion,
                                    &h.originatingSystem, &h.authorization})
        addText(out, *text);
    out += "\nlayers ";
    for (const std::string& layer : drawing.layers()) addText(out, layer);
    for (const sxf::SxfAssembly& a : drawing.assemblies()) {
        out += "\nassembly " + std::to_string(a.kind) + ' ';
        addText(out, a.name);
        addText(out, a.sheet.name);
        out += std::to_string(a.sheet.sizeKind) + ',' + std::to_string(a.sheet.orientation) + ',' +
               std::to_string(a.sheet.width) + ',' + std::to_string(a.sheet.height);
        for (const sxf::SxfFeature& f : a.features) {
            out += "\n  " + f.type + ' ';
            for (const std::string& text : f.texts) addText(out, text);
            for (int32_t n : f.numbers) out += std::to_string(n) + ',';
            out += std::to_string(f.textFlag) + ',' + std::to_string(f.outerBoundary) + ',';
            for (int32_t n : f.innerBoundaries) out += std::to_string(n) + ',';
        }
    }
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string path = rz::fuzz::folder("sxf") + "/D.SFC";
    rz::fuzz::writeFile(path, std::string(reinterpret_cast<const char*>(data), size));
    for (sxf::SxfForm form : {sxf::SxfForm::FeatureComment, sxf::SxfForm::Ap202}) {
        const char* name = form == sxf::SxfForm::Ap202 ? "AP202" : "feature-comment";
        sxf::SxfDrawing plain;
        const int opened = plain.open(path, form);
        sxf::SxfReadOptions options;
        options.readElements = true;
        sxf::SxfDrawing full;
        if (full.open(path, form, options) != opened)
            rz::fuzz::fail(std::string("the ") + name + " form opens otherwise with its elements");
        if (opened != 0) continue;
        if (records(plain) != records(full))
            rz::fuzz::fail(std::string("the ") + name + " form reads otherwise with its elements:\n" + records(plain) +
                           "\n-- with elements --\n" + records(full));
        std::vector<sxf::SxfElement> placed;
        full.sheetElements(placed, 100000);
        if (plain.close() != full.close())
            rz::fuzz::fail(std::string("the ") + name + " form closes otherwise with its elements");
    }
    return 0;
}
