#include <tarrow/MediaSelectViewerPageSubject.h>

#include <fennix/CommandParameter.h>

#include <garnox/CommonFunction.h>
#include <garnox/CommonMasterOperator.h>
#include <garnox/Properties.h>

#include <cstdlib>
#include <vector>

namespace {

// The last record's value of the target in common master 1; false when there is none.
bool lastValue(const std::string& target, int& value) {
    try {
        CommonMasterOperator common(CommonFunction::getCommonMaster(1), false);
        if (!common.initData()) return false;
        std::vector<MasterData> records;
        if (common.getData(records, target, "") == 0) return false;
        value = std::atoi(records.back().getParam(CommonMasterOperator::DRT_DATA).toString().c_str());
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace

MediaSelectViewerPageSubject::MediaSelectViewerPageSubject(unsigned int productID) : MediaReadPageBaseSubject(productID) {}

MediaSelectViewerPageSubject::~MediaSelectViewerPageSubject() = default;

SubjectFilter* MediaSelectViewerPageSubject::createFilter() {
    return new MediaSelectViewerPageSubjectFilter(this);
}

bool MediaSelectViewerPageSubject::getData(Properties* properties) {
    if (properties == nullptr) return false;
    properties->setProperty("DataCheck", MasterItem(std::string("0")));
    properties->setProperty("InspectCreate", MasterItem(std::string("1")));
    bool copy = true;
    bool thumbnails = true;
    int value = 0;
    if (lastValue("媒体イメージコピーV", value)) copy = value == 1;
    if (!copy) {
        thumbnails = false;
    } else if (lastValue("サムネール作成V", value)) {
        thumbnails = value == 1;
    }
    properties->setProperty("MediaCopy", MasterItem(std::string(copy ? "1" : "0")));
    properties->setProperty("NoConvert", MasterItem(std::string(thumbnails ? "0" : "1")));
    properties->setProperty("ConvertWait", MasterItem(std::string("0")));
    return true;
}

MediaSelectViewerPageSubjectFilter::MediaSelectViewerPageSubjectFilter(Subject* subject)
    : MediaReadPageBaseSubjectFilter(subject) {}

MediaSelectViewerPageSubjectFilter::~MediaSelectViewerPageSubjectFilter() = default;

bool MediaSelectViewerPageSubjectFilter::get(CommandParameter* parameter) {
    if (parameter == nullptr) return false;
    switch (parameter->getType().commandID) {
    case 0xA008: return onNext(parameter);
    case 0xA009: return onBack(parameter);
    case 0xA00A: return onCancel(parameter);
    case 0xA00B: return getData(parameter);
    case 0xA00C: return onSetActive(parameter);
    default: return false;
    }
}

bool MediaSelectViewerPageSubjectFilter::onSetActive(CommandParameter* parameter) {
    return MediaReadPageBaseSubjectFilter::onSetActive(parameter);
}

bool MediaSelectViewerPageSubjectFilter::initUpdate() {
    return true;
}
