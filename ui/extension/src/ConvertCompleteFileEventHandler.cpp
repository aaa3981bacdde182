#include <tarrow/Command.h>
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
    UiThreadQueue::instance().post(brume::activeProductID(), code);
}

// counts: the file's index, the file count and its object id (0: none).
void fillConverted(const UiThreadQueue::Values& values, CommandParameter& parameter) {
    parameter.setParameter("FileConvertIndex", new TParameter<unsigned int>(values.counts[0]));
    parameter.setParameter("FileConvertMax", new TParameter<unsigned int>(values.counts[1]));
    parameter.setParameter("FileConvertStatus", new TParameter<unsigned int>(1));
    if (values.counts[2] != 0) parameter.setParameter("RorozObjectID", new TParameter<unsigned int>(values.counts[2]));
}

}  // namespace

ConvertCompleteFileEventHandler::ConvertCompleteFileEventHandler() = default;

ConvertCompleteFileEventHandler::~ConvertCompleteFileEventHandler() = default;

void ConvertCompleteFileEventHandler::action(const FC_Event& event) const {
    if (event.code == "#FE#") {
        if (event.fields.size() != 10 || !isOne(event.fields[0])) return;
        UiThreadQueue::Values values;
        values.counts[0] = static_cast<unsigned int>(event.index);
        values.counts[1] = static_cast<unsigned int>(event.count);
        values.counts[2] = event.objectId;
        UiThreadQueue::instance().post(brume::activeProductID(), Command::FileConverted, &fillConverted, std::move(values));
    } else if (event.code == "#CS#") {
        postEmpty(Command::ConvertStarted);
    } else if (event.code == "#CE#") {
        postEmpty(Command::ConvertFinished);
    } else if (event.code == "#CT#" || event.code == "#KK#") {
        postEmpty(Command::ConvertStop);
    }
}
