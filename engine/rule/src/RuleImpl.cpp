#include <moldo/ComboSelectDataCreaterImpl.h>
#include <moldo/DmImageCreaterImpl.h>
#include <moldo/DmFileRegisterImpl.h>
#include <moldo/DmImageReaderImpl.h>
#include <moldo/DmIrregularImageReaderImpl.h>
#include <moldo/DmRuleCheckerImpl.h>
#include <moldo/ImageReaderImpl.h>
#include <moldo/ImageViewCreaterImpl.h>
#include <moldo/InspectListCreaterImpl.h>
#include <moldo/InspectViewCreaterImpl.h>
#include <moldo/IrregularImageReaderImpl.h>
#include <moldo/LastImageReaderImpl.h>
#include <moldo/MokurokuCreaterImpl.h>
#include <moldo/RelateImpl.h>
#include <moldo/RepeatParentElementImpl.h>
#include <moldo/RuleCheckerImpl.h>
#include <moldo/RuleImpl.h>
#include <moldo/RuleMasterCache.h>
#include <moldo/XmlPreviewCreaterImpl.h>

#include <brume/IMaster.h>
#include <brume/BrumeException.h>
#include <quenta/Xcs270XmlDocument.h>
#include <quenta/Xcs270XmlException.h>
#include <quenta/Xcs270XmlNode.h>

#include <garnox/OperatorRole.h>

#include <new>

RuleImpl::RuleImpl() = default;

RuleImpl::~RuleImpl() {
    RuleMasterCache::forget(this);
    for (auto& entry : m_masters) delete entry.second;
    for (IMaster* master : m_replaced) delete master;
}

// One case per role that the engine answers itself; the later roles join as their classes land.
IRuleOperator* RuleImpl::getOperator(unsigned int kind) {
    try {
        switch (kind) {
        case OPERATOR_IMAGE_READER: return new ImageReaderImpl(this);
        case OPERATOR_RULE_CHECKER: return new RuleCheckerImpl(this);
        case OPERATOR_INSPECT_VIEW_CREATER: return new InspectViewCreaterImpl(this);
        case OPERATOR_IMAGE_VIEW_CREATER: return new ImageViewCreaterImpl(this);
        case OPERATOR_RELATE: return new RelateImpl(this);
        case OPERATOR_IRREGULAR_IMAGE_READER: return new IrregularImageReaderImpl(this);
        case OPERATOR_INSPECT_LIST_CREATER: return new InspectListCreaterImpl(this);
        case OPERATOR_MOKUROKU_CREATER: return new MokurokuCreaterImpl(this);
        case OPERATOR_XML_PREVIEW_CREATER: return new XmlPreviewCreaterImpl(this);
        case OPERATOR_LAST_IMAGE_READER: return new LastImageReaderImpl(this);
        case OPERATOR_DM_IMAGE_READER: return new DmImageReaderImpl(this);
        case OPERATOR_COMBO_SELECT_DATA_CREATER: return new ComboSelectDataCreaterImpl(this);
        case OPERATOR_REPEAT_PARENT_ELEMENT: return new RepeatParentElementImpl(this);
        case OPERATOR_DM_IRREGULAR_IMAGE_READER: return new DmIrregularImageReaderImpl(this);
        case OPERATOR_DM_IMAGE_CREATER: return new DmImageCreaterImpl(this);
        case OPERATOR_DM_FILE_REGISTER: return new DmFileRegisterImpl(this);
        case OPERATOR_DM_RULE_CHECKER: return new DmRuleCheckerImpl(this);
        default: return nullptr;
        }
    } catch (const std::bad_alloc&) {
        return nullptr;
    } catch (const BrumeException&) {
        // a role object whose masters or managers it cannot reach
        return nullptr;
    }
}

IMaster* RuleImpl::getMaster(unsigned int number) {
    std::lock_guard<std::mutex> guard(m_masterLock);
    const auto found = m_masters.find(number);
    return found == m_masters.end() ? nullptr : found->second;
}

void RuleImpl::setMaster(unsigned int number, IMaster* master) {
    std::lock_guard<std::mutex> guard(m_masterLock);
    IMaster*& entry = m_masters[number];
    if (entry != nullptr && entry != master) m_replaced.push_back(entry);
    entry = master;
}

bool RuleImpl::replaceMaster(unsigned int number, IMaster* master) {
    setMaster(number, master);
    return true;
}

const std::string& RuleImpl::getSpecClass() const { return m_specClass; }

const std::string& RuleImpl::getSpecKey() const { return m_specKey; }

const std::string& RuleImpl::getControlName() const { return m_controlName; }

const std::string& RuleImpl::getRuleID() const { return m_ruleID; }

void RuleImpl::setSpecClass(const std::string& value) { m_specClass = value; }

void RuleImpl::setSpecKey(const std::string& value) { m_specKey = value; }

void RuleImpl::setControlName(const std::string& value) { m_controlName = value; }

void RuleImpl::setRuleID(const std::string& value) { m_ruleID = value; }

bool RuleImpl::serialize(void* node) {
    auto* element = static_cast<Xcs270XmlNode*>(node);
    if (element == nullptr || element->isNull()) return false;
    try {
        const Xcs270XmlDocument document = element->getOwner();
        const std::pair<const char*, const std::string*> fields[] = {{"SpecClass", &m_specClass},
                                                                     {"SpecKey", &m_specKey},
                                                                     {"ControlName", &m_controlName},
                                                                     {"RuleID", &m_ruleID}};
        for (const auto& field : fields) {
            Xcs270XmlNode child = document.createElement(field.first);
            child.appendChild(document.createTextNode(*field.second));
            element->appendChild(child);
        }
        return true;
    } catch (const Xcs270XmlException&) {
        return false;
    }
}

bool RuleImpl::deserialize(void*) { return true; }
