// The catalogue dialog's observer: at the start it lists the offered management files in list
// 1037, ticks them all and sets 1010 from the remembered file-save choice; changes redraw nothing.
#pragma once

#include <fennix/Observer.h>

class TableOutputObserver : public Observer {
public:
    TableOutputObserver();
    ~TableOutputObserver() override;

    // False without a subject or without the dialog's controls.
    bool initUpdate() override;
    bool update(CommandParameter* parameter) override;
};
