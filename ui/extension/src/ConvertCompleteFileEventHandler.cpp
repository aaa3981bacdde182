#include <tarrow/ConvertCompleteFileEventHandler.h>
#include <tarrow/UiThreadQueue.h>

#include <brume/ManagerAccess.h>
#include <fennix/TParameter.h>
#include <moldo/FC_Event.h>

#include <cerrno>
#include <cstdlib>

namespace {

// A field that is exactly the decimal number 1.
bool isOne(const std::string& field) {
    if (field.empty()) return false;
    char* end = nullptr;
    errno = 0;
    const long value = std::strtol(field.c_str(), &end, 10);
    return errno == 0 && *end == '\0' && value == 1;
}

void postEmpty(unsigned int code) {
    UiThreadQueue::instance().post(brume::activeProductID(), code, UiThreadQueue::Filler());
}

}  // namespace

ConvertCompleteFileEventHandler::ConvertCompleteFileEventHandler() = default;

ConvertCompleteFileEventHandler::~ConvertCompleteFileEventHandler() = default;

void ConvertCompleteFileEventHandler::action(const FC_Event& event) const {
    if (event.code == "#FE#") {
        if (event.fields.size() != 10 || !isOne(event.fields[0])) return;
        const unsigned int index = static_cast<unsigned int>(event.index);
        const unsigned int count = static_cast<unsigned int>(event.count);
        const unsigned int objectId = event.objectId;
        UiThreadQueue::instance().post(brume::activeProductID(), 0xA14B,
                                       [index, count, objectId](CommandParameter& parameter) {
                                           parameter.setParameter("FileConvertIndex", new TParameter<unsigned int>(index));
                                           parameter.setParameter("FileConvertMax", new TParameter<unsigned int>(count));
                                           parameter.setParameter("FileConvertStatus", new TParameter<unsigned int>(1));
                                           if (objectId != 0) {
                                               parameter.setParameter("RorozObjectID", new TParameter<unsigned int>(objectId));
                                           }
                                       });
    } else if (event.code == "#CS#") {
        postEmpty(0xA148);
    } else if (event.code == "#CE#") {
        postEmpty(0xA149);
    } else if (event.code == "#CT#" || event.code == "#KK#") {
        postEmpty(0xA14E);
    }
}
