// The general edition's drawings: the open command starts the CAD program for P21, SFC and BFO
// files and their zipped forms P2Z and SFZ, and registration takes the CAD formats with their
// zipped forms.
#include <tarrow/FileExtensions.h>
#include <tarrow/FileListReceivers.h>
#include <tarrow/FileRegisterReciver.h>

bool FileAppOpenReceiver::isDrawingFile(const std::string& path) {
    return tarrow::hasExtensionOf(path, {"P21", "SFC", "P2Z", "SFZ", "BFO"});
}

bool FileRegisterReciver::checkExt(std::string path) {
    return tarrow::hasExtensionOf(path, {"P21", "P2Z", "DXF", "DWG", "SFC", "SFZ", "JWC", "JWW", "BFO", "BFOX"});
}
