// The XSLT processor's start: the one place where the process starts Xalan-C, beside the XML
// parser that the wrapper already starts. The check engine calls it when it is loaded, so every
// later transformation of the process finds the processor ready.
#pragma once

namespace quenta {

// Starts the XML parser and the XSLT processor once per process; later calls do nothing. Neither
// is ever terminated: documents and transformer objects may outlive any library that could.
void startXslt();

}  // namespace quenta
