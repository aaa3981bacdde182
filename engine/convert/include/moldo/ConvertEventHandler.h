// A receiver of conversion events. The client calls every handler for each event, the higher
// level first (equal levels in order of registration), always with its lock held: a handler does
// its work on the event and returns; it never waits for another thread (a cross-thread
// SendMessage included), since that thread may be waiting for the same lock.
#pragma once

struct FC_Event;

class ConvertEventHandler {
public:
    virtual ~ConvertEventHandler();
    virtual void action(const FC_Event& event) const = 0;
    // 5, the level of the user interface's handler.
    virtual short getHandlerLevel() const;

    ConvertEventHandler(const ConvertEventHandler& other) = default;
    ConvertEventHandler& operator=(const ConvertEventHandler& other) = default;

protected:
    ConvertEventHandler() = default;
};
