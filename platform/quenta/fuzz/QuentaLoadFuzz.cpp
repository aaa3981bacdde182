// Fuzz target: the XML loader over an untrusted file and the DTD beside it (the input's second
// part, named FUZZ.DTD), and over the same file with that DTD pinned, then the writer. A document
// that loads and saves must load again and save to the same bytes; the styled copy written from
// the bytes of a file that loads must load and name its sheet.
#include <quenta/StyledCopy.h>
#include <quenta/Xcs270XmlDOMDocument.h>
#include <quenta/XmlDOMDocument.h>
#include <quenta/XmlDocumentFactory.h>

#include <testkit/fuzzkit.h>

#include <cstddef>
#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string dir = rz::fuzz::folder("xml");
    const std::vector<std::string> parts = rz::fuzz::writeParts(dir, {"DOC.XML", "FUZZ.DTD"}, data, size);
    const std::string path = dir + "/DOC.XML";

    if (!parts[1].empty()) {
        Xcs270XmlDOMDocument pinned;
        std::list<XMLERROR_TYPE> messages;
        pinned.loadWithDtd(path, dir + "/FUZZ.DTD", "FUZZ.DTD", &messages);
    }

    std::unique_ptr<XmlDOMDocument> document(XmlDocumentFactory::createDocument());
    std::list<XMLERROR_TYPE> errors;
    if (!document->load(path, &errors, !parts[1].empty())) return 0;

    const std::string styled = dir + "/STYLED.XML";
    if (quenta::writeStyledCopy(path, "FUZZ.XSL", styled)) {
        std::unique_ptr<XmlDOMDocument> copy(XmlDocumentFactory::createDocument());
        if (!copy->load(styled, false)) rz::fuzz::fail("the styled copy of a document does not load");
        if (copy->getDocument().getStylesheetName() != "FUZZ.XSL") rz::fuzz::fail("the styled copy names another sheet");
    }

    const std::string saved = dir + "/SAVED.XML";
    if (!document->save(saved, true)) return 0;
    std::unique_ptr<XmlDOMDocument> again(XmlDocumentFactory::createDocument());
    if (!again->load(saved, false)) rz::fuzz::fail("a saved document does not load again");
    const std::string resaved = dir + "/RESAVED.XML";
    if (!again->save(resaved, true)) rz::fuzz::fail("a reloaded document does not save");
    if (rz::fuzz::readFile(saved) != rz::fuzz::readFile(resaved))
        rz::fuzz::fail("a document saved, loaded and saved again changed");
    return 0;
}
