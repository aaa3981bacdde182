#include <moldo/DmImageCreaterImpl.h>
#include <moldo/DmImageSignal.h>

#include <moldo/DeleteNodeFilter.h>
#include <moldo/MoldoUtils.h>

#include <axiomet/AbstractIRule.h>
#include <brume/FileInfoGetter.h>
#include <brume/ManagerAccess.h>
#include <brume/MasterData.h>
#include <brume/MasterItem.h>
#include <brume/StringUtil.h>
#include <garnox/IRoroz.h>
#include <garnox/IThread.h>
#include <garnox/Properties.h>
#include <garnox/RorozNumbers.h>
#include <garnox/SchemaMasterOperator.h>
#include <quenta/Xcs270XmlNodeIterator.h>
#include <quenta/XmlDOMDocument.h>
#include <tholm/DmWorkAreaManager.h>

#include <cstdlib>
#include <memory>
#include <vector>

namespace {

const char* const kTooLarge = "[%s]ファイルサイズがメディアサイズを超えています。";
const char* const kTooLargeSizes = "\n(ファイル %lld バイト / メディアの空き %lld バイト)";
const int kTooLargePriority = 607;

// The user's answers to the question for a missing file.
const unsigned int kSkipFile = 3;
const unsigned int kLookAgain = 4;
const unsigned int kSkipAll = 5;

}  // namespace

DmImageCreaterImpl::DmImageCreaterImpl(IRule* rule)
    : IDmImageCreater(rule), m_xmlFileSize(0), m_xmlObject(nullptr), m_thread(nullptr), m_cancel(false) {}

// The schema operators stay with the builder that read them: a copy reads its own, so no operator
// is deleted twice.
DmImageCreaterImpl::DmImageCreaterImpl(const DmImageCreaterImpl& other)
    : IDmImageCreater(other),
      m_mapRaster(other.m_mapRaster),
      m_xmlFilePath(other.m_xmlFilePath),
      m_xmlFileSize(other.m_xmlFileSize),
      m_xmlObject(other.m_xmlObject),
      m_thread(other.m_thread),
      m_cancel(other.m_cancel),
      m_refusal(other.m_refusal) {}

DmImageCreaterImpl& DmImageCreaterImpl::operator=(const DmImageCreaterImpl& other) {
    if (this == &other) return *this;
    IDmImageCreater::operator=(other);
    m_mapRaster = other.m_mapRaster;
    m_xmlFilePath = other.m_xmlFilePath;
    m_xmlFileSize = other.m_xmlFileSize;
    m_xmlObject = other.m_xmlObject;
    m_thread = other.m_thread;
    m_cancel = other.m_cancel;
    m_refusal = other.m_refusal;
    clearSchemaCache();
    return *this;
}

DmImageCreaterImpl::~DmImageCreaterImpl() {
    clearSchemaCache();
    m_mapRaster.clear();
}

void DmImageCreaterImpl::clearSchemaCache() {
    for (auto& entry : m_schemaCache) delete entry.second;
    m_schemaCache.clear();
}

bool DmImageCreaterImpl::createXMLData(IRoroz*, XmlDOMDocument*) { return true; }

Xcs270XmlNode DmImageCreaterImpl::createTNXData(IRoroz*, XmlDOMDocument*, bool) { return Xcs270XmlNode(); }

Xcs270XmlNode DmImageCreaterImpl::createTNXData(IRoroz*, bool) { return Xcs270XmlNode(); }

bool DmImageCreaterImpl::setMakerInfo(XmlDOMDocument*, unsigned int) { return true; }

bool DmImageCreaterImpl::saveXMLFile(XmlDOMDocument* document, const std::string& path, const std::string& dtdName,
                                     const std::string& xslName) {
    if (document == nullptr) return false;
    try {
        document->setOutputOption(true);
        document->setDocumentType(dtdName, false);
        if (!xslName.empty()) document->setStyleSheet(xslName);
        return document->save(path, true);
    } catch (...) {
        return false;
    }
}

bool DmImageCreaterImpl::setImageData(std::list<IMAGE_ITEM>&, int64_t, int64_t&) { return true; }

int64_t DmImageCreaterImpl::getFileSize(const std::string& path) {
    try {
        return FileInfoGetter::getFileSize(path);
    } catch (...) {
        return 0;
    }
}

bool DmImageCreaterImpl::checkMediaSize(std::list<IMAGE_ITEM>&) { return true; }

bool DmImageCreaterImpl::setXMLFileSize(int64_t size) {
    m_xmlFileSize = size;
    return true;
}

int64_t DmImageCreaterImpl::getXMLFileSize() { return m_xmlFileSize; }

bool DmImageCreaterImpl::setXMLFilePath(const std::string& path) {
    m_xmlFilePath = path;
    return true;
}

std::string DmImageCreaterImpl::getXMLFilePath() { return m_xmlFilePath; }

bool DmImageCreaterImpl::isFile(const std::string& path, unsigned int& answer) {
    DmWorkAreaManager* workArea = &brume::activeManager<DmWorkAreaManager>(MANAGER_DM_WORKAREA);
    for (;;) {
        if (FileInfoGetter::isExist(path)) return true;
        // once the user gave up on every file, no more questions
        if (m_cancel) return false;
        // without a worker there is no one to ask: the file is missing
        if (m_thread == nullptr) return false;
        workArea->getProperties().setProperty("PastePath", MasterItem(path));
        m_thread->stepNotify(DmImageSignal::FileRequest, &answer);
        switch (answer) {
            case kSkipFile: return false;
            case kLookAgain:
                workArea = &brume::activeManager<DmWorkAreaManager>(MANAGER_DM_WORKAREA);
                continue;
            case kSkipAll: m_cancel = true; return false;
            default: return true;
        }
    }
}

bool DmImageCreaterImpl::checkFileSize(IRoroz* object, int64_t mediaSize, int64_t fileSize) {
    if (fileSize <= mediaSize) return true;
    const std::string name = object != nullptr ? object->getName() : std::string();
    MoldoUtils::DM_IM_Log(formatString(kTooLarge, name.c_str()), kTooLargePriority, nullptr);
    m_refusal = formatString(kTooLarge, name.c_str()) +
                formatString(kTooLargeSizes, static_cast<long long>(fileSize), static_cast<long long>(mediaSize));
    return false;
}

bool DmImageCreaterImpl::remakeXMLFile(XmlDOMDocument*, IRoroz*, unsigned int, unsigned int) { return true; }

bool DmImageCreaterImpl::remakeXML() { return false; }

bool DmImageCreaterImpl::insertIndexInfo(std::list<IMAGE_ITEM>&) { return true; }

bool DmImageCreaterImpl::setThread(IThread* thread) {
    m_thread = thread;
    return true;
}

void DmImageCreaterImpl::removeElements(XmlDOMDocument* document, const std::string& name, bool emptyOnly) {
    DeleteNodeFilter filter(name);
    const Xcs270XmlNode root = document->getDocument().getDocumentElement();
    Xcs270XmlNodeIterator walk(document->getDocument(), &filter, Xcs270XmlNodeIterator::SHOW_ELEMENT);
    // an element leaves the document only after the walk has moved past it
    Xcs270XmlNode pending;
    for (Xcs270XmlNode node = walk.nextNode(); !node.isNull(); node = walk.nextNode()) {
        if (!pending.isNull()) pending.getParentNode().removeChild(pending);
        // the root stays: a document without one would be saved as no XML at all
        const bool remove = node != root && (!emptyOnly || node.getFirstChild().isNull());
        pending = remove ? node : Xcs270XmlNode();
    }
    if (!pending.isNull()) pending.getParentNode().removeChild(pending);
}

bool DmImageCreaterImpl::deleteNode(XmlDOMDocument* document, const std::string& name) {
    if (document == nullptr) return false;
    try {
        removeElements(document, name, false);
        return true;
    } catch (...) {
        return false;
    }
}

bool DmImageCreaterImpl::deleteElement(XmlDOMDocument* document, unsigned int number) {
    if (document == nullptr) return false;
    try {
        SchemaMasterOperator* schema = nullptr;
        const auto cached = m_schemaCache.find(number);
        if (cached != m_schemaCache.end()) {
            schema = cached->second;
        } else {
            auto* rule = dynamic_cast<AbstractIRule*>(getIRule());
            if (rule == nullptr) return false;
            std::unique_ptr<SchemaMasterOperator> read(new SchemaMasterOperator(rule->getMaster(101), false));
            if (!read->initData()) return false;
            schema = read.release();
            m_schemaCache[number] = schema;
        }
        for (unsigned int i = schema->getCount(); i >= 1; --i) {
            const MasterData record = schema->indexOf(i);
            const int occurrence = std::atoi(record.getParam(SchemaMasterOperator::SCM_APPEARANCE).toString().c_str());
            // 1 and 3 are the occurrences that allow an item to be left out
            if (occurrence != 1 && occurrence != 3) continue;
            const std::string name = record.getParam(SchemaMasterOperator::SCM_NAME).toString();
            if (!name.empty()) removeElements(document, name, true);
        }
        return true;
    } catch (...) {
        return false;
    }
}

std::string DmImageCreaterImpl::getImageName(IRoroz*) { return std::string(); }

void DmImageCreaterImpl::setMapRaster(RasterMap raster) { m_mapRaster = std::move(raster); }

void DmImageCreaterImpl::getMapRaster(RasterMap& raster) { raster.insert(m_mapRaster.begin(), m_mapRaster.end()); }

void DmImageCreaterImpl::setXmlIRoroz(IRoroz* object) { m_xmlObject = object; }

IRoroz* DmImageCreaterImpl::getXmlIRoroz() { return m_xmlObject; }
