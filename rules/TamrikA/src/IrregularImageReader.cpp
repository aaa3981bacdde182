#include <tamrika/IrregularImageReader.h>
#include <tamrika/RuleFileRegisterOperator.h>
#include <tamrika/SurveySteps.h>
#include <tamrika/SurveyMessages.h>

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

IrregularImageReader::IrregularImageReader(IRule* rule) : IrregularImageReaderImpl(rule) {}

IrregularImageReader::~IrregularImageReader() = default;

bool IrregularImageReader::removeRegularObject() {
    return tamrik::removeRegularSurveyObjects(getIRule(), *m_userObjects);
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

bool IrregularImageReader::isDocFolder(const std::string& path) { return tamrik::isSurveyDocFolder(path, m_mediaNum); }

bool IrregularImageReader::isDocFile(const std::string& path) { return tamrik::isSurveyDocFile(path); }

bool IrregularImageReader::chackDocFileName(const std::string&) { return true; }

bool IrregularImageReader::createDocRegisterOperator(IImageReadItem* item, std::list<IImageReadItem*>& children,
                                                     WorkAreaManager::WorkAreaObject* object, unsigned int kind) {
    tamrik::appendRegisterItem(createRegisterOperator(), m_specNode, kind, m_mediaNum, object->path, item, children);
    return true;
}

FileRegisterOperator* IrregularImageReader::createRegisterOperator() {
    return new RuleFileRegisterOperator(nullptr, getIRule(), nullptr);
}

}  // namespace mlit_doboku_sekkei_survey_H15_03
