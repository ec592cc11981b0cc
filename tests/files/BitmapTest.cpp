// Memory bitmaps, the font cache and the Japanese face filter.

#include "Support.h"
#include "core/bitmap/Bmp32.h"
#include "core/bitmap/FontCache.h"

#include <algorithm>
#include <climits>
#include <gtest/gtest.h>

namespace
{

TEST(Bitmap, Bmp32KeepsItsMemoryAtTheSameSize)
{
    // Create returns 1 on success; the pitch is width * 4 bytes (640 * 4 = 2560), and the third
    // argument is kept and read back by GetValue.
    CBmp32 bitmap;
    ASSERT_EQ(bitmap.Create(640, 480, 7), 1);
    EXPECT_EQ(bitmap.GetPitch(), 2560);
    std::uint8_t* pixels = bitmap.GetPixels();
    ASSERT_NE(pixels, nullptr);
    pixels[640 * 480 * 4 - 1] = 0x5A; // the whole 1,228,800 bytes are there
    // Creating again at the same size keeps the very same buffer and only replaces the kept value.
    ASSERT_EQ(bitmap.Create(640, 480, 8), 1);
    EXPECT_EQ(bitmap.GetPixels(), pixels);
    EXPECT_EQ(bitmap.GetValue(), 8u);
    ASSERT_EQ(bitmap.Create(2, 2, 0), 1);
    EXPECT_EQ(bitmap.GetPitch(), 8);
    // A negative width returns 0 and leaves no pixel buffer, even after an earlier success.
    EXPECT_EQ(bitmap.Create(-1, 2, 0), 0);
    EXPECT_EQ(bitmap.GetPixels(), nullptr);
    bitmap.Destroy();
}

TEST(Bitmap, Dib32DescribesATopDownSectionAndReusesItsContext)
{
    CDib32 dib;
    // The header is 40 bytes with height -3: the negative height marks a top-down section, at 32
    // bits per pixel and with no palette colours.
    ASSERT_EQ(dib.Create(2, 3, 0), 1);
    const BitmapInfo& info = dib.GetInfo();
    EXPECT_EQ(info.biSize, 40u);
    EXPECT_EQ(info.biWidth, 2);
    EXPECT_EQ(info.biHeight, -3);
    EXPECT_EQ(info.biPlanes, 1);
    EXPECT_EQ(info.biBitCount, 32);
    EXPECT_EQ(info.colours, 0u);
    EXPECT_EQ(dib.GetPitch(), 8);
    // The context has the section selected, and the pixels point straight into the section's
    // memory.
    const CDib32::Context* context = dib.GetContext();
    ASSERT_NE(context, nullptr);
    EXPECT_EQ(context->selected, dib.GetSection());
    EXPECT_EQ(dib.GetPixels(), dib.GetSection()->memory.get());

    // A second Create at another size keeps the same context object but selects the new section;
    // the write touches the last of the 4 * 4 * 4 = 64 bytes.
    ASSERT_EQ(dib.Create(4, 4, 0), 1);
    EXPECT_EQ(dib.GetContext(), context);
    EXPECT_EQ(context->selected, dib.GetSection());
    EXPECT_EQ(dib.GetPixels(), dib.GetSection()->memory.get());
    dib.GetPixels()[4 * 4 * 4 - 1] = 1;

    dib.Destroy();
    EXPECT_EQ(dib.GetPixels(), nullptr);
    EXPECT_EQ(dib.GetContext(), nullptr);
}

TEST(Bitmap, Dib32ReportsASectionItCannotMake)
{
    filestest::ServiceScope services;
    CDib32 dib;
    // The scope captures debug output; after a good 2x2 section, the failed -5 x 3 request logs
    // one error naming its size and leaves no pixels.
    ASSERT_EQ(dib.Create(2, 2, 0), 1);
    EXPECT_EQ(dib.Create(-5, 3, 0), 0);
    EXPECT_EQ(dib.GetPixels(), nullptr);
    EXPECT_EQ(services.debug.All(), "error [CDib32::Create] Failed: CreateDIBSection(-5 * 3)\n");
}

// Sizes from outside whose row pitch (width * 4) or height would overflow an
// int are refused by both classes; the widest row that fits is taken.
TEST(Bitmap, SizesBeyondAnIntRowAreRefused)
{
    filestest::ServiceScope services;
    struct Row
    {
        int width;
        int height;
        int created;
        int pitch;
    };
    // INT_MAX / 4 is 536870911, whose pitch of 2147483644 still fits in an int, while one more
    // wide overflows; a zero height is accepted at that width, and INT_MIN in either dimension is
    // refused.
    constexpr int kWidest = INT_MAX / 4;
    const Row rows[] = {
        { kWidest, 0, 1, kWidest * 4 },
        { kWidest + 1, 0, 0, 0 },
        { kWidest + 1, 1, 0, 0 },
        { INT_MAX, 1, 0, 0 },
        { INT_MIN, 1, 0, 0 },
        { 1, INT_MIN, 0, 0 },
    };
    for (const Row& row : rows)
    {
        CBmp32 bitmap;
        EXPECT_EQ(bitmap.Create(row.width, row.height, 0), row.created) << row.width << " x " << row.height;
        EXPECT_EQ(bitmap.GetPitch(), row.pitch) << row.width << " x " << row.height;
        CDib32 dib;
        EXPECT_EQ(dib.Create(row.width, row.height, 0), row.created) << row.width << " x " << row.height;
        EXPECT_EQ(dib.GetPitch(), row.pitch) << row.width << " x " << row.height;
        EXPECT_EQ(dib.GetPixels() != nullptr, row.created == 1) << row.width << " x " << row.height;
    }
}

TEST(FontFaces, OnlyFixedPitchJapaneseTrueTypeFacesPass)
{
    using tav::FontFace;
    // Each face is dropped for one reason: a proportional pitch, an '@' name, a non-Japanese
    // script or a type of 0; default pitch passes. The filter returns 1 for every face and
    // appends, keeping "earlier".
    const FontFace faces[] = {
        { u"IPAGothic", u"IPAGothic", u"日本語", tav::kTrueTypeFontType, tav::kFixedPitch },
        { u"IPAPGothic", u"IPAPGothic", u"日本語", tav::kTrueTypeFontType, tav::kVariablePitch },
        { u"@IPAGothic", u"@IPAGothic", u"日本語", tav::kTrueTypeFontType, tav::kFixedPitch },
        { u"Mono", u"Mono", u"欧文", tav::kTrueTypeFontType, tav::kFixedPitch },
        { u"Bitmap", u"Bitmap", u"日本語", 0, tav::kFixedPitch },
        { u"Default", u"Default", u"日本語", tav::kTrueTypeFontType, tav::kDefaultPitch },
    };
    std::vector<std::u16string> list { u"earlier" };
    for (const FontFace& face : faces)
        EXPECT_EQ(FilterJapaneseFace(face, list), 1);
    EXPECT_EQ(list, (std::vector<std::u16string> { u"earlier", u"IPAGothic", u"Default" }));
}

TEST(FontFaces, FontconfigListFeedsTheFilter)
{
    // The fixed-pitch IPA Gothic passes, its proportional sibling does not
    // (both come with the packages the build installs).
    bool fixed = false;
    bool proportional = false;
    for (const tav::FontFace& face : tav::ListFontFaces())
    {
        fixed = fixed || (face.faceName == u"IPAGothic" && face.script == u"日本語");
        proportional = proportional || (face.faceName == u"IPAPGothic" && face.script == u"日本語");
    }
    // Skipped unless both faces are found on the host, so the result depends on the filter rather
    // than on the installed fonts.
    if (!fixed || !proportional)
        GTEST_SKIP() << "the IPA Gothic fonts are not installed";
    std::vector<std::u16string> faces = ListJapaneseFaces();
    EXPECT_NE(std::find(faces.begin(), faces.end(), u"IPAGothic"), faces.end());
    EXPECT_EQ(std::find(faces.begin(), faces.end(), u"IPAPGothic"), faces.end());
}

int gDeleted = 0;

TEST(FontCache, EveryFontIsGivenBackAtRelease)
{
    gDeleted = 0;
    // A lambda with no captures can serve as the deleter; gDeleted counts its calls.
    auto deleter = [](void*) { ++gDeleted; };
    static int fonts[3];
    CFontCache& cache = CFontCache::Get();
    cache.PutByName(u"IPAGothic", &fonts[0], deleter);
    cache.PutById(24, &fonts[1], deleter);
    cache.PutById(24, &fonts[2], deleter); // replaces, deleting the first
    EXPECT_EQ(gDeleted, 1);
    EXPECT_EQ(cache.FindByName(u"IPAGothic"), &fonts[0]);
    EXPECT_EQ(cache.FindById(24), &fonts[2]);
    EXPECT_EQ(cache.FindById(25), nullptr);
    // Releasing the services deletes the two fonts still held, bringing the count to 3, and the
    // cache got afterwards is empty.
    GCore::ReleaseServices(); // the unload order gives the cache back
    EXPECT_EQ(gDeleted, 3);
    EXPECT_EQ(CFontCache::Get().FindByName(u"IPAGothic"), nullptr);
    CFontCache::Release();
}

} // namespace
