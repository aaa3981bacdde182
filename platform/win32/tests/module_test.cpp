// Loader and resource tests over two tiny libraries built for them (tests/modules/).
#include <testkit/testkit.h>

#include <win32/debug.h>
#include <win32/module.h>
#include <win32/ownedmodule.h>
#include <win32/resource.h>

#include <climits>
#include <fstream>
#include <cstdlib>
#include <mutex>
#include <vector>

// These belong to the program itself. String 100 is also an id in both test libraries, with other
// text, so a lookup in the wrong module shows; the version strings are read back in the test of
// the program's version block.
RZ_STRING_TABLE({100, "テスト本体"})
RZ_VERSION_INFO(RZ_VERSION(3, 1, 0, 7), RZ_VERSION(3, 1, 0, 0), {"FileDescription", "電子納品チェック"},
                {"Comments", "試験版"})

namespace {

// GetProcAddress gives an untyped pointer and the cast to one of these is unchecked, so each has
// to match the export it is used for.
typedef int (*AddFn)(int, int);
typedef const char* (*NameFn)();
typedef HMODULE (*ModuleFn)();

// Follows links to the one real path, the form in which moduleFileName is expected to answer.
// Failure gives an empty string, which cannot equal the name of a loaded file.
std::string realPath(const std::string& path) {
    char buf[PATH_MAX];
    return ::realpath(path.c_str(), buf) ? std::string(buf) : std::string();
}

const std::string kBinaryDir = ROROZ_TEST_BINARY_DIR;
// Built from kBinaryDir, so it has to stay below it: globals of one file are initialised in order.
// The name ends in .dll although the file on disk ends in .so; the loader does the mapping.
const std::string kBetaPath = kBinaryDir + "/testmods/RzModBeta.dll";

// Captures the debug sink for the life of the object.
class TraceCapture {
public:
    TraceCapture() {
        // The sink holds `this`, so the object must stay where it is; the mutex member already
        // rules out copying and moving.
        rz::setDebugSink([this](const std::string& line) {
            std::lock_guard<std::mutex> lock(mutex_);
            lines_.push_back(line);
        });
    }
    // The sink is taken away before the members are destroyed, so no later line is written into a
    // dead object.
    ~TraceCapture() { rz::setDebugSink({}); }
    // Compares whole lines, the newline included. The libraries write one line when they load and
    // one when they go, so the counts show how often each step really ran.
    int count(const std::string& line) {
        std::lock_guard<std::mutex> lock(mutex_);
        int n = 0;
        for (const auto& l : lines_) n += l == line;
        return n;
    }

private:
    std::mutex mutex_;
    std::vector<std::string> lines_;
};

// The name may also be an ordinal made with MAKEINTRESOURCE. A null result stays null through the
// cast, so callers can test it.
template <class Fn>
Fn proc(HMODULE module, LPCSTR name) {
    return reinterpret_cast<Fn>(GetProcAddress(module, name));
}

TEST(Module, LoadsDllNameFromProgramFolderAndCallsByNameAndOrdinal) {
    // Neither the case of the extension nor the extension itself is that of the file:
    // RzModAlpha.so in the program's folder has to be found.
    HMODULE h = LoadLibrary("RzModAlpha.DLL");
    ASSERT_NE(h, nullptr) << GetLastError();
    auto add = proc<AddFn>(h, "rzAdd");
    ASSERT_NE(add, nullptr);
    EXPECT_EQ(add(2, 3), 5);
    // Ordinal 1 and the name must lead to the same address, not just to functions that behave
    // alike.
    EXPECT_EQ(proc<AddFn>(h, MAKEINTRESOURCE(1)), add);
    auto name = proc<NameFn>(h, MAKEINTRESOURCE(2));
    ASSERT_NE(name, nullptr);
    EXPECT_STREQ(name(), "alpha");
    // The library's own idea of its module is the handle LoadLibrary gave.
    auto self = proc<ModuleFn>(h, MAKEINTRESOURCE(3));
    ASSERT_NE(self, nullptr);
    EXPECT_EQ(self(), h);
    EXPECT_EQ(rz::moduleFileName(h), realPath(kBinaryDir + "/RzModAlpha.so"));
    // Takes no count of its own, so the single FreeLibrary below balances the single load.
    EXPECT_EQ(GetModuleHandle("rzmodalpha.dll"), h);
    EXPECT_TRUE(FreeLibrary(h));
}

TEST(Module, SameFileSameHandleCountedUntilTheLastFree) {
    TraceCapture trace;
    HMODULE first = LoadLibrary(kBetaPath.c_str());
    ASSERT_NE(first, nullptr) << GetLastError();
    auto self = proc<ModuleFn>(first, "rzModule");
    ASSERT_NE(self, nullptr);
    EXPECT_EQ(self(), first);  // registered from inside the load, before LoadLibrary returned
    // By bare name the loaded module is found first, whatever the case of the name.
    HMODULE second = LoadLibrary("rzmodbeta.dll");
    EXPECT_EQ(second, first);
    // The third load of the same file. Path, bare name and the altered search path all have to end
    // at one handle, with the load step run once.
    EXPECT_EQ(LoadLibraryEx(kBetaPath.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH), first);
    EXPECT_EQ(trace.count("RzModBeta.DLL Initializing!\n"), 1);

    // Three loads are open. Two frees leave one, so the exports and strings must still work and no
    // terminating line may appear.
    EXPECT_TRUE(FreeLibrary(first));
    EXPECT_TRUE(FreeLibrary(first));
    EXPECT_EQ(GetModuleHandle("RzModBeta.dll"), first);
    EXPECT_NE(GetProcAddress(first, "rzName"), nullptr);
    EXPECT_EQ(rz::loadString(first, 100), std::string("ベータの文字列"));
    EXPECT_EQ(trace.count("RzModBeta.DLL Terminating!\n"), 0);

    // The third free matches the third load, and now the library really goes.
    EXPECT_TRUE(FreeLibrary(first));
    EXPECT_EQ(trace.count("RzModBeta.DLL Terminating!\n"), 1);
    // Cleared first so that the error read afterwards is known to come from this lookup.
    SetLastError(0);
    EXPECT_EQ(GetModuleHandle("RzModBeta.dll"), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_MOD_NOT_FOUND));
    // Its resources went with it.
    EXPECT_EQ(rz::loadString(first, 100), "");
    // The handle is stale here; it must be recognised as such and answered with null.
    EXPECT_EQ(GetProcAddress(first, "rzName"), nullptr);

    // Loaded again, it runs its load step again.
    HMODULE again = LoadLibrary(kBetaPath.c_str());
    ASSERT_NE(again, nullptr);
    // The trace has been running since the first load, so the count is the total: one from before
    // and one from now.
    EXPECT_EQ(trace.count("RzModBeta.DLL Initializing!\n"), 2);
    EXPECT_EQ(rz::loadString(again, 100), std::string("ベータの文字列"));
    EXPECT_TRUE(FreeLibrary(again));
}

// The owner frees its one load on destruction, reset and move-assignment; a move hands the load
// on without a second free; release hands it to the caller.
TEST(Module, AnOwnedModuleFreesItsOneLoadOnEveryWayOut) {
    TraceCapture trace;
    const std::string loaded = "RzModBeta.DLL Initializing!\n";
    const std::string freed = "RzModBeta.DLL Terminating!\n";
    {
        // One load in this block. It passes from `owner` to `moved` and is freed when `moved` goes
        // out of scope at the end.
        rz::OwnedModule owner(kBetaPath);
        ASSERT_TRUE(owner) << GetLastError();
        const auto name = owner.function<NameFn>("rzName");
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(owner.function<NameFn>("noSuchExport"), nullptr);
        rz::OwnedModule moved(std::move(owner));
        // The moved-from object has to be empty, or both destructors would free the same load.
        EXPECT_FALSE(owner);
        EXPECT_EQ(moved.function<ModuleFn>("rzModule")(), moved.get());
        EXPECT_EQ(trace.count(freed), 0);
    }
    EXPECT_EQ(trace.count(loaded), 1);
    EXPECT_EQ(trace.count(freed), 1);

    // Two owners of one library hold two counts on the same handle, so the library goes with the
    // second of them.
    rz::OwnedModule first(kBetaPath);
    rz::OwnedModule other(kBetaPath);
    EXPECT_EQ(first.get(), other.get());
    first.reset();
    EXPECT_FALSE(first);
    EXPECT_NE(GetModuleHandle("RzModBeta.dll"), nullptr) << "the other load holds it";
    // Assigning an empty owner frees the load `other` held. As `first` has already let go, this is
    // the last one and the count of unloads rises from 1 to 2.
    other = rz::OwnedModule();
    EXPECT_EQ(trace.count(freed), 2);

    // The temporary dies at the end of this statement but has given its load away, so the unload
    // count stays at 2.
    HMODULE handed = rz::OwnedModule(kBetaPath).release();
    ASSERT_NE(handed, nullptr);
    EXPECT_EQ(trace.count(freed), 2);
    // The result is not kept: the adopting owner is destroyed at once and frees the load, which
    // takes the count to 3.
    rz::OwnedModule::adopt(handed);
    EXPECT_EQ(trace.count(freed), 3);

    SetLastError(0);
    // A failed load leaves an empty owner and the loader's error still readable; asking the empty
    // owner for a function gives null.
    const rz::OwnedModule missing("RzModNone.dll");
    EXPECT_FALSE(missing);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_MOD_NOT_FOUND));
    EXPECT_EQ(missing.function<NameFn>("rzName"), nullptr);
}

TEST(Module, LoadFailuresGiveWindowsErrors) {
    std::string dir = rz::test::makeTempDir("mods");
    // A text file under the name a library would have. Asking for Junk.dll leads to it, which
    // separates "found but not a library" from "not found".
    rz::test::writeFile(dir + "/Junk.so", "this is not a library\n");
    struct Case {
        const char* name;
        std::string library;
        DWORD error;
    } cases[] = {
        {"missing bare name", "RzNoSuchModule.dll", ERROR_MOD_NOT_FOUND},
        {"missing path", dir + "/Nothing.dll", ERROR_MOD_NOT_FOUND},
        {"missing folder", dir + "/none/Junk.dll", ERROR_MOD_NOT_FOUND},
        {"not a library", dir + "/Junk.dll", ERROR_BAD_FORMAT},
        {"backslashes, not a library", dir + "\\Junk.DLL", ERROR_BAD_FORMAT},
    };
    for (const Case& c : cases) {
        // Each case starts from 0, so an error left by the case before cannot pass for this one.
        SetLastError(0);
        EXPECT_EQ(LoadLibrary(c.library.c_str()), nullptr) << c.name;
        EXPECT_EQ(GetLastError(), c.error) << c.name;
    }
}

TEST(Module, MissingExportsGiveProcNotFound) {
    HMODULE beta = LoadLibrary(kBetaPath.c_str());
    ASSERT_NE(beta, nullptr);
    struct Case {
        const char* name;
        LPCSTR export_;
    } cases[] = {
        {"name the module lacks", "rzAdd"},
        {"name only a library it needs has", "malloc"},
        {"ordinal not in its table", MAKEINTRESOURCE(2)},
    };
    for (const Case& c : cases) {
        SetLastError(0);
        // A plain symbol lookup on Linux also searches the libraries a library depends on, so
        // malloc would be found through beta; only beta's own exports may count. Ordinal 2 exists
        // in alpha but not in beta.
        EXPECT_EQ(GetProcAddress(beta, c.export_), nullptr) << c.name;
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PROC_NOT_FOUND)) << c.name;
    }
    // A module without an ordinal table.
    SetLastError(0);
    EXPECT_EQ(GetProcAddress(GetModuleHandle("RzWin32.dll"), MAKEINTRESOURCE(1)), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PROC_NOT_FOUND));
    EXPECT_TRUE(FreeLibrary(beta));
}

TEST(Module, ExportsOfEachLibraryStayItsOwn) {
    HMODULE alpha = LoadLibrary("RzModAlpha.dll");
    HMODULE beta = LoadLibrary(kBetaPath.c_str());
    ASSERT_NE(alpha, nullptr);
    ASSERT_NE(beta, nullptr);
    EXPECT_NE(alpha, beta);
    // Both libraries export rzName. With both loaded, each handle must still reach its own
    // function, not the one that was loaded first.
    EXPECT_STREQ(proc<NameFn>(alpha, "rzName")(), "alpha");
    EXPECT_STREQ(proc<NameFn>(beta, "rzName")(), "beta");
    // The ordinal tables are separate as well: beta has this function under 7, alpha under 2.
    EXPECT_STREQ(proc<NameFn>(beta, MAKEINTRESOURCE(7))(), "beta");
    FreeLibrary(beta);
    FreeLibrary(alpha);
}

TEST(Module, ProgramAndStartupLibrariesHaveHandles) {
    HMODULE program = GetModuleHandle(nullptr);
    // The program has a real handle of its own, and nullptr, RzThisModule and the program's path
    // all have to lead to it.
    ASSERT_NE(program, nullptr);
    EXPECT_EQ(RzThisModule(), program);
    EXPECT_EQ(rz::moduleFileName(nullptr), rz::test::selfExe());
    EXPECT_EQ(GetModuleHandle(rz::test::selfExe().c_str()), program);

    char buf[MAX_PATH];
    DWORD n = GetModuleFileName(nullptr, buf, sizeof(buf));
    // Built from the returned length, so the length itself is tested along with the text.
    EXPECT_EQ(std::string(buf, n), rz::test::selfExe());
    char small[5];
    SetLastError(0);
    // Too small a buffer: the result is the buffer's size, 5, while the text is cut to 4
    // characters and a terminator, and the error tells this apart from a name that fits.
    EXPECT_EQ(GetModuleFileName(program, small, sizeof(small)), 5u);
    EXPECT_EQ(std::string(small), rz::test::selfExe().substr(0, 4));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));

    // The platform library, linked at start: found by name, by address, and by LoadLibrary.
    HMODULE platform = GetModuleHandle("RzWin32.dll");
    ASSERT_NE(platform, nullptr);
    EXPECT_NE(platform, program);
    // Any address inside a module's code will do; this one is a function of the platform library.
    EXPECT_EQ(RzModuleFromAddress(reinterpret_cast<const void*>(&LoadLibrary)), platform);
    // The load adds a count and the free takes it back. The library was there from the start, so
    // it must still be found afterwards.
    EXPECT_EQ(LoadLibrary("RzWin32.dll"), platform);
    EXPECT_TRUE(FreeLibrary(platform));
    EXPECT_EQ(GetModuleHandle("RzWin32.dll"), platform);
    EXPECT_NE(GetProcAddress(platform, "_Z12GetLastErrorv"), nullptr);  // C++ names are mangled

    SetLastError(0);
    // The address of a local variable is no module; it has to be refused with an error and must
    // not be used as one.
    EXPECT_FALSE(FreeLibrary(reinterpret_cast<HMODULE>(&n)));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
}

TEST(Resource, SameIdGivesEachModuleItsOwnText) {
    HMODULE alpha = LoadLibrary("RzModAlpha.dll");
    HMODULE beta = LoadLibrary(kBetaPath.c_str());
    ASSERT_NE(alpha, nullptr);
    ASSERT_NE(beta, nullptr);
    struct Case {
        const char* name;
        // A null module stands for the program, so the two program cases have to give the same
        // text.
        HMODULE module;
        UINT id;
        std::string text;
    } cases[] = {
        {"alpha 100", alpha, 100, std::string("アルファの文字列")},
        {"beta 100", beta, 100, std::string("ベータの文字列")},
        {"program 100", nullptr, 100, std::string("テスト本体")},
        {"program by handle", GetModuleHandle(nullptr), 100, std::string("テスト本体")},
        {"only in alpha", alpha, 101, std::string("アルファだけ")},
        {"not in beta", beta, 101, ""},
    };
    for (const Case& c : cases) {
        // Starts with text in it, so that the "not in beta" case shows whether an empty string was
        // really written.
        char buf[256] = "x";
        int n = LoadString(c.module, c.id, buf, sizeof(buf));
        // Both lengths are in bytes, so a character of two bytes counts twice.
        EXPECT_EQ(n, static_cast<int>(c.text.size())) << c.name;
        EXPECT_EQ(std::string(buf), c.text) << c.name;
        EXPECT_EQ(rz::loadString(c.module, c.id), c.text) << c.name;
    }
    FreeLibrary(beta);
    FreeLibrary(alpha);
}

TEST(Resource, LoadStringTruncatesWithoutSplittingACharacter) {
    // "アルファの文字列": eight double-byte characters.
    const std::string full = std::string("アルファの文字列");
    struct Case {
        // The size includes the terminator. Of 4 bytes 3 are left for text, which holds one whole
        // character, so 2; of 16 bytes 15 are left, so 14; 17 is the first size that takes all 16.
        int size;
        int expected;
    } cases[] = {{1, 0}, {2, 0}, {3, 2}, {4, 2}, {5, 4}, {16, 14}, {17, 16}, {100, 16}};
    HMODULE alpha = LoadLibrary("RzModAlpha.dll");
    ASSERT_NE(alpha, nullptr);
    for (const Case& c : cases) {
        char buf[100];
        // The filler makes an unwritten terminator visible: the string read below would run on
        // into it and differ.
        std::fill(buf, buf + sizeof(buf), '#');
        EXPECT_EQ(LoadString(alpha, 100, buf, c.size), c.expected) << "size " << c.size;
        EXPECT_EQ(std::string(buf), full.substr(0, static_cast<size_t>(c.expected))) << "size " << c.size;
    }
    FreeLibrary(alpha);
}

std::string versionString(const std::vector<char>& block, const std::string& query) {
    LPVOID value = nullptr;
    UINT length = 0;
    if (!VerQueryValue(block.data(), query.c_str(), &value, &length)) return "<none>";
    // For text values the length counts the terminator, so an empty value has length 1 and gives
    // "". The text lies inside the block and is copied here. Not for the root or the Translation
    // query, whose values are binary.
    return std::string(static_cast<const char*>(value), length - 1);
}

// Asks for the size first, then fills a block of that size. Failure of either step gives an empty
// block, and the callers test for that.
std::vector<char> versionBlock(const std::string& file) {
    DWORD handle = 1;
    DWORD size = GetFileVersionInfoSize(file.c_str(), &handle);
    if (size == 0) return {};
    std::vector<char> block(size);
    if (!GetFileVersionInfo(file.c_str(), handle, size, block.data())) return {};
    return block;
}

TEST(Resource, VersionBlockOfALoadedLibrary) {
    HMODULE beta = LoadLibrary(kBetaPath.c_str());
    ASSERT_NE(beta, nullptr);
    std::vector<char> block = versionBlock(rz::moduleFileName(beta));
    ASSERT_FALSE(block.empty()) << GetLastError();

    LPVOID value = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValue(block.data(), "\\VarFileInfo\\Translation", &value, &length));
    // Two 16-bit halves, low one first. Written in hex one after the other they make the 041104b0
    // of the string queries below, so the two have to change together.
    ASSERT_EQ(length, 4u);
    DWORD translation = *static_cast<DWORD*>(value);
    EXPECT_EQ(translation & 0xFFFF, 0x0411u);
    EXPECT_EQ(translation >> 16, 0x04B0u);

    ASSERT_TRUE(VerQueryValue(block.data(), "\\", &value, &length));
    ASSERT_EQ(length, sizeof(VS_FIXEDFILEINFO));
    auto* fixed = static_cast<VS_FIXEDFILEINFO*>(value);
    EXPECT_EQ(fixed->dwSignature, 0xFEEF04BDu);
    EXPECT_EQ(fixed->dwFileVersionMS, 0x00010002u);
    EXPECT_EQ(fixed->dwFileVersionLS, 0x00030004u);
    EXPECT_EQ(fixed->dwProductVersionMS, 0x00020005u);
    EXPECT_EQ(fixed->dwProductVersionLS, 0u);

    struct Case {
        const char* query;
        std::string expected;
    } cases[] = {
        {"\\StringFileInfo\\041104b0\\ProductName", std::string("試験製品")},
        {"\\StringFileInfo\\041104B0\\productname", std::string("試験製品")},
        {"\\StringFileInfo\\041104b0\\FileDescription", std::string("ベータ部品")},
        {"\\StringFileInfo\\041104b0\\FileVersion", "1.2.3.4"},
        {"\\StringFileInfo\\041104b0\\Comments", ""},
        {"\\StringFileInfo\\041104b0\\CompanyName", "<none>"},
        {"\\StringFileInfo\\040904b0\\ProductName", "<none>"},
        {"\\StringFileInfo\\041104b0\\", "<none>"},
    };
    // The cases pin down that case does not matter in a query, that an empty Comments is found
    // while CompanyName is not there, and that another language or a path without a name gives
    // nothing.
    for (const Case& c : cases) EXPECT_EQ(versionString(block, c.query), c.expected) << c.query;

    // By bare Windows name while loaded; nothing once unloaded.
    EXPECT_FALSE(versionBlock("RzModBeta.dll").empty());
    FreeLibrary(beta);
    SetLastError(0);
    // The file still exists, but the version block comes from the loaded module, so once beta is
    // freed there is none.
    EXPECT_EQ(GetFileVersionInfoSize(kBetaPath.c_str(), nullptr), 0u);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_RESOURCE_TYPE_NOT_FOUND));
}

TEST(Resource, VersionBlockOfTheProgramAndOfAModuleWithoutOne) {
    std::vector<char> block = versionBlock(rz::moduleFileName(nullptr));
    ASSERT_FALSE(block.empty());
    // The strings given to RZ_VERSION_INFO at the top of the file come back from the program's own
    // block.
    EXPECT_EQ(versionString(block, "\\StringFileInfo\\041104b0\\FileDescription"), std::string("電子納品チェック"));
    EXPECT_EQ(versionString(block, "\\StringFileInfo\\041104b0\\Comments"), std::string("試験版"));

    HMODULE alpha = LoadLibrary("RzModAlpha.dll");
    ASSERT_NE(alpha, nullptr);
    SetLastError(0);
    // Loaded, yet built without version information: the size is 0 and the error says that the
    // resource type is not there.
    EXPECT_EQ(GetFileVersionInfoSize(rz::moduleFileName(alpha).c_str(), nullptr), 0u);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_RESOURCE_TYPE_NOT_FOUND));
    FreeLibrary(alpha);
}

}  // namespace

namespace {

// Gives the Windows name to load; `mapped` looks for the same library under its .so name.
std::string editionModule(const char* edition) {
    return kBinaryDir + "/testmods/RzModEdition_" + edition + ".dll";
}

// Whether the process has the file mapped at all.
bool mapped(const char* edition) {
    std::ifstream maps("/proc/self/maps");
    const std::string name = std::string("RzModEdition_") + edition + ".so";
    for (std::string line; std::getline(maps, line);) {
        // The path ends a line of /proc/self/maps, so only the end is compared. This also keeps
        // "general" from matching the file of "general2".
        if (line.size() >= name.size() && line.compare(line.size() - name.size(), name.size(), name) == 0) return true;
    }
    return false;
}

// A process holds one edition's libraries: the other's are refused before they are mapped, until
// the last library of the held edition is gone.
TEST(LibraryEdition, TheOtherEditionsLibraryIsRefusedUnmappedWhileOneIsHeld) {
    EXPECT_EQ(rz::libraryFileEdition(realPath(kBinaryDir + "/testmods/RzModEdition_client.so")), "client");
    // Cuts the four characters of ".dll" and puts ".so" there, since this call is given the real
    // file. A library that belongs to no edition gives an empty string.
    EXPECT_EQ(rz::libraryFileEdition(realPath(kBetaPath.substr(0, kBetaPath.size() - 4) + ".so")), "");
    // Holds only if the tests before this one have freed any library with an edition.
    EXPECT_EQ(rz::heldLibraryEdition(), "");

    HMODULE general = LoadLibrary(editionModule("general").c_str());
    ASSERT_NE(general, nullptr) << GetLastError();
    EXPECT_EQ(rz::heldLibraryEdition(), "general");
    HMODULE second = LoadLibrary(editionModule("general2").c_str());
    ASSERT_NE(second, nullptr) << "the same edition twice";

    SetLastError(0);
    EXPECT_EQ(LoadLibrary(editionModule("client").c_str()), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_DLL_INIT_FAILED));
    // The null handle alone does not tell whether the file stayed out of the process, so the
    // memory map is asked too.
    EXPECT_FALSE(mapped("client"));
    EXPECT_EQ(rz::heldLibraryEdition(), "general");

    FreeLibrary(general);
    // Two general libraries were loaded and one is freed. The edition stays held until the second
    // is gone as well.
    EXPECT_EQ(LoadLibrary(editionModule("client").c_str()), nullptr) << "one general library is still there";
    FreeLibrary(second);
    EXPECT_EQ(rz::heldLibraryEdition(), "");

    HMODULE client = LoadLibrary(editionModule("client").c_str());
    ASSERT_NE(client, nullptr) << GetLastError();
    auto edition = proc<NameFn>(client, "rzEdition");
    ASSERT_NE(edition, nullptr);
    EXPECT_STREQ(edition(), "client");
    // The same refusal the other way round, so that it does not depend on which edition came
    // first.
    EXPECT_EQ(LoadLibrary(editionModule("general").c_str()), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_DLL_INIT_FAILED));
    EXPECT_FALSE(mapped("general"));
    FreeLibrary(client);
}

}  // namespace

// A library opened as a data file gives the strings its resource script compiled, read from the
// file: nothing of it runs, nothing of it can be called, and the handle is gone once freed.
TEST(DataFile, StringsComeFromTheFileAndNoCodeRuns) {
    // The library's code would leave a trace in this variable. It has to be unset at the start, or
    // the same check at the end would prove nothing.
    ASSERT_EQ(std::getenv("RZ_MOD_DATA_RAN"), nullptr);
    const std::string folder = rz::test::makeTempDir("datafile");
    const std::string data = rz::test::readFile(RZ_DATA_MODULE);
    ASSERT_FALSE(data.empty());
    rz::test::writeFile(folder + "/DRV.DLL", data);  // named as a Windows library, as installed
    // The same bytes under a second name. The case for it asks for Drovak9.DLL, which does not
    // exist, and has to arrive at this file.
    rz::test::writeFile(folder + "/Drovak9.so", data);

    struct Case {
        const char* name;
        std::string file;
    };
    const Case cases[] = {{"the file named as given", folder + "/DRV.DLL"},
                          {"a Windows library name naming our file", folder + "/Drovak9.DLL"}};
    for (const Case& c : cases) {
        HMODULE module = LoadLibraryEx(c.file.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
        ASSERT_NE(module, nullptr) << c.name << ": " << GetLastError();
        char buf[64];
        EXPECT_EQ(LoadString(module, 1000, buf, sizeof buf), 9) << c.name;
        EXPECT_STREQ(buf, "Drovak - ") << c.name;
        // The tab inside the text has to survive the way from the script through the file.
        EXPECT_EQ(rz::loadString(module, 1001), "二つ目の\t文字列") << c.name;
        EXPECT_EQ(LoadString(module, 1002, buf, sizeof buf), 0) << c.name;
        // The strings can be read, but an export must not be handed out, since the file was not
        // loaded as code.
        EXPECT_EQ(GetProcAddress(module, "rzDataEntry"), nullptr) << c.name;
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PROC_NOT_FOUND)) << c.name;
        EXPECT_EQ(rz::moduleFileName(module), realPath(c.file == cases[0].file ? c.file : folder + "/Drovak9.so"))
            << c.name;
        EXPECT_TRUE(FreeLibrary(module)) << c.name;
        // After the free the handle is worth nothing: a lookup gives 0 and a second free is
        // refused.
        EXPECT_EQ(LoadString(module, 1000, buf, sizeof buf), 0) << c.name << ": freed";
        EXPECT_FALSE(FreeLibrary(module)) << c.name << ": freed twice";
    }
    EXPECT_EQ(std::getenv("RZ_MOD_DATA_RAN"), nullptr) << "the library's code ran";
    // A file opened as data must not be listed among the loaded modules.
    EXPECT_EQ(GetModuleHandle((folder + "/DRV.DLL").c_str()), nullptr) << "the library was mapped";
}

TEST(DataFile, FilesWithoutATableOrNoLibraryAtAll) {
    const std::string folder = rz::test::makeTempDir("datafile");
    rz::test::writeFile(folder + "/TEXT.DLL", "MZ not a library of ours");
    struct Case {
        const char* name;
        std::string file;
        DWORD error;  // 0: opens, with no strings
    };
    const Case cases[] = {
        {"missing", folder + "/NONE.DLL", ERROR_MOD_NOT_FOUND},
        {"a folder", folder, ERROR_MOD_NOT_FOUND},
        {"not a library", folder + "/TEXT.DLL", ERROR_BAD_FORMAT},
        {"a library whose strings are only code", kBetaPath, 0},
    };
    for (const Case& c : cases) {
        SetLastError(0);
        HMODULE module = LoadLibraryEx(c.file.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
        // A failing case ends here; the one with error 0 goes on to show that it opens but has no
        // strings.
        if (c.error != 0) {
            EXPECT_EQ(module, nullptr) << c.name;
            EXPECT_EQ(GetLastError(), c.error) << c.name;
            continue;
        }
        ASSERT_NE(module, nullptr) << c.name << ": " << GetLastError();
        char buf[16];
        // Loaded normally, beta gives a text for 100. That text is made by its code, which does
        // not run here, so the same id has to give 0.
        EXPECT_EQ(LoadString(module, 100, buf, sizeof buf), 0) << c.name;
        EXPECT_TRUE(FreeLibrary(module)) << c.name;
    }
}
