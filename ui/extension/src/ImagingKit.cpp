#include <tarrow/ImagingKit.h>

#include <win32/ownedmodule.h>

#include <array>

namespace tarrow::ikit {

namespace {

struct Binding {
    rz::OwnedModule module;
    std::vector<FARPROC> entries;
};

std::array<Binding, 3> s_bindings;

}  // namespace

const char* libraryName(Library library) {
    static const char* const names[] = {"IK6COM.DLL", "IK6FILE.DLL", "IK6PRINT.DLL"};
    return names[library];
}

const std::vector<std::string>& entryNames(Library library) {
    static const std::vector<std::string> names[] = {
        {"IKGetMemorySize", "IKFreeMemory", "IKGetImageType", "IKGetSystemPalette", "IKSetDpi", "IKGetDpi",
         "IKGetErrorStatus", "IKGetPalette", "IKSetPalette", "IKDibFromBitmap", "IKBitmapFromDib",
         "IKDeleteBitmapObject", "IKGetOneBitPalCount", "IKGetFromClipBrd", "IKSetToClipBrd", "IKClearClipBrd",
         "IKIsClipBrdData", "IKCopyImage", "IKCreateImage", "IKCreateVectImage", "IKCreateVectImageEx",
         "IKDrawVectObject", "IKVectToDib", "IKResizeRefine1BitImage"},
        {"IKOpenFileDlg", "IKSaveFileDlg", "IKSaveFileDlgEx", "IKFileType", "IKFileLoad", "IKBmpFileLoad",
         "IKBmpFileSave", "IKJpegFileLoad", "IKJpegFileSave", "IKJpegExifInfo", "IKGifFileLoad", "IKGifFileSave",
         "IKTiffFileLoad", "IKTiffFileSave", "IKPngFileLoad", "IKPngFileSave", "IKFpxFileLoad", "IKFpxFileSave",
         "IKPcxFileLoad", "IKPcxFileSave", "IKWmfFileLoad", "IKWmfFileSave", "IKEmfFileLoad", "IKEmfFileSave",
         "IKDxfFileLoad", "IKDxfFileSave", "IKFTPGetFile", "IKFTPPutFile", "IKFTPDeleteFile", "IKFTPRenameFile",
         "IKHTTPGetFile", "IKHTTPPutFile"},
        {"IKImageOut", "IKImageOutToHwnd", "IKSetPixel", "IKGetPixel", "IKPaint", "IKLine", "IKRectangle",
         "IKEllipse", "IKPolygon", "IKPolyline", "IKArc", "IKPie", "IKChord", "IKRoundRect", "IKFillRect",
         "IKDrawText", "IKTextOut", "IKGetTextExtent", "IKGetImageFromHdc", "IKPreviewInit", "IKSetPrint",
         "IKPrintStartDoc", "IKPrintStartPage", "IKPrintEndPage", "IKPrintEndDoc", "IKGetPaperSize", "IKPrintDlg",
         "IKPrintCreateDC", "IKPrintDeleteDC", "IKGetDevModeHandle", "IKReleaseDevModeHandle", "IKEnumPrinters",
         "IKGetPrinterPort", "IKGetDevModeInfo", "IKSetDevModeInfo"},
    };
    return names[library];
}

void bind() {
    for (int i = IK6COM; i <= IK6PRINT; ++i) {
        const Library library = static_cast<Library>(i);
        Binding& binding = s_bindings[i];
        binding.module.reset();
        binding.entries.assign(entryNames(library).size(), nullptr);
        binding.module = rz::OwnedModule(libraryName(library));
        if (!binding.module) continue;
        for (size_t n = 0; n < binding.entries.size(); ++n) {
            binding.entries[n] = GetProcAddress(binding.module.get(), entryNames(library)[n].c_str());
        }
    }
}

void release() {
    for (Binding& binding : s_bindings) {
        binding.entries.assign(binding.entries.size(), nullptr);
        binding.module.reset();
    }
}

bool isLoaded(Library library) {
    return static_cast<bool>(s_bindings[library].module);
}

FARPROC entry(Library library, const std::string& name) {
    const Binding& binding = s_bindings[library];
    const std::vector<std::string>& names = entryNames(library);
    for (size_t n = 0; n < names.size() && n < binding.entries.size(); ++n) {
        if (names[n] == name) return binding.entries[n];
    }
    return nullptr;
}

}  // namespace tarrow::ikit
