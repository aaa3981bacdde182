// Command Command::ConvertStop: stops the preview conversion (the worker is asked to end and waited for), then
// tells the windows.
#pragma once

#include <fennix/Reciver.h>

class ConvertStopReciver : public Reciver {
public:
    ConvertStopReciver(MacroMement* mement, CommandParameter* parameter);
    ~ConvertStopReciver() override;

    // False when the worker did not end. BrumeException when the conversion manager (31) is
    // missing.
    bool action() override;
};
