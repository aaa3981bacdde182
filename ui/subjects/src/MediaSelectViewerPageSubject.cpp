#include <tarrow/MediaSelectViewerPageSubject.h>

#include <tarrow/CommonMasterValues.h>

#include <fennix/CommandParameter.h>

#include <garnox/CommonFunction.h>
#include <garnox/CommonMasterOperator.h>
#include <garnox/Properties.h>

#include <cstdlib>
#include <vector>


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
    if (tarrow::lastCommonNumber("媒体イメージコピーV", value)) copy = value == 1;
    if (!copy) {
        thumbnails = false;
    } else if (tarrow::lastCommonNumber("サムネール作成V", value)) {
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
    return getPageCommand(parameter);
}

bool MediaSelectViewerPageSubjectFilter::onSetActive(CommandParameter* parameter) {
    return MediaReadPageBaseSubjectFilter::onSetActive(parameter);
}

bool MediaSelectViewerPageSubjectFilter::initUpdate() {
    return true;
}
