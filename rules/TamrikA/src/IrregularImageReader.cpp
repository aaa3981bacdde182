#include <tamrika/IrregularImageReader.h>
#include <tamrika/RuleFileRegisterOperator.h>
#include <tamrika/SurveySteps.h>
#include "SurveyMessages.h"

#include <moldo/FileRegisterItem.h>
#include <moldo/RuleStructure.h>

#include <brume/FileInfoGetter.h>
#include <brume/ManagerAccess.h>
#include <garnox/CommonFunction.h>
#include <garnox/GarnoxException.h>
#include <garnox/RorozNumbers.h>
#include <garnox/SurveyClassMasterOperator.h>

#include <win32/mbstring.h>
#include <win32/path.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace mlit_doboku_sekkei_survey_H15_03 {

using tamrik::message::kInitFailed;

namespace {

std::string lastName(const std::string& path) { return rz::fileName(path); }
}  // namespace

IrregularImageReader::IrregularImageReader(IRule* rule) : IrregularImageReaderImpl(rule) {}

IrregularImageReader::~IrregularImageReader() = default;

bool IrregularImageReader::removeRegularObject() {
    std::unique_ptr<SurveyClassMasterOperator> classes = moldo::openMasterOperator<SurveyClassMasterOperator>(
        moldo::ruleMaster(getIRule(), tamrik::kSurveyClassMaster));
    if (!classes) {
        CommonFunction::errorLogging(kInitFailed);
        return false;
    }
    std::vector<std::string> regulations;
    for (unsigned int i = 1; i <= classes->getCount(); ++i) {
        const MasterData record = classes->indexOf(i);
        if (!rz::mbEqualsNoCase(record.getParam(SurveyClassMasterOperator::SVY_LEVEL).toString(),
                                SurveyClassMasterOperator::SVY_LEVEL_1) ||
            std::atoi(record.getParam(SurveyClassMasterOperator::SVY_DENNOID).toString().c_str()) ==
                static_cast<int>(tamrik::kDocFolderKind)) {
            continue;
        }
        const std::string regulation = record.getParam(SurveyClassMasterOperator::SVY_REGULATION).toString();
        // an empty regulation would take every path of the medium for regular
        if (!regulation.empty()) regulations.push_back(regulation);
    }
    m_userObjects->erase(std::remove_if(m_userObjects->begin(), m_userObjects->end(),
                                        [&regulations](const WorkAreaManager::WorkAreaObject* object) {
                                            if (object->objectID != 0) return true;
                                            for (const std::string& regulation : regulations) {
                                                if (object->path.find(regulation) != std::string::npos) return true;
                                            }
                                            return false;
                                        }),
                         m_userObjects->end());
    return true;
}

bool IrregularImageReader::registXmlNotWrittenRegulationData(IImageReadItem* item, std::list<IImageReadItem*>& children,
                                                             WorkAreaManager::WorkAreaObject* object) {
    unsigned int kind = 0;
    if (!isDoc(object, kind)) return false;
    return createDocRegisterOperator(item, children, object, kind);
}

bool IrregularImageReader::isDoc(WorkAreaManager::WorkAreaObject* object, unsigned int& kind) {
    if (object == nullptr) return false;
    if (isDocFolder(object->path)) {
        kind = tamrik::kDocFolderKind;
        return true;
    }
    if (isDocFile(object->path) && chackDocFileName(object->path)) {
        kind = tamrik::kDocFileKind;
        return true;
    }
    return false;
}

bool IrregularImageReader::isDocFolder(const std::string& path) {
    const std::string survey = rz::parentPath(path);
    if (!rz::mbEqualsNoCase(lastName(path), "DOC") || !rz::mbEqualsNoCase(lastName(survey), "SURVEY")) return false;
    // the medium's own folder: the work copy "DISK<n>", or the medium read while data are checked
    std::string medium;
    try {
        medium = brume::activeManager<WorkAreaManager>(MANAGER_WORKAREA).getWorkDiskPath(m_mediaNum);
    } catch (const GarnoxException&) {
        return false;
    }
    return !medium.empty() && rz::upperPath(rz::normaliseSeparators(medium)) == rz::upperPath(rz::parentPath(survey));
}

bool IrregularImageReader::isDocFile(const std::string& path) {
    if (FileInfoGetter::getExt(path).empty()) return false;
    const std::string doc = rz::parentPath(path);
    return rz::mbEqualsNoCase(lastName(doc), "DOC") && rz::mbEqualsNoCase(lastName(rz::parentPath(doc)), "SURVEY");
}

bool IrregularImageReader::chackDocFileName(const std::string&) { return true; }

bool IrregularImageReader::createDocRegisterOperator(IImageReadItem* item, std::list<IImageReadItem*>& children,
                                                     WorkAreaManager::WorkAreaObject* object, unsigned int kind) {
    FileRegisterOperator* op = createRegisterOperator();
    op->setSpecNode(m_specNode);
    op->setRorozID(kind);
    op->setMediaNum(m_mediaNum);
    op->setPath(object->path);
    children.push_back(new FileRegisterItem(item, op));
    return true;
}

FileRegisterOperator* IrregularImageReader::createRegisterOperator() {
    return new RuleFileRegisterOperator(nullptr, getIRule(), nullptr);
}

}  // namespace mlit_doboku_sekkei_survey_H15_03
