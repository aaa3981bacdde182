// Fuzz target: a file loaded in parts side by side against the same file loaded whole. Either
// both load or neither does, and the parts hold the whole document's root children once each, in
// order: the children of every part copied into one new document are written as those of the
// whole document are.
#include <quenta/Xcs270XmlDOMDocument.h>
#include <quenta/XmlDocumentFactory.h>

#include <testkit/fuzzkit.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

// The children written into one new document; false when that document's encoding cannot hold
// them (a name with U+FEFF in Shift_JIS).
bool joined(const std::vector<XmlDOMDocument*>& documents, const std::string& path, std::string& text) {
    std::unique_ptr<XmlDOMDocument> out(XmlDocumentFactory::createDocument());
    if (!out->createDocument("joined")) rz::fuzz::fail("no document to join into");
    Xcs270XmlDocument& target = out->getDocument();
    Xcs270XmlNode root = target.getDocumentElement();
    for (XmlDOMDocument* document : documents) {
        Xcs270XmlNode from = document->getDocument().getDocumentElement();
        root.appendChild(target.createTextNode("|" + from.getValue() + "|"));
        for (Xcs270XmlNode child = from.getFirstChild(); !child.isNull(); child = child.getNextSibling())
            root.appendChild(target.importNode(child, true));
    }
    if (!out->save(path, true)) return false;
    text = rz::fuzz::readFile(path);
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string dir = rz::fuzz::folder("parts");
    const std::string path = dir + "/DOC.XML";
    rz::fuzz::writeFile(path, std::string(reinterpret_cast<const char*>(data), size));

    std::unique_ptr<XmlDOMDocument> whole(XmlDocumentFactory::createDocument());
    const bool loaded = whole->load(path, false);
    std::vector<std::unique_ptr<XmlDOMDocument>> parts = Xcs270XmlDOMDocument::loadParts(path, 3, 1, nullptr);
    if (loaded != !parts.empty())
        rz::fuzz::fail(loaded ? "the parts fail where the whole loads" : "the parts load where the whole fails");
    if (!loaded) return 0;
    std::vector<XmlDOMDocument*> partList;
    for (auto& part : parts) partList.push_back(part.get());
    std::string fromWhole;
    if (!joined({whole.get()}, dir + "/WHOLE.XML", fromWhole)) return 0;
    std::string fromParts;
    if (!joined(partList, dir + "/PARTS.XML", fromParts))
        rz::fuzz::fail("the parts' children do not save where the whole's do");
    // the root's name stands once per part in the first; once in the second
    const std::string rootMark = "|" + whole->getDocument().getDocumentElement().getValue() + "|";
    size_t at = 0;
    while ((at = fromParts.find(rootMark, at)) != std::string::npos) fromParts.erase(at, rootMark.size());
    at = fromWhole.find(rootMark);
    if (at != std::string::npos) fromWhole.erase(at, rootMark.size());
    if (fromParts != fromWhole) rz::fuzz::fail("the parts do not hold the whole document's children");
    return 0;
}
