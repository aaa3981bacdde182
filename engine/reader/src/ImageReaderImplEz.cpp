#include <moldo/FileRegisterOperator.h>
#include <moldo/ImageReaderImplEz.h>
#include <moldo/RecordFields.h>

#include <brume/MasterData.h>
#include <brume/StringUtil.h>
#include <garnox/CommonFunction.h>
#include <garnox/ControlXmlFile.h>
#include <garnox/IRoroz.h>
#include <garnox/RorozNumbers.h>
#include <garnox/SchemaMasterOperator.h>

#include <quenta/XmlDOMDocument.h>
#include <quenta/Xcs270XmlNodeIterator.h>

#include <win32/mbstring.h>
#include <win32/path.h>

#include <cstdlib>

namespace {

const char* const kMerging = "%sの1枚目と%d枚目の媒体に相違があるため、データを結合します。";

using moldo::reader::number;
using moldo::reader::text;

}  // namespace

ImageReaderImplEz::ImageReaderImplEz(IRule* rule) : ImageReaderImpl(rule), m_mergeFlg(false) {}

ImageReaderImplEz::~ImageReaderImplEz() = default;

void ImageReaderImplEz::isAlreadyRead_ReSetDomData(ControlXmlFile*) {}

bool ImageReaderImplEz::isFileRegistOk(unsigned int) { return false; }

bool ImageReaderImplEz::isPreCompareReadXmlFile(IRoroz* object) {
    if (isCompareReadXmlFile(object)) {
        m_isReadFlg = true;
        return true;
    }
    CommonFunction::normalLogging(formatString(kMerging, object->getName().c_str(), static_cast<int>(m_mediaNum)));
    m_mergeFlg = true;
    isAlreadyRead(object);
    return false;
}

bool ImageReaderImplEz::registFileNode(Xcs270XmlNode& node) {
    if (!m_mergeFlg) return ImageReaderImpl::registFileNode(node);
    return forEachSection([this](unsigned int section, Xcs270XmlNode& element) {
        return !isTargetSectionType(section) || registOrgFile(section, element, DOM_LOOP_TOP);
    });
}

bool ImageReaderImplEz::isTargetSectionType(unsigned int section) {
    SchemaMasterOperator* schema = getSchemaMasterOperator();
    if (schema == nullptr) return false;
    std::string parent;
    bool found = false;
    for (unsigned int i = 1; i <= schema->getCount() && !found; ++i) {
        const MasterData record = schema->indexOf(i);
        if (static_cast<unsigned int>(number(record, SchemaMasterOperator::SCM_SECTION)) != section) continue;
        parent = text(record, SchemaMasterOperator::SCM_PARENTNAME);
        found = true;
    }
    if (parent.empty()) return false;
    for (unsigned int i = 1; i <= schema->getCount(); ++i) {
        const MasterData record = schema->indexOf(i);
        if (rz::mbEqualsNoCase(text(record, SchemaMasterOperator::SCM_NAME), parent)) {
            return text(record, SchemaMasterOperator::SCM_PARENTNAME).empty();
        }
    }
    return false;
}

bool ImageReaderImplEz::registOrgFile(unsigned int section, Xcs270XmlNode& node, ImageReaderImplEz::DOM_LOOP loop) {
    unsigned int kind = 0;
    if (m_childItems == nullptr || !recordKindOfSection(section, kind)) return false;
    FileRegisterOperator* op = newRecordOperator(kind, node);
    if (op == nullptr) return false;
    Xcs270XmlNode merged = importSectionNode(node, loop);
    op->setXmlNode(merged);
    if (!appendRecordItem(op)) return false;
    // the nested sections are taken from the merged copy, which lives as long as the stored
    // document does; the later file's own document goes with the reader
    if (loop == DOM_LOOP_TOP) registedFileToregistFileNode(section, merged);
    return true;
}

bool ImageReaderImplEz::registedFileToregistFileNode(unsigned int section, Xcs270XmlNode& node) {
    Xcs270XmlNodeIterator walk(node, nullptr, Xcs270XmlNodeIterator::SHOW_ELEMENT);
    for (Xcs270XmlNode element = walk.nextNode(); !element.isNull(); element = walk.nextNode()) {
        if (element == node || element.getFirstChild().isNull()) continue;
        const unsigned int inner = getSecByFileCreateName(element.getValue());
        if (inner != 0 && inner != section && !registOrgFile(inner, element, DOM_LOOP_NESTED)) return false;
    }
    return true;
}

Xcs270XmlNode ImageReaderImplEz::importSectionNode(Xcs270XmlNode& node, ImageReaderImplEz::DOM_LOOP loop) {
    if (loop == DOM_LOOP_NESTED) return node;
    XmlDOMDocument* stored = m_controlXmlFile == nullptr ? nullptr : m_controlXmlFile->getDomData();
    if (stored == nullptr) return node;
    const Xcs270XmlNode root = stored->getDocument().getDocumentElement();
    if (root.isNull()) return node;
    const std::string name = node.getValue();
    Xcs270XmlNodeIterator walk(root, nullptr, Xcs270XmlNodeIterator::SHOW_ELEMENT);
    for (Xcs270XmlNode at = walk.nextNode(); !at.isNull(); at = walk.nextNode()) {
        if (at.getFirstChild().isNull() || !rz::mbEqualsNoCase(at.getValue(), name)) continue;
        Xcs270XmlNode parent = at.getParentNode();
        if (parent.isNull()) continue;
        return parent.appendChild(at.getOwner().importNode(node, true));
    }
    // a section that the stored document lacks joins it at the end, so that the files registered
    // from it refer to the combined document too
    Xcs270XmlNode top = root;
    return top.appendChild(root.getOwner().importNode(node, true));
}
