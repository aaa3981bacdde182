/*
 * Keeps the option flags of one wizard page and works out how much disk space they call for. The
 * no-convert flag starts from the command line, records of the common master may then replace the
 * flags in initUpdate, and two check commands dispatched by the filter's get change them later.
 * The subject holds the state, and the filter reaches it by casting m_pSubject. getDiskInfo
 * derives the required size from the current flags, so a flag has to be set before that call.
 */
#include <tarrow/MediaReadOptionPageSubject.h>

#include <tarrow/Command.h>
#include <tarrow/MediaReadCheckPageBaseSubject.h>
#include <tarrow/MediaSelectCheckPageSubject.h>
#include <tarrow/WIZ_PARAM.h>

#include "CMediaReadSheet.h"

#include <brume/ManagerAccess.h>
#include <brume/StringUtil.h>

#include <fennix/ChangeManager.h>
#include <fennix/CommandParameter.h>
#include <fennix/TParameter.h>

#include <garnox/CommonFunction.h>
#include <garnox/CommonMasterOperator.h>
#include <garnox/GarnoxException.h>
#include <garnox/Properties.h>
#include <garnox/RorozNumbers.h>
#include <garnox/XmlFileInfoReader.h>

#include <mfc/winapp.h>
#include <win32/mbstring.h>
#include <win32/process.h>

#include <cstdlib>
#include <exception>
#include <vector>

namespace {

const int64_t kReadingSpace = 31457280;
// 5 shifted left by 27 bits is 671088640 bytes, or 640 MiB. The cast makes the shift 64-bit, so
// that products built on it don't wrap at 2 or 4 GiB.
const int64_t kMediumSpace = int64_t(5) << 27;

const char* flag(bool value) {
    return value ? "1" : "0";
}

}  // namespace

namespace tarrow {

// Prefers the argument string kept by the MFC application object. Without one, the full process
// command line is split and its first entry, the program itself, is dropped, so both routes yield
// arguments alone.
std::string applicationArguments() {
    CWinApp* app = AfxGetApp();
    if (app != nullptr && app->m_lpCmdLine != nullptr) return app->m_lpCmdLine;
    std::vector<std::string> arguments = rz::splitCommandLine(GetCommandLine());
    if (!arguments.empty()) arguments.erase(arguments.begin());
    return rz::joinCommandLine(arguments);
}

}  // namespace tarrow

MediaReadOptionPageSubject::MediaReadOptionPageSubject(unsigned int productID) : MediaReadPageBaseSubject(productID) {
    std::string arguments = tarrow::applicationArguments();
    // Leading blanks are cut so that the switch is found only as the very first argument: "  -CV
    // x" turns the no-convert flag off, while "x -cv" leaves it on.
    const size_t start = arguments.find_first_not_of(' ');
    arguments = start == std::string::npos ? std::string() : arguments.substr(start);
    m_bImageNoConvert = !(arguments.size() >= 3 && _mbsnicmp(arguments.c_str(), "-cv", 3) == 0);
}

MediaReadOptionPageSubject::~MediaReadOptionPageSubject() = default;

SubjectFilter* MediaReadOptionPageSubject::createFilter() {
    return new MediaReadOptionPageSubjectFilter(this);
}

// The flags go out as the texts "1" and "0". A null target gives false and writes nothing.
bool MediaReadOptionPageSubject::getData(Properties* properties) {
    if (properties == nullptr) return false;
    properties->setProperty("DataCheck", MasterItem(flag(m_bDataCheck)));
    properties->setProperty("InspectCreate", MasterItem(flag(m_bCreateDoc)));
    properties->setProperty("MediaCopy", MasterItem(flag(m_bCopyHDD)));
    properties->setProperty("NoConvert", MasterItem(flag(m_bImageNoConvert)));
    return true;
}

MediaReadOptionPageSubjectFilter::MediaReadOptionPageSubjectFilter(Subject* subject)
    : MediaReadPageBaseSubjectFilter(subject) {}

MediaReadOptionPageSubjectFilter::~MediaReadOptionPageSubjectFilter() = default;

bool MediaReadOptionPageSubjectFilter::get(CommandParameter* parameter) {
    if (parameter == nullptr) return false;
    switch (parameter->getType().commandID) {
    case Command::HddSaveCheck: return onHDDSaveCheck(parameter);
    case Command::PreviewConvertCheck: return onPreviewConvert(parameter);
    default: return getPageCommand(parameter);
    }
}

bool MediaReadOptionPageSubjectFilter::isInclude(CommandParameter*) {
    return false;
}

bool MediaReadOptionPageSubjectFilter::initUpdate() {
    IMaster* master = CommonFunction::getCommonMaster(MASTER_COMMON);
    if (master == nullptr) return false;
    CommonMasterOperator common(master, false);
    if (!common.initData()) return false;
    auto* subject = dynamic_cast<MediaReadOptionPageSubject*>(m_pSubject);
    if (subject == nullptr) return false;
    // A condition without a record leaves its flag as it was, so the command line's choice
    // survives only when "9" has no entry.
    for (const char* condition : {"4", "5", "9"}) {
        std::vector<MasterData> records;
        if (common.getData(records, "詳細設定", condition) == 0) continue;
        // A stored 0 turns the flag on and any other number turns it off. Text without a leading
        // number also counts as 0, because atoi returns 0 for it.
        const bool zero = std::atoi(records.front().getParam(CommonMasterOperator::DRT_DATA).toString().c_str()) == 0;
        switch (condition[0]) {
        case '4': subject->setDataCheckFlg(zero); break;
        case '5': subject->setCreateDocFlg(zero); break;
        default:
            // One record drives two opposite flags: 0 means no conversion and no copy, 1 means
            // conversion with a copy.
            subject->setImageNoConvert(zero);
            subject->setCopyHDDFlg(!zero);
            break;
        }
    }
    tarrow::startCheckPages(subject->getCheckPageSubjects());
    return true;
}

bool MediaReadOptionPageSubjectFilter::onSetActive(CommandParameter* parameter) {
    CPropertyPage* page = nullptr;
    CMediaReadSheet* sheet = nullptr;
    if (!pageInSheet(pageWindow(false), page, sheet)) return false;
    const WIZ_PARAM record = tarrow::wizParam(parameter);
    // GetPageIndex counts from 0 and nextPage from 1, so the page at index 3 accepts only an
    // activation with nextPage 4.
    if (record.nextPage != static_cast<uint32_t>(sheet->GetPageIndex(page) + 1)) return false;
    getDiskInfo();
    // Activations coming from other pages still refresh the disk figures, but leave the stored
    // wizard record unchanged.
    if (record.currentPage == 2 || record.currentPage == 6 || record.currentPage == 18) {
        if (auto* subject = dynamic_cast<MediaReadPageBaseSubject*>(m_pSubject)) subject->setWizParam(record);
    }
    return true;
}

bool MediaReadOptionPageSubjectFilter::getDiskInfo() {
    auto* subject = dynamic_cast<MediaReadOptionPageSubject*>(m_pSubject);
    if (subject == nullptr) return false;
    return tarrow::queryDisk([&] {
        unsigned int number = 0;
        unsigned int media = 0;
        // With no target file the media count stays 0, and the required size falls back to
        // kReadingSpace alone.
        const std::string target = subject->getTargetFile();
        if (!target.empty()) {
            XmlFileInfoReader reader(target);
            reader.getMediaInfo(number, media);
        }
        std::string drive;
        int64_t freeBytes = 0;
        tarrow::copyDriveInfo(tarrow::mediaInfoRoot(), drive, freeBytes);
        // The copy flag outranks the conversion flag. With two media and the copy on, the need is
        // 3 * 2 * 671088640 + 31457280 = 4057989120 bytes; with neither copy nor conversion it is
        // 31457280.
        const int64_t factor = subject->isCopyHDD() ? 3 : !subject->isImageNoConvert() ? 2 : 0;
        subject->setDriveName(drive);
        subject->setMediaTotalSize(factor * static_cast<int64_t>(media) * kMediumSpace + kReadingSpace);
        subject->setDiskSize(freeBytes);
    });
}

bool MediaReadOptionPageSubjectFilter::onHDDSaveCheck(CommandParameter* parameter) {
    auto* subject = dynamic_cast<MediaReadOptionPageSubject*>(m_pSubject);
    if (subject == nullptr) return false;
    subject->setCopyHDDFlg(getTParameter<bool>(parameter, "Generalbool")->getValue());
    // The result is ignored, so the command succeeds even when the drive can't be queried.
    getDiskInfo();
    return true;
}

bool MediaReadOptionPageSubjectFilter::onPreviewConvert(CommandParameter* parameter) {
    auto* subject = dynamic_cast<MediaReadOptionPageSubject*>(m_pSubject);
    if (subject == nullptr) return false;
    const bool noConvert = getTParameter<bool>(parameter, "Generalbool")->getValue();
    subject->setImageNoConvert(noConvert);
    // Switching conversion also resets the copy flag, which moves the factor in getDiskInfo
    // between 3 and 0. Factor 2 needs a later HddSaveCheck that turns the copy off while
    // conversion stays on.
    subject->setCopyHDDFlg(!noConvert);
    getDiskInfo();
    return true;
}
