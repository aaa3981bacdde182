// Turns the conversion worker's events into requests for the windows: "#CS#" Command::ConvertStarted, "#FE#"
// (ten fields, the first 1) Command::FileConverted with the file's progress, "#CE#" Command::ConvertFinished, "#CT#" and "#KK#"
// 0xA14E. Called under the conversion manager's lock, it only queues them for the
// user-interface thread.
#pragma once

#include <moldo/ConvertEventHandler.h>

class ConvertCompleteFileEventHandler : public ConvertEventHandler {
public:
    ConvertCompleteFileEventHandler();
    ~ConvertCompleteFileEventHandler() override;

    void action(const FC_Event& event) const override;
};
