// Knight 22's ending under the chancellor's crown: lord 10's pledge and tale
// play only while he is alive, the other pieces always, in their order; a
// stop inside a piece ends the connector without drawing the next piece.
#include "tests/retainers34/RouteFixture.h"

namespace GTavTest
{
namespace
{

struct ConnectorCase
{
    int lord10Life; // 0 not in play, 1 alive, 2 dead
    int augustePages;
    int godefroyPages;
};

// clang-format off
// columns: lord 10's life, his pages, the chancellor's pages
const ConnectorCase kConnectors[] = {
    { 1, 12, 10 },
    { 0,  0,  6 },
    { 2,  0,  6 },
};
// clang-format on

TEST_F(RouteFixture, Knight22ChancellorEndingPlaysLord10OnlyWhileAlive)
{
    for (const ConnectorCase& c : kConnectors)
    {
        U(10).life = c.lord10Life;
        Play(u"Scr4172EndingConnector22");
        EXPECT_EQ(script->Result(), c.lord10Life) << c.lord10Life;
        EXPECT_EQ(PagesOf("マルグリット"), c.augustePages) << c.lord10Life;
        EXPECT_EQ(PagesOf("ゴドフロワ"), c.godefroyPages) << c.lord10Life;
        EXPECT_EQ(PagesOf("シモン"), 4);
        EXPECT_EQ(PagesOf("侍女"), 17);
        EXPECT_EQ(Count("SetSound(tav/snd/snd031.wav)"), 1);
    }
}

TEST_F(RouteFixture, Knight22ChancellorEndingStopsWithItsPiece)
{
    U(10).life = 1;
    drama.stopAtWait = 3; // inside the tower
    Play(u"Scr4172EndingConnector22");
    EXPECT_EQ(Count("SetSprite(0,tav/spr/bac/ha070000.spr)"), 0);
    EXPECT_EQ(PagesOf("マルグリット"), 0);
}

} // namespace
} // namespace GTavTest
