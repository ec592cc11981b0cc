// The deliverables export exactly their entry points, and loading the
// engine library installs its hooks: Main binds the host's services and
// unloading gives them back.
#include "Fakes.h"
#include "core/App.h"
#include "core/Debug.h"
#include "core/Window.h"
#include "platform/MessageQueue.h"

#include <cstdio>
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <new>
#include <set>
#include <string>

namespace
{

// Folder where the built libraries lie, fixed at build time.
const std::string kBin = TAV_BIN_DIR;

// The dynamic symbols a library defines, less the ones the linker adds.
std::set<std::string> DefinedSymbols(const std::string& library)
{
    std::set<std::string> symbols;
    // Errors go through the same pipe, so a failing nm shows up as extra names and the set
    // comparison fails.
    FILE* pipe = popen(("nm -D --defined-only '" + library + "' 2>&1").c_str(), "r");
    if (!pipe)
        return symbols;
    char line[1024];
    while (fgets(line, sizeof(line), pipe))
    {
        std::string text(line);
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
            text.pop_back();
        const std::size_t space = text.rfind(' ');
        // The symbol name is the last space-separated field of each nm line.
        const std::string name = space == std::string::npos ? text : text.substr(space + 1);
        // Symbols the linker adds to every shared library are left out so each row lists only its
        // entry points.
        if (name == "_init" || name == "_fini" || name == "_edata" || name == "_end" || name == "__bss_start")
            continue;
        symbols.insert(name);
    }
    pclose(pipe);
    return symbols;
}

TEST(Exports, EachLibraryExportsExactlyItsEntryPoints)
{
    struct Row
    {
        const char* file;
        std::set<std::string> exports;
        const char* hidden; // a function every library links but must not show
    };
    // Each hidden name must not resolve through dlsym even though the library contains that code.
    const Row rows[] = {
        { "libtav.so", { "Main", "Verify" }, "_ZN5GCore12BindServicesEPN8IGSystem9IRegistryE" },
        { "libtavscr.so", { "TavVerify", "TavCreateScript" }, "_ZN3tav7FormatVEPDsmRKN5GCore10FormatArgsE" },
        { "libTavFun.so", { "TavVerify", "TavCreateFun", "TavCreateStrategy" },
            "_ZN3tav7FormatVEPDsmRKN5GCore10FormatArgsE" },
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.file);
        const std::string path = kBin + "/" + row.file;
        EXPECT_EQ(DefinedSymbols(path), row.exports);
        // RTLD_LOCAL keeps the library's symbols out of the global scope while its exports are
        // looked up.
        void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(library, nullptr) << dlerror();
        for (const std::string& name : row.exports)
            EXPECT_NE(dlsym(library, name.c_str()), nullptr) << name;
        EXPECT_EQ(dlsym(library, row.hidden), nullptr);
        dlclose(library);
    }
}

// A host that offers only the registry and answers null for every other service.
class FakeHost final : public IGSystem
{
public:
    explicit FakeHost(IRegistry* registry)
        : _registry(registry)
    {
    }
    int IsRunning() override { return 1; }
    GCore::IGDebug* GetDebug() override { return nullptr; }
    IFileSystem* GetFileSystem() override { return nullptr; }
    IConfig* GetConfig() override { return nullptr; }
    GCore::IGWindow* GetWindow() override { return nullptr; }
    ITimer* GetTimer() override { return nullptr; }
    IKeyboard* GetKeyboard() override { return nullptr; }
    IMouse* GetMouse() override { return nullptr; }
    IRegistry* GetRegistry() override { return _registry; }
    IScreen* GetScreen() override { return nullptr; }
    IAudio* GetAudio() override { return nullptr; }
    IMovie* GetMovie() override { return nullptr; }
    IWriter* GetWriter() override { return nullptr; }
    IReader* GetReader() override { return nullptr; }
    IText* CreateText() override { return nullptr; }
    ISprite* CreateSprite() override { return nullptr; }
    IStage* CreateStage() override { return nullptr; }

private:
    IRegistry* _registry;
};

TEST(EngineLibrary, LoadBindsThroughMainAndUnloadGivesTheServicesBack)
{
    using coretest::CountOf;
    tav::MessageQueue queue;
    auto* debug = new CDebug::CInstance(CDebug::CInstance::Settings {});
    auto* file = new coretest::FakeLoad();
    auto* app = new CApp::CInstance(&queue);
    auto* window = new CWindow::CInstance(&queue, nullptr);
    coretest::FakeRegistry registry;
    registry.Set("check", nullptr);
    registry.Set("debug", static_cast<GCore::IGDebug*>(debug));
    registry.Set("file", static_cast<GCore::IGFile::ILoad*>(file));
    registry.Set("app", static_cast<CApp::IInstance*>(app));
    registry.Set("window", static_cast<GCore::IGWindow*>(window));
    FakeHost host(&registry);

    // No handler is set before the load; loading the library installs one and unloading must
    // remove it.
    ASSERT_EQ(std::get_new_handler(), nullptr);
    void* library = dlopen((kBin + "/libtav.so").c_str(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(library, nullptr) << dlerror();
    EXPECT_NE(std::get_new_handler(), nullptr); // the library's handler

    auto verify = reinterpret_cast<int (*)(int)>(dlsym(library, "Verify"));
    auto main = reinterpret_cast<int (*)(IGSystem*)>(dlsym(library, "Main"));
    ASSERT_NE(verify, nullptr);
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(verify(0), 1);
    EXPECT_EQ(verify(1), 0);
    // Main with no host answers 1 and asks the registry nothing.
    EXPECT_EQ(main(nullptr), 1);
    EXPECT_TRUE(registry.queries.empty());

    EXPECT_EQ(main(&host), 1); // bound; the start itself is not there yet
    // The first Main with a host asks for every service in this order; the second asks only
    // "check", as the rest are already bound.
    EXPECT_EQ(registry.queries, (std::vector<std::string> { "check", "debug", "file", "app", "window" }));
    registry.queries.clear();
    EXPECT_EQ(main(&host), 1);
    EXPECT_EQ(registry.queries, std::vector<std::string> { "check" });
    // While bound, the library holds one reference more on the debug and window services.
    EXPECT_EQ(CountOf(debug), 2);
    EXPECT_EQ(CountOf(window), 2);

    dlclose(library);
    EXPECT_EQ(std::get_new_handler(), nullptr); // no handler left pointing into the library
    // Unloading gave back each reference, leaving only the one the test took with new.
    EXPECT_EQ(CountOf(debug), 1);
    EXPECT_EQ(CountOf(file), 1);
    EXPECT_EQ(CountOf(app), 1);
    EXPECT_EQ(CountOf(window), 1);
    // The test's own references are released last.
    window->Release();
    app->Release();
    file->Release();
    debug->Release();
}

} // namespace
