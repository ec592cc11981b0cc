/*
 * Checks what CEDrama::Create builds from the "Drama/" keys of the fake host's config. It covers
 * the defaults of an empty section, the counts and choice items read from the section, counts that
 * are clamped and reported, switches that Release writes back, backlog sizing, and an engine with
 * no audio or movie objects. Each test sets its keys with Set before Make, because the engine
 * reads the section once, when Make creates it. Problems show up as text in fake::Reports, which
 * Reported searches.
 */
#include "tests/drama/DramaFixture.h"

namespace
{

using ConstructionTest = DramaTest;

TEST_F(ConstructionTest, EmptySectionBuildsWithDefaults)
{
    CEDrama* drama = Make();
    ASSERT_NE(drama, nullptr);
    EXPECT_EQ(drama->GetLayerCount(), 0);
    EXPECT_EQ(drama->GetFieldCount(), 0);
    EXPECT_EQ(drama->GetChoiceCount(), 0);
    EXPECT_EQ(drama->GetVariableCount(), 0);
    // With no ImgTxt key the text layer reads -1.
    EXPECT_EQ(drama->GetTextLayer(), -1);
    EXPECT_EQ(drama->GetCrossFadeLength(), 0);
    EXPECT_EQ(drama->GetLog(), nullptr);
    // Switches 1, 1, 0, 0, 0; any other bit reads 0.
    EXPECT_EQ(drama->GetOption(1), 1);
    EXPECT_EQ(drama->GetOption(2), 1);
    EXPECT_EQ(drama->GetOption(4), 0);
    EXPECT_EQ(drama->GetOption(8), 0);
    EXPECT_EQ(drama->GetOption(16), 0);
    // 3 has both of the first two bits set, yet it reads 0, so GetOption answers for one switch
    // bit and not for a mask of them.
    EXPECT_EQ(drama->GetOption(3), 0);
    // Two music players, the sound and the voice player; no common sounds.
    EXPECT_EQ(host.musicPlayers.size(), 2u);
    EXPECT_NE(host.soundPlayer, nullptr);
    EXPECT_NE(host.voicePlayer, nullptr);
    EXPECT_EQ(drama->GetAudio().CommonCount(), 0);

    // The facade still works as far as nothing is drawn or indexed.
    drama->SetSprite(0, u"tav/spr/bac/a.spr");
    drama->SetText(1, u"text");
    drama->SetTransition(0, nullptr, 0.0f);
    // With zero layers, fields and flags these calls still return normally: the bad indexes only
    // give "W" warnings, WaitFrames answers 1, GetFlag answers 0, and fewer than two choice
    // options answer 0.
    EXPECT_EQ(drama->WaitFrames(2), 1);
    EXPECT_EQ(drama->GetFlag(3), 0);
    EXPECT_EQ(drama->SelectChoice(nullptr, 0), 0);
    EXPECT_TRUE(Reported("W CEDrama::SetSprite: Error: layer #0"));
    EXPECT_TRUE(Reported("W CEDrama::SetText: Error: field #1"));
    EXPECT_TRUE(Reported("W CEDrama::GetFlag: Error: flag #3"));
}

TEST_F(ConstructionTest, CountsAndChoiceItemsComeFromTheSection)
{
    SceneConfig();
    Set("SelMax", u"3");
    Set("SelTsf", u"tav/tsf/sel.tsf");
    Set("SelColA", u"FF00FF00");
    Set("Sel0x00", u"100,200,700,240");
    // The numbers are read as C-style literals: 0x64 is hexadecimal 100 and 0310 is octal 200.
    Set("Sel0x01", u"0x64,0310,700"); // three numbers: an empty rectangle
    Set("Sel0x02", u"100, 300, 700, 340");
    Set("TrsDur", u"15");
    CEDrama* drama = Make();
    ASSERT_NE(drama, nullptr);
    EXPECT_EQ(drama->GetLayerCount(), 14);
    EXPECT_EQ(drama->GetFieldCount(), 20);
    EXPECT_EQ(drama->GetVariableCount(), 842);
    EXPECT_EQ(drama->GetTextLayer(), 10);
    EXPECT_EQ(drama->GetCrossFadeLength(), 15);
    EXPECT_EQ(drama->GetFlag(841), IEDrama::kUnsetValue);
    EXPECT_EQ(drama->GetVariable(0), IEDrama::kUnsetValue);

    CEChoiceList& choices = drama->GetChoices();
    ASSERT_EQ(choices.Count(), 3);
    EXPECT_EQ(choices.GetActiveColour(), 0xFF00FF00u);
    // Only SelColA is set, so the inactive colour stays at 7FFFFFFF.
    EXPECT_EQ(choices.GetInactiveColour(), 0x7FFFFFFFu);
    const GRect& first = choices.GetItem(0).rect;
    EXPECT_EQ((std::vector<int> { first.left, first.top, first.right, first.bottom }),
        (std::vector<int> { 100, 200, 700, 240 }));
    const GRect& bad = choices.GetItem(1).rect;
    // A line with too few numbers gives an all-zero rectangle, and the item is still counted.
    EXPECT_EQ((std::vector<int> { bad.left, bad.top, bad.right, bad.bottom }), (std::vector<int> { 0, 0, 0, 0 }));
    // Spaces after the commas are accepted, so the third item reads its top as 300.
    EXPECT_EQ(choices.GetItem(2).rect.top, 300);
    // The selection style is loaded once, into the first text object made.
    EXPECT_EQ(host.Count("text#1.LoadStyle(tav/tsf/sel.tsf)"), 1);
}

TEST_F(ConstructionTest, WithoutSelectionStyleThereAreNoChoiceItems)
{
    // SelMax alone builds no items: there are none unless SelTsf names a style.
    Set("SelMax", u"3");
    CEDrama* drama = Make();
    ASSERT_NE(drama, nullptr);
    EXPECT_EQ(drama->GetChoiceCount(), 0);
}

struct CountCase
{
    const char* key;
    const char16_t* value;
    int expected;
    // Text searched for in the reports.
    const char* report; // empty: no report
};

class CountClampTest : public DramaTest, public ::testing::WithParamInterface<CountCase>
{
};

// Negative counts become 0 and large ones stop at 256 layers or 65536 variables, each with a
// report; 9 layers are kept but still reported against 14.
TEST_P(CountClampTest, CountsAreClampedAndReported)
{
    const CountCase& c = GetParam();
    Set(c.key, c.value);
    CEDrama* drama = Make();
    ASSERT_NE(drama, nullptr);
    int counts[] = { drama->GetLayerCount(), drama->GetFieldCount(), drama->GetVariableCount() };
    // ImgMax is checked against the layer count and TxtMax against the field count; any other key
    // is checked against the variable count.
    int index = std::string(c.key) == "ImgMax" ? 0 : std::string(c.key) == "TxtMax" ? 1 : 2;
    EXPECT_EQ(counts[index], c.expected);
    // An empty report string means that no report at all may be made.
    if (*c.report)
        EXPECT_TRUE(Reported(c.report)) << c.report;
    else
        EXPECT_TRUE(fake::Reports().empty());
}

// clang-format off
// key, value, count built, report
INSTANTIATE_TEST_SUITE_P(Counts, CountClampTest, ::testing::Values(
    CountCase { "ImgMax", u"-3",     0,     "count: (ImgMax) -3 -> 0" },
    CountCase { "ImgMax", u"100000", 256,   "count: (ImgMax) 100000 -> 256" },
    CountCase { "ImgMax", u"9",      9,     "count: (ImgMax) 9 < 14" },
    CountCase { "ImgMax", u"14",     14,    "" },
    CountCase { "TxtMax", u"20",     20,    "" },
    CountCase { "TxtMax", u"-1",     0,     "count: (TxtMax) -1 -> 0" },
    CountCase { "VarMax", u"900000", 65536, "count: (VarMax) 900000 -> 65536" }));
// clang-format on

TEST_F(ConstructionTest, SwitchesAreWrittenBackAndFlushed)
{
    Set("CfgIfx", u"0");
    // CfgIfx turns effects off.
    Set("CfgAnx", u"7"); // any nonzero value reads as on
    CEDrama* drama = Make();
    ASSERT_NE(drama, nullptr);
    EXPECT_EQ(drama->GetOption(IEDrama::kOptionEffects), 0);
    EXPECT_EQ(drama->GetOption(IEDrama::kOptionAutoMode), 1);
    drama->SetOption(IEDrama::kOptionAutoSkipSeen, 1);
    drama->SetOption(IEDrama::kOptionSkipStopsUnseen, 0);
    drama->SetOption(32, 1); // not a switch: ignored
    // Release writes all five switches back under "Drama/" and flushes once. _drama is cleared so
    // that TearDown does not release the engine a second time.
    drama->Release();
    _drama = nullptr;
    // The writes follow a fixed order, and the 7 comes back as 1.
    EXPECT_EQ(host.written,
        (std::vector<std::string> {
            "Drama/CfgIfx=0", "Drama/CfgAus=0", "Drama/CfgAkf=1", "Drama/CfgSnx=0", "Drama/CfgAnx=1" }));
    EXPECT_EQ(host.flushes, 1);

    // The next engine finds them again.
    host.written.clear();
    // The new engine reads the same host.config, so the values written on Release are read back
    // here.
    CEDrama* next = Make();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->GetOption(IEDrama::kOptionAutoSkipSeen), 1);
    EXPECT_EQ(next->GetOption(IEDrama::kOptionSkipStopsUnseen), 0);
}

TEST_F(ConstructionTest, BacklogSizesThatDoNotFitRefuseTheEngine)
{
    Set("UseLog", u"1");
    Set("LogMax", u"4");
    Set("LogRng", u"8");
    // A backlog of 4 with a range of 8 does not fit, so Create answers null and the report is an
    // "E" error, not a "W" warning.
    EXPECT_EQ(Make(), nullptr);
    EXPECT_TRUE(Reported("E CGDrama::CLog::Initialize: Error: profile"));
}

TEST_F(ConstructionTest, BacklogBuildsItsRowsWhenSizesFit)
{
    Set("TxtMax", u"2");
    Set("UseLog", u"1");
    CEDrama* drama = Make();
    ASSERT_NE(drama, nullptr);
    ASSERT_NE(drama->GetLog(), nullptr);
    // With only UseLog set, the backlog gets 256 entries and 4 rows.
    EXPECT_EQ(drama->GetLog()->GetMax(), 256);
    EXPECT_EQ(drama->GetLog()->GetRows(), 4);
}

TEST_F(ConstructionTest, NoAudioAndNoMovieLeaveThoseObjectsMissing)
{
    host.hasAudio = false;
    host.hasMovie = false;
    Set("CmnSnd", u"tav/snd/cmn%02d.wav");
    CEDrama* drama = Make();
    ASSERT_NE(drama, nullptr);
    // Without audio no music players are made, yet every audio and movie call still returns:
    // WaitFrames answers 1, IsMovieDone answers 1, and no movie entry is logged.
    EXPECT_TRUE(host.musicPlayers.empty());
    drama->SetMusic(10, u"tav/mus/a.mlf");
    drama->SetSound(u"tav/snd/a.wav");
    drama->SetVoice(u"tav/vce/a.wav");
    drama->PlayCommonSound(0);
    EXPECT_EQ(drama->WaitFrames(1), 1);
    drama->PlayMovie(u"tav/mov/op.mpg");
    EXPECT_EQ(drama->IsMovieDone(), 1);
    EXPECT_TRUE(host.Entries("movie.").empty());
}

} // namespace

namespace
{

TEST_F(DramaTest, OversizedBacklogIsCutAndReported)
{
    Set("UseLog", u"1");
    Set("LogMax", u"100000000");
    Set("LogRng", u"1000");
    CEDrama* drama = Make();
    ASSERT_NE(drama, nullptr);
    // Both sizes are cut, LogMax to 4096 and LogRng to 64, and one report lists both before and
    // after values.
    EXPECT_EQ(drama->GetLog()->GetMax(), 4096);
    EXPECT_EQ(drama->GetLog()->GetRows(), 64);
    EXPECT_TRUE(Reported("count: (LogMax LogRng) 100000000 1000 -> 4096 64"));
}

} // namespace
