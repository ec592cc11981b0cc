// The replay file of the whole-trial test: the answers the driver gives to
// the game's prompts, the turns whose top menus save the game, and one
// expected digest line per turn.
//
//   # a comment
//   answer choice 1 今は必要ないわ   a choice by its first option, or by
//                                   what the text window says with it
//   answer catalog back *           a catalog by the labels of the rows shown,
//                                   joined by '/' ("*": any)
//   answer catalog @ユーグ なし     a catalog's row by its label, on any page
//   answer finance tax_policy2 tax  the seat's tax (fin, emp) screen: these
//                                   buttons ('+' between, "#k" the k-th of a
//                                   picture, top to bottom), then done
//   answer buy 0+12 catalogue       the shop's buy catalogue: these rows
//                                   (counted from 0 over its pages, ten a
//                                   page) chosen, then bought ("-": none);
//                                   the catalogue is left afterwards
//   answer confirm yes *            a yes/no question by its text
//   save 44                         save to the first slot at turn 44's menu
//   save 20 36 44                   ... to slots 1, 2, 3 at these turns
//   visit 3 stroll                  at turn 3's menu open the castle stroll
//                                   (also: collection, shop, options) first
//   order 5 1 4 a6                  at turn 5's strategy map, unit 1 gets
//                                   command 4 with area 6 as its target
//                                   ("u40": unit 40 as partner; none: no
//                                   target; command 0: a knight's move,
//                                   the target its destination), through
//                                   the map's row, menu and area buttons
//                                   (skipped while the unit takes none)
//   again                           after the reloaded game a new game is
//                                   played and must match the first one
//   collection                      before leaving, the title's collection
//                                   mode is visited (its catalogs answered
//                                   as any other)
//   split                           the test plays the course in two runs:
//                                   the first game, then (from its saves
//                                   and the answers it gave) the reloaded
//                                   games, the "again" game and the rest
//   turn 1 state=8 money=200 ...    the digest at the top menu of a turn
//   end state=0 ...                 the digest when the game has ended
//
// A prompt without its own answer takes the kind's "*" row, else the first
// option, the first entry or yes. VALUE may list answers separated by ','
// for the prompt's first, second, ... showing; the last one repeats.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace WholeGame
{

struct Replay
{
    // Comments, answers and settings, kept as they are when the expected
    // lines are rewritten.
    std::vector<std::string> header;
    std::map<std::pair<std::string, std::string>, std::string> answers; // (kind, key) -> value
    std::vector<int> saveTurns; // ascending; the i-th save goes to the i-th slot
    std::multimap<int, std::string> visits; // turn -> menu entry, in file order
    std::multimap<int, std::string> orders; // turn -> "UNIT COMMAND [TARGET]", in file order
    bool again = false;
    bool titleCollection = false; // before leaving, the title's collection mode is visited
    bool split = false; // played in two runs: the first game, then the rest
    std::vector<std::string> expected;

    // False with "line N: reason" for a line of no known form.
    bool Parse(const std::string& text, std::string* error);
    // The answer for a prompt, or the fallback.
    std::string Answer(const std::string& kind, const std::string& key, const std::string& fallback) const;
    // The header followed by the given digest lines.
    std::string Render(const std::vector<std::string>& lines) const;
};

} // namespace WholeGame
