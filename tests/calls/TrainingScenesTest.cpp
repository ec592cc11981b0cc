// Training scenes: the pages of every member of the four families, the
// knights' figures by service (unit 26 by its uniform too), the closing
// poses, and which side ends the scene.
#include "script/ScriptIds.h"
#include "tests/calls/CallsFixture.h"

#include <map>

namespace GTavTest
{
namespace
{

using Lines = std::vector<int>;

// clang-format off
const std::map<int, Lines> kPrincessTeacherLines = {
    {1, {1}}, {2, {3}}, {3, {3}}, {4, {3}}, {5, {1}}, {6, {3}}, {7, {2, 2}}, {8, {1}}, {9, {2, 3}}, {10, {3}},
    {11, {3, 2}}, {12, {3}}, {13, {3}}, {21, {2}}, {22, {2, 3}}, {23, {2, 3}}, {24, {3, 2}}, {25, {1}},
    {26, {2, 3}}, {27, {2}}, {28, {2}}, {29, {3}}, {30, {2, 3}}, {31, {2}}, {32, {1}}, {33, {2}}, {34, {2}},
    {35, {2}}, {36, {3}}, {37, {3}}, {38, {1}}, {39, {2}}, {40, {2}}, {41, {1}}, {42, {1}}, {43, {1}}, {44, {1}},
    {45, {1}},
};
// Line counts per page of each unit's scene when the princess is the student.
const std::map<int, Lines> kPrincessStudentLines = {
    {1, {1}}, {2, {3}}, {3, {3}}, {4, {3}}, {5, {2}}, {6, {3}}, {7, {2}}, {8, {2}}, {9, {2}}, {10, {3, 3}},
    {11, {2}}, {12, {3}}, {13, {2}}, {21, {3}}, {22, {3}}, {23, {2}}, {24, {3}}, {25, {3}}, {26, {3}}, {27, {2}},
    {28, {3}}, {29, {3}}, {30, {3}}, {31, {3}}, {32, {1}}, {33, {3}}, {34, {2}}, {35, {2}}, {36, {3}}, {37, {3}},
    {38, {3}}, {39, {3}}, {40, {2}}, {41, {1}}, {42, {1}}, {43, {1}}, {44, {1}}, {45, {1}},
};
// The same for the ordinary teacher family; unit 7 has two pages of 2 lines.
const std::map<int, Lines> kTeacherLines = {
    {1, {3}}, {2, {3}}, {3, {2}}, {4, {3}}, {5, {3}}, {6, {3}}, {7, {2, 2}}, {8, {3}}, {9, {3}}, {10, {3}},
    {11, {3}}, {12, {2}}, {13, {3}}, {21, {1}}, {22, {3}}, {23, {2}}, {24, {2}}, {25, {2}}, {26, {2}}, {27, {1}},
    {28, {2}}, {29, {1}}, {30, {2}}, {31, {2}}, {32, {2}}, {33, {3}}, {34, {3}}, {35, {3}}, {36, {3}}, {37, {2}},
    {38, {2}}, {39, {3}}, {40, {2}}, {41, {1}}, {42, {1}}, {43, {1}}, {44, {1}}, {45, {2}},
};
// The same for the ordinary student family, where most knights close with the hb000100 ground.
const std::map<int, Lines> kStudentLines = {
    {1, {3}}, {2, {2}}, {3, {3}}, {4, {2}}, {5, {3}}, {6, {3}}, {7, {3, 2}}, {8, {3}}, {9, {3}}, {10, {3}},
    {11, {3}}, {12, {2}}, {13, {3}}, {21, {1}}, {22, {3}}, {23, {3}}, {24, {1}}, {25, {1}}, {26, {2}}, {27, {1}},
    {28, {2}}, {29, {1}}, {30, {2}}, {31, {2}}, {32, {1}}, {33, {1}}, {34, {3}}, {35, {2}}, {36, {3}}, {37, {2}},
    {38, {2}}, {39, {1}}, {40, {2}}, {41, {1}}, {42, {1}}, {43, {1}}, {44, {1}}, {45, {2}},
};

// Knights teaching the princess: plain and serving figure of the first
// page, of the second page where it changes, and the closing pose.
struct FigureRow
{
    // Unit 26 is absent from both figure tables; its uniform also decides its figure and has its
    // own test.
    int unit;
    std::string plain;
    // Shown when the unit's master is 1. Units 28 and 36 show the same figure either way.
    std::string serving;
    // Empty means the second page keeps the first page's figure; only units 23 and 24 change.
    std::string plain2; // empty: no change
    std::string serving2;
};

const FigureRow kPrincessTeacherFigures[] = {
    {21, "cc000031", "cc001031", "", ""}, {22, "cc010031", "cc011031", "", ""},
    {23, "cc020031", "cc021031", "cc020231", "cc021231"}, {24, "cc030031", "cc031031", "cc030131", "cc031131"},
    {25, "cc040031", "cc041031", "", ""}, {27, "cc060031", "cc061031", "", ""},
    {28, "cd002031", "cd002031", "", ""}, {29, "cd010031", "cd011031", "", ""},
    {30, "cd020031", "cd021031", "", ""}, {31, "cd030031", "cd031031", "", ""},
    {32, "cd040131", "cd041131", "", ""}, {33, "cd050031", "cd051031", "", ""},
    {34, "cd060031", "cd061031", "", ""}, {35, "cd070031", "cd072031", "", ""},
    {36, "cd080031", "cd080031", "", ""}, {37, "cd090031", "cd091031", "", ""},
    {38, "cd100031", "cd101031", "", ""}, {39, "cd110031", "cd111031", "", ""},
    {40, "cd120031", "cd121031", "", ""},
};

const FigureRow kTeacherFigures[] = {
    {21, "cc000021", "cc001021", "", ""}, {22, "cc010021", "cc011021", "", ""}, {23, "cc020021", "cc021021", "", ""},
    {24, "cc030021", "cc031021", "", ""}, {25, "cc040021", "cc041021", "", ""}, {27, "cc060021", "cc061021", "", ""},
    {28, "cd002021", "cd002021", "", ""}, {29, "cd010021", "cd011021", "", ""}, {30, "cd020021", "cd021021", "", ""},
    {31, "cd030021", "cd031021", "", ""}, {32, "cd040021", "cd041021", "", ""}, {33, "cd050021", "cd051021", "", ""},
    {34, "cd060021", "cd061021", "", ""}, {35, "cd070021", "cd072021", "", ""}, {36, "cd080021", "cd080021", "", ""},
    {37, "cd090021", "cd091021", "", ""}, {38, "cd100021", "cd101021", "", ""}, {39, "cd110021", "cd111021", "", ""},
    {40, "cd120021", "cd121021", "", ""},
};
// clang-format on

std::string Sprite(int layer, const std::string& code)
{
    // Builds a character sprite call on the given layer from a code, matching the recorded call
    // text.
    return "SetSprite(" + std::to_string(layer) + ",tav/spr/cha/" + code + ".spr)";
}

std::string Pose(const std::string& code, const char* pose)
{
    // Keeps the first five characters and appends the pose, e.g. Pose("cd021031", "030") gives
    // "cd021030".
    return code.substr(0, 5) + pose;
}

class TrainingScenesTest : public CallsFixture
{
protected:
    void SetUp() override
    {
        CallsFixture::SetUp();
        for (int& v : drama.variables)
            v = 0;
    }

    // Clears calls, waits and any stop left from a previous play and marks the host running. Unit
    // masters and variables are left as the test set them.
    void Play(const char16_t* family, int unit)
    {
        drama.calls.clear();
        drama.waits = 0;
        drama.stopAtWait = 0;
        drama.host.running = true;
        PlayMember(family, unit);
    }
};

TEST_F(TrainingScenesTest, EveryMemberShowsItsPages)
{
    const std::pair<const char16_t*, const std::map<int, Lines>*> families[] = {
        { u"PrincessTrainingTeacher", &kPrincessTeacherLines },
        { u"PrincessTrainingStudent", &kPrincessStudentLines },
        { u"TrainingTeacher", &kTeacherLines },
        { u"TrainingStudent", &kStudentLines },
    };
    for (const auto& [family, lines] : families)
    {
        for (const auto& [unit, expected] : *lines)
        {
            Play(family, unit);
            // The message joins the family name and unit, so a failing member can be found from
            // the output.
            EXPECT_EQ(PageLines(), expected) << RecordingDrama::Text(family) << unit;
            // The student's side ends the scene: the princess's students
            // from the knights on, every ordinary student but the
            // placeholders and unit 45.
            std::u16string_view name(family);
            // Examples: PrincessTrainingStudent ends the scene at unit 21 but not at 13.
            // TrainingStudent ends it at 30 but not at 1, 13 or 45.
            bool ends = (name == u"PrincessTrainingStudent" && unit >= 21)
                || (name == u"TrainingStudent" && unit != 1 && unit != 13 && unit != 45);
            EXPECT_EQ(Has("SetSprite(0,tav/spr/bac/hb000100.spr)"), ends) << RecordingDrama::Text(family) << unit;
        }
    }
}

TEST_F(TrainingScenesTest, KnightsTeachInTheFormOfTheirService)
{
    const std::pair<const char16_t*, const FigureRow*> families[] = {
        { u"PrincessTrainingTeacher", kPrincessTeacherFigures },
        { u"TrainingTeacher", kTeacherFigures },
    };
    for (const auto& [family, rows] : families)
    {
        bool princess = std::u16string_view(family) == u"PrincessTrainingTeacher";
        // The closing pose replaces the last three characters of the first figure: 030 for the
        // princess's teacher and 020 for the ordinary teacher.
        const char* closing = princess ? "030" : "020";
        // 19 is the row count of both figure tables; they must stay the same length for this loop.
        for (int i = 0; i < 19; ++i)
        {
            const FigureRow& row = rows[i];
            // Master 1 expects the serving figures and master 7 the plain ones. Row 23 under
            // master 1 gives cc021031, cc021231 and then cc021030.
            for (int master : { 1, 7 })
            {
                // Play leaves units alone, so the master set here stays for later rows and tests
                // within this one.
                data.block.units[row.unit].master = master;
                Play(family, row.unit);
                const std::string& first = master == 1 ? row.serving : row.plain;
                const std::string& second = master == 1 ? row.serving2 : row.plain2;
                Calls expected { Sprite(1, first) };
                if (!second.empty())
                    expected.push_back(Sprite(1, second));
                expected.push_back(Sprite(1, Pose(first, closing)));
                EXPECT_EQ(Only("SetSprite(1,"), expected) << RecordingDrama::Text(family) << row.unit << "/" << master;
            }
        }
    }
}

TEST_F(TrainingScenesTest, UnitTwentySixDependsOnTheUniform)
{
    struct Case
    {
        const char16_t* family;
        int master;
        int uniform;
        Calls figures;
    };
    const Case cases[] = {
        { u"TrainingTeacher", 1, 0, { Sprite(1, "cc050221"), Sprite(1, "cc050020") } },
        { u"TrainingTeacher", 1, 1, { Sprite(1, "cc051221"), Sprite(1, "cc051020") } },
        { u"TrainingTeacher", 4, 1, { Sprite(1, "cc050021"), Sprite(1, "cc050020") } },
        { u"TrainingStudent", 1, 0, { Sprite(2, "cc050241") } },
        { u"TrainingStudent", 1, 1, { Sprite(2, "cc051241") } },
        { u"PrincessTrainingTeacher", 1, 1, { Sprite(1, "cc051031"), Sprite(1, "cc051231"), Sprite(1, "cc051030") } },
        { u"PrincessTrainingTeacher", 1, 0, { Sprite(1, "cc050031"), Sprite(1, "cc050231"), Sprite(1, "cc050030") } },
        { u"PrincessTrainingStudent", 4, 1, { Sprite(2, "cc051031") } },
        { u"PrincessTrainingStudent", 1, 0, { Sprite(2, "cc050031") } },
    };
    for (const Case& c : cases)
    {
        data.block.units[26].master = c.master;
        drama.variables[GTav::VarUniform26] = c.uniform;
        Play(c.family, 26);
        Calls figures = Only("SetSprite(1,");
        Calls layer2 = Only("SetSprite(2,");
        // Layer-1 calls come first and layer-2 calls after, so student cases, which show the unit
        // on layer 2, can be listed in one sequence.
        figures.insert(figures.end(), layer2.begin(), layer2.end());
        EXPECT_EQ(figures, c.figures) << RecordingDrama::Text(c.family) << c.master << "/" << c.uniform;
    }
}

TEST_F(TrainingScenesTest, StagesOfEachSide)
{
    // A lord as the princess's student: the stage stays after the page.
    Play(u"PrincessTrainingStudent", 10);
    // The lord's two figures show, and the scene ends on the click wait with no closing pose.
    EXPECT_EQ(Only("SetSprite(1,"), (Calls { Sprite(1, "cb060031"), Sprite(1, "cb060131") }));
    EXPECT_EQ(drama.calls.back(), "WaitClick(180)");

    // Knights other than 28 and 36 keep the teacher's window and ground.
    Play(u"TrainingStudent", 30);
    // The knight keeps the teacher's text window, so no new window sprite appears.
    EXPECT_FALSE(Has("SetSprite(10,tav/spr/txt.spr)"));
    Play(u"TrainingStudent", 36);
    // Unit 36 brings its own ha260000 ground.
    EXPECT_TRUE(Has("SetSprite(0,tav/spr/bac/ha260000.spr)"));

    // Dark knights show their face; unit 45 clears it.
    Play(u"PrincessTrainingTeacher", 45);
    EXPECT_EQ(Only("SetSprite(11,"), (Calls { Sprite(11, "cd170001"), "SetSprite(11,null)" }));
    Play(u"TrainingTeacher", 42);
    EXPECT_EQ(Only("SetSprite(11,"), (Calls { Sprite(11, "cd140001"), "SetSprite(11,null)" }));

    // Pairings that cannot occur: one placeholder page.
    Play(u"TrainingTeacher", 1);
    EXPECT_EQ(Only("SetSprite"), Calls {});
    // The placeholder shows no sprite of any layer and has one speaker.
    EXPECT_EQ(Speakers(), Calls { "台本" });

    // A stop after the page: no closing figure.
    data.block.units[30].master = 1;
    drama.calls.clear();
    drama.stopAtWait = 1;
    // The subject is set by hand because RunScene is called directly. FindMember's result is
    // dereferenced without a check, so the member must exist.
    script->Subject = 30;
    GTav::RunScene(*script, *GTav::FindMember(u"PrincessTrainingTeacher", 30));
    // Only the serving figure remains; the closing pose cd021030 is never shown after the stop.
    EXPECT_EQ(Only("SetSprite(1,"), Calls { Sprite(1, "cd021031") });
}

} // namespace
} // namespace GTavTest
