#include <quenta/XmlDocumentFactory.h>

#include <win32/module.h>

#include <memory>

// Tholm's runtest calls the wrapper by ordinal.
RZ_ORDINAL_TABLE({1, "QuentaSelfTest"});

// Builds a small document in memory and reads it back through the handles.
extern "C" RZ_EXPORT int QuentaSelfTest() {
    try {
        std::unique_ptr<XmlDOMDocument> dom(XmlDocumentFactory::createDocument());
        if (!dom->createDocument("selftest")) return 0;
        Xcs270XmlDocument& document = dom->getDocument();
        Xcs270XmlNode root = document.getDocumentElement();
        Xcs270XmlNode item = root.appendChild(document.createElement("item"));
        item.setAttribute("id", "1");
        item.appendChild(document.createTextNode("ok"));
        Xcs270XmlNodeList items = document.getElementsByTagName("item");
        return items.getLength() == 1 && items.item(0).getAttribute("id") == "1" &&
                       items.item(0).getFirstChild().getValue() == "ok"
                   ? 1
                   : 0;
    } catch (...) {
        return 0;
    }
}
