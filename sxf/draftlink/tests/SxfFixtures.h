// Drawings, attribute files and archives that the tests write (CP932 from the literals).
#pragma once

#include <testkit/testkit.h>
#include <win32/module.h>

#include <string>
#include <vector>

namespace fixture {

// The header section; `version` is the preprocessor version ("...$$3.1" carries the file version).
std::string header(const std::string& mode, const std::string& version = "SCADEC_API_Ver3.30$$3.1");

// Feature-comment form -----------------------------------------------------------------------------
struct Sfc {
    std::string version = "SCADEC_API_Ver3.30$$3.1";
    std::vector<std::string> records;

    Sfc& layer(const std::string& name);
    Sfc& line();
    Sfc& curve();  // closes a composite curve over the features before it
    Sfc& text(const std::string& text);
    Sfc& label(int flag, const std::string& text);
    Sfc& balloon(int flag, const std::string& text);
    Sfc& dimension(const std::string& text);  // a linear dimension
    Sfc& hatch(int outer, const std::string& inner);
    Sfc& attribute(const std::vector<std::string>& texts, const std::vector<int>& numbers);
    Sfc& figure(const std::string& name);  // closes a composite figure over the features before it
    Sfc& sheet(const std::string& name, int kind, int orientation, int width, int height);
    std::string str() const;
};

// AP202 form ---------------------------------------------------------------------------------------
// Strings are written as given: use \X2\ groups for characters outside ASCII.
struct P21 {
    std::string version = "SCADEC_API_Ver3.30$$3.1";
    std::vector<std::string> lines;
    std::vector<std::pair<std::string, std::vector<int>>> layers;
    int next = 100;

    int add(const std::string& instance);  // "NAME(...)" or "(A() B())"; answers its number
    int text(const std::string& literal);  // a text occurrence
    int line();                            // a curve occurrence
    int label(const std::string& literal);
    int dimension(const std::string& literal);
    int hatch(int outerCurve, int innerCurve);
    int curve();
    int figure(const std::string& name, const std::vector<int>& items);
    void layer(const std::string& name, const std::vector<int>& items);
    void sheet(const std::string& name, const std::string& title, double width, double height,
               const std::vector<int>& items);
    std::string str() const;
};

// An attribute file naming `ids`' figures, each with an image, a latitude and a longitude;
// `version` "3.0" writes AttributeSet elements, any other AttrSetRef ones.
std::string saf(const std::string& version, const std::vector<std::string>& ids, const std::string& image,
                const std::string& latitude, const std::string& longitude);

// Archives -----------------------------------------------------------------------------------------
struct Member {
    std::string name;
    std::string data;
    bool utf8 = false;  // the name is UTF-8 and flagged so
};
void writeZip(const std::string& path, const std::vector<Member>& members, bool store = false);
// Gives every member of a stored archive a wrong CRC (in both of its headers).
void breakCrcs(const std::string& path);

// The "sxf..." folders in the private temporary folder.
std::vector<std::string> unpackFolders();

// Draftlink loaded by its path, as its users load it, with a folder for the test's files. Every
// unpacking folder is gone again when a test ends.
class LoadedDraftlink : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    template <class F>
    F ordinal(int n) {
        return reinterpret_cast<F>(reinterpret_cast<void*>(GetProcAddress(module_, MAKEINTRESOURCE(n))));
    }
    // Writes the file into the test's folder and answers its path.
    std::string write(const std::string& name, const std::string& text);

    HMODULE module_ = nullptr;
    std::string folder_;
};

}  // namespace fixture
