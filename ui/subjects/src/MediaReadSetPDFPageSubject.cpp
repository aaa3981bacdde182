#include <tarrow/MediaReadSetPDFPageSubject.h>

#include <tarrow/Command.h>
#include <tarrow/CommandFunctions.h>
#include <tarrow/MediaReadDataCheckPageObserver.h>
#include <tarrow/MediaReadSheetWndController.h>

#include <brume/IMaster.h>
#include <brume/ManagerAccess.h>
#include <brume/MasterData.h>

#include <fennix/CommandParameter.h>
#include <fennix/TParameter.h>
#include <fennix/WindowManager.h>

#include <garnox/CommonMasterManager.h>
#include <garnox/PDFSettingMasterOperator.h>
#include <garnox/Properties.h>
#include <garnox/RorozNumbers.h>

#include <win32/mbstring.h>

#include <cstdlib>

namespace {

IMaster* loadedMaster(Subject* subject) {
    auto* page = dynamic_cast<MediaReadCheckPageBaseSubject*>(subject);
    IMaster* master = page != nullptr ? page->getMaster() : nullptr;
    return master != nullptr && master->isLoad() ? master : nullptr;
}

const std::string* const kSwitches[] = {&PDFSettingMasterOperator::PDF_SIZE_CHECK, &PDFSettingMasterOperator::PDF_BOOKMARK_CHECK,
                                        &PDFSettingMasterOperator::PDF_FONT_CHECK,
                                        &PDFSettingMasterOperator::PDF_YOUSHISIZE_CHECK};

}  // namespace

MediaReadSetPDFPageSubject::MediaReadSetPDFPageSubject(unsigned int productID) : MediaReadCheckPageBaseSubject(productID) {}

MediaReadSetPDFPageSubject::~MediaReadSetPDFPageSubject() = default;

SubjectFilter* MediaReadSetPDFPageSubject::createFilter() {
    return new MediaReadSetPDFPageSubjectFilter(this);
}

bool MediaReadSetPDFPageSubject::getData(Properties* properties) {
    IMaster* master = loadedMaster(this);
    if (master == nullptr || properties == nullptr) return false;
    PDFSettingMasterOperator settings(master, false);
    if (!settings.initData()) return false;
    const unsigned int count = settings.getCount();
    for (unsigned int i = 1; i <= count; ++i) {
        MasterData record = settings.indexOf(i);
        const std::string target = record.getParam(CommonMasterOperator::DRT_TARGET).toString();
        const std::string value = record.getParam(CommonMasterOperator::DRT_DATA).toString();
        if (_mbsicmp(target, PDFSettingMasterOperator::PDF_SIZE) == 0) {
            properties->setProperty(PDFSettingMasterOperator::PDF_SIZE, MasterItem(value));
            continue;
        }
        for (const std::string* name : kSwitches) {
            if (_mbsicmp(target, *name) != 0) continue;
            properties->setProperty(*name, MasterItem(std::string(std::atoi(value.c_str()) != 0 ? "1" : "0")));
        }
    }
    return true;
}

MediaReadSetPDFPageSubjectFilter::MediaReadSetPDFPageSubjectFilter(Subject* subject)
    : MediaReadCheckPageBaseSubjectFilter(subject) {}

MediaReadSetPDFPageSubjectFilter::~MediaReadSetPDFPageSubjectFilter() = default;

bool MediaReadSetPDFPageSubjectFilter::get(CommandParameter* parameter) {
    if (parameter == nullptr) return false;
    switch (parameter->getType().commandID) {
    case Command::PageInitialize: return initialize();
    case Command::SavePdfSetting: return onSave(parameter);
    case Command::PdfSizeLimit: return setPDFSize(parameter);
    case Command::PdfSizeCheck: return setPDFSizeCheck(parameter);
    case Command::PdfBookmarkCheck: return setPDFBookMarkCheck(parameter);
    case Command::PdfFontCheck: return setPDFFontCheck(parameter);
    case Command::PdfPaperSizeCheck: return setPDFYoushiSizeCheck(parameter);
    default: return getPageCommand(parameter);
    }
}

bool MediaReadSetPDFPageSubjectFilter::isInclude(CommandParameter*) {
    return false;
}

bool MediaReadSetPDFPageSubjectFilter::initData() {
    auto* subject = dynamic_cast<MediaReadCheckPageBaseSubject*>(m_pSubject);
    if (subject == nullptr) return false;
    if (subject->getMaster() != nullptr) return true;
    CommonMasterManager& masters = brume::activeManager<CommonMasterManager>(MANAGER_COMMON_MASTER);
    IMaster* master = masters.getMaster(MASTER_TYPE{subject->getProductID(), MASTER_PDF_SETTING});
    if (master == nullptr) return false;
    subject->setMaster(master);
    return true;
}

bool MediaReadSetPDFPageSubjectFilter::onSave(CommandParameter*) {
    IMaster* master = loadedMaster(m_pSubject);
    return master != nullptr && master->save();
}

bool MediaReadSetPDFPageSubjectFilter::setValue(const std::string& key, const std::string& value) {
    IMaster* master = loadedMaster(m_pSubject);
    if (master == nullptr) return false;
    PDFSettingMasterOperator settings(master, true);
    if (!settings.initData()) return false;
    const unsigned int count = settings.getCount();
    for (unsigned int i = 1; i <= count; ++i) {
        MasterData record = settings.indexOf(i);
        if (_mbsicmp(record.getParam(CommonMasterOperator::DRT_TARGET).toString(), key) == 0)
            record.setParam(CommonMasterOperator::DRT_DATA, MasterItem(value));
    }
    return true;
}

bool MediaReadSetPDFPageSubjectFilter::setPDFSizeCheck(CommandParameter* parameter) {
    return setValue(PDFSettingMasterOperator::PDF_SIZE_CHECK,
                    std::to_string(getTParameter<unsigned int>(parameter, "GeneralUint")->getValue()));
}

bool MediaReadSetPDFPageSubjectFilter::setPDFBookMarkCheck(CommandParameter* parameter) {
    return setValue(PDFSettingMasterOperator::PDF_BOOKMARK_CHECK,
                    std::to_string(getTParameter<unsigned int>(parameter, "GeneralUint")->getValue()));
}

bool MediaReadSetPDFPageSubjectFilter::setPDFFontCheck(CommandParameter* parameter) {
    return setValue(PDFSettingMasterOperator::PDF_FONT_CHECK,
                    std::to_string(getTParameter<unsigned int>(parameter, "GeneralUint")->getValue()));
}

bool MediaReadSetPDFPageSubjectFilter::setPDFYoushiSizeCheck(CommandParameter* parameter) {
    return setValue(PDFSettingMasterOperator::PDF_YOUSHISIZE_CHECK,
                    std::to_string(getTParameter<unsigned int>(parameter, "GeneralUint")->getValue()));
}

bool MediaReadSetPDFPageSubjectFilter::setPDFSize(CommandParameter* parameter) {
    return setValue(PDFSettingMasterOperator::PDF_SIZE, getTParameter<std::string>(parameter, "GeneralStr")->getValue());
}
