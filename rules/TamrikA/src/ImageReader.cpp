#include <tamrika/ImageReader.h>
#include <tamrika/RuleFileRegisterOperator.h>
#include <tamrika/SurveyMessages.h>

#include <survey/SurveyValues.h>

#include <moldo/FileRegisterItem.h>
#include <moldo/RuleStructure.h>

#include <axiomet/AbstractIRule.h>
#include <brume/BrumeException.h>
#include <brume/ManagerAccess.h>
#include <brume/StringUtil.h>
#include <garnox/CommonFunction.h>
#include <garnox/Evaluation.h>
#include <garnox/RorozNumbers.h>
#include <garnox/SchemaMasterOperator.h>
#include <garnox/SurveyClassMasterOperator.h>

#include <quenta/XmlDOMDocument.h>

#include <win32/path.h>

#include <cstdlib>
#include <memory>

namespace mlit_doboku_sekkei_survey_H15_03 {

using tamrik::message::kInitFailed;

namespace {
const char* const kCheckResult = "データチェック結果";
}  // namespace

using tamrik::message::kErrorPriority;
using tamrik::message::kFolderOutside;
using tamrik::message::kNotFound;

tamrik::ParkedOperators<RuleSurveyInfoFileRegisterOperator> ImageReader::m_SurveyInfoOp;

ImageReader::ImageReader(IRule* rule) : ImageReaderImpl(rule) {}

ImageReader::~ImageReader() = default;

bool ImageReader::action() {
    m_SurveyInfoOp.clear();
    return readParkingSurveyInfo();
}

bool ImageReader::readParkingSurveyInfo() {
    const bool result = ImageReaderImpl::action();
    tamrik::parkSurveyInfoRecords(
        m_xmlDom, [this](const std::string& name) { return getSecByFileCreateName(name); },
        [this](Xcs270XmlNode& element) { return setRuleSurveyFileInfoOperator(tamrik::kSurveyInfoKind, element); });
    return result;
}

int ImageReader::createChildren(IImageReadItem* parent, std::list<IImageReadItem*>& items) {
    m_parentItem = parent;
    m_childItems = &items;
    if (m_xmlDom == nullptr) return 0;
    Xcs270XmlNode top = m_xmlDom->getDocument().getDocumentElement();
    return registFileNode(top) ? static_cast<int>(items.size()) : 0;
}

bool ImageReader::registFileNode(Xcs270XmlNode&) {
    tamrik::forEachSectionElement(
        m_xmlDom, [this](const std::string& name) { return getSecByFileCreateName(name); },
        [this](unsigned int section, Xcs270XmlNode& element) {
            if (section != tamrik::kSurveyInfoKind) registOrgFile(section, element);
        });
    return true;
}

FileRegisterOperator* ImageReader::createRegisterOperator() {
    return new RuleFileRegisterOperator(nullptr, getIRule(), nullptr);
}

RuleSurveyInfoFileRegisterOperator* ImageReader::createSurveyInfoFileRegisterOperator() {
    return new RuleSurveyInfoFileRegisterOperator(nullptr, nullptr, nullptr);
}

bool ImageReader::setRuleSurveyFileInfoOperator(unsigned int, Xcs270XmlNode& element) {
    return parkSurveyInfoOperator(createSurveyInfoFileRegisterOperator(), element, m_SurveyInfoOp);
}

bool ImageReader::prepareSurveyInfoOperator(RuleSurveyInfoFileRegisterOperator& op, Xcs270XmlNode& element,
                                            std::string& key) {
    op.setSpecNode(m_specNode);
    op.setControlXmlFile(m_controlXmlFile);
    op.setXmlNode(element);
    SchemaMasterOperator* schema = getSchemaMasterOperator();
    if (schema == nullptr) {
        CommonFunction::errorLogging(kInitFailed);
        return false;
    }
    if (!getSeikaKey(element, key, schema)) {
        CommonFunction::errorLogging(formatString(kNotFound, "SeikaKey"));
        return false;
    }
    return true;
}

bool ImageReader::getSeikaKey(const Xcs270XmlNode& element, std::string& key, SchemaMasterOperator* schema) {
    const std::string tag = schema->getElementName(tamrik::kSurveyInfoKind, 1074);
    const std::string path = tamrik::childElementText(element, tag);
    if (path.empty()) {
        CommonFunction::errorLogging(formatString(kNotFound, tag.c_str()));
        return false;
    }
    return seikaKeyOfFolder(tag, path, key);
}

bool ImageReader::seikaKeyOfFolder(const std::string& element, const std::string& path, std::string& key) {
    // said as an error of the management file, and nothing is looked for there
    std::string kept;
    if (!survey::acceptFolderPath(path, kept)) {
        const std::string message = formatString(kFolderOutside, element.c_str(), path.c_str());
        imageReadLog(message, kErrorPriority, nullptr);
        checkLog(kCheckResult, kErrorPriority, newCheckRecord(Evaluation::Error, message));
        return false;
    }
    key = getSeikaKeyFromPath(kept);
    return true;
}

const std::string ImageReader::getSeikaKeyFromPath(const std::string& path) { return tamrik::seikaKeyFromPath(path); }

bool ImageReader::registDocFile() {
    const std::string folder = makeParentFolderPath(tamrik::kDocFileKind, getStructMasterOperator());
    if (folder.empty()) return true;
    if (m_childItems == nullptr) return false;
    std::list<std::string> regulations;
    if (getDocRegulationList(regulations) == 0) return false;
    auto& workArea = brume::activeManager<WorkAreaManager>(MANAGER_WORKAREA);
    WorkAreaManager::WorkAreaObjectList objects;
    workArea.getListUnderFolder(&objects, folder, m_mediaNum);
    for (WorkAreaManager::WorkAreaObject* object : objects) {
        if (isDocFile(object, regulations)) {
            tamrik::appendRegisterItem(createDocFileRegisterOperator(), m_specNode, tamrik::kDocFileKind, m_mediaNum,
                                       object->path, m_parentItem, *m_childItems);
        }
    }
    return true;
}

FileRegisterOperator* ImageReader::createDocFileRegisterOperator() { return createRegisterOperator(); }

unsigned int ImageReader::getDocRegulationList(std::list<std::string>& regulations) {
    return tamrik::docRegulations(getIRule(), regulations);
}

bool ImageReader::isDocFile(WorkAreaManager::WorkAreaObject* object, const std::list<std::string>& regulations) {
    return tamrik::isRegulatedDocFile(object, regulations);
}

}  // namespace mlit_doboku_sekkei_survey_H15_03
