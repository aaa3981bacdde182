// The client edition's own rows of the extension's tables: the drawing file-type choice (its
// controller and its menu command) and the PDF setting sheet's factory; and its check-result view,
// which prints.
#include <tarrow/EditionMakers.h>

#include <tarrow/DataCheckResultPrintViewController.h>
#include <tarrow/DrawFileTypeChoiceController.h>
#include <tarrow/DrawFileTypeChoiceReceiver.h>
#include <tarrow/MediaPDFWndFactory.h>
#include <tarrow/VirtualCommand.h>

namespace tarrow {

Controller* makeDrawFileTypeChoiceController(unsigned int productID) {
    return new DrawFileTypeChoiceController(productID);
}

ICommand* makeDrawFileTypeChoiceCommand(COMMAND_TYPE type) {
    return new VirtualCommand<DrawFileTypeChoiceReceiver>(type);
}

WndFactory* makePdfSettingFactory() { return new MediaPDFWndFactory(); }

DataCheckResultViewController* makeCheckResultViewController(Observer* observer,
                                                             ViewVisitor<DataCheckResultView>* view) {
    return new DataCheckResultPrintViewController(observer, view);
}

}  // namespace tarrow
