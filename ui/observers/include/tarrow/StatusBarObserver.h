// Writes the conversion state into the status bar's progress control: its position and its
// text. It reaches the control only through window messages.
#pragma once

#include <fennix/Observer.h>

class StatusBarWithProgress;

class StatusBarObserver : public Observer {
public:
    StatusBarObserver();
    ~StatusBarObserver() override;

    // The progress control goes into pane 1 and is shown; false when that fails.
    bool initUpdate() override;
    // False for a null bag and for a command it does not know.
    bool update(CommandParameter* parameter) override;

    virtual bool convertStart();
    virtual bool convertComplete();
    virtual bool convertStop(CommandParameter* parameter);
    // Index over maximum as a whole percentage, at least 1, at most 100; false (unchanged)
    // without both numbers or with a maximum of 0.
    virtual bool convertProgress(CommandParameter* parameter);
    // "完了" at once when the work area converts nothing ("NoConvert"); BrumeException without
    // the work area manager.
    virtual bool mediaReadComplete();
    virtual bool mediaInfoOpen();

private:
    StatusBarWithProgress* bar();
    bool show(int position, const char* text);
};
