// The engine's logging of conversion events (level 3, after every other handler): starts, ends,
// stops (a full disk named), each finished file by its result, and the other messages as they
// came, in the system log and the image-read log.
#pragma once

#include <moldo/ConvertEventHandler.h>

class ConverEventLoggingHandler : public ConvertEventHandler {
public:
    ConverEventLoggingHandler() = default;
    ~ConverEventLoggingHandler() override;
    void action(const FC_Event& event) const override;
    short getHandlerLevel() const override;
};
