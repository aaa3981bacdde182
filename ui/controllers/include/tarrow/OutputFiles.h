// Where the inspection documents go: the default output of the product's master folder, the
// Save As choice of an own file, the file a run produces and its opening on the desktop.
#pragma once

#include <moldo/OutputCreateOperator.h>

#include <string>

class CWnd;

namespace tarrow {

// "TEMP" of the product's master folder (made when missing) joined with the base name.
std::string defaultOutputPath(unsigned int productID, const std::string& baseName);

// The Save As dialog for an output of the initial name, HTML or XML. On OK the output path and
// the save type follow the choice: the XML filter writes that XML file (".XML" added unless the
// name ends so), the HTML filter keeps the chosen name for the HTML file (the output path is it
// with ".XML" added); the file name is upper-cased, its folder keeps its spelling. False when
// cancelled, with nothing changed.
bool chooseOutputFile(CWnd* owner, const std::string& initialName, std::string& outputPath, SAVE_TYPE& saveType);

// The Save As dialog of the inspection documents' catalogue ("MOKUROKU", default extension
// ".XML"): the HTML filter keeps the chosen name for the HTML file (the output path is it with
// ".XML" added), the XML filter writes an XML file (an extension "HTML" becomes "XML", any other
// but "XML" gets ".XML" added); another filter leaves the path as chosen and the save type as it
// was. The file name is upper-cased, its folder keeps its spelling. False when cancelled, with
// nothing changed.
bool chooseCatalogueFile(CWnd* owner, std::string& outputPath, SAVE_TYPE& saveType);

// The file a run writes: the HTML file of the output path, or the output path itself for XML.
std::string producedFile(const std::string& outputPath, SAVE_TYPE saveType);

// Opens the file with its desktop program, owned by the application's main window.
void openProducedFile(const std::string& file);

}  // namespace tarrow
