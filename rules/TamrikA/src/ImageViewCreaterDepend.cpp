#include <tamrika/ImageViewCreaterDepend.h>
#include <tamrika/SurveyMessages.h>

#include <survey/SurveyRule.h>
#include <survey/SurveyViews.h>

#include <moldo/RoleAccess.h>
#include <moldo/RuleStructure.h>

#include <brume/IMaster.h>
#include <brume/IRule.h>
#include <brume/MASTER_TYPE.h>
#include <brume/StringUtil.h>
#include <garnox/CommonFunction.h>
#include <garnox/IRoroz.h>
#include <garnox/ROROZ_TYPE.h>
#include <garnox/RorozXmlData.h>
#include <garnox/StructMasterOperator.h>
#include <garnox/TreeNode.h>
#include <garnox/ViewDefMasterOperator.h>

#include <win32/mbstring.h>

#include <cstdlib>
#include <list>
#include <new>

namespace maff_doboku_sekkei_survey_depend_H15_09 {

namespace {

const unsigned int kImageViewMaster = 117;
const unsigned int kExtendedMaster = 102;
const char* const kImageViewName = "MST_IMAGE_VIEWDEF";
const char* const kCertificates = "各種証明書・説明書等フォルダ";
const char* const kNoLabel = "未入力";

std::string nameOf(const MasterData& record) { return record.getParam(ViewDefMasterOperator::VDM_NAME).toString(); }

IMaster* copyOf(const IMaster* master) { return master != nullptr ? new IMaster(*master) : nullptr; }

}  // namespace

ImageViewCreaterDepend::ImageViewCreaterDepend(IRule* rule) : SurveyCommonViewCreaterDepend<ImageViewCreaterImpl>(rule) {
    createViewDefMaster();
}

ImageViewCreaterDepend::ImageViewCreaterDepend(const ImageViewCreaterDepend& other)
    : SurveyCommonViewCreaterDepend<ImageViewCreaterImpl>(other),
      m_pViewDefMasterExtend(copyOf(other.m_pViewDefMasterExtend)),
      m_nNodeID(other.m_nNodeID) {}

ImageViewCreaterDepend& ImageViewCreaterDepend::operator=(const ImageViewCreaterDepend& other) {
    if (this == &other) return *this;
    SurveyCommonViewCreaterDepend<ImageViewCreaterImpl>::operator=(other);
    IMaster* master = copyOf(other.m_pViewDefMasterExtend);
    delete m_pViewDefMasterExtend;
    m_pViewDefMasterExtend = master;
    m_nNodeID = other.m_nNodeID;
    return *this;
}

ImageViewCreaterDepend::~ImageViewCreaterDepend() {
    delete m_pViewDefMasterExtend;
    m_pViewDefMasterExtend = nullptr;
}

IMaster* ImageViewCreaterDepend::dropViewDefMaster() {
    delete m_pViewDefMasterExtend;
    m_pViewDefMasterExtend = nullptr;
    return nullptr;
}

Filter* ImageViewCreaterDepend::createFilterNomalFolder(MasterData& record) { return createFilterFolderEx(record, std::string()); }

void ImageViewCreaterDepend::createViewDefMaster() {
    if (m_pViewDefMasterExtend == nullptr)
        m_pViewDefMasterExtend = new (std::nothrow) IMaster(MASTER_TYPE{getIRule()->getProductID(), kExtendedMaster});
}

IMaster* ImageViewCreaterDepend::getViewDefMasterExtend() {
    createViewDefMaster();
    std::unique_ptr<ViewDefMasterOperator> op =
        survey::openViewWorkingCopy(getIRule(), kImageViewMaster, kImageViewName, m_pViewDefMasterExtend);
    if (!op) return dropViewDefMaster();
    // the operator lets go of the master before a failure drops it
    auto fail = [&op, this]() {
        op.reset();
        return dropViewDefMaster();
    };
    const std::list<IRoroz*> records = subDivisionRecords(*op, [this](const MasterData& record) {
        if (rz::mbEqualsNoCase(nameOf(record), kCertificates))
            m_nNodeID = static_cast<unsigned int>(std::atoi(record.getParam(ViewDefMasterOperator::VDM_NODEID).toString().c_str()));
    });
    if (!addSubDivisions(records, *op)) return fail();
    if (!sortFolder(*op)) {
        CommonFunction::errorLogging(tamrik::message::kViewSortFailed);
        return fail();
    }
    return m_pViewDefMasterExtend;
}

bool ImageViewCreaterDepend::setSaikubunInfo(IRoroz* record, ViewDefMasterOperator& op) {
    IRule* rule = getIRule();
    const std::string labelWord = subDivisionLabel();
    const std::string recordWord = survey::getSurveyLabel(rule, survey::LABEL_RECORD_FOLDER_PATH);
    const std::string resultWord = survey::getSurveyLabel(rule, survey::LABEL_RESULT_FOLDER_PATH);
    std::string labelElement;
    std::string recordElement;
    std::string resultElement;
    for (unsigned int i = 1; i <= op.getCount(); ++i) {
        const MasterData entry = op.indexOf(i);
        const std::string name = nameOf(entry);
        const std::string element = entry.getParam(ViewDefMasterOperator::VDM_NAME_ELM).toString();
        if (rz::mbEqualsNoCase(name, labelWord)) {
            labelElement = element;
        } else if (rz::mbEqualsNoCase(name, recordWord)) {
            recordElement = element;
        } else if (rz::mbEqualsNoCase(name, resultWord)) {
            resultElement = element;
        }
    }
    auto* xml = getRole<RorozXmlData>(record, ROLE_XMLDATA);
    if (xml == nullptr) return false;
    std::string label = xml->getData(labelElement);
    if (label.empty()) label = kNoLabel;
    const std::string recordPath = xml->getData(recordElement);
    if (!recordPath.empty()) setSaikakubunSubFolder(recordPath, label, survey::getSurveyLabel(rule, survey::LABEL_RECORD), op);
    const std::string resultPath = xml->getData(resultElement);
    if (!resultPath.empty()) setSaikakubunSubFolder(resultPath, label, survey::getSurveyLabel(rule, survey::LABEL_RESULT), op);
    return true;
}

bool ImageViewCreaterDepend::setSaikakubunSubFolder(const std::string& pathValue, const std::string& label,
                                                    const std::string& kind, ViewDefMasterOperator& op) {
    std::string parentPath;
    for (unsigned int i = 1; i <= op.getCount(); ++i) {
        const MasterData entry = op.indexOf(i);
        if (rz::mbEqualsNoCase(nameOf(entry), kind)) {
            parentPath = entry.getParam(ViewDefMasterOperator::VDM_PATH).toString();
            break;
        }
    }
    parentPath = getJoinPathName(parentPath, kind, PATH_CHILD);
    std::string folder;
    std::string baseElement;
    const unsigned int rorozID = deliveredSubFolderKind(pathValue, op, folder, baseElement);
    if (rorozID != 0) {
        MasterData record = op.appendData();
        ImportData(parentPath, label, record, ViewCreateFilterEx::BaseInfo{baseElement, folder, std::string()}, rorozID);
    }
    return true;
}

bool ImageViewCreaterDepend::ImportData(const std::string& path, const std::string& name, MasterData& record,
                                        ViewCreateFilterEx::BaseInfo base, unsigned int rorozID) {
    survey::fillFolderRecord(record, ++m_nNodeID, path, getReplaceString_FromSlashToUnderbar(name), rorozID,
                             base.elementName, base.value);
    return true;
}

std::string ImageViewCreaterDepend::getRegulationName(IRule* rule, const std::string& typeName) {
    const size_t mark = typeName.find('_');
    if (mark == std::string::npos) return getRegulationNameEx(rule, typeName);
    return getRegulationNameEx(rule, typeName.substr(0, mark + 1) + "?") + typeName.substr(mark + 1);
}

std::string ImageViewCreaterDepend::getRegulationNameEx(IRule* rule, const std::string& typeName) {
    std::unique_ptr<StructMasterOperator> structure = moldo::openStructureMaster(rule);
    if (!structure) return std::string();
    for (unsigned int i = 1; i <= structure->getCount(); ++i) {
        const MasterData record = structure->indexOf(i);
        if (rz::mbEqualsNoCase(record.getParam(StructMasterOperator::DRT_NAME).toString(), typeName))
            return record.getParam(StructMasterOperator::DRT_REGULATION).toString();
    }
    return std::string();
}

bool ImageViewCreaterDepend::getRegulationName(const std::string& typeName, std::string& regulation) {
    regulation = getRegulationName(getIRule(), typeName);
    if (!regulation.empty()) return true;
    IRule* surveyRule = survey::getSurveyIRule(getIRule());
    if (surveyRule == nullptr) return false;
    std::unique_ptr<StructMasterOperator> structure = moldo::openStructureMaster(surveyRule);
    if (!structure || structure->getCount() == 0) return false;
    if (!rz::mbEqualsNoCase(structure->indexOf(1).getParam(StructMasterOperator::DRT_NAME).toString(), typeName)) return false;
    regulation = getRegulationName(surveyRule, typeName);
    return true;
}

}  // namespace maff_doboku_sekkei_survey_depend_H15_09
