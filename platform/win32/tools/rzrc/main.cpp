// rzrc: the resource compiler of this code base. It reads a library's resource script
// (res/<Name>.rzrc, UTF-8) and writes a C++ source that registers the resources with the
// platform's resource layer under the library's own module (win32/resource.h), and a make-style
// dependency file naming the script, its headers and its image files.
//
//     rzrc <script.rzrc> <output.cpp> <output.d>
//
// The script's statements, in the manner of Windows resource scripts:
//     #include "resource.h"            numbers from #define lines (and #define in the script)
//     STRINGTABLE BEGIN id "text" ... END
//     id MENU BEGIN POPUP "text" BEGIN MENUITEM "text", id [, GRAYED|CHECKED|...]
//                                      MENUITEM SEPARATOR ... END ... END
//     id ACCELERATORS BEGIN "key" | "^key" | VK_NAME, id [, VIRTKEY|ASCII, SHIFT, CONTROL, ALT] END
//     id TOOLBAR width, height BEGIN BUTTON id | SEPARATOR ... END
//     id DIALOG x, y, cx, cy  [STYLE s] [EXSTYLE s] [CAPTION "text"] [FONT size, "face"] [CLASS "name"]
//        BEGIN LTEXT|CTEXT|RTEXT|PUSHBUTTON|DEFPUSHBUTTON|GROUPBOX|CHECKBOX|AUTOCHECKBOX|
//              RADIOBUTTON|AUTORADIOBUTTON "text", id, x, y, cx, cy [, style [, exstyle]]
//              EDITTEXT|LISTBOX|COMBOBOX id, x, y, cx, cy [, style [, exstyle]]
//              ICON id, id, x, y [, cx, cy]
//              CONTROL "text", id, "class", style, x, y, cx, cy [, exstyle] END
//     id BITMAP "file.bmp"   id ICON "file.ico"   id CURSOR "file.cur"   (beside the script)
//     id VERSIONINFO FILEVERSION a,b,c,d PRODUCTVERSION a,b,c,d BEGIN VALUE "key", "value" ... END
// Numbers are expressions of constants, the window and control style names, VK_ names, | + - ~
// and NOT (which takes bits out of a style). Every text must have a CP932 form. An error names
// file:line and the compiler ends with status 1.
#include "compiler.h"
#include "script.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: rzrc <script.rzrc> <output.cpp> <output.d>\n";
        return 2;
    }
    std::string script = argv[1], output = argv[2], depfile = argv[3];
    try {
        std::vector<std::string> dependencies;
        std::string source = rzrc::compile(script, dependencies);
        // written aside and renamed, so a failed run leaves no half source
        std::string temp = output + ".tmp";
        {
            std::ofstream out(temp, std::ios::binary);
            out << source;
            if (!out) rzrc::fail(output, "cannot write");
        }
        if (std::rename(temp.c_str(), output.c_str()) != 0) rzrc::fail(output, "cannot write");
        std::ofstream dep(depfile, std::ios::binary);
        dep << output << ": " << script;
        for (const std::string& d : dependencies) dep << " \\\n  " << d;
        dep << "\n";
    } catch (const rzrc::Failure& f) {
        std::cerr << f.where << ": error: " << f.what << "\n";
        return 1;
    }
    return 0;
}
