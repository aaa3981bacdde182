#include <tarrow/ImagingKit.h>

#include <array>

namespace tarrow::ikit {

namespace {

struct Binding {
    HMODULE module = nullptr;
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
        if (binding.module != nullptr) FreeLibrary(binding.module);
        binding.module = nullptr;
        binding.entries.assign(entryNames(library).size(), nullptr);
        binding.module = LoadLibrary(libraryName(library));
        if (binding.module == nullptr) continue;
        for (size_t n = 0; n < binding.entries.size(); ++n) {
            binding.entries[n] = GetProcAddress(binding.module, entryNames(library)[n].c_str());
        }
    }
}

void release() {
    for (Binding& binding : s_bindings) {
        binding.entries.assign(binding.entries.size(), nullptr);
        if (binding.module != nullptr) FreeLibrary(binding.module);
        binding.module = nullptr;
    }
}

bool isLoaded(Library library) {
    return s_bindings[library].module != nullptr;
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
