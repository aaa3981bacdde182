// The parts of a reading wizard (its sheet and pages), as a factory keeps them: one record of
// window type, window, key, observer, subject and controller per part. Both wizards' factories
// record and take down their parts through these.
#pragma once

#include <fennix/WindowManager.h>

#include <map>

class Controller;
class CWnd;
class Observer;
class Subject;

namespace tarrow {

typedef std::map<int, WindowManager::WindowType> WizardParts;

// Registers the controller with the controller manager and enters the record under `key` (-1: the
// next number), an entry already there staying. On failure (no controller manager) the objects
// are deleted and false answered.
bool recordWizardPart(WizardParts& parts, unsigned int windowType, int key, Observer* observer, Subject* subject,
                      Controller* controller, CWnd* window);

// Takes every part out of the change and controller managers and deletes it, each step guarded,
// also when a manager is missing (logged with `missingManagers`); the list is emptied.
void tearDownWizardParts(WizardParts& parts, const char* missingManagers);

}  // namespace tarrow
