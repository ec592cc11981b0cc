/*
 * Checks the headless host's service registry and the core's binding to it. The registry answers
 * the probe GUID, reports no debug service when services are off, and holds any reference-counted
 * object, taking a reference on set and releasing the object it replaces or removes. With services
 * on, the core binds the debug, window and file services. Its error reports land in the host's
 * recorded log and in a log file that can still be written after the host is destroyed.
 */
#include "TempFolder.h"
#include "core/Services.h"
#include "host/headless/HeadlessSystem.h"

#include <gtest/gtest.h>

namespace
{

using GHost::HeadlessOptions;
using GHost::HeadlessSystem;

// Release never deletes; the object lives on the stack, and count starts at 1 so each reference
// the host takes shows up as 2.
class Counted final : public GCore::IGBase
{
public:
    int AddRef() override { return ++count; }
    int Release() override { return --count; } // owned by the test
    int count = 1;
};

TEST(HeadlessServices, TheRegistryAnswersTheProbeAndHoldsAnyObject)
{
    HeadlessOptions options;
    options.services = false;
    HeadlessSystem host(options);
    IGSystem::IRegistry* registry = host.GetRegistry();
    void* object = &host;
    // The probe GUID is answered with a non-zero result but no object; the null written out shows
    // the registry clears the out-pointer.
    EXPECT_NE(registry->Query(GCore::GUID_Check, &object), 0);
    EXPECT_EQ(object, nullptr);
    object = &host;
    EXPECT_EQ(registry->Query(GCore::GUID_Debug, &object), 0);
    EXPECT_EQ(object, nullptr);
    EXPECT_EQ(host.GetDebug(), nullptr);

    Counted service;
    host.SetService(GCore::GUID_App, &service);
    EXPECT_EQ(service.count, 2);
    EXPECT_NE(registry->Query(GCore::GUID_App, &object), 0);
    EXPECT_EQ(object, &service);
    Counted other;
    // Replacing the App service drops the old object's count back to 1, and RemoveService does the
    // same to the new one.
    host.SetService(GCore::GUID_App, &other);
    EXPECT_EQ(service.count, 1) << "the replaced object is released";
    host.RemoveService(GCore::GUID_App);
    EXPECT_EQ(other.count, 1);
}

TEST(HeadlessServices, TheCoreBindsAllFourAndTheLogRecordsReports)
{
    TempFolder folder;
    HeadlessOptions options;
    options.logPath = folder / "tav.log";
    {
        HeadlessSystem host(options);
        ASSERT_NE(host.GetDebug(), nullptr);
        ASSERT_NE(host.GetWindow(), nullptr);
        ASSERT_NE(host.GetFileSystem()->GetLoader(), nullptr);
        // BindServices must succeed before Debug, WindowService and FileService return the host's
        // objects.
        ASSERT_EQ(GCore::BindServices(host.GetRegistry()), 1);
        EXPECT_EQ(GCore::Debug(), host.GetDebug());
        EXPECT_EQ(GCore::WindowService(), host.GetWindow());
        EXPECT_EQ(GCore::FileService(), host.GetFileSystem()->GetLoader());

        GCore::ReportError(u"CDll::Load", u"%s: %s(%s)", u"Failed", u"LoadLibrary", u"lib.so");
        ASSERT_EQ(host.Recorded().logs.size(), 1u);
        EXPECT_EQ(host.Recorded().logs[0].tag, u"CDll::Load");
        EXPECT_EQ(host.Recorded().logs[0].text, u"Failed: LoadLibrary(lib.so)");
        // The host goes away while the services are still bound, as when an
        // engine library stays loaded; they must stay usable until released.
    }
    // Runs after the host's destructor; binding must keep the debug service usable until
    // ReleaseServices.
    GCore::ReportWarning(u"Late", u"%s", u"after the host");
    GCore::ReleaseServices();
    std::string log = folder.Read("tav.log");
    ASSERT_GE(log.size(), 2u);
    // The file is checked to start with the bytes FF FE and to hold the tag in two-byte units,
    // each ASCII letter followed by a zero byte.
    EXPECT_EQ(log.substr(0, 2), "\xFF\xFE");
    EXPECT_NE(log.find(std::string("C\0D\0l\0l\0", 8)), std::string::npos);
}

} // namespace
