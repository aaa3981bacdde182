// The client edition's drawings: the open command starts the CAD program for P21, SFC and BFO
// files only, and registration takes the plain CAD formats, never their zipped forms.
#include <tarrow/FileExtensions.h>
#include <tarrow/FileListReceivers.h>
#include <tarrow/FileRegisterReciver.h>

bool FileAppOpenReceiver::isDrawingFile(const std::string& path) {
    return tarrow::hasExtensionOf(path, {"P21", "SFC", "BFO"});
}

bool FileRegisterReciver::checkExt(std::string path) {
    return tarrow::hasExtensionOf(path, {"P21", "DXF", "DWG", "SFC", "JWC", "JWW", "BFO"});
}
