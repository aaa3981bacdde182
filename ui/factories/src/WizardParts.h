// The parts of a reading wizard (its sheet and pages), as a factory keeps them: one record of
// window type, window, key, observer, subject and controller per part. Both wizards' factories
// record and take down their parts through these.
#pragma once

#include <fennix/WindowManager.h>

#include <exception>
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

// Makes one window set: the observer, the subject on the product with the observer attached, the
// controller (which makes the window) and hands them to `record` (observer, subject, controller,
// window); what was made is deleted, and false answered, when the controller cannot be made.
template <class O, class S, class C, class Record>
bool makeWizardPart(unsigned int product, Record record) {
    auto* observer = new O;
    auto* subject = new S(product);
    subject->attachObserver(observer);
    C* controller = nullptr;
    try {
        controller = new C(product, observer);
    } catch (const std::exception&) {
        delete subject;
        return false;
    }
    return record(observer, subject, controller, controller->getVisitorWnd());
}

// Takes every part out of the change and controller managers and deletes it, each step guarded,
// also when a manager is missing (logged with `missingManagers`); the list is emptied.
void tearDownWizardParts(WizardParts& parts, const char* missingManagers);

}  // namespace tarrow
