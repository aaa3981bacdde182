// The makers of what the editions make differently, each edition's EditionMakers.cpp defining
// them: the rows of the extension's tables that only the client edition fills (its controller,
// command and window factory; the tables keep these rows for the client edition alone, so the
// general edition's makers of them are never asked) and the classes a client class derives from.
#pragma once

#include <fennix/COMMAND_TYPE.h>

class Controller;
class DataCheckResultView;
class DataCheckResultViewController;
class ICommand;
class Observer;
class WndFactory;

namespace tarrow {

template <class T>
class ViewVisitor;

// The drawing file-type choice's application controller.
Controller* makeDrawFileTypeChoiceController(unsigned int productID);
// The command of MenuCommand::DrawFileTypeChoice.
ICommand* makeDrawFileTypeChoiceCommand(COMMAND_TYPE type);
// The factory of WndType::PdfSetting, the PDF setting sheet.
WndFactory* makePdfSettingFactory();
// The controller of the check-result window's view: the client edition's also prints the results.
DataCheckResultViewController* makeCheckResultViewController(Observer* observer,
                                                             ViewVisitor<DataCheckResultView>* view);

}  // namespace tarrow
