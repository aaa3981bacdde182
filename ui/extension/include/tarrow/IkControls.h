// The imaging kit's controls and the PDF reader control as the preview uses them: windows made
// by class id, each call a dispatch id of the kit (see the kit's operation table). A control
// whose factory is missing cannot be created (Create answers FALSE).
#pragma once

#include <mfc/olecontrol.h>

#include <string>

// An object of a control (a layer, the annotation tool) reached through the control.
class CIkObject {
public:
    explicit CIkObject(COleDispatch* object = nullptr) : m_object(object) {}
    bool isNull() const { return m_object == nullptr; }
    long getLong(DISPID id) const;
    std::string getString(DISPID id) const;
    bool put(DISPID id, const COleVariant& value);
    COleVariant call(DISPID id, const std::vector<COleVariant>& args);

private:
    COleDispatch* m_object;
};

// A layer of the display control: 0 the picture, 1 the annotations.
class CIkLayer : public CIkObject {
public:
    using CIkObject::CIkObject;
    long GetImageHandle() const { return getLong(3); }
    void SetImageHandle(long handle) { put(3, COleVariant::i4(handle)); }
    void SetVisible(bool on) { put(5, COleVariant::boolean(on)); }
};

// The display control's annotation tool and its bar.
class CIkAnnotation : public CIkObject {
public:
    using CIkObject::CIkObject;
    // 2 shows the bar, 0 hides it.
    bool ShowToolBar(short how) { return call(3, {COleVariant::i2(how)}).asBool(); }
    short GetToolBarX() const { return static_cast<short>(getLong(13)); }
    void SetToolBarPos(short x, short y) {
        put(13, COleVariant::i2(x));
        put(14, COleVariant::i2(y));
    }
    void SetCaption(const std::string& caption) { put(15, COleVariant::str(caption)); }
    void SetOption(long value) { put(16, COleVariant::i4(value)); }
    std::string GetFontName() const { return getString(18); }
    void SetFontName(const std::string& name) { put(18, COleVariant::str(name)); }
    short GetFontSize() const { return static_cast<short>(getLong(19)); }
    void SetFontSize(short size) { put(19, COleVariant::i2(size)); }
    // The style flags, the kit's properties 20, 21, 23 and 22 in that order.
    long GetStyle(int index) const;
    void SetStyle(int index, long value);
    long GetTextColor() const { return getLong(11); }
    void SetTextColor(long color) { put(11, COleVariant::i4(color)); }
    long GetBackColor() const { return getLong(12); }
    void SetBackColor(long color) { put(12, COleVariant::i4(color)); }
    void SetEditing(bool on) { put(49, COleVariant::i4(on ? 1 : 0)); }
    // 1 pen, 2 line, 3 rectangle, 4 text.
    long GetTool() const { return getLong(17); }
    void SetTool(long tool) { put(17, COleVariant::i4(tool)); }
};

// The display control (the picture, its zoom and the annotation layer).
class CIkDisp : public COleControlHost {
public:
    static const char* GetClsid();
    BOOL Create(LPCTSTR name, DWORD style, const RECT& rect, CWnd* parent, UINT id) {
        return CreateControl(GetClsid(), name, style, rect, parent, id);
    }
    long GetImageHandle() const { return GetProperty(20).asLong(); }
    void SetImageHandle(long handle) { SetProperty(20, COleVariant::i4(handle)); }
    CIkLayer GetLayer(short index) { return CIkLayer(InvokeHelper(77, {COleVariant::i2(index)}).pdispVal); }
    CIkAnnotation GetAnnotation() const { return CIkAnnotation(GetProperty(76).pdispVal); }
    double GetZoom() const { return GetProperty(29).asDouble(); }
    void SetZoom(double zoom) { SetProperty(29, COleVariant::r8(zoom)); }
    // 0 nothing, 1 fit, 3 the zoom factor.
    bool SetDispMode(short mode) { return InvokeHelper(5, {COleVariant::i2(mode)}).asBool(); }
    void Refresh() { InvokeHelper(3); }
    void SetBackColor(COLORREF color) { SetProperty(DISPID_BACKCOLOR, COleVariant::i4(static_cast<long>(color))); }
    void SetMousePointer(long kind) { SetProperty(82, COleVariant::i4(kind)); }
    void SetMouseIcon(const std::string& path) { SetProperty(83, COleVariant::str(path)); }
    long GetSelectFrame() const { return GetProperty(30).asLong(); }
    void SetSelectFrame(long on) { SetProperty(30, COleVariant::i4(on)); }
    long GetSelLeft() const { return GetProperty(31).asLong(); }
    long GetSelTop() const { return GetProperty(32).asLong(); }
    long GetSelRight() const { return GetProperty(33).asLong(); }
    long GetSelBottom() const { return GetProperty(34).asLong(); }
    void SetZoomPoint(long x, long y) {
        SetProperty(36, COleVariant::i4(x));
        SetProperty(37, COleVariant::i4(y));
    }
    void SetOffsets(long x, long y) {
        SetProperty(24, COleVariant::i4(x));
        SetProperty(25, COleVariant::i4(y));
    }
    bool ZoomCenter() { return InvokeHelper(1).asBool(); }
    bool ZoomRect(long a, long b, long c, long d) {
        return InvokeHelper(7, {COleVariant::i4(a), COleVariant::i4(b), COleVariant::i4(c), COleVariant::i4(d)}).asBool();
    }
    void SetOption(DISPID id, long value) { SetProperty(id, COleVariant::i4(value)); }
    // Window pixels per picture pixel as drawn now (0 when nothing is drawn).
    double GetScale() const;
};

// The file control: files into images and annotation layers into files.
class CIkFile : public COleControlHost {
public:
    static const char* GetClsid();
    BOOL Create(LPCTSTR name, DWORD style, const RECT& rect, CWnd* parent, UINT id) {
        return CreateControl(GetClsid(), name, style, rect, parent, id);
    }
    void SetFileName(const std::string& path) { SetProperty(28, COleVariant::str(path)); }
    bool Load() { return InvokeHelper(5, {COleVariant::i2(0)}).asBool(); }
    bool Save(short format) { return InvokeHelper(6, {COleVariant::i2(format)}).asBool(); }
    long GetImageHandle() const { return GetProperty(20).asLong(); }
    void SetImageHandle(long handle) { SetProperty(20, COleVariant::i4(handle)); }
    void SetLoadSize(long width, long height) {
        SetProperty(42, COleVariant::i4(width));
        SetProperty(43, COleVariant::i4(height));
    }
    void ReadPictureSize() { InvokeHelper(2); }
    long GetWidth() const { return GetProperty(45).asLong(); }
    long GetHeight() const { return GetProperty(46).asLong(); }
    // Why the last load failed.
    std::string GetLastError() const;
};

// The common control: describes and frees images.
class CIkCommon : public COleControlHost {
public:
    static const char* GetClsid();
    BOOL Create(LPCTSTR name, DWORD style, const RECT& rect, CWnd* parent, UINT id) {
        return CreateControl(GetClsid(), name, style, rect, parent, id);
    }
    void SetImageHandle(long handle) { SetProperty(30, COleVariant::i4(handle)); }
    bool FreeImage() { return InvokeHelper(3).asBool(); }
    bool Analyze() { return InvokeHelper(4).asBool(); }
    // 1 raster, 2 or 3 vector.
    long GetImageKind() const { return GetProperty(42).asLong(); }
};

// The PDF reader control.
class CPdf : public COleControlHost {
public:
    static const char* GetClsid();
    BOOL Create(LPCTSTR name, DWORD style, const RECT& rect, CWnd* parent, UINT id) {
        return CreateControl(GetClsid(), name, style, rect, parent, id);
    }
    bool LoadFile(const std::string& path) { return InvokeHelper(2, {COleVariant::str(path)}).asBool(); }
    // The file's pages and the one shown (from 1; 0 before a file is read).
    long GetPageCount() const { return GetProperty(0x7101).asLong(); }
    long GetCurrentPage() const { return GetProperty(0x7102).asLong(); }
    // Shows another page; false for a page outside the file.
    bool SetCurrentPage(long page) { return SetProperty(0x7102, COleVariant::i4(page)); }
};
