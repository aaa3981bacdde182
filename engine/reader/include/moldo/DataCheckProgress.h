// Where the data-check mode tells its progress: the name of each registered file and the caption
// of each disk last checker. The user interface registers a sink; without one nothing is shown.
// The sink is called on the reading thread, with no lock of the engine held.
#pragma once

#include <functional>
#include <string>

class DataCheckProgress {
public:
    typedef std::function<void(const std::string& text)> Sink;

    // Replaces the sink; an empty function removes it.
    static void setSink(Sink sink);
    static void report(const std::string& text);
};
