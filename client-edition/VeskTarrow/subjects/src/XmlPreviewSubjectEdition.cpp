// The client edition's XML preview renders every showing anew in the window's own folder: the XML
// as it stands, or styled by the guideline's stylesheet, either named in a copy of the XML (when
// an MSXML parser is installed the view renders it) or applied here to make an HTML page.
#include <tarrow/XmlPreviewSubject.h>

#include <tarrow/RorozCasts.h>

#include <brume/FileInfoGetter.h>

#include <fennix/CommandParameter.h>
#include <fennix/TParameter.h>

#include <garnox/IRoroz.h>
#include <garnox/ObjectManager.h>
#include <garnox/ROROZ_TYPE.h>

#include <quenta/XmlDOMDocument.h>
#include <quenta/XmlDocumentFactory.h>
#include <quenta/XsltPlatform.h>

#include <win32/fileapi.h>

#include <list>
#include <memory>
#include <string>

namespace {

// A path that the window's folder holds (and so may be deleted with it).
bool inFolder(const std::string& path, const std::string& folder) {
    return !path.empty() && !folder.empty() && FileInfoGetter::getParentPath(path) == folder;
}

}  // namespace

bool XmlPreviewSubjectFilter::isMsxmlInstalled() {
    for (const char* name : {"msxml3", "msxml4", "msxml5", "msxml6"}) {
        char found[260] = {};
        const DWORD length = SearchPath(nullptr, name, ".dll", sizeof found, found, nullptr);
        if (length > 0 && length < sizeof found) return true;
    }
    return false;
}

bool XmlPreviewSubjectFilter::render(IRoroz* object, bool styled, const std::string& styleSheetCopy,
                                     std::string& path) {
    if (styled && (!object->hasRole(ROLE_CONTROLFILE) || styleSheetCopy.empty())) return false;
    std::string copy;
    if (!copyXmlFile(object, copy)) return false;
    if (!styled) {
        path = copy;
        return true;
    }
    if (isMsxmlInstalled()) {
        // a document of its own: the work area's document of the file is never changed
        std::unique_ptr<XmlDOMDocument> document(XmlDocumentFactory::createDocument());
        if (document == nullptr || !document->load(copy, false) ||
            !document->setStyleSheet(FileInfoGetter::getFileName(styleSheetCopy)) || !document->save(copy, true))
            return false;
        path = copy;
        return true;
    }
    const std::string html = copy + ".html";
    std::list<std::string> messages;
    if (!quenta::transformFile(copy, styleSheetCopy, html, messages)) return false;
    DeleteFileA(copy.c_str());
    path = html;
    return true;
}

bool XmlPreviewSubjectFilter::showXmlFile(CommandParameter* parameter) {
    IRoroz* object =
        getManager<ObjectManager>().getIRoroz(getTParameter<unsigned int>(parameter, "RorozObjectID")->getValue());
    XmlPreviewSubject* preview = subject();
    if (object == nullptr || preview == nullptr) return false;
    std::string styleSheetCopy, schemaCopy;
    if (!prepareStyleFiles(object, styleSheetCopy, schemaCopy)) return false;
    std::string display;
    if (!render(object, preview->getDisplayMode() == XmlPreviewSubject::STYLESHEET_DISPLAY, styleSheetCopy, display))
        return false;
    return takeShown(object, display, styleSheetCopy, schemaCopy, parameter);
}

bool XmlPreviewSubjectFilter::changeDisplayMode(CommandParameter* parameter) {
    IRoroz* object =
        getManager<ObjectManager>().getIRoroz(getTParameter<unsigned int>(parameter, "RorozObjectID")->getValue());
    XmlPreviewSubject* preview = subject();
    if (object == nullptr || preview == nullptr) return false;
    const bool styled = preview->getDisplayMode() == XmlPreviewSubject::STYLESHEET_DISPLAY;
    const std::string shown = preview->getDisplayPath();
    if (styled && inFolder(shown, preview->getFolderIfMade())) DeleteFileA(shown.c_str());
    std::string display;
    const bool done = render(object, styled, preview->getStyleSheetCopy(), display);
    preview->setDisplayPath(display);
    return done;
}
