// The general edition has no drawing file-type choice and no PDF setting sheet: its tables leave
// out their rows, and their makers make nothing. Its check-result view is the shared controller's.
#include <tarrow/EditionMakers.h>

#include <tarrow/DataCheckResultViewController.h>

namespace tarrow {

Controller* makeDrawFileTypeChoiceController(unsigned int) { return nullptr; }

ICommand* makeDrawFileTypeChoiceCommand(COMMAND_TYPE) { return nullptr; }

WndFactory* makePdfSettingFactory() { return nullptr; }

DataCheckResultViewController* makeCheckResultViewController(Observer* observer,
                                                             ViewVisitor<DataCheckResultView>* view) {
    return new DataCheckResultViewController(observer, view);
}

}  // namespace tarrow
