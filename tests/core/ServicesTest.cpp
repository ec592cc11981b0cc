// Service binding from the host's registry, the unload order, and tags.
#include "core/Services.h"

#include "Fakes.h"
#include "core/App.h"
#include "core/Debug.h"
#include "core/Window.h"
#include "platform/MessageQueue.h"

#include <gtest/gtest.h>

namespace
{

using coretest::CountOf;
using coretest::FakeLoad;
using coretest::FakeRegistry;

// Each test starts with the four service objects holding one reference apiece and a registry whose
// Query notes every GUID name it is asked for, known or not.
class Binding : public ::testing::Test
{
protected:
    void SetUp() override
    {
        debug = new CDebug::CInstance(CDebug::CInstance::Settings {});
        file = new FakeLoad();
        app = new CApp::CInstance(&queue);
        window = new CWindow::CInstance(&queue, nullptr);
    }
    void TearDown() override
    {
        // Services are released before the test's own references, so each bound slot gives its
        // reference back while the object still exists; the Release calls below then drop the last
        // ones.
        GCore::ReleaseServices();
        debug->Release();
        file->Release();
        app->Release();
        window->Release();
    }

    // Registers the probe (with an object or none) and the named services.
    void Register(bool probeKnown, bool probeObject, const std::vector<std::string>& services)
    {
        // With probeKnown false the "check" query answers 0; with probeObject true it answers the
        // debug object instead of null, which the table shows makes the bind fail after that
        // single query.
        if (probeKnown)
            registry.Set("check", probeObject ? static_cast<void*>(debug) : nullptr);
        for (const std::string& name : services)
            registry.Set(name, Object(name));
    }
    // Each object is cast to the interface type of its slot before it becomes void*, so the
    // pointer the registry hands back addresses that interface; any name other than the first
    // three yields the window.
    void* Object(const std::string& name)
    {
        if (name == "debug")
            return static_cast<GCore::IGDebug*>(debug);
        if (name == "file")
            return static_cast<GCore::IGFile::ILoad*>(file);
        if (name == "app")
            return static_cast<CApp::IInstance*>(app);
        return static_cast<GCore::IGWindow*>(window);
    }
    // Builds one letter per slot in the order debug, file, app, window, or '-' where the accessor
    // does not return the fixture's object; with app unknown a bind gives "DF--".
    std::string Bound() const
    {
        std::string bound;
        bound += GCore::Debug() == debug ? "D" : "-";
        bound += GCore::FileService() == file ? "F" : "-";
        bound += GCore::AppService() == app ? "A" : "-";
        bound += GCore::WindowService() == window ? "W" : "-";
        return bound;
    }
    // Uses the same order as Bound(): 1 means only the test's reference is held, 2 means a slot
    // holds one too.
    std::vector<int> Counts() { return { CountOf(debug), CountOf(file), CountOf(app), CountOf(window) }; }

    tav::MessageQueue queue;
    FakeRegistry registry;
    CDebug::CInstance* debug = nullptr;
    FakeLoad* file = nullptr;
    CApp::CInstance* app = nullptr;
    CWindow::CInstance* window = nullptr;
};

struct BindRow
{
    const char* name;
    bool probeKnown;
    bool probeObject;
    std::vector<std::string> services;
    int answer;
    std::string bound;
    std::vector<std::string> queries;
};

TEST_F(Binding, TableOfRegistries)
{
    const std::vector<std::string> all = { "debug", "file", "app", "window" };
    // Binding asks for the probe first and then for debug, file, app and window in that order,
    // stopping at the first unknown name with answer 0 while keeping the slots it already filled:
    // "app unknown" binds debug and file and never asks for window. A probe that is unknown or
    // answers an object stops everything after the single "check" query.
    const BindRow rows[] = {
        { "all known", true, false, all, 1, "DFAW", { "check", "debug", "file", "app", "window" } },
        { "probe answers an object", true, true, all, 0, "----", { "check" } },
        { "probe unknown", false, false, all, 0, "----", { "check" } },
        { "app unknown", true, false, { "debug", "file", "window" }, 0, "DF--", { "check", "debug", "file", "app" } },
        { "debug unknown", true, false, { "file", "app", "window" }, 0, "----", { "check", "debug" } },
    };
    for (const BindRow& row : rows)
    {
        SCOPED_TRACE(row.name);
        // A fresh registry per row keeps entries and the query log from carrying over;
        // ReleaseServices at the row's end likewise empties every slot.
        registry = FakeRegistry();
        Register(row.probeKnown, row.probeObject, row.services);
        EXPECT_EQ(GCore::BindServices(&registry), row.answer);
        EXPECT_EQ(Bound(), row.bound);
        EXPECT_EQ(registry.queries, row.queries);
        // Each bound slot holds one reference of its own.
        const std::vector<int> counts = Counts();
        // The letter at position i lines up with Counts()[i], so a bound slot must show exactly
        // one extra reference.
        for (std::size_t i = 0; i < counts.size(); ++i)
            EXPECT_EQ(counts[i], row.bound[i] == '-' ? 1 : 2) << i;
        GCore::ReleaseServices();
        EXPECT_EQ(Counts(), (std::vector<int> { 1, 1, 1, 1 }));
    }
    // A null registry answers 0.
    EXPECT_EQ(GCore::BindServices(nullptr), 0);
}

TEST_F(Binding, SecondBindQueriesOnlyTheProbeAndKeepsOneReference)
{
    Register(true, false, { "debug", "file", "app", "window" });
    ASSERT_EQ(GCore::BindServices(&registry), 1);
    registry.queries.clear();
    // With every slot already filled, only the probe is asked again and no slot takes a second
    // reference, so all counts stay at 2.
    EXPECT_EQ(GCore::BindServices(&registry), 1);
    EXPECT_EQ(registry.queries, std::vector<std::string> { "check" });
    EXPECT_EQ(Counts(), (std::vector<int> { 2, 2, 2, 2 }));
}

TEST_F(Binding, AFailedBindKeepsWhatWasBoundAndALaterBindCompletesIt)
{
    Register(true, false, { "debug", "file" });
    // The first bind fails at "app" but keeps debug and file; Set only adds entries, so after the
    // second Register those two are still known.
    EXPECT_EQ(GCore::BindServices(&registry), 0);
    Register(true, false, { "app", "window" });
    registry.queries.clear();
    EXPECT_EQ(GCore::BindServices(&registry), 1);
    // Slots already filled are skipped, so the completing bind asks only for the probe and the two
    // missing services, and debug and file still hold a single slot reference.
    EXPECT_EQ(registry.queries, (std::vector<std::string> { "check", "app", "window" }));
    EXPECT_EQ(Counts(), (std::vector<int> { 2, 2, 2, 2 }));
}

// The procedure and the release callbacks are captureless, so they write the order through this
// pointer; it is set for one test and reset to null at its end.
std::vector<std::string>* g_order = nullptr;

TEST_F(Binding, ReleaseGivesServicesBackInUnloadOrderDebugLast)
{
    // Procedures that note when the window and the debug service go.
    struct Note final : GCore::IGWindow::IProc
    {
        std::string name;
        int count = 1;
        explicit Note(std::string n)
            : name(std::move(n))
        {
        }
        int AddRef() override { return ++count; }
        // Logs the name only on the release that reaches zero, so the log records when the last
        // holder let go.
        int Release() override
        {
            if (--count == 0)
            {
                g_order->push_back(name);
                delete this;
                return 0;
            }
            return count;
        }
        int Proc(HWnd, std::uint32_t, WParam, LParam) override { return 0; }
    };
    std::vector<std::string> order;
    g_order = &order;
    Register(true, false, { "debug", "file", "app", "window" });
    ASSERT_EQ(GCore::BindServices(&registry), 1);
    auto* note = new Note("window");
    window->AddProc(note);
    // AddProc took its own reference, so after this the window service holds the only one, and the
    // note is logged when the window drops its procedures.
    note->Release();
    GCore::SetFontCacheRelease([] { g_order->push_back("fonts"); });
    GCore::SetArchiveHostRelease([] { g_order->push_back("archives"); });

    // Drop the test's own references so the slots hold the last ones.
    window->Release();
    // The window slot now holds the last reference, so ReleaseServices destroys the window, which
    // releases the note; TearDown's window->Release relies on the replacement made below.
    window = nullptr;
    GCore::ReleaseServices();
    // The window's procedure is logged before the font cache callback, and that callback before
    // the archive host's; Debug() returning null shows the debug slot was emptied as well.
    EXPECT_EQ(order, (std::vector<std::string> { "window", "fonts", "archives" }));
    EXPECT_EQ(GCore::Debug(), nullptr);
    EXPECT_EQ(GCore::WindowService(), nullptr);
    // Clearing the callbacks keeps later ReleaseServices calls from writing through g_order once
    // it is null.
    GCore::SetFontCacheRelease(nullptr);
    GCore::SetArchiveHostRelease(nullptr);
    window = new CWindow::CInstance(&queue, nullptr);
    g_order = nullptr;
}

TEST(BuildTag, JoinsPartsAndCutsAt255Units)
{
    GCore::TagBuffer tag;
    // Parts are joined with "::" and length counts UTF-16 units: 5 + 2 + 10 = 17.
    EXPECT_EQ(std::u16string(GCore::BuildTag(tag, u"CGTav", u"Initialize")), u"CGTav::Initialize");
    EXPECT_EQ(tag.length, 17u);
    EXPECT_EQ(std::u16string(GCore::BuildTag(tag, u"CArchiver", u"CPacker", u"Update")), u"CArchiver::CPacker::Update");

    const std::u16string longName(300, u'C');
    // A first part longer than 255 units is cut at 255, and nothing of the separator or "Method"
    // follows.
    GCore::BuildTag(tag, longName.c_str(), u"Method");
    EXPECT_EQ(std::u16string(tag.text), longName.substr(0, 255));
    EXPECT_EQ(tag.length, 255u);

    // The separator and the next part go in as far as they fit.
    const std::u16string name254(254, u'C');
    // 254 units leave room for just one ':': 254 + 1 = 255.
    GCore::BuildTag(tag, name254.c_str(), u"Method");
    EXPECT_EQ(std::u16string(tag.text), name254 + u":");
    const std::u16string name250(250, u'C');
    // With 250 units, "::Sub" brings the tag to exactly 255, so the next separator and "Method"
    // are dropped whole.
    GCore::BuildTag(tag, name250.c_str(), u"Sub", u"Method");
    EXPECT_EQ(std::u16string(tag.text), name250 + u"::Sub");
}

TEST(BoundedText, EachBufferKeepsItsCapacity)
{
    const std::u16string longText(600, u'x');
    GCore::LongText longBuffer;
    GCore::PathText pathBuffer;
    GCore::ShortText shortBuffer;
    // Each buffer type cuts its formatted text at its own limit: 511, 259 and 63 units. The "tav/"
    // prefix counts toward the path limit.
    EXPECT_EQ(std::u16string(GCore::FormatLong(longBuffer, u"%s", longText)).size(), 511u);
    EXPECT_EQ(std::u16string(GCore::FormatPath(pathBuffer, u"tav/%s", longText)).size(), 259u);
    EXPECT_EQ(std::u16string(GCore::FormatShort(shortBuffer, u"%s", longText)).size(), 63u);
    // The same call formats printf-style fields, so %02d turns 3 into "03".
    EXPECT_EQ(std::u16string(GCore::FormatPath(pathBuffer, u"tav/sav/%02d.sav", 3)), u"tav/sav/03.sav");
}

} // namespace
